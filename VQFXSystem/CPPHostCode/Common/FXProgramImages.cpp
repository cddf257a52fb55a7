#include "FXProgramImages.h"

#include "DebugTrace.h"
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
    // Locations (word pairs) whose first word is set, and the highest one plus one.
    UWORD mOccupied;
    UWORD mExtent;
};

const sImageSource IMAGE_SOURCES[FX_IMAGE_COUNT] = {
    {"gFXCodeNullCh0", nullptr, 0, 0},
    {"gFXCodeNullCh1", nullptr, 0, 0},
    {"gFXCodeReverbCh0", "FXCodeReverbCh0.bin", 445, 506},
    {"gFXCodeReverbCh1", nullptr, 0, 0},
    {"gFXCodeModulatorFlangerCh0", "FXCodeModulatorFlangerCh0.bin", 175, 219},
    {"gFXCodeModulatorFlangerCh1", nullptr, 0, 0},
    {"gFXCodeModulatorChorusCh0", "FXCodeModulatorChorusCh0.bin", 204, 250},
    {"gFXCodeModulatorChorusCh1", nullptr, 0, 0},
    {"gFXCodeModulatorDoublerCh0", "FXCodeModulatorDoublerCh0.bin", 190, 231},
    {"gFXCodeModulatorDoublerCh1", "FXCodeModulatorDoublerCh1.bin", 190, 231},
    {"gFXCodeModulatorSymphonicCh0", "FXCodeModulatorSymphonicCh0.bin", 202, 247},
    {"gFXCodeModulatorSymphonicCh1", nullptr, 0, 0},
    {"gFXCodeSubHarmonicSynthCh0", "FXCodeSubHarmonicSynthCh0.bin", 320, 355},
    {"gFXCodeSubHarmonicSynthCh1", "FXCodeSubHarmonicSynthCh1.bin", 320, 355},
    {"gFXCodeGatedVerbCh0", "FXCodeGatedVerbCh0.bin", 275, 307},
    {"gFXCodeGatedVerbCh1", "FXCodeGatedVerbCh1.bin", 195, 195},
    {"gFXCodeModulatorPhaserCh0", "FXCodeModulatorPhaserCh0.bin", 345, 474},
    {"gFXCodeModulatorPhaserCh1", nullptr, 0, 0},
    {"gFXCodeDeEsserCh0", "FXCodeDeEsserCh0.bin", 392, 495},
    {"gFXCodeDeEsserCh1", "FXCodeDeEsserCh1.bin", 28, 36},
    {"gFXCodeVocalShiftCh0", "FXCodeVocalShiftCh0.bin", 198, 407},
    {"gFXCodeVocalShiftCh1", nullptr, 0, 0},
    {"gFXCodePitchDoublerCh0", nullptr, 0, 0},
    {"gFXCodePitchDoublerCh1", nullptr, 0, 0},
    {"gFXCodeRotarySpeakerCh0", nullptr, 0, 0},
    {"gFXCodeRotarySpeakerCh1", nullptr, 0, 0},
    {"gFXCodeDynamicEQ4Ch0", "FXCodeDynamicEQ4Ch0.bin", 152, 161},
    {"gFXCodeDynamicEQ4Ch1", "FXCodeDynamicEQ4Ch1.bin", 348, 352},
    {"gFXCodeMultiBandComp4Ch0", "FXCodeMultiBandComp4Ch0.bin", 186, 189},
    {"gFXCodeMultiBandComp4Ch1", "FXCodeMultiBandComp4Ch1.bin", 368, 372},
    {"gFXCodeMultiBandComp3Ch0", "FXCodeMultiBandComp3Ch0.bin", 130, 137},
    {"gFXCodeMultiBandComp3Ch1", "FXCodeMultiBandComp3Ch1.bin", 276, 302},
    {"gFXCodeTransientControllerCh0", "FXCodeTransientControllerCh0.bin", 486, 511},
    {"gFXCodeTransientControllerCh1", nullptr, 0, 0},
    {"gFXCodeBucketBrigadeDelayCh0", "FXCodeBucketBrigadeDelayCh0.bin", 215, 261},
    {"gFXCodeBucketBrigadeDelayCh1", nullptr, 0, 0},
    {"gFXCodeStereoBeatDelayCh0", "FXCodeStereoBeatDelayCh0.bin", 122, 137},
    {"gFXCodeStereoBeatDelayCh1", nullptr, 0, 0},
    {"gFXCodeEchoCh0", "FXCodeEchoCh0.bin", 225, 291},
    {"gFXCodeEchoCh1", nullptr, 0, 0},
    {"gFXCodeDimensionChorusCh0", "FXCodeDimensionChorusCh0.bin", 179, 198},
    {"gFXCodeDimensionChorusCh1", nullptr, 0, 0},
    {"gFXCodeMemoryScrubCh0", "FXCodeMemoryScrubCh0.bin", 146, 148},
    {"gFXCodeMemoryScrubCh1", "FXCodeMemoryScrubCh1.bin", 146, 148},
    {"gFXCodeIntermediateScrubCh0", "FXCodeIntermediateScrubCh0.bin", 510, 510},
    {"gFXCodeIntermediateScrubCh1", "FXCodeIntermediateScrubCh1.bin", 510, 510},
    {"gFXCodeSDRAMTestCh0", "FXCodeSDRAMTestCh0.bin", 65, 105},
    {"gFXCodeSDRAMTestCh1", "FXCodeSDRAMTestCh1.bin", 65, 105},
};

struct sImage
{
    std::array<sDataWord, cFXProgramImages::IMAGE_WORDS> mWords{};
    bool mStandIn = false;
};

// A supplied image is taken only in the form every image has: occupied locations with a
// first word of 44 to 48 bits and a second word below 2^23, empty ones all zero, and the
// number and extent of the occupied locations of its inventory. Anything else is a
// corrupt or wrong file, and zeros stand in.
bool HasItsShape(const sDataWord* words, const sImageSource& source)
{
    const uint64_t FIRST_LOW = 1ULL << 43;
    const uint64_t FIRST_HIGH = 1ULL << 48;
    const uint64_t SECOND_HIGH = 1ULL << 23;
    UWORD occupied = 0;
    UWORD extent = 0;
    bool wellFormed = true;
    for (UWORD k = 0; k < cFXProgramImages::IMAGE_WORDS / 2; ++k)
    {
        const uint64_t first = words[2 * k].mValue;
        const uint64_t second = words[2 * k + 1].mValue;
        if (first == 0)
        {
            wellFormed = wellFormed && second == 0;
            continue;
        }
        wellFormed = wellFormed && first >= FIRST_LOW && first < FIRST_HIGH && second < SECOND_HIGH;
        ++occupied;
        extent = static_cast<UWORD>(k + 1);
    }
    if (wellFormed && occupied == source.mOccupied && extent == source.mExtent)
        return true;
    DEBUG_ERR("Supplied FX program %s is not a program of its kind (%d of %d locations used, %d of %d expected): "
              "zeros stand in and are not sent",
              source.mSuppliedName, occupied, extent, source.mOccupied, source.mExtent);
    return false;
}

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
            if (present && !HasItsShape(loaded[i].mWords.data(), IMAGE_SOURCES[i]))
            {
                loaded[i].mWords.fill(sDataWord());
                loaded[i].mStandIn = true;
            }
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
