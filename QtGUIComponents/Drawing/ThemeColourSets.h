#pragma once
// The value types by which the theme hands a graph, a rotary, an LED, a list row, the bank
// view or the mic-mixer meters one set of colours. Plain copyable records; QML reads each
// member as a constant property of the same name.
#include <QColor>
#include <QMetaType>
#include <QObject>

class cGRGraphColours
{
    Q_GADGET
    Q_PROPERTY(QColor mainLineColour MEMBER mainLineColour CONSTANT)
    Q_PROPERTY(double mainLineWidth MEMBER mainLineWidth CONSTANT)
    Q_PROPERTY(QColor fillColourTop MEMBER fillColourTop CONSTANT)
    Q_PROPERTY(QColor fillColourBottom MEMBER fillColourBottom CONSTANT)
public:
    cGRGraphColours() = default;
    cGRGraphColours(QColor line, double width, QColor top, QColor bottom)
        : mainLineColour(line), mainLineWidth(width), fillColourTop(top), fillColourBottom(bottom)
    {
    }
    QColor mainLineColour;
    double mainLineWidth = 0.0;
    QColor fillColourTop;
    QColor fillColourBottom;
};

class cPEQGraphColours
{
    Q_GADGET
    Q_PROPERTY(QColor overviewColour MEMBER overviewColour CONSTANT)
    Q_PROPERTY(QColor hpfBandColour MEMBER hpfBandColour CONSTANT)
    Q_PROPERTY(QColor lpfBandColour MEMBER lpfBandColour CONSTANT)
    Q_PROPERTY(QColor sideChainLPFBandColour MEMBER sideChainLPFBandColour CONSTANT)
    Q_PROPERTY(QColor lfBandColour MEMBER lfBandColour CONSTANT)
    Q_PROPERTY(QColor lmBandColour MEMBER lmBandColour CONSTANT)
    Q_PROPERTY(QColor hmBandColour MEMBER hmBandColour CONSTANT)
    Q_PROPERTY(QColor hfBandColour MEMBER hfBandColour CONSTANT)
public:
    QColor overviewColour;
    QColor hpfBandColour;
    QColor lpfBandColour;
    QColor sideChainLPFBandColour;
    QColor lfBandColour;
    QColor lmBandColour;
    QColor hmBandColour;
    QColor hfBandColour;
};

class cGraphLineColours
{
    Q_GADGET
    Q_PROPERTY(QColor scaleMajor MEMBER scaleMajor CONSTANT)
    Q_PROPERTY(QColor scaleMinor MEMBER scaleMinor CONSTANT)
public:
    QColor scaleMajor;
    QColor scaleMinor;
};

class cRotaryColours
{
    Q_GADGET
    Q_PROPERTY(QColor tickColour MEMBER tickColour CONSTANT)
    Q_PROPERTY(QColor arcColour MEMBER arcColour CONSTANT)
public:
    cRotaryColours() = default;
    cRotaryColours(QColor tick, QColor arc) : tickColour(tick), arcColour(arc) {}
    QColor tickColour;
    QColor arcColour;
};

