#include "cThemeColours.h"

#include "DebugTrace.h"
#include "UIPalette.h"

#include <cmath>

cThemeColours* gThemeColours = nullptr;

using namespace nUIPalette;

namespace
{
cPEQGraphColours UniformPEQ(const QColor& colour)
{
    cPEQGraphColours set;
    set.overviewColour = set.hpfBandColour = set.lpfBandColour = set.sideChainLPFBandColour = colour;
    set.lfBandColour = set.lmBandColour = set.hmBandColour = set.hfBandColour = colour;
    return set;
}
} // namespace

cThemeColours::cThemeColours()
    : QObject(nullptr)
    , grGraphActive(WHITE, 2.0, WHITE, BLACK)
    , grGraphBypassed(LIGHT_GREY_225, 2.0, LIGHT_GREY_225, LIGHT_GREY_225)
    , rotaryColours(BLACK, RED)
    , mainThemeColour(LIGHT_GREY_225)
    , peqZeroLineColour(WHITE)
    , tftActiveColour(TFT_ACTIVE_ORANGE)
    , blockingLayerColour(HALF_BLACK)
    , virtualSoundCheckColour(SOUND_CHECK_ORANGE)
    , panIndicatorColour(RED)
    , routingPostColour(ROUTING_POST_PURPLE)
    , routingPreColour(ROUTING_PRE_GREEN)
    , ledColours(BLACK, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE)
    , majorSpacing(25.0)
    , minorSpacing(8.0)
    , panelGap(12.0)
    , maxRoutingBarWidth(16.0)
    , listItem(LIST_DEFAULT_BORDER, LIST_SELECTED_BORDER, LIST_SELECTED_SPECIAL, LIST_SELECTED_SPECIAL,
               LIST_SELECTED_NEXT, CYAN_BLUE, LIST_SELECTED_BORDER, LIST_HOLD, LIST_INACTIVE, RED.darker(130), BLACK,
               LIST_INACTIVE_BORDER, GREEN)
    , copyColour(GREEN)
    , pasteColour(BLUE)
    , resetColour(RED)
    , listenColour(YELLOW)
    , formBackgroundColour(GREY_130)
    , ioCellSize(0)
    , editorScaleFactor(0.0)
    , mScaleFactor(1.0)
{
    peqGraphActive.overviewColour = YELLOW;
    peqGraphActive.hpfBandColour = GREEN;
    peqGraphActive.lpfBandColour = YELLOW;
    peqGraphActive.sideChainLPFBandColour = RED;
    peqGraphActive.lfBandColour = MAGENTA;
    peqGraphActive.lmBandColour = CYAN;
    peqGraphActive.hmBandColour = BLUE;
    peqGraphActive.hfBandColour = RED;
    peqGraphBypassed = UniformPEQ(GREY_127);
    graphLine.scaleMajor = GREY_63;
    graphLine.scaleMinor = GREY_31;
    bankViewColours.masterSectionBackground = GREY_127;
    bankViewColours.stripBackground = BLACK;
    bankViewColours.selectedStripBackground = GREEN;
    bankViewColours.stripBorder = GREY_127;
    bankViewColours.geqFaderFlip = RED;
    ammColours.amm1 = ammColours.amm2 = ammColours.amm3 = ammColours.amm4 = GREY_127;

    qRegisterMetaType<cLEDColours>("cLEDColours");
    qRegisterMetaType<cRotaryColours>("cRotaryColours");
    qRegisterMetaType<cGRGraphColours>("cGRGraphColours");
    qRegisterMetaType<cPEQGraphColours>("cPEQGraphColours");
    qRegisterMetaType<cGraphLineColours>("cGraphLineColours");
    qRegisterMetaType<cListItemColours>("cListItemColours");
    qRegisterMetaType<cBankViewColours>("cBankViewColours");
    qRegisterMetaType<cAMMColours>("cAMMColours");
}

cThemeColours* cThemeColours::Instance()
{
    if (!gThemeColours)
        DEBUG_ERR("gThemeColours is NULL");
    return gThemeColours;
}

QObject* cThemeColours::SingletonProvider(QQmlEngine*, QJSEngine*)
{
    return Instance();
}

void cThemeColours::setScaleFactor(double factor)
{
    // A NaN never equals the stored value, so writing one always reports a change.
    if (factor == mScaleFactor)
        return;
    mScaleFactor = factor;
    emit scaleFactorChanged();
}
