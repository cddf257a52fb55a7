#pragma once
// Keeps a parameter's current word, a value format and an exponent, and announces the
// value text and units text whenever one of them actually changes. It is the base of the
// drivers that bind a control to a net-object parameter, and also serves hover texts on
// its own. It also carries the control's binding to the screen's external hardware
// control (cExternalControllerManagerBase).
//
// Thread rules: EmitInterpretedValue, SetExponent and SetFormat may be called from any
// thread (drivers call them on the message thread); each change crosses to the object's
// own thread (the GUI thread) through a queued signal, and all formatting and all text
// signals happen there. mLastEmittedValue belongs to the calling side; mValue, mExponent
// and mFormat to the object's thread. The external-control binding and the destructor
// run on the GUI thread.
//
// The control is held as a QObject: the binding needs only its three request signals and
// its "ControlConnected" property, and the driver layer sits below the widget library.
#include "VQTypes.h"
#include "cExternalControllerManagerBase.h"
#include "cValueInterpreterQObject.h"

#include <QPointer>

class cVQCCFormat;

class cVQCCValueInterpreterQObject : public cValueInterpreterQObject
{
    Q_OBJECT

public:
    cVQCCValueInterpreterQObject(UWORD value, const cVQCCFormat* format, QObject* parent = nullptr);
    ~cVQCCValueInterpreterQObject() override;

    // Formats the current word (unless the format says not to interpret it) and announces
    // both texts, then ValueChanged.
    void Broadcast() override;
    virtual UWORD GetCurrentValue() const { return mValue; }
    // Hands a new word to the object's thread, unless it equals the last one handed over.
    virtual void EmitInterpretedValue(UWORD value);

    void SetExponent(double exponent);
    void SetFormat(const cVQCCFormat* format);

    double GetExponent() const { return mExponent; }
    const cVQCCFormat* GetFormat() const { return mFormat; }

    void SetExternalControllerParams(QObject* userControl, const char* controlObjectName,
                                     cExternalControllerManagerBase* manager, UWORD valueParameter,
                                     UWORD rangeParameter, cExternalControllerManagerBase::eControlType controlType);

signals:
    void RequestInterpretedValue(UWORD NewValue);
    void RequestExponentChange(double NewExponent);
    void RequestFormatChange(const cVQCCFormat* Format);

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void InterpretedValueRequested(UWORD NewValue);
    void ExponentChangeRequested(double NewExponent);
    void FormatChangeRequested(const cVQCCFormat* Format);

private:
    bool IsControlConnected() const;
    void Connect();
    void Disconnect();

    UWORD mValue;
    UWORD mLastEmittedValue;
    const cVQCCFormat* mFormat;
    double mExponent;
    // Guarded: either may go before the interpreter, and a stale address must never be
    // taken for a new control that happens to reuse it.
    QPointer<QObject> mUserControl;
    const char* mControlObjectName;
    QPointer<cExternalControllerManagerBase> mExternalControllerManager;
    UWORD mValueParameter;
    UWORD mRangeParameter;
    cExternalControllerManagerBase::eControlType mControlType;
};
