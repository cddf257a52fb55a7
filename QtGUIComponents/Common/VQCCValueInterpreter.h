#pragma once
// Number shaping shared by every value format (plain, project and FX formats): decimal
// rounding and cutting, and the texts of frequencies.
//
// Thread rules: pure functions; the ones that return unit texts translate them, so they
// follow the language installed on the calling thread's application.
#include "VQTypes.h"
#include "cVQCCFormat.h"
#include "cValueUnitStrings.h"

#include <QString>

namespace VQCCValueInterpreter
{
// Rounds half away from zero to 0 to 4 decimal places; any other places value returns the
// number unchanged.
double RoundAndTruncate(cVQCCFormat::eVQCCTypeDecimalPlaces places, double value);
// The same scaling, but cut toward zero.
double Truncate(cVQCCFormat::eVQCCTypeDecimalPlaces places, double value);

// Value and units of a frequency in Hz. The unit (Hz or kHz) is chosen from the unrounded
// frequency, so 999.6 Hz shows "1000" "Hz". compressUnits drops the blank before the units.
cValueUnitStrings GetFrequencyStrings(double hertz, bool compressUnits);
// As GetFrequencyStrings, with one decimal of kilohertz and the units "k".
cValueUnitStrings GetCompactFrequencyStrings(double hertz, bool compressUnits);
// One text for a graph scale: "%1k" from 1000 Hz, whole hertz from 99.95 Hz, else one
// decimal; noDecimals drops every decimal (and moves the whole-hertz step to 100 Hz).
QString GetFrequencyString(double hertz, bool noDecimals);
// The word's gain in dB times the factor, without decimals, "+" in front when above 0.
QString GetOffsetGainString(UWORD value, float factor);

// A number in fixed notation with the given decimals (the form every value text takes).
QString FixedText(double value, int decimals);
} // namespace VQCCValueInterpreter
