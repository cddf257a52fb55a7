#include "cVQCCValueInterpreterQObject.h"

#include "cVQCCFormat.h"

#include <QVariant>


cVQCCValueInterpreterQObject::cVQCCValueInterpreterQObject(UWORD value, const cVQCCFormat* format, QObject* parent)
    : cValueInterpreterQObject(parent)
    , mValue(value)
    , mLastEmittedValue(value)
    , mFormat(format)
    , mExponent(1.0)
    , mUserControl(nullptr)
    , mControlObjectName(nullptr)
    , mExternalControllerManager(nullptr)
    , mValueParameter(0)
    , mRangeParameter(0)
    , mControlType(cExternalControllerManagerBase::ABSOLUTE_CONTROL)
{
    // Queued even when the caller is on this thread: every change is served in order on
    // the object's own thread, never inside the caller's stack.
    connect(this, &cVQCCValueInterpreterQObject::RequestInterpretedValue, this,
            &cVQCCValueInterpreterQObject::InterpretedValueRequested, Qt::QueuedConnection);
    connect(this, &cVQCCValueInterpreterQObject::RequestExponentChange, this,
            &cVQCCValueInterpreterQObject::ExponentChangeRequested, Qt::QueuedConnection);
    connect(this, &cVQCCValueInterpreterQObject::RequestFormatChange, this,
            &cVQCCValueInterpreterQObject::FormatChangeRequested, Qt::QueuedConnection);
}

cVQCCValueInterpreterQObject::~cVQCCValueInterpreterQObject()
{
    // The manager must never keep a control whose binding is gone.
    if (mExternalControllerManager && mUserControl)
        mExternalControllerManager->WidgetDriverDeleted(mUserControl);
}

void cVQCCValueInterpreterQObject::Broadcast()
{
    if (mFormat && mFormat->GetType() != cVQCCFormat::DONT_INTERPRET)
    {
        const cValueUnitStrings texts = mFormat->InterpretValue(mValue, mExponent);
        emit ValueTextChanged(texts.GetValueString());
        emit UnitsTextChanged(texts.GetUnitsString());
    }
    emit ValueChanged();
}

void cVQCCValueInterpreterQObject::EmitInterpretedValue(UWORD value)
{
    if (value == mLastEmittedValue)
        return;
    mLastEmittedValue = value;
    emit RequestInterpretedValue(value);
}

void cVQCCValueInterpreterQObject::SetExponent(double exponent)
{
    emit RequestExponentChange(exponent);
}

void cVQCCValueInterpreterQObject::SetFormat(const cVQCCFormat* format)
{
    emit RequestFormatChange(format);
}

void cVQCCValueInterpreterQObject::InterpretedValueRequested(UWORD NewValue)
{
    if (NewValue == mValue)
        return;
    mValue = NewValue;
    Broadcast();
}

void cVQCCValueInterpreterQObject::ExponentChangeRequested(double NewExponent)
{
    // A NaN never equals anything, so it always counts as a change.
    if (NewExponent == mExponent)
        return;
    mExponent = NewExponent;
    Broadcast();
}

void cVQCCValueInterpreterQObject::FormatChangeRequested(const cVQCCFormat* Format)
{
    if (Format == mFormat)
        return;
    mFormat = Format;
    Broadcast();
}

void cVQCCValueInterpreterQObject::SetExternalControllerParams(QObject* userControl, const char* controlObjectName,
                                                               cExternalControllerManagerBase* manager,
                                                               UWORD valueParameter, UWORD rangeParameter,
                                                               cExternalControllerManagerBase::eControlType controlType)
{
    if (mUserControl)
        disconnect(mUserControl.data(), nullptr, this, nullptr);
    mUserControl = userControl;
    mControlObjectName = controlObjectName;
    mExternalControllerManager = manager;
    mValueParameter = valueParameter;
    mRangeParameter = rangeParameter;
    mControlType = controlType;
    if (!mUserControl)
        return;
    connect(userControl, SIGNAL(ToggleConnection()), this, SLOT(ToggleConnection()));
    connect(userControl, SIGNAL(ConnectionRequested()), this, SLOT(ConnectionRequested()));
    connect(userControl, SIGNAL(DisconnectionRequested()), this, SLOT(DisconnectionRequested()));
}

void cVQCCValueInterpreterQObject::ToggleConnection()
{
    if (!mExternalControllerManager || !mUserControl)
        return;
    if (IsControlConnected())
        Disconnect();
    else
        Connect();
}

void cVQCCValueInterpreterQObject::ConnectionRequested()
{
    if (!mExternalControllerManager || !mUserControl)
        return;
    if (!IsControlConnected())
        Connect();
}

void cVQCCValueInterpreterQObject::DisconnectionRequested()
{
    if (!mExternalControllerManager || !mUserControl)
        return;
    if (IsControlConnected())
        Disconnect();
}

bool cVQCCValueInterpreterQObject::IsControlConnected() const
{
    return mUserControl->property("ControlConnected").toBool();
}

void cVQCCValueInterpreterQObject::Connect()
{
    mExternalControllerManager->ConnectWidget(mUserControl, mControlObjectName, mValueParameter, mRangeParameter,
                                              mControlType);
}

void cVQCCValueInterpreterQObject::Disconnect()
{
    mExternalControllerManager->DisconnectWidget(mUserControl);
}
