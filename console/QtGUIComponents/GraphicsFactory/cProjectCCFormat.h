#pragma once
// The console's own value kinds on top of the shared value formats: delay in time or
// distance at 96 kHz, envelope rates, filter widths, pan and stereo width, graphic-EQ band
// gain, the ratio steps of the compressor models, the heavy model's threshold and release,
// the FET-limiter model's stepped controls, fader scale labels, divergence and MIDI faders.
// A project format is a cVQCCFormat of base kind DERIVED_TYPE; the base class's text
// operations reach the project text through the virtual InterpretValue.
//
// Thread rules: the static conversion reads only its arguments and constant tables; it may
// run on any thread (unit texts are translated, as for the base formats).
#include "cVQCCFormat.h"

class cProjectCCFormat : public cVQCCFormat
{
    Q_OBJECT

public:
    enum eProjectCCType : int
    {
        DELAY_TIME_MS_96K = 27,
        DELAY_DISTANCE_FT_96K = 28,
        DELAY_DISTANCE_M_96K = 29,
        DB_PER_FRAME_TO_MS_PER_10DB = 30,
        FRAMES_TO_TIME = 31,
        FILTER_WIDTH = 32,
        PAN = 33,
        STEREO_IMAGE_WIDTH = 34,
        GEQ_BAND_GAIN = 35,
        STANDARD_COMPRESSOR_RATIO = 36,
        SUPPRESS_VALUE_OUPUT = 37,
        OPTO_COMPRESSOR_RATIO = 38,
        TWENTYSEVEN_K_COMPRESSOR_RATIO = 39,
        TWENTYSEVEN_VU_COMPRESSOR_RATIO = 40,
        HEFTY_THRESHOLD = 41,
        HEFTY_RELEASE = 42,
        COMP_1176_INPUT_OUTPUT = 43,
        COMP_1176_ATTACK_RELEASE = 44,
        PLUS_ONE = 45,
        FADER_LABEL = 46,
        DIVERGENCE_PERCENTAGE = 47,
        MIDI_FADER = 48,
        GAIN_OFFSET_DB_NON_LEVEL_TYPE = 49,
    };
    Q_ENUM(eProjectCCType)

    cProjectCCFormat(eProjectCCType type, eVQCCTypeDecimalPlaces decimalPlaces, bool compressUnits = false,
                     QObject* parent = nullptr);

    // The exponent is read as the speed of sound (m/s) by the delay distances and passed on
    // by the graphic-EQ kind; the others ignore it. A kind outside the list shows the raw
    // number, with a trace.
    static cValueUnitStrings InterpretValue(UWORD value, double exponent, eProjectCCType type,
                                            eVQCCTypeDecimalPlaces decimalPlaces, bool compressUnits);

    using cVQCCFormat::InterpretValue;
    cValueUnitStrings InterpretValue(UWORD value, double exponent) const override;

    eProjectCCType GetProjectType() const { return mProjectType; }

private:
    eProjectCCType mProjectType;
};

