#pragma once
// The base of every continuous control: the position from 0 to 1, and the protocol by
// which an on-screen control is tied to a physical control of the surface (an external
// hardware control): the control asks to be connected or disconnected, is told when it
// is, and shows a connected look.
//
// A value from the object network arrives through UpdateToPos (shown, nothing emitted);
// a change made by the user leaves through PositionChanged. Subclasses call SignalDeletion
// first in their destructors so drivers and managers forget the control while it is whole;
// the base destructor emits AboutToBeDeleted once more.
//
// Thread rules: GUI thread, except ThreadSafeShow and ThreadSafeHide, which any thread
// may call (they reach the widget as queued calls).
#include "cSingleTouchWidget.h"

#include <QFlags>

class QGraphicsDropShadowEffect;
class cTextDisplay;

class cUserControl : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(int Position READ CurrentPos WRITE SetCurrentIntPosSquish)
    Q_PROPERTY(bool ControlConnected READ IsControlConnected)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    // The flags a screen hands every user control at construction.
    enum eControlFlag
    {
        CAN_CONNECT = 1,                     // may be connected to an external hardware control
        DISPLAY_CONNECTED_WHILE_TOUCHED = 2, // connected look while dragged (only without CAN_CONNECT)
    };
    Q_DECLARE_FLAGS(ControlFlags, eControlFlag)

    enum eContinuousControllerType
    {
        DELTA = 0,
        ABSOLUTE = 1,
        NON_LINEAR_LOOKUP = 2,
        DELAYED_DELTA = 3,
    };

    cUserControl(ControlFlags flags, QWidget* parent);
    ~cUserControl() override;

    void setObjectName(const QString& name) override;

    virtual void SetCurrentPos(float position) = 0;
    virtual void UpdateToPos(float position) = 0;
    virtual void SetBypassed(bool bypassed);
    virtual cTextDisplay* GetTextDisplay();
    virtual void VisualUpdate();

    float GetCurrentPos() const { return mCurrentPos; }
    int CurrentPos() const;
    void SetCurrentIntPosSquish(int position);

    void SetExternalControlSuspended(bool suspended);
    void SetDontToggleConnection(bool value) { mDontToggleConnection = value; }
    void SetMouseControlSuspended(bool value) { mMouseControlSuspended = value; }
    void SetMouseControlForced(bool value) { mMouseControlForced = value; }
    void SetContinuousControllerType(eContinuousControllerType type) { mContinuousControllerType = type; }
    eContinuousControllerType GetContinuousControllerType() const { return mContinuousControllerType; }
    bool IsControlConnected() const { return mControlConnected; }
    bool IsDisplayedAsConnected() const { return mDisplayAsConnected; }
    bool CanConnect() const { return mCanConnect; }
    bool IsBypassed() const { return mBypassed; }

    void EnableExternalControlEffect(bool enabled);
    void SetOpaque();
    void ThreadSafeShow();
    void ThreadSafeHide();

    // The redirect properties always read false for user controls.
    void SetMousePressRedirect(bool);
    void SetMouseReleaseRedirect(bool);
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    void SignalDeletion();

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void SetDisplayAsConnectedToExternalControl(bool Connected);
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void Repaint();

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void DisplayAsConnected(bool Active);
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void DraggingChanged(bool Dragging);

protected:
    float mCurrentPos;
    bool mMousePressRedirect;
    bool mMouseReleaseRedirect;
    bool mDragging;
    bool mControlConnected;
    bool mDisplayAsConnected;
    bool mExternalControlSuspended;
    bool mDontToggleConnection;
    bool mMouseControlSuspended;
    bool mMouseControlForced;
    bool mBypassed;
    bool mCanConnect;
    bool mDisplayAsConnectedWhileTouched;
    eContinuousControllerType mContinuousControllerType;
    bool mExternalControlEffectEnabled;
    QGraphicsDropShadowEffect* mExternalControlEffect;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(cUserControl::ControlFlags)
