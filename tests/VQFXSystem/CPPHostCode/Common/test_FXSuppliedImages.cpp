// Supplied FX program images: read once, before any test of this binary, from a
// supplied-data folder that holds only the reverb's channel 0 image. The other supplied
// images are zeros standing in, each reported once by name.
#include "FXProgramImages.h"
#include "SuppliedDataFolder.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
uint64_t ReverbWord(UWORD i)
{
    return i < 16 ? 0x800000000000ULL + i * 0x4002ULL : 0;
}

class cSuppliedImagesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        mFolder = std::make_unique<cSuppliedDataFolder>();
        std::vector<UBYTE> bytes;
        for (UWORD i = 0; i < cFXProgramImages::IMAGE_WORDS; ++i)
            for (int shift = 40; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<UBYTE>(ReverbWord(i) >> shift));
        mFolder->Write("FXCodeReverbCh0.bin", bytes);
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
    const FPGAControlBus::sDataWord* flanger = cFXProgramImages::GetImage(FX_IMAGE_MODULATOR_FLANGER_CH0);
    EXPECT_TRUE(cFXProgramImages::IsStandIn(flanger));
    for (UWORD i = 0; i < cFXProgramImages::IMAGE_WORDS; ++i)
        ASSERT_EQ(flanger[i].mValue, 0u);
    EXPECT_EQ(CountEvents("Supplied data FXCodeModulatorFlangerCh0.bin (6144 bytes) is missing"), 1);
    EXPECT_EQ(CountEvents("is missing"), 30) << "each missing image once, the second read reports nothing";
    EXPECT_FALSE(cFXProgramImages::IsStandIn(cFXProgramImages::GetImage(FX_IMAGE_NULL_CH1)));
}
