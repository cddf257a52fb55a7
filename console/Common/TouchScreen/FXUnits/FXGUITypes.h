#pragma once
// The vocabulary of the FX user interface: which front panel (GUI type) an FX program is
// shown with, the library class a unit is filed under, and the entries of the stepped
// multiband controls. Panels, the unit model, images and forms all key on these.
//
// Thread rules: value types; any thread.
#include "VQTypes.h"

#include <QString>

// The panel type of an FX program. The numbers key image sets and panel classes, so they
// never change.
enum eFXUnitType : int32_t
{
    FX_UNIT_EMPTY_RACK = 0,
    FX_UNIT_KLR = 1,
    FX_UNIT_FLANGER = 2,
    FX_UNIT_CHORUS = 3,
    FX_UNIT_DOUBLER = 4,
    FX_UNIT_SYMPHONIC = 5,
    FX_UNIT_SUB_HARMONIC_SYNTH = 6,
    FX_UNIT_GATED_VERB = 7,
    FX_UNIT_PHASER = 8,
    FX_UNIT_DE_ESSER = 9,
    FX_UNIT_VOCAL_SHIFT = 10,
    FX_UNIT_PITCH_DOUBLER = 11,
    FX_UNIT_ROTATOR = 12,
    FX_UNIT_DYNAMIC_EQ4 = 13,
    FX_UNIT_MULTI_BAND_COMP_FOUR = 14,
    FX_UNIT_MULTI_BAND_COMP_THREE = 15,
    FX_UNIT_TRANSIENT = 16,
    FX_UNIT_BUCKET_BRIGADE = 17,
    FX_UNIT_STEREO_TAP_DELAY = 18,
    FX_UNIT_ECHO = 19,
    FX_UNIT_DIMENSION = 20,
    FX_UNIT_SDRAM_TEST = 21,
    NUMBER_OF_FX_UNIT_TYPES = 22,
};

// One GUI type: its display name, the type itself and the library class it is filed under.
struct sFXUnitType
{
    QString mName;
    eFXUnitType mType;
    QString mFXClassTypeName;
};

// One category of FX library entries.
struct sFXClassType
{
    QString mName;
};

// One entry of the multiband compressor's type control. The value goes to the rack as it
// is; the panels read its low byte as the detector type and its high byte as whether the
// band's attack and release controls are in use.
struct sMBCTypeEntry
{
    UWORD mValue;
    QString mName;

    UBYTE GetType() const { return static_cast<UBYTE>(mValue & 0xFF); }
    bool IsAttackAndReleaseInUse() const { return (mValue >> 8) != 0; }
};

enum eMBCompSlopeMode : int32_t
{
    MBC_SLOPE_6 = 0,
    MBC_SLOPE_18 = 1,
    MBC_SLOPE_24 = 2,
};
