#include "cProjectFontStyles.h"

#include "ProjectConstants.h"

namespace
{
struct sNamedStyle
{
    cFontStyles::eStyle mStyle;
    double mPixelFactor;
    int mWeight;
    unsigned mRgb;
};

const sNamedStyle NAMED_STYLES[] = {
    {cFontStyles::TITLE, 20, 63, 0xb3b3b3},
    {cFontStyles::SUBTITLE, 20, 50, 0x787878},
    {cFontStyles::BODY, 20, 50, 0xffffff},
    {cFontStyles::LABEL, 20, 50, 0xffffff},
    {cFontStyles::VALUE_WIDGET_LABEL, 17, 50, 0xffffff},
    {cFontStyles::VALUE, 24, 50, 0xffffff},
    {cFontStyles::TAB_ACTIVE, 22, 87, 0x000000},
    {cFontStyles::TAB_INACTIVE, 22, 75, 0x999999},
    {cFontStyles::MOMENTARY_BUTTON_OFF, 20, 75, 0xffffff},
    {cFontStyles::MOMENTARY_BUTTON_ON, 20, 75, 0xffffff},
    {cFontStyles::MOMENTARY_BUTTON_DISABLED, 20, 75, 0x000000},
    {cFontStyles::LATCHING_BUTTON_OFF, 20, 75, 0x000000},
    {cFontStyles::LATCHING_BUTTON_ON, 20, 75, 0xffffff},
    {cFontStyles::LATCHING_BUTTON_DISABLED, 20, 75, 0x999999},
    {cFontStyles::HIGHLIGHT_WIDGET, 20, 63, 0x000000},
    {cFontStyles::LIST_ITEM_NORMAL, 20, 50, 0xffffff},
    {cFontStyles::LIST_ITEM_TOUCHED, 20, 50, 0x000000},
    {cFontStyles::LIST_ITEM_SELECTED, 20, 50, 0xffffff},
    {cFontStyles::KEYBOARD_KEY, 20, 63, 0xffffff},
    {cFontStyles::ALT_KEYBOARD_KEY, 16, 63, 0x787878},
};
} // namespace

cProjectFontStyles::cProjectFontStyles(double scale, QObject* parent) : cFontStyles(scale, parent)
{
    for (const sNamedStyle& entry : NAMED_STYLES)
    {
        QFont font;
        font.setFamily(QString::fromLatin1(nProjectConstants::BASE_FONT_FAMILY));
        font.setWeight(entry.mWeight);
        font.setPixelSize(static_cast<int>(entry.mPixelFactor * scale));
        ReplaceStyle(entry.mStyle, new cTextStyle(font, QColor(static_cast<QRgb>(0xff000000u | entry.mRgb)), this));
    }
}
