#include "cLayerSwitchNetObject.h"

#include "cLayerSwitchDriver.h"

cLayerSwitchNetObject::cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver)
    : cSwitchObject(name, driver, true), mLayerDriver(driver)
{
}

bool cLayerSwitchNetObject::IsReportPending() const
{
    return mLayerDriver && mLayerDriver->GetPressedEvent();
}

void cLayerSwitchNetObject::ReportSent()
{
    if (mLayerDriver)
        mLayerDriver->ClearPressedEvent();
}
