#include "cProjectThemeColours.h"

namespace
{
QColor Hex(const char* name, int alpha = 255)
{
    QColor colour{QLatin1String(name)};
    colour.setAlpha(alpha);
    return colour;
}

cPEQGraphColours PEQ(QColor overview, QColor hpf, QColor lpf, QColor sideChainLpf, QColor lf, QColor lm, QColor hm,
                     QColor hf)
{
    cPEQGraphColours set;
    set.overviewColour = overview;
    set.hpfBandColour = hpf;
    set.lpfBandColour = lpf;
    set.sideChainLPFBandColour = sideChainLpf;
    set.lfBandColour = lf;
    set.lmBandColour = lm;
    set.hmBandColour = hm;
    set.hfBandColour = hf;
    return set;
}
} // namespace

cProjectThemeColours::cProjectThemeColours()
{
    grGraphActive = cGRGraphColours(Hex("#00FFB4"), 2.0, Hex("#007474", 160), Hex("#002020", 160));
    grGraphBypassed = cGRGraphColours(Hex("#808285"), 2.0, Hex("#535353", 160), Hex("#202020", 160));
    peqGraphActive = PEQ(Hex("#FFFF78", 180), Hex("#3CE63C"), Hex("#E6E619"), Hex("#E61919"), Hex("#FF46FF"),
                         Hex("#32BEBE"), Hex("#3264BE"), Hex("#FA3C3C"));
    const QColor bypassed = Hex("#7F7F7F");
    peqGraphBypassed = PEQ(bypassed, bypassed, bypassed, bypassed, bypassed, bypassed, bypassed, bypassed);
    graphLine.scaleMajor = Hex("#505050");
    graphLine.scaleMinor = Hex("#3C3C3C");
    rotaryColours = cRotaryColours(Hex("#323232"), Hex("#00FFB4"));
    mainThemeColour = Hex("#00FFB4");
    peqZeroLineColour = Hex("#828282");
    blockingLayerColour = Hex("#323232", 200);
    panIndicatorColour = Hex("#00FFB4");
    routingPostColour = Hex("#E6377C");
    routingPreColour = Hex("#00E600");
    ledColours = cLEDColours(Hex("#646464"), Hex("#C80000"), Hex("#00C800"), Hex("#C8C800"), Hex("#0064C8"),
                             Hex("#C800C8"), Hex("#00C8C8"), Hex("#DCDCDC"));
    listItem = cListItemColours(Hex("#666666"), Hex("#00FFB4"), Hex("#F19429"), Hex("#F19429"), Hex("#F9ED32"),
                                Hex("#004D36"), Hex("#39B54A"), Hex("#00FFB4"), Hex("#3C3C3C"),
                                QColor(Qt::red).darker(130), Hex("#000000"), Hex("#58595B"), Hex("#68A243", 160));
    copyColour = Hex("#77DB6C", 178);
    pasteColour = Hex("#00AEEF", 178);
    resetColour = Hex("#FF624F", 178);
    listenColour = Hex("#FF9600", 178);
    bankViewColours.masterSectionBackground = Hex("#253030");
    bankViewColours.stripBackground = Hex("#000000");
    bankViewColours.selectedStripBackground = Hex("#009664");
    bankViewColours.stripBorder = Hex("#282828");
    bankViewColours.geqFaderFlip = Hex("#FF0000");
    ammColours.amm1 = Hex("#FF4A00");
    ammColours.amm2 = Hex("#C5FF8B");
    ammColours.amm3 = Hex("#CE00AE");
    ammColours.amm4 = Hex("#E3C700");
    productName = QStringLiteral("Kelvara");
}
