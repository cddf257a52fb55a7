#pragma once
// Lends a screen's one external hardware control (the rotary beside the touch screen) to
// one on-screen widget at a time. Connecting a widget links the widget's net object to the
// control's net object both ways, so turning the rotary moves the widget's parameter and
// the rotary follows the parameter; connecting another widget first releases the previous
// one. The widget learns of it through the two signals, connected to its
// ConnectedToExternalControl() and DisconnectedFromExternalControl() slots.
//
// Thread rules: GUI thread only. Links are queued with the system builder, which makes
// them later on the message thread. The widget's object name is copied, so a driver that
// goes before its unlink requests are made leaves no dangling name behind.
#include "VQTypes.h"

#include <QByteArray>
#include <QObject>

class cExternalControllerManagerBase : public QObject
{
    Q_OBJECT

public:
    enum eControlType : int
    {
        ABSOLUTE_CONTROL = 0, // the control's value parameter, links synchronised
        DELTA_CONTROL = 1,    // the control's delta parameter, no synchronisation
    };
    Q_ENUM(eControlType)

    static constexpr UWORD CONTROL_VALUE_PARAMETER = 4096;
    static constexpr UWORD CONTROL_RANGE_PARAMETER = 4098;
    static constexpr UWORD CONTROL_DELTA_PARAMETER = 4100;

    cExternalControllerManagerBase();
    ~cExternalControllerManagerBase() override;

    // The name of the external control's net object, and the hook in which a concrete
    // manager builds it once the surface is known.
    virtual const char* GetExternalControlNetObjectName() = 0;
    virtual void InitialEnquiryComplete() = 0;

    // Forgets the connection without removing links (its owner is going away).
    void SetNULL();
    void DisconnectThisWidget(QObject* widget);
    // Releases whatever widget holds the control (a form hides or changes channel).
    void DisconnectCurrentWidget();
    // A driver that owned the given widget is being destroyed: forget the connection if it
    // is this widget's, so the manager never keeps a dangling widget.
    void WidgetDriverDeleted(QObject* widget);

    QObject* GetConnectedWidget() const { return mWidget; }
    const char* GetWidgetObjectName() const { return mWidget ? mWidgetObjectName.constData() : nullptr; }
    UWORD GetValueParameter() const { return mValueParameter; }
    UWORD GetRangeParameter() const { return mRangeParameter; }
    UWORD GetControlParameter() const { return mControlParameter; }

public slots:
    virtual void ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                               cExternalControllerManagerBase::eControlType ControlType);
    virtual void DisconnectWidget(QObject* Object);

signals:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

private slots:
    void WidgetDeleted(QObject* Widget);

private:
    void ReleaseCurrentWidget();
    void QueueLink(UWORD sourceParameter, UWORD destinationParameter, bool sync, bool remove, bool bidirect);

    QObject* mWidget;
    QByteArray mWidgetObjectName;
    UWORD mValueParameter;
    UWORD mRangeParameter;
    UWORD mControlParameter;
    bool mControlSync;
};
