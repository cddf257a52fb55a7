#include "DynamicsUnitCoefficients.h"

#include "cCoeffLookup.h"
#include "cDynamicsProgramDefines.h"

#include <cmath>

namespace nDynamicsCoefficients
{
namespace
{
const double RATIOS[NUMBER_OF_RATIOS] = {
    1.0, 1.025, 1.05, 1.075, 1.1, 1.125, 1.15, 1.175, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45, 1.5, 1.55, 1.6, 1.65,
    1.7, 1.75, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.4, 2.5, 2.6, 2.8, 3.0, 3.2, 3.4, 3.6, 3.8, 4.0, 4.2, 4.4,
    4.6, 4.8, 5.0, 5.2, 5.5, 6.0, 6.5, 7.0, 7.5, 8.0, 9.0, 10, 12, 16, 20};
const UWORD WIDTHS[NUMBER_OF_WIDTHS] = {148, 161, 179, 204, 230, 256, 281, 307, 320, 332, 345,
                                        358, 371, 384, 396, 409, 422, 455, 473, 493, 512, 549,
                                        588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};
// Cut ratios of the lower half of the cut/boost scale; the upper half mirrors it.
const double CUT_RATIOS[CUT_BOOST_NONE] = {
    25, 23, 21, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4.5, 4, 3.75, 3.5, 3.25, 3, 2.75, 2.6, 2.45,
    2.3, 2.15, 2.0, 1.85, 1.8, 1.75, 1.7, 1.65, 1.6, 1.55, 1.5, 1.45, 1.4, 1.36, 1.32, 1.29, 1.26, 1.23, 1.2, 1.18,
    1.16, 1.14, 1.12, 1.1, 1.08, 1.06, 1.04};
const double LIN_RELEASE_CONSTANT = 2.9981576731693295e-6;
const double DETECTOR_RATE = 24000.0;

const sMBCEnvelope MBC_ENVELOPES[NUMBER_OF_ENVELOPE_TYPES] = {
    {0, 0, 266207788, 576, {0, 0, 0, 0}, 0, 0, {0, 0, 0, 0}},
    {2649884, 2369229, 266207788, 576, {0, 0, 0, 0}, 0, 0, {0, 0, 0, 0}},
    {5534553, 5534553, 266207788, 576, {111824, 111824, 111824, 111824}, 0, 131520,
     {10954996, 10954996, 10954996, 10954996}},
    {1312640, 1312640, 266207788, 576, {37280, 37280, 37280, 37280}, 0, 131520, {1593084, 1593084, 1593084, 1593084}},
    {0, 0, 266207788, 576, {11184, 22368, 22368, 37280}, 0, 0, {558658, 1116154, 1116154, 1593084}},
    {0, 0, 266207788, 576, {37280, 74555, 74555, 111824}, 0, 0, {1116154, 2227667, 2227667, 3702498}},
};

const sDynEQEnvelope DYNEQ_ENVELOPES[NUMBER_OF_RELEASE_OPTIONS] = {
    {2649884,
     2369229,
     {266207788, 266207788, 266207788, 266207788},
     {576, 576, 576, 576},
     {279474, 447019, 744619, 744619},
     {11184, 15977, 22368, 37280}},
    {0,
     0,
     {266207788, 265653766, 262900902, 257480459},
     {1920, 1536, 768, 384},
     {930451, 930451, 1593084, 3702498},
     {55918, 74555, 111824, 111824}},
};

UWORD SlotOffset(int slot)
{
    if (slot < SLOT_DYNEQ_FILTER)
        return static_cast<UWORD>(104 + 5 * slot);
    if (slot < SLOT_MBC_KEY_FILTER)
        return static_cast<UWORD>(165 + 5 * (slot - SLOT_DYNEQ_FILTER));
    if (slot < SLOT_DYNEQ_KEY_FILTER)
        return static_cast<UWORD>(197 + 5 * (slot - SLOT_MBC_KEY_FILTER));
    if (slot < SLOT_MBC_E1)
        return static_cast<UWORD>(227 + 5 * (slot - SLOT_DYNEQ_KEY_FILTER));
    if (slot < SLOT_MBC_SELF_KEY)
        return static_cast<UWORD>(slot - SLOT_MBC_E1);
    if (slot < SLOT_ALL_BANDS_OUT)
        return static_cast<UWORD>(189 + slot - SLOT_MBC_SELF_KEY);
    switch (slot)
    {
    case SLOT_ALL_BANDS_OUT:
        return 164;
    case SLOT_TRIM:
        return 185;
    case SLOT_STEREO_LINK:
        return 188;
    case SLOT_PROCESSED_PATH:
        return 187;
    default:
        return 186;
    }
}
} // namespace

tAddressTable GetAddressTable(UBYTE unit)
{
    tAddressTable table{};
    for (int slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        table[slot] = static_cast<UWORD>(unit * 256 + SlotOffset(slot));
    return table;
}

SLONG FractionWord(double value)
{
    return static_cast<SLONG>(std::trunc(value * FULL_SCALE));
}

ULONG ClampedFractionWord(double value)
{
    if (value >= 1.0)
        return UNITY;
    return static_cast<ULONG>(FractionWord(value));
}

SLONG RatioWord(int index)
{
    if (index < 0 || index >= NUMBER_OF_RATIOS)
        return 0;
    return FractionWord(1.0 / RATIOS[index] - 1.0);
}

UWORD WidthEntry(int index)
{
    return WIDTHS[(index < 0 || index >= NUMBER_OF_WIDTHS) ? 0 : index];
}

double CutBoost(int index)
{
    if (index < 0 || index >= NUMBER_OF_CUT_BOOSTS || index == CUT_BOOST_NONE)
        return 0.0;
    if (index < CUT_BOOST_NONE)
        return 1.0 / CUT_RATIOS[index] - 1.0;
    return -(1.0 / CUT_RATIOS[NUMBER_OF_CUT_BOOSTS - 1 - index] - 1.0);
}

ULONG ExpCoeff(double seconds)
{
    return ClampedFractionWord(1.0 - std::exp(-1.0 / (seconds * DETECTOR_RATE)));
}

ULONG LinReleaseCoeff(double seconds)
{
    return ClampedFractionWord(LIN_RELEASE_CONSTANT / seconds);
}

ULONG ThresholdWord(UWORD value)
{
    const double dB = cDynamicsProgramDefines::GetFromOffsetHalved(value);
    const SWORD level = static_cast<SWORD>(std::trunc(dB * 256.0));
    const double x = std::log(std::pow(10.0, (level - 7690) / 5120.0));
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(x * 0.0625 * FULL_SCALE)));
}

ULONG GainWord(UWORD value)
{
    const SWORD level = static_cast<SWORD>(std::trunc((value - 32768.0) / 10.0 * 256.0));
    return COEFF_LOOKUP.GetCoeffS3d24(level, 0, 0);
}

const sMBCEnvelope& MBCEnvelope(int type)
{
    return MBC_ENVELOPES[(type < 0 || type >= NUMBER_OF_ENVELOPE_TYPES) ? 0 : type];
}

const sDynEQEnvelope& DynEQEnvelope(int option)
{
    return DYNEQ_ENVELOPES[(option < 0 || option >= NUMBER_OF_RELEASE_OPTIONS) ? 0 : option];
}
} // namespace nDynamicsCoefficients
