#pragma once
// The style-string conventions every element shares: modifier words are found anywhere,
// case-sensitively (a word also matches inside a longer word, so callers test the longer
// word first), and the meters' numeric fields sit between "**" pairs.
//
// Thread rules: pure functions; any thread.
#include "ScaleGlobals.h"

#include <QString>

namespace nFactoryStyle
{
inline bool Has(const QString& style, const char* word)
{
    return style.indexOf(QLatin1String(word)) >= 0;
}

inline bool Starts(const QString& style, const char* word)
{
    return style.startsWith(QLatin1String(word));
}

// Sections 1 and 3 of the style split at "**"; text that is not a number reads as 0.
void DecodeMinMax(const QString& style, short& minimum, short& maximum);

// A design length in pixels at the current scale factor.
inline double Scaled(double designLength)
{
    return designLength * gScaleFactor;
}
} // namespace nFactoryStyle
