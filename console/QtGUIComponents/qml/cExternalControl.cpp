#include "cExternalControl.h"

#include "cExternalControllerManagerBase.h"
#include "cMeteringObjectNames.h"
#include "cQtBooleanSwitchDriver.h"

#include <string>

namespace
{
const UBYTE READ_INTERVAL = 50;
const UWORD TFT_LED_PARAMETER = 4096;

bool IsRight(nTouchScreen::ePosition position)
{
    return position == nTouchScreen::Right;
}
} // namespace

cExternalControl::cExternalControl(nTouchScreen::ePosition position, QObject* parent)
    : cQtSignalSlotContinuousControllerDriver(IsRight(position) ? "Right External Control" : "Left External Control",
                                              0, 65535, false, READ_INTERVAL, parent)
    , mLEDDriver(new cQtBooleanSwitchDriver(IsRight(position) ? "Right External Control LED Driver"
                                                              : "Left External Control LED Driver",
                                            READ_INTERVAL, true, this))
    , mPosition(position)
{
    const std::string led = cMeteringObjectNames::SurfacePrefix() +
                            (IsRight(position) ? "Control Surface Right Screen TFT LED"
                                               : "Control Surface Left Screen TFT LED");
    mLEDDriver->ReverseLink(led.c_str(), TFT_LED_PARAMETER, 0, 1, true);
}

cExternalControl::~cExternalControl() = default;

void cExternalControl::SetExternalControllerManager(cExternalControllerManagerBase* manager)
{
    mManager = manager;
    updateLED();
}

void cExternalControl::updateLED()
{
    mLEDDriver->setValue(mManager && mManager->GetConnectedWidget() != nullptr);
}

void cExternalControl::DestroyDrivers()
{
    mLEDDriver->DestroyDriver();
    DestroyDriver();
}

void cExternalControl::connectControl(UWORD, UWORD, UWORD, bool, QJSValue)
{
}

void cExternalControl::connectDeltaControl(UWORD, UWORD, UWORD, bool, QJSValue)
{
}

void cExternalControl::disconnectControl()
{
}
