// Supplied FX program images: read once, before any test of this binary, from a
// supplied-data folder that holds only the reverb's channel 0 image and a corrupt flanger
// image. The other supplied images, and the corrupt one, are zeros standing in, each
// reported once by name.
#include "FXProgramImages.h"
#include "SuppliedDataFolder.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// 445 occupied locations, the last at 505: locations 0 to 443 and 505.
uint64_t ReverbWord(UWORD i)
{
    const UWORD location = i / 2;
    if (location > 443 && location != 505)
        return 0;
    return i % 2 == 0 ? 0x80400854456ULL + location * 0x4002ULL : 0x30C400 + location * 0x40;
}

std::vector<UBYTE> ImageBytes(uint64_t (*word)(UWORD))
{
    std::vector<UBYTE> bytes;
    for (UWORD i = 0; i < cFXProgramImages::IMAGE_WORDS; ++i)
        for (int shift = 40; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<UBYTE>(word(i) >> shift));
    return bytes;
}

class cSuppliedImagesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        mFolder = std::make_unique<cSuppliedDataFolder>();
        mFolder->Write("FXCodeReverbCh0.bin", ImageBytes(ReverbWord));
        // Second words far too wide: no program image has that form.
        mFolder->Write("FXCodeModulatorFlangerCh0.bin", std::vector<UBYTE>(6 * cFXProgramImages::IMAGE_WORDS, 0xFF));
        cTraceCapture traces;
        cFXProgramImages::Initialise();
        cFXProgramImages::Initialise();
        mEvents = traces.Events();
    }
    void TearDown() override { mFolder.reset(); }

    static std::vector<cTraceCapture::sEvent> mEvents;

private:
    std::unique_ptr<cSuppliedDataFolder> mFolder;
};
std::vector<cTraceCapture::sEvent> cSuppliedImagesEnvironment::mEvents;

::testing::Environment* const SUPPLIED_IMAGES = ::testing::AddGlobalTestEnvironment(new cSuppliedImagesEnvironment);

int CountEvents(const std::string& fragment)
{
    int count = 0;
    for (const cTraceCapture::sEvent& event : cSuppliedImagesEnvironment::mEvents)
        if (event.mText.find(fragment) != std::string::npos)
            ++count;
    return count;
}
} // namespace

TEST(FXSuppliedImagesTest, ASuppliedImageIsReadWhole)
{
    const FPGAControlBus::sDataWord* reverb = cFXProgramImages::GetImage(FX_IMAGE_REVERB_CH0);
    EXPECT_FALSE(cFXProgramImages::IsStandIn(reverb));
    for (UWORD i = 0; i < cFXProgramImages::IMAGE_WORDS; ++i)
        ASSERT_EQ(reverb[i].mValue, ReverbWord(i)) << i;
    EXPECT_EQ(CountEvents("FXCodeReverbCh0.bin"), 0);
}

TEST(FXSuppliedImagesTest, AMissingImageIsZerosReportedOnce)
{
    const FPGAControlBus::sDataWord* chorus = cFXProgramImages::GetImage(FX_IMAGE_MODULATOR_CHORUS_CH0);
    EXPECT_TRUE(cFXProgramImages::IsStandIn(chorus));
    for (UWORD i = 0; i < cFXProgramImages::IMAGE_WORDS; ++i)
        ASSERT_EQ(chorus[i].mValue, 0u);
    EXPECT_EQ(CountEvents("Supplied data FXCodeModulatorChorusCh0.bin (6144 bytes) is missing"), 1);
    EXPECT_EQ(CountEvents("is missing"), 29) << "each missing image once, the second read reports nothing";
    EXPECT_FALSE(cFXProgramImages::IsStandIn(cFXProgramImages::GetImage(FX_IMAGE_NULL_CH1)));
}

TEST(FXSuppliedImagesTest, AnImageNotOfItsFormIsRefused)
{
    const FPGAControlBus::sDataWord* flanger = cFXProgramImages::GetImage(FX_IMAGE_MODULATOR_FLANGER_CH0);
    EXPECT_TRUE(cFXProgramImages::IsStandIn(flanger));
    for (UWORD i = 0; i < cFXProgramImages::IMAGE_WORDS; ++i)
        ASSERT_EQ(flanger[i].mValue, 0u);
    EXPECT_EQ(CountEvents("Supplied FX program FXCodeModulatorFlangerCh0.bin is not a program of its kind "
                          "(512 of 512 locations used, 175 of 219 expected)"),
              1);
    EXPECT_EQ(CountEvents("not a program of its kind"), 1);
}
