#pragma once
// A font and a colour that QML binds to (Fonts.title.font, Fonts.title.colour).
//
// Thread rules: GUI thread only.
#include "sFont.h"

#include <QColor>
#include <QFont>
#include <QObject>

class cTextStyle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)

public:
    cTextStyle(const QFont& font, const QColor& colour, QObject* parent);
    // Copies the style's font and colour (an invalid style gives a default font, black).
    cTextStyle(const sFontStyle& style, QObject* parent);

    QFont font() const { return mFont; }
    QColor colour() const { return mColour; }

public slots:
    // Store and report only a value that differs from the stored one.
    void setFont(const QFont& font);
    void setColour(const QColor& colour);

signals:
    void fontChanged(QFont font);
    void colourChanged(QColor colour);

private:
    QFont mFont;
    QColor mColour;
};
