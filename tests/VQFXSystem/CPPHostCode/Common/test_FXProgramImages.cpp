// The FX DSP program images: which pair each program type loads, the exact all-zero
// images, and supplied images read from the supplied-data folder or zeros in their place.
#include "FXProgramImages.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
std::string Name(const FPGAControlBus::sDataWord* image)
{
    const char* name = cFXProgramImages::GetImageName(image);
    return name ? name : "";
}
bool AllZero(const FPGAControlBus::sDataWord* image)
{
    for (UWORD i = 0; i < cFXProgramImages::IMAGE_WORDS; ++i)
        if (image[i].mValue != 0)
            return false;
    return true;
}
} // namespace

TEST(FXProgramImagesTest, EachTypeLoadsItsPair)
{
    struct sCase
    {
        int mProgram;
        const char* mChannel0;
        const char* mChannel1;
    };
    const sCase cases[] = {{0, "gFXCodeNullCh0", "gFXCodeNullCh1"},
                           {1, "gFXCodeNullCh0", "gFXCodeNullCh0"},
                           {2, "gFXCodeReverbCh0", "gFXCodeReverbCh1"},
                           {5, "gFXCodeReverbCh0", "gFXCodeReverbCh1"},
                           {6, "gFXCodeModulatorFlangerCh0", "gFXCodeModulatorFlangerCh1"},
                           {10, "gFXCodeSubHarmonicSynthCh0", "gFXCodeSubHarmonicSynthCh1"},
                           {13, "gFXCodeDeEsserCh0", "gFXCodeDeEsserCh1"},
                           {20, "gFXCodeTransientControllerCh0", "gFXCodeTransientControllerCh1"},
                           {23, "gFXCodeEchoCh0", "gFXCodeEchoCh1"},
                           {24, "gFXCodeDimensionChorusCh0", "gFXCodeDimensionChorusCh1"},
                           {25, "gFXCodeMemoryScrubCh0", "gFXCodeMemoryScrubCh1"},
                           {26, "gFXCodeIntermediateScrubCh0", "gFXCodeIntermediateScrubCh1"},
                           {27, "gFXCodeSDRAMTestCh0", "gFXCodeSDRAMTestCh1"},
                           {28, "gFXCodeNullCh0", "gFXCodeNullCh1"},
                           {200, "gFXCodeNullCh0", "gFXCodeNullCh1"},
                           {-1, "gFXCodeNullCh0", "gFXCodeNullCh1"}};
    for (const sCase& c : cases)
    {
        const sFXProgramImagePair pair =
            cFXProgramImages::GetProgramImagePair(static_cast<eVQFXProgramType>(c.mProgram));
        EXPECT_EQ(Name(pair.mChannel0), c.mChannel0) << c.mProgram;
        EXPECT_EQ(Name(pair.mChannel1), c.mChannel1) << c.mProgram;
    }
    EXPECT_EQ(cFXProgramImages::GetProgramImagePair(FX_PROGRAM_BYPASS).mChannel1,
              cFXProgramImages::GetImage(FX_IMAGE_NULL_CH0));
    EXPECT_EQ(Name(cFXProgramImages::GetIntermediateScrubImagePair().mChannel0), "gFXCodeIntermediateScrubCh0");
    EXPECT_EQ(Name(cFXProgramImages::GetMemoryScrubImagePair().mChannel1), "gFXCodeMemoryScrubCh1");
    // Every program from 0 to 27 has two images that exist, 48 arrays in all.
    std::set<const FPGAControlBus::sDataWord*> images;
    for (int i = 0; i < FX_IMAGE_COUNT; ++i)
        images.insert(cFXProgramImages::GetImage(static_cast<eFXProgramImage>(i)));
    EXPECT_EQ(images.size(), 48u);
}

TEST(FXProgramImagesTest, SeventeenImagesAreExactZerosAndThirtyOneAreSupplied)
{
    int zero = 0;
    int supplied = 0;
    for (int i = 0; i < FX_IMAGE_COUNT; ++i)
    {
        const eFXProgramImage image = static_cast<eFXProgramImage>(i);
        if (cFXProgramImages::GetSuppliedName(image))
            ++supplied;
        else
        {
            ++zero;
            EXPECT_TRUE(AllZero(cFXProgramImages::GetImage(image)));
            EXPECT_FALSE(cFXProgramImages::IsStandIn(cFXProgramImages::GetImage(image)));
        }
    }
    EXPECT_EQ(zero, 17);
    EXPECT_EQ(supplied, 31);
    for (int p : {15, 16})
    {
        const sFXProgramImagePair pair = cFXProgramImages::GetProgramImagePair(static_cast<eVQFXProgramType>(p));
        EXPECT_TRUE(AllZero(pair.mChannel0));
        EXPECT_TRUE(AllZero(pair.mChannel1));
    }
    EXPECT_FALSE(cFXProgramImages::GetSuppliedName(FX_IMAGE_REVERB_CH1));
    EXPECT_TRUE(cFXProgramImages::GetSuppliedName(FX_IMAGE_REVERB_CH0));
    EXPECT_TRUE(cFXProgramImages::GetSuppliedName(FX_IMAGE_SDRAM_TEST_CH1));
}

TEST(FXProgramImagesTest, AnAddressThatIsNoImageHasNoName)
{
    const FPGAControlBus::sDataWord other[1] = {};
    EXPECT_EQ(cFXProgramImages::GetImageName(other), nullptr);
    EXPECT_FALSE(cFXProgramImages::IsStandIn(other));
}
