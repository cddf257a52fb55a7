#pragma once
// The switch object of a layer key: besides a changed state it reports every press, so a
// press on a key that is already on is sent as 1 again. Its first tick only records.
//
// Thread rules: owned by its driver; message thread only.
#include "cSwitchObject.h"

class cLayerSwitchDriver;

class cLayerSwitchNetObject : public cSwitchObject
{
public:
    cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver);

protected:
    bool IsReportPending() const override;
    void ReportSent() override;

private:
    cLayerSwitchDriver* mLayerDriver;
};
