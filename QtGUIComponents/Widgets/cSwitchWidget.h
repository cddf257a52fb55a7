#pragma once
// The button of the widget screens: a current state from 0 to N-1 that a press (or a
// release near the switch, or a 1000 ms hold) advances, drawn from a shared switch image
// set or, without one, painted by hand, with an optional text label.
//
// Thread rules: created, configured, painted and pressed on the GUI thread. SetState may
// come from a switch driver on the message thread: there it only writes the state bytes
// and emits StateChangedSignal, whose connection to StateChangeReceived is then queued, so
// every widget effect happens on the GUI thread.
#include "cSwitchControlWidget.h"
#include "cSwitchImages.h"
#include "sFont.h"

#include <QColor>
#include <QString>

class QTimer;
class cTextDisplay;

class cSwitchWidget : public cSwitchControlWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
    Q_PROPERTY(QString LabelText READ GetLabelText WRITE SetLabelText)
    Q_PROPERTY(uint State READ GetStateProperty WRITE SetStateProperty)
    Q_PROPERTY(bool OnOff READ GetIsOn)

public:
    static constexpr int PRESS_AND_HOLD_MS = 1000;
    static constexpr UWORD MAX_NUMBER_OF_STATES = 256;

    explicit cSwitchWidget(QWidget* parent = nullptr);
    ~cSwitchWidget() override;

    virtual void ExtraHook() {}
    virtual void StateChanged();

    QSize sizeHint() const override { return QSize(40, 20); }

    void SetStyle(QString style, bool shiftLabelWhenPressed = false);
    void SetSwitchImages(cSwitchImages* images);
    void SetNumberOfStates(UWORD states);
    UWORD GetNumberOfStates() const { return mNumberOfStates; }
    void SetMomentary(bool value) { mMomentary = value; }
    void SetPressActivated(bool value) { mPressActivated = value; }
    void SetRadioSwitch(bool value) { mRadioSwitch = value; }
    void SetMouseControlSuspended(bool value) { mMouseControlSuspended = value; }
    void SetTransparent(bool value) { mTransparent = value; }
    void SetPressAndHoldMode(bool value);
    void SetInverted(bool value);
    void SetDisplayState();
    void SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled);
    void SetFonts(const sFontStyle& off, const sFontStyle& on) { SetFonts(off, on, off); }
    void SetLabelText(QString offText, QString onText);
    QString GetLabelText() const;
    void SetAlignment(Qt::Alignment alignment);
    void SetLabelXOffset(int offset);
    void SetOffsets(int horizontal, int vertical);
    void SetOffsets(int top, int right, int bottom, int left);
    void SetManualOnColour(QColor colour);
    void SetRotateVirticaly(bool rotate);

    UBYTE NextState() const;
    bool GetIsOn() const { return mCurrentState != 0; }
    uint GetStateProperty() const { return mCurrentState; }
    void SetStateProperty(uint state) { SetState(static_cast<UBYTE>(state & 0xff)); }

    void CreateSwitchImages();
    void ResizeSwitchImages();
    bool StartPressAndHold();
    void StopPressAndHold();

    // The redirect properties always read false for switches.
    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    // Read-only views for drivers, groups and tests.
    UBYTE GetDisplayState() const { return mDisplayState; }
    bool IsPressed() const { return mPressed; }
    bool IsMomentary() const { return mMomentary; }
    bool IsRadioSwitch() const { return mRadioSwitch; }
    bool IsPressActivated() const { return mPressActivated; }
    bool IsMouseControlSuspended() const { return mMouseControlSuspended; }
    bool IsPressAndHoldActive() const;
    const QString& GetStyle() const { return mStyle; }
    cSwitchImages* GetSwitchImages() const { return mSwitchImages; }
    cTextDisplay* GetLabel() const { return mLabel; }
    int GetTopOffset() const { return mTopOffset; }
    int GetRightOffset() const { return mRightOffset; }
    int GetBottomOffset() const { return mBottomOffset; }
    int GetLeftOffset() const { return mLeftOffset; }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

public slots:
    void SetState(UBYTE State) override;
    void SetLabelText(QString Label);

signals:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    void SwitchImagesPaintSwitch();
    void ManuallyPaintSwitch();

private slots:
    void StateChangeReceived();
    void PressAndHoldTimeout();

private:
    bool IsInsideNearBounds(QPoint point) const;
    void Press();
    void Release(QPoint point);
    void Move(QPoint point);
    void UpdateLabel();
    void LayoutLabel();
    const sFontStyle& LabelStyleToShow() const;
    const QString& LabelTextToShow() const;

    UWORD mNumberOfStates;
    UBYTE mDisplayState;
    bool mPressed;
    bool mPressActivated;
    bool mMouseControlSuspended;
    bool mInverted;
    bool mMomentary;
    bool mRadioSwitch;
    bool mPressAndHoldMode;
    QTimer* mPressAndHoldTimer;
    QString mStyle;
    cSwitchImages* mSwitchImages;
    bool mImagesPending;
    int mTopOffset;
    int mRightOffset;
    int mBottomOffset;
    int mLeftOffset;
    int mLabelXOffset;
    cTextDisplay* mLabel;
    QString mOffLabelText;
    QString mOnLabelText;
    sFontStyle mOffFontStyle;
    sFontStyle mOnFontStyle;
    sFontStyle mDisabledFontStyle;
    bool mShiftLabelWhenPressed;
    QColor mManualOnColour;
    bool mRotateVertically;
    bool mTransparent;
    bool mMousePressRedirect;
    bool mMouseReleaseRedirect;
};
