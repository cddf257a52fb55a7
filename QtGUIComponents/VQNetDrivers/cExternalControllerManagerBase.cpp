#include "cExternalControllerManagerBase.h"

#include "DebugTrace.h"
#include "cAudioDriver.h"

cExternalControllerManagerBase::cExternalControllerManagerBase()
    : QObject(nullptr)
    , mWidget(nullptr)
    , mValueParameter(0)
    , mRangeParameter(0)
    , mControlParameter(0)
    , mControlSync(false)
{
}

cExternalControllerManagerBase::~cExternalControllerManagerBase() = default;

void cExternalControllerManagerBase::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                                   UWORD RangeParameter, eControlType ControlType)
{
    if (!Object || !ObjectName)
    {
        DEBUG_ERR("External control connection without a widget or object name");
        return;
    }
    bool knownType = true;
    switch (ControlType)
    {
    case ABSOLUTE_CONTROL:
    case DELTA_CONTROL:
        break;
    default:
        // Parameter 0 names nothing on the control, so linking it could only fail later.
        DEBUG_ERR("Unhandled eControlType");
        knownType = false;
        break;
    }
    if (!knownType)
        return;
    if (mWidget)
        ReleaseCurrentWidget();

    mWidget = Object;
    mWidgetObjectName = ObjectName;
    mValueParameter = ValueParameter;
    mRangeParameter = RangeParameter;
    connect(this, SIGNAL(ConnectedToExternalControlSignal()), mWidget, SLOT(ConnectedToExternalControl()));
    connect(this, SIGNAL(DisconnectedFromExternalControlSignal()), mWidget, SLOT(DisconnectedFromExternalControl()));
    connect(mWidget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);

    if (mRangeParameter != 0)
        QueueLink(mRangeParameter, CONTROL_RANGE_PARAMETER, true, false, false);

    switch (ControlType)
    {
    case ABSOLUTE_CONTROL:
        mControlParameter = CONTROL_VALUE_PARAMETER;
        mControlSync = true;
        break;
    case DELTA_CONTROL:
        mControlParameter = CONTROL_DELTA_PARAMETER;
        mControlSync = false;
        break;
    default:
        break;
    }
    QueueLink(mValueParameter, mControlParameter, mControlSync, false, true);
    emit ConnectedToExternalControlSignal();
}

void cExternalControllerManagerBase::DisconnectWidget(QObject* Object)
{
    if (!mWidget || Object != mWidget)
        return;
    ReleaseCurrentWidget();
}

void cExternalControllerManagerBase::SetNULL()
{
    if (mWidget)
    {
        disconnect(this, nullptr, mWidget, nullptr);
        disconnect(mWidget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);
    }
    mWidget = nullptr;
    mWidgetObjectName.clear();
    mValueParameter = 0;
    mRangeParameter = 0;
    mControlParameter = 0;
    mControlSync = false;
}

void cExternalControllerManagerBase::DisconnectThisWidget(QObject* widget)
{
    if (mWidget && widget == mWidget)
        DisconnectWidget(widget);
}

void cExternalControllerManagerBase::DisconnectCurrentWidget()
{
    if (mWidget)
        DisconnectWidget(mWidget);
}

void cExternalControllerManagerBase::WidgetDriverDeleted(QObject* widget)
{
    if (mWidget && widget == mWidget)
        SetNULL();
}

void cExternalControllerManagerBase::WidgetDeleted(QObject* Widget)
{
    // The widget is half destroyed: only its address is compared, and the signal
    // connections to it are already gone.
    if (mWidget && Widget == mWidget)
    {
        mWidget = nullptr;
        SetNULL();
    }
}

void cExternalControllerManagerBase::ReleaseCurrentWidget()
{
    if (mRangeParameter != 0)
        QueueLink(mRangeParameter, CONTROL_RANGE_PARAMETER, false, true, false);
    QueueLink(mValueParameter, mControlParameter, false, true, true);
    emit DisconnectedFromExternalControlSignal();
    SetNULL();
}

void cExternalControllerManagerBase::QueueLink(UWORD sourceParameter, UWORD destinationParameter, bool sync,
                                               bool remove, bool bidirect)
{
    cAudioDriver::AddLinkCommand(mWidgetObjectName.constData(), sourceParameter, GetExternalControlNetObjectName(),
                                 destinationParameter, remove ? 1 : 0, sync ? 1 : 0, bidirect);
}
