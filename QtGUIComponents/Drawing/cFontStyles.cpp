#include "cFontStyles.h"

#include "DebugTrace.h"
#include "UIPalette.h"
#include "cFontManager.h"

cFontStyles* gFontStyles = nullptr;

namespace
{
QFont ArialFont(int weight, double pixelFactor, double scale)
{
    QFont font;
    font.setFamily(nUIPalette::DEFAULT_FONT_FAMILY);
    font.setWeight(weight);
    font.setPixelSize(static_cast<int>(pixelFactor * scale));
    return font;
}

// The scaled 16- and 14-point normal fonts of the base manager.
const int BUTTON_FONT = 21;
const int HIGHLIGHT_FONT = 18;
} // namespace

cFontStyles::cFontStyles(double scale, QObject* parent) : QObject(parent)
{
    const QColor white(255, 255, 255);
    const QColor grey(130, 130, 130);
    const QColor black(0, 0, 0);
    const QColor light(225, 225, 225);
    const QColor disabled(153, 153, 153);
    struct sPlain
    {
        eStyle mStyle;
        int mWeight;
        double mPixels;
        QColor mColour;
    };
    const sPlain plain[] = {
        {TITLE, 63, 26, white},           {SUBTITLE, QFont::Normal, 24, grey}, {BODY, 50, 26, grey},
        {LABEL, 50, 24, white},           {VALUE_WIDGET_LABEL, 50, 24, white}, {VALUE, 50, 24, white},
        {TAB_ACTIVE, 75, 20, white},      {TAB_INACTIVE, 75, 20, light},       {LIST_ITEM_NORMAL, 50, 20, white},
        {LIST_ITEM_TOUCHED, 50, 20, black}, {LIST_ITEM_SELECTED, 50, 20, black}, {KEYBOARD_KEY, 50, 20, white},
        {ALT_KEYBOARD_KEY, 50, 16, light},
    };
    for (const sPlain& entry : plain)
        mStyles[entry.mStyle] = new cTextStyle(ArialFont(entry.mWeight, entry.mPixels, scale), entry.mColour, this);

    // These follow the font managers' scale, not the one given here.
    cFontManager* fonts = cFontManager::Instance();
    const QFont& buttonFont = fonts->GetScaledFont(BUTTON_FONT).font;
    mStyles[MOMENTARY_BUTTON_OFF] = new cTextStyle(buttonFont, white, this);
    mStyles[MOMENTARY_BUTTON_ON] = new cTextStyle(buttonFont, white, this);
    mStyles[MOMENTARY_BUTTON_DISABLED] = new cTextStyle(buttonFont, disabled, this);
    mStyles[LATCHING_BUTTON_OFF] = new cTextStyle(buttonFont, white, this);
    mStyles[LATCHING_BUTTON_ON] = new cTextStyle(buttonFont, white, this);
    mStyles[LATCHING_BUTTON_DISABLED] = new cTextStyle(buttonFont, disabled, this);
    mStyles[HIGHLIGHT_WIDGET] = new cTextStyle(fonts->GetScaledFont(HIGHLIGHT_FONT).font, white, this);
}

cFontStyles* cFontStyles::Instance()
{
    if (!gFontStyles)
        DEBUG_ERR("gFontStyles is NULL");
    return gFontStyles;
}

QObject* cFontStyles::FontsSingletonProvider(QQmlEngine*, QJSEngine*)
{
    return Instance();
}

QString cFontStyles::defaultFontFamily() const
{
    return nUIPalette::DEFAULT_FONT_FAMILY;
}

void cFontStyles::ReplaceStyle(eStyle style, cTextStyle* replacement)
{
    cTextStyle* old = mStyles[style];
    mStyles[style] = replacement;
    delete old;
}