class cLEDColours
{
    Q_GADGET
    Q_PROPERTY(QColor off MEMBER off CONSTANT)
    Q_PROPERTY(QColor red MEMBER red CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
    Q_PROPERTY(QColor yellow MEMBER yellow CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor magenta MEMBER magenta CONSTANT)
    Q_PROPERTY(QColor cyan MEMBER cyan CONSTANT)
    Q_PROPERTY(QColor white MEMBER white CONSTANT)
public:
    cLEDColours() = default;
    cLEDColours(QColor o, QColor r, QColor g, QColor y, QColor b, QColor m, QColor c, QColor w)
        : off(o), red(r), green(g), yellow(y), blue(b), magenta(m), cyan(c), white(w)
    {
    }
    QColor off;
    QColor red;
    QColor green;
    QColor yellow;
    QColor blue;
    QColor magenta;
    QColor cyan;
    QColor white;
};

class cListItemColours
{
    Q_GADGET
    Q_PROPERTY(QColor defaultBorderColour MEMBER defaultBorderColour CONSTANT)
    Q_PROPERTY(QColor selectedBorderColour MEMBER selectedBorderColour CONSTANT)
    Q_PROPERTY(QColor selectedSpecialNextColour MEMBER selectedSpecialNextColour CONSTANT)
    Q_PROPERTY(QColor selectedSpecialColour MEMBER selectedSpecialColour CONSTANT)
    Q_PROPERTY(QColor selectedNextColour MEMBER selectedNextColour CONSTANT)
    Q_PROPERTY(QColor selectedColour MEMBER selectedColour CONSTANT)
    Q_PROPERTY(QColor nextColour MEMBER nextColour CONSTANT)
    Q_PROPERTY(QColor holdColour MEMBER holdColour CONSTANT)
    Q_PROPERTY(QColor inactiveColour MEMBER inactiveColour CONSTANT)
    Q_PROPERTY(QColor overwriteColour MEMBER overwriteColour CONSTANT)
    Q_PROPERTY(QColor unselectedColour MEMBER unselectedColour CONSTANT)
    Q_PROPERTY(QColor inactiveBorderColour MEMBER inactiveBorderColour CONSTANT)
    Q_PROPERTY(QColor recallProgressColour MEMBER recallProgressColour CONSTANT)
public:
    cListItemColours() = default;
    cListItemColours(QColor defaultBorder, QColor selectedBorder, QColor selectedSpecialNext, QColor selectedSpecial,
                     QColor selectedNext, QColor selected, QColor next, QColor hold, QColor inactive, QColor overwrite,
                     QColor unselected, QColor inactiveBorder, QColor recallProgress)
        : defaultBorderColour(defaultBorder), selectedBorderColour(selectedBorder),
          selectedSpecialNextColour(selectedSpecialNext), selectedSpecialColour(selectedSpecial),
          selectedNextColour(selectedNext), selectedColour(selected), nextColour(next), holdColour(hold),
          inactiveColour(inactive), overwriteColour(overwrite), unselectedColour(unselected),
          inactiveBorderColour(inactiveBorder), recallProgressColour(recallProgress)
    {
    }
    QColor defaultBorderColour;
    QColor selectedBorderColour;
    QColor selectedSpecialNextColour;
    QColor selectedSpecialColour;
    QColor selectedNextColour;
    QColor selectedColour;
    QColor nextColour;
    QColor holdColour;
    QColor inactiveColour;
    QColor overwriteColour;
    QColor unselectedColour;
    QColor inactiveBorderColour;
    QColor recallProgressColour;
};

class cBankViewColours
{
    Q_GADGET
    Q_PROPERTY(QColor masterSectionBackground MEMBER masterSectionBackground CONSTANT)
    Q_PROPERTY(QColor stripBackground MEMBER stripBackground CONSTANT)
    Q_PROPERTY(QColor selectedStripBackground MEMBER selectedStripBackground CONSTANT)
    Q_PROPERTY(QColor stripBorder MEMBER stripBorder CONSTANT)
    Q_PROPERTY(QColor geqFaderFlip MEMBER geqFaderFlip CONSTANT)
public:
    QColor masterSectionBackground;
    QColor stripBackground;
    QColor selectedStripBackground;
    QColor stripBorder;
    QColor geqFaderFlip;
};

class cAMMColours
{
    Q_GADGET
    Q_PROPERTY(QColor amm1 MEMBER amm1 CONSTANT)
    Q_PROPERTY(QColor amm2 MEMBER amm2 CONSTANT)
    Q_PROPERTY(QColor amm3 MEMBER amm3 CONSTANT)
    Q_PROPERTY(QColor amm4 MEMBER amm4 CONSTANT)
public:
    QColor amm1;
    QColor amm2;
    QColor amm3;
    QColor amm4;
};

Q_DECLARE_METATYPE(cGRGraphColours)
Q_DECLARE_METATYPE(cPEQGraphColours)
Q_DECLARE_METATYPE(cGraphLineColours)
Q_DECLARE_METATYPE(cRotaryColours)
Q_DECLARE_METATYPE(cLEDColours)
Q_DECLARE_METATYPE(cListItemColours)
Q_DECLARE_METATYPE(cBankViewColours)
Q_DECLARE_METATYPE(cAMMColours)
