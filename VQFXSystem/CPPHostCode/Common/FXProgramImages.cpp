#include "FXProgramImages.h"

#include "cSuppliedData.h"

#include <array>
#include <vector>

using FPGAControlBus::sDataWord;

namespace
{
struct sImageSource
{
    const char* mName;
    const char* mSuppliedName; // null: all zero
};

const sImageSource IMAGE_SOURCES[FX_IMAGE_COUNT] = {
    {"gFXCodeNullCh0", nullptr},
    {"gFXCodeNullCh1", nullptr},
    {"gFXCodeReverbCh0", "FXCodeReverbCh0.bin"},
    {"gFXCodeReverbCh1", nullptr},
    {"gFXCodeModulatorFlangerCh0", "FXCodeModulatorFlangerCh0.bin"},
    {"gFXCodeModulatorFlangerCh1", nullptr},
    {"gFXCodeModulatorChorusCh0", "FXCodeModulatorChorusCh0.bin"},
    {"gFXCodeModulatorChorusCh1", nullptr},
    {"gFXCodeModulatorDoublerCh0", "FXCodeModulatorDoublerCh0.bin"},
    {"gFXCodeModulatorDoublerCh1", "FXCodeModulatorDoublerCh1.bin"},
    {"gFXCodeModulatorSymphonicCh0", "FXCodeModulatorSymphonicCh0.bin"},
    {"gFXCodeModulatorSymphonicCh1", nullptr},
    {"gFXCodeSubHarmonicSynthCh0", "FXCodeSubHarmonicSynthCh0.bin"},
    {"gFXCodeSubHarmonicSynthCh1", "FXCodeSubHarmonicSynthCh1.bin"},
    {"gFXCodeGatedVerbCh0", "FXCodeGatedVerbCh0.bin"},
    {"gFXCodeGatedVerbCh1", "FXCodeGatedVerbCh1.bin"},
    {"gFXCodeModulatorPhaserCh0", "FXCodeModulatorPhaserCh0.bin"},
    {"gFXCodeModulatorPhaserCh1", nullptr},
    {"gFXCodeDeEsserCh0", "FXCodeDeEsserCh0.bin"},
    {"gFXCodeDeEsserCh1", "FXCodeDeEsserCh1.bin"},
    {"gFXCodeVocalShiftCh0", "FXCodeVocalShiftCh0.bin"},
    {"gFXCodeVocalShiftCh1", nullptr},
    {"gFXCodePitchDoublerCh0", nullptr},
    {"gFXCodePitchDoublerCh1", nullptr},
    {"gFXCodeRotarySpeakerCh0", nullptr},
    {"gFXCodeRotarySpeakerCh1", nullptr},
    {"gFXCodeDynamicEQ4Ch0", "FXCodeDynamicEQ4Ch0.bin"},
    {"gFXCodeDynamicEQ4Ch1", "FXCodeDynamicEQ4Ch1.bin"},
    {"gFXCodeMultiBandComp4Ch0", "FXCodeMultiBandComp4Ch0.bin"},
    {"gFXCodeMultiBandComp4Ch1", "FXCodeMultiBandComp4Ch1.bin"},
    {"gFXCodeMultiBandComp3Ch0", "FXCodeMultiBandComp3Ch0.bin"},
    {"gFXCodeMultiBandComp3Ch1", "FXCodeMultiBandComp3Ch1.bin"},
    {"gFXCodeTransientControllerCh0", "FXCodeTransientControllerCh0.bin"},
    {"gFXCodeTransientControllerCh1", nullptr},
    {"gFXCodeBucketBrigadeDelayCh0", "FXCodeBucketBrigadeDelayCh0.bin"},
    {"gFXCodeBucketBrigadeDelayCh1", nullptr},
    {"gFXCodeStereoBeatDelayCh0", "FXCodeStereoBeatDelayCh0.bin"},
    {"gFXCodeStereoBeatDelayCh1", nullptr},
    {"gFXCodeEchoCh0", "FXCodeEchoCh0.bin"},
    {"gFXCodeEchoCh1", nullptr},
    {"gFXCodeDimensionChorusCh0", "FXCodeDimensionChorusCh0.bin"},
    {"gFXCodeDimensionChorusCh1", nullptr},
    {"gFXCodeMemoryScrubCh0", "FXCodeMemoryScrubCh0.bin"},
    {"gFXCodeMemoryScrubCh1", "FXCodeMemoryScrubCh1.bin"},
    {"gFXCodeIntermediateScrubCh0", "FXCodeIntermediateScrubCh0.bin"},
    {"gFXCodeIntermediateScrubCh1", "FXCodeIntermediateScrubCh1.bin"},
    {"gFXCodeSDRAMTestCh0", "FXCodeSDRAMTestCh0.bin"},
    {"gFXCodeSDRAMTestCh1", "FXCodeSDRAMTestCh1.bin"},
};

struct sImage
{
    std::array<sDataWord, cFXProgramImages::IMAGE_WORDS> mWords{};
    bool mStandIn = false;
};

const std::vector<sImage>& Images()
{
    static const std::vector<sImage> images = [] {
        std::vector<sImage> loaded(FX_IMAGE_COUNT);
        for (int i = 0; i < FX_IMAGE_COUNT; ++i)
        {
            if (!IMAGE_SOURCES[i].mSuppliedName)
                continue;
            bool present = false;
            const std::vector<uint64_t> words =
                cSuppliedData::LoadProgram(IMAGE_SOURCES[i].mSuppliedName, cFXProgramImages::IMAGE_WORDS, present);
            for (UWORD w = 0; w < cFXProgramImages::IMAGE_WORDS; ++w)
                loaded[i].mWords[w].mValue = words[w];
            loaded[i].mStandIn = !present;
        }
        return loaded;
    }();
    return images;
}

sFXProgramImagePair Pair(eFXProgramImage channel0, eFXProgramImage channel1)
{
    return {cFXProgramImages::GetImage(channel0), cFXProgramImages::GetImage(channel1)};
}

int IndexOf(const sDataWord* image)
{
    const std::vector<sImage>& images = Images();
    for (int i = 0; i < FX_IMAGE_COUNT; ++i)
        if (images[i].mWords.data() == image)
            return i;
    return -1;
}
} // namespace

