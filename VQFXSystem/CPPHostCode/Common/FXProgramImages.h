#pragma once
// The FX DSP program images: one image of 1024 program words for each DSP channel of each
// FX program, and which pair of images each program type loads. Every image is its own
// array for the life of the process and is never written after it has been read in.
// The all-zero images are exact; the images holding program code are data supplied with
// the program, read once from the supplied-data folder. A missing or short one, or one
// whose locations do not have the form and count of its inventory, is zeros (reported once
// by name), marked as a stand-in that is never sent to an open device.
//
// Thread rules: read in once under a function-local static on first use; read-only after.
#include "FPGAControlBus.h"
#include "VQFXTypes.h"

enum eFXProgramImage : int
{
    FX_IMAGE_NULL_CH0,
    FX_IMAGE_NULL_CH1,
    FX_IMAGE_REVERB_CH0,
    FX_IMAGE_REVERB_CH1,
    FX_IMAGE_MODULATOR_FLANGER_CH0,
    FX_IMAGE_MODULATOR_FLANGER_CH1,
    FX_IMAGE_MODULATOR_CHORUS_CH0,
    FX_IMAGE_MODULATOR_CHORUS_CH1,
    FX_IMAGE_MODULATOR_DOUBLER_CH0,
    FX_IMAGE_MODULATOR_DOUBLER_CH1,
    FX_IMAGE_MODULATOR_SYMPHONIC_CH0,
    FX_IMAGE_MODULATOR_SYMPHONIC_CH1,
    FX_IMAGE_SUB_HARMONIC_SYNTH_CH0,
    FX_IMAGE_SUB_HARMONIC_SYNTH_CH1,
    FX_IMAGE_GATED_VERB_CH0,
    FX_IMAGE_GATED_VERB_CH1,
    FX_IMAGE_MODULATOR_PHASER_CH0,
    FX_IMAGE_MODULATOR_PHASER_CH1,
    FX_IMAGE_DE_ESSER_CH0,
    FX_IMAGE_DE_ESSER_CH1,
    FX_IMAGE_VOCAL_SHIFT_CH0,
    FX_IMAGE_VOCAL_SHIFT_CH1,
    FX_IMAGE_PITCH_DOUBLER_CH0,
    FX_IMAGE_PITCH_DOUBLER_CH1,
    FX_IMAGE_ROTARY_SPEAKER_CH0,
    FX_IMAGE_ROTARY_SPEAKER_CH1,
    FX_IMAGE_DYNAMIC_EQ4_CH0,
    FX_IMAGE_DYNAMIC_EQ4_CH1,
    FX_IMAGE_MULTI_BAND_COMP4_CH0,
    FX_IMAGE_MULTI_BAND_COMP4_CH1,
    FX_IMAGE_MULTI_BAND_COMP3_CH0,
    FX_IMAGE_MULTI_BAND_COMP3_CH1,
    FX_IMAGE_TRANSIENT_CONTROLLER_CH0,
    FX_IMAGE_TRANSIENT_CONTROLLER_CH1,
    FX_IMAGE_BUCKET_BRIGADE_DELAY_CH0,
    FX_IMAGE_BUCKET_BRIGADE_DELAY_CH1,
    FX_IMAGE_STEREO_BEAT_DELAY_CH0,
    FX_IMAGE_STEREO_BEAT_DELAY_CH1,
    FX_IMAGE_ECHO_CH0,
    FX_IMAGE_ECHO_CH1,
    FX_IMAGE_DIMENSION_CHORUS_CH0,
    FX_IMAGE_DIMENSION_CHORUS_CH1,
    FX_IMAGE_MEMORY_SCRUB_CH0,
    FX_IMAGE_MEMORY_SCRUB_CH1,
    FX_IMAGE_INTERMEDIATE_SCRUB_CH0,
    FX_IMAGE_INTERMEDIATE_SCRUB_CH1,
    FX_IMAGE_SDRAM_TEST_CH0,
    FX_IMAGE_SDRAM_TEST_CH1,
    FX_IMAGE_COUNT,
};

struct sFXProgramImagePair
{
    const FPGAControlBus::sDataWord* mChannel0;
    const FPGAControlBus::sDataWord* mChannel1;
};

class cFXProgramImages
{
public:
    static const UWORD IMAGE_WORDS = 1024;

    // Reads every supplied image now (else on first use).
    static void Initialise();
    static const FPGAControlBus::sDataWord* GetImage(eFXProgramImage image);
    // The pair a program type loads, channel 0 and channel 1; a type outside 0 to 27
    // loads type 0's pair.
    static sFXProgramImagePair GetProgramImagePair(eVQFXProgramType program);
    static sFXProgramImagePair GetIntermediateScrubImagePair();
    static sFXProgramImagePair GetMemoryScrubImagePair();
    // The image's own name ("gFXCodeNullCh0"), or null for an address that is no image.
    static const char* GetImageName(const FPGAControlBus::sDataWord* image);
    // True for zeros standing in for a supplied image that could not be read.
    static bool IsStandIn(const FPGAControlBus::sDataWord* image);
    // The supplied file of an image; null for the exact all-zero images.
    static const char* GetSuppliedName(eFXProgramImage image);
};
