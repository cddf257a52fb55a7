#include "cDynamicFontSizeAdjuster.h"

namespace
{
cDynamicFontSizeAdjuster* gFontSizeAdjuster = nullptr;
}

void cDynamicFontSizeAdjuster::Init()
{
    if (!gFontSizeAdjuster)
        gFontSizeAdjuster = new cDynamicFontSizeAdjuster();
}

void cDynamicFontSizeAdjuster::Cleanup()
{
    delete gFontSizeAdjuster;
    gFontSizeAdjuster = nullptr;
}

cDynamicFontSizeAdjuster* cDynamicFontSizeAdjuster::Instance()
{
    if (!gFontSizeAdjuster)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return gFontSizeAdjuster;
}

bool cDynamicFontSizeAdjuster::IsInitialised()
{
    return gFontSizeAdjuster != nullptr;
}

void cDynamicFontSizeAdjuster::SetFontSizeAdjuster(int FontSizeAdjuster)
{
    if (FontSizeAdjuster == mFontSizeAdjuster)
        return;
    mFontSizeAdjuster = FontSizeAdjuster;
    emit FontSizeAdjusterChanged(mFontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::IncreaseFontSizeAdjuster()
{
    ++mFontSizeAdjuster;
    emit FontSizeAdjusterChanged(mFontSizeAdjuster);
}

void cDynamicFontSizeAdjuster::DecreaseFontSizeAdjuster()
{
    --mFontSizeAdjuster;
    emit FontSizeAdjusterChanged(mFontSizeAdjuster);
}
