#include "cUserControlVisibilityManagerInterface.h"

#include "cExternalControllerManagerBase.h"
#include "cUserControl.h"

cUserControlVisibilityManagerInterface::cUserControlVisibilityManagerInterface(cExternalControllerManagerBase* manager,
                                                                               QObject* parent)
    : QObject(parent)
    , mExternalControllerManager(manager)
{
}

void cUserControlVisibilityManagerInterface::SetControlVisibilty(cUserControl* control, bool visible)
{
    if (!control)
        return;
    if (visible)
    {
        emit control->RequestShow();
        return;
    }
    emit control->RequestHide();
    if (mExternalControllerManager && control->IsControlConnected())
        QMetaObject::invokeMethod(mExternalControllerManager, "DisconnectWidget", Qt::QueuedConnection,
                                  Q_ARG(QObject*, control));
}
