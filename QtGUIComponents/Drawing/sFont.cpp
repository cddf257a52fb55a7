#include "sFont.h"

#include <QFontMetrics>

void sFont::EnsureMetrics() const
{
    if (mMetricsKnown)
        return;
    const QFontMetrics metrics(font);
    mAscent = metrics.ascent();
    mDescent = metrics.descent();
    mHeight = static_cast<float>(mAscent + mDescent + 1);
    mMetricsKnown = true;
}

int sFont::Ascent() const
{
    EnsureMetrics();
    return mAscent;
}

int sFont::Descent() const
{
    EnsureMetrics();
    return mDescent;
}

int sFont::Height() const
{
    EnsureMetrics();
    return static_cast<int>(mHeight);
}

void sFont::ClearMetrics() const
{
    mMetricsKnown = false;
    mAscent = 0;
    mDescent = 0;
    mHeight = 0.0f;
}
