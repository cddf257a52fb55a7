#include "cTextStyle.h"

cTextStyle::cTextStyle(const QFont& font, const QColor& colour, QObject* parent)
    : QObject(parent), mFont(font), mColour(colour)
{
}

cTextStyle::cTextStyle(const sFontStyle& style, QObject* parent)
    : QObject(parent)
    , mFont(style.font ? style.font->font : QFont())
    , mColour(style.colour ? *style.colour : QColor(Qt::black))
{
}

void cTextStyle::setFont(const QFont& font)
{
    if (font == mFont)
        return;
    mFont = font;
    emit fontChanged(mFont);
}

void cTextStyle::setColour(const QColor& colour)
{
    if (colour == mColour)
        return;
    mColour = colour;
    emit colourChanged(mColour);
}
