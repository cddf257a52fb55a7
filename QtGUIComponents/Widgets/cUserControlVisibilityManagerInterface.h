#pragma once
// Shows and hides a user control on behalf of a net object's visibility switch, and
// releases the control's external hardware control when it is hidden.
//
// Thread rules: GUI thread. The release reaches the manager as a queued call.
#include "VQTypes.h"

#include <QObject>

class cExternalControllerManagerBase;
class cUserControl;

class cUserControlVisibilityManagerInterface : public QObject
{
    Q_OBJECT

public:
    cUserControlVisibilityManagerInterface(cExternalControllerManagerBase* manager, QObject* parent);

    virtual void SetState(UBYTE state) = 0;

    void SetControlVisibilty(cUserControl* control, bool visible);

protected:
    cExternalControllerManagerBase* mExternalControllerManager;
};