void cFXProgramImages::Initialise()
{
    Images();
}

const sDataWord* cFXProgramImages::GetImage(eFXProgramImage image)
{
    const int index = image >= 0 && image < FX_IMAGE_COUNT ? image : FX_IMAGE_NULL_CH0;
    return Images()[index].mWords.data();
}

sFXProgramImagePair cFXProgramImages::GetProgramImagePair(eVQFXProgramType program)
{
    if (program == FX_PROGRAM_BYPASS)
        return Pair(FX_IMAGE_NULL_CH0, FX_IMAGE_NULL_CH0);
    if (program >= FX_PROGRAM_REVERB_CLASSIC && program <= FX_PROGRAM_REVERB_ROOM)
        return Pair(FX_IMAGE_REVERB_CH0, FX_IMAGE_REVERB_CH1);
    if (program >= FX_PROGRAM_FLANGER && program <= FX_PROGRAM_SDRAM_TEST)
    {
        // From the flanger on, every program has a pair of its own, in program order.
        const int first = FX_IMAGE_MODULATOR_FLANGER_CH0 + 2 * (program - FX_PROGRAM_FLANGER);
        return Pair(static_cast<eFXProgramImage>(first), static_cast<eFXProgramImage>(first + 1));
    }
    return Pair(FX_IMAGE_NULL_CH0, FX_IMAGE_NULL_CH1);
}

sFXProgramImagePair cFXProgramImages::GetIntermediateScrubImagePair()
{
    return GetProgramImagePair(FX_PROGRAM_INTERMEDIATE_SCRUB);
}

sFXProgramImagePair cFXProgramImages::GetMemoryScrubImagePair()
{
    return GetProgramImagePair(FX_PROGRAM_MEMORY_SCRUB);
}

const char* cFXProgramImages::GetImageName(const sDataWord* image)
{
    const int index = IndexOf(image);
    return index < 0 ? nullptr : IMAGE_SOURCES[index].mName;
}

bool cFXProgramImages::IsStandIn(const sDataWord* image)
{
    const int index = IndexOf(image);
    return index >= 0 && Images()[index].mStandIn;
}

const char* cFXProgramImages::GetSuppliedName(eFXProgramImage image)
{
    return image >= 0 && image < FX_IMAGE_COUNT ? IMAGE_SOURCES[image].mSuppliedName : nullptr;
}
