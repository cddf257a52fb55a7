#include "cUserControl.h"

#include "DebugTrace.h"
#include "cDrawingUtility.h"
#include "cThemeColours.h"
#include "cUISettings.h"

#include <QGraphicsDropShadowEffect>

cUserControl::cUserControl(ControlFlags flags, QWidget* parent)
    : cSingleTouchWidget(parent)
    , mCurrentPos(0.0f)
    , mMousePressRedirect(false)
    , mMouseReleaseRedirect(false)
    , mDragging(false)
    , mControlConnected(false)
    , mDisplayAsConnected(false)
    , mExternalControlSuspended(false)
    , mDontToggleConnection(false)
    , mMouseControlSuspended(false)
    , mMouseControlForced(false)
    , mBypassed(false)
    , mCanConnect(flags.testFlag(CAN_CONNECT))
    , mDisplayAsConnectedWhileTouched(flags.testFlag(DISPLAY_CONNECTED_WHILE_TOUCHED) && !flags.testFlag(CAN_CONNECT))
    , mContinuousControllerType(ABSOLUTE)
    , mExternalControlEffectEnabled(false)
    , mExternalControlEffect(nullptr)
{
    connect(this, &cUserControl::RequestShow, this, &QWidget::show);
    connect(this, &cUserControl::RequestHide, this, &QWidget::hide);
}

cUserControl::~cUserControl()
{
    SignalDeletion();
}

void cUserControl::setObjectName(const QString& name)
{
    cSquishableWidget::setObjectName(name);
}

void cUserControl::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    VisualUpdate();
}

cTextDisplay* cUserControl::GetTextDisplay()
{
    DEBUG_ERR("GetTextDisplay was not overloaded");
    return nullptr;
}

void cUserControl::VisualUpdate()
{
    if (mDisplayAsConnected && mExternalControlEffectEnabled)
    {
        if (!mExternalControlEffect)
        {
            mExternalControlEffect = new QGraphicsDropShadowEffect();
            cThemeColours* theme = cThemeColours::Instance();
            if (theme)
                mExternalControlEffect->setColor(theme->tftActiveColour);
            mExternalControlEffect->setBlurRadius(20);
            mExternalControlEffect->setOffset(0, 0);
            mExternalControlEffect->setEnabled(false);
            QWidget* holder = this;
            if (parentWidget() && parentWidget()->inherits("cLabeledComponent"))
                holder = parentWidget();
            // The widget the effect is set on owns it.
            holder->setGraphicsEffect(mExternalControlEffect);
        }
        mExternalControlEffect->setEnabled(true);
    }
    else if (mExternalControlEffect)
        mExternalControlEffect->setEnabled(false);
    cDrawingUtility::Update(this);
}

int cUserControl::CurrentPos() const
{
    return static_cast<int>(mCurrentPos * 255.0f + 0.5f);
}

void cUserControl::SetCurrentIntPosSquish(int position)
{
    if (position >= 256)
    {
        DEBUG_ERR("Pos %d is greater than 255", position);
        position = 255;
    }
    else if (position < 0)
    {
        DEBUG_ERR("Pos %d is negative", position);
        position = 0;
    }
    float value = static_cast<float>(position) / 255.0f;
    if (value > 1.0f)
        value = 1.0f;
    SetCurrentPos(value);
}

void cUserControl::SetExternalControlSuspended(bool suspended)
{
    mExternalControlSuspended = suspended;
    if (suspended && mControlConnected)
        emit DisconnectionRequested();
}

void cUserControl::EnableExternalControlEffect(bool enabled)
{
    mExternalControlEffectEnabled = enabled;
    cDrawingUtility::Update(this);
}

void cUserControl::SetOpaque()
{
    setStyleSheet(QStringLiteral("background-color: rgb(77, 77, 79);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cUserControl::ThreadSafeShow()
{
    emit RequestShow();
}

void cUserControl::ThreadSafeHide()
{
    emit RequestHide();
}

void cUserControl::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cUserControl::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

void cUserControl::SignalDeletion()
{
    emit AboutToBeDeleted();
}

void cUserControl::ConnectedToExternalControl()
{
    if (mControlConnected)
        return;
    mControlConnected = true;
    DisplayAsConnectedToExternalControl();
    emit ConnectionChanged(true);
}

void cUserControl::DisconnectedFromExternalControl()
{
    if (!mControlConnected)
        return;
    mControlConnected = false;
    DisplayAsDisconnectedFromExternalControl();
    emit ConnectionChanged(false);
}

void cUserControl::SetDisplayAsConnectedToExternalControl(bool Connected)
{
    if (Connected)
        DisplayAsConnectedToExternalControl();
    else
        DisplayAsDisconnectedFromExternalControl();
}

void cUserControl::DisplayAsConnectedToExternalControl()
{
    if (mDisplayAsConnected)
        return;
    cUISettings* settings = cUISettings::Instance();
    if (!settings || !settings->EnableDisplayAsConnected())
        return;
    mDisplayAsConnected = true;
    VisualUpdate();
    emit DisplayAsConnected(true);
}

void cUserControl::DisplayAsDisconnectedFromExternalControl()
{
    if (!mDisplayAsConnected)
        return;
    mDisplayAsConnected = false;
    VisualUpdate();
    emit DisplayAsConnected(false);
}

void cUserControl::PublicToggleConnection()
{
    if (!mCanConnect || (mDontToggleConnection && mControlConnected) || mExternalControlSuspended)
        return;
    emit ToggleConnection();
}

void cUserControl::PublicRequestConnection()
{
    if (mCanConnect && !mExternalControlSuspended)
        emit ConnectionRequested();
}

void cUserControl::PublicRequestDisconnection()
{
    if (mCanConnect)
        emit DisconnectionRequested();
}

void cUserControl::Repaint()
{
    cDrawingUtility::Update(this);
}
