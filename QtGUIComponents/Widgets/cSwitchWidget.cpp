#include "cSwitchWidget.h"

#include "DebugTrace.h"
#include "cDrawingUtility.h"
#include "cFontManager.h"
#include "cSwitchImageFactory.h"
#include "cTextDisplay.h"
#include "cUIUtility.h"

#include <QMouseEvent>
#include <QTimer>

cSwitchWidget::cSwitchWidget(QWidget* parent)
    : cSwitchControlWidget(parent)
    , mNumberOfStates(2)
    , mDisplayState(0)
    , mPressed(false)
    , mPressActivated(true)
    , mMouseControlSuspended(false)
    , mInverted(false)
    , mMomentary(false)
    , mRadioSwitch(false)
    , mPressAndHoldMode(false)
    , mPressAndHoldTimer(nullptr)
    , mSwitchImages(nullptr)
    , mImagesPending(false)
    , mTopOffset(0)
    , mRightOffset(0)
    , mBottomOffset(0)
    , mLeftOffset(0)
    , mLabelXOffset(2)
    , mLabel(nullptr)
    , mShiftLabelWhenPressed(false)
    , mManualOnColour(0, 255, 0)
    , mRotateVertically(false)
    , mTransparent(false)
    , mMousePressRedirect(false)
    , mMouseReleaseRedirect(false)
{
    // The state signals cross from the message thread as queued calls.
    qRegisterMetaType<UBYTE>("UBYTE");
    resize(1, 1);
    connect(this, &cSwitchWidget::StateChangedSignal, this, &cSwitchWidget::StateChangeReceived, Qt::AutoConnection);
}

cSwitchWidget::~cSwitchWidget()
{
    SignalDeletion();
}

// ---- State ---------------------------------------------------------------------------

void cSwitchWidget::SetState(UBYTE State)
{
    if (State == mCurrentState)
        return;
    if (State < mNumberOfStates)
    {
        mCurrentState = State;
        SetDisplayState();
        StateChanged();
        return;
    }
    DEBUG_ERR("SwitchValue out of range (%d), mNumberOfStates: %d,  mCurrentState: %d", State, mNumberOfStates,
              mCurrentState);
    DEBUG_ERR("For: %s", objectName().toLocal8Bit().constData());
}

void cSwitchWidget::StateChanged()
{
    emit StateChangedSignal(mCurrentState);
}

void cSwitchWidget::StateChangeReceived()
{
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetDisplayState()
{
    if (mNumberOfStates == 0)
        return;
    mDisplayState = mInverted ? static_cast<UBYTE>((mCurrentState + 1) % mNumberOfStates) : mCurrentState;
}

UBYTE cSwitchWidget::NextState() const
{
    if (mNumberOfStates == 0)
        return mCurrentState;
    return static_cast<UBYTE>((mCurrentState + 1) % mNumberOfStates);
}

void cSwitchWidget::SetNumberOfStates(UWORD states)
{
    if (states > MAX_NUMBER_OF_STATES)
    {
        DEBUG_ERR("NumberOfStates must be less that 256, the maximum number of discrete states a UBYTE can have");
        return;
    }
    if (states == 0)
    {
        DEBUG_ERR("A switch needs at least one state; keeping %d", mNumberOfStates);
        return;
    }
    mNumberOfStates = states;
}

void cSwitchWidget::SetInverted(bool value)
{
    mInverted = value;
    SetDisplayState();
    UpdateLabel();
    cDrawingUtility::Update(this);
}

// ---- Style and images ----------------------------------------------------------------

void cSwitchWidget::SetStyle(QString style, bool shiftLabelWhenPressed)
{
    mStyle = style;
    mShiftLabelWhenPressed = shiftLabelWhenPressed;
    if (style.contains(QLatin1String("MOMENTARY_"), Qt::CaseSensitive))
        mMomentary = true;
    const UBYTE states = cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(style);
    if (states == 0)
        DEBUG_ERR("Style %s has no states; keeping %d", qPrintable(style), mNumberOfStates);
    else
        mNumberOfStates = states;
    if (!parentWidget() || size() == QSize(1, 1))
        mImagesPending = true;
    else
        CreateSwitchImages();
}

void cSwitchWidget::SetSwitchImages(cSwitchImages* images)
{
    if (!images)
        return;
    if (images->GetNumberOfStates() == 0)
    {
        DEBUG_ERR("Refusing a switch image set with no states for %s", objectName().toLocal8Bit().constData());
        return;
    }
    mSwitchImages = images;
    mNumberOfStates = images->GetNumberOfStates();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::CreateSwitchImages()
{
    const QSize size = mRotateVertically ? QSize(height(), width()) : QSize(width(), height());
    cSwitchImages* images = cSwitchImageFactory::Instance()->GetSwitchImages(size, mStyle);
    if (images && images->GetNumberOfStates() == 0)
    {
        DEBUG_ERR("Refusing a switch image set with no states for style %s", qPrintable(mStyle));
        images = nullptr;
    }
    mSwitchImages = images;
}

void cSwitchWidget::ResizeSwitchImages()
{
    if (mSwitchImages && !mStyle.isEmpty())
        CreateSwitchImages();
}

void cSwitchWidget::resizeEvent(QResizeEvent*)
{
    LayoutLabel();
    if (mImagesPending)
    {
        CreateSwitchImages();
        mImagesPending = false;
    }
    else
        ResizeSwitchImages();
}

void cSwitchWidget::SetManualOnColour(QColor colour)
{
    mManualOnColour = colour;
    if (mSwitchImages)
        DEBUG_ERR("SetManualOnColour called but mSwitchImages have been set. Manual painting ignored.");
}

void cSwitchWidget::SetRotateVirticaly(bool rotate)
{
    if (rotate == mRotateVertically)
        return;
    mRotateVertically = rotate;
    ResizeSwitchImages();
    if (mLabel)
        mLabel->SetTextOrientation(rotate ? Qt::Vertical : Qt::Horizontal);
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetOffsets(int horizontal, int vertical)
{
    SetOffsets(vertical, horizontal, vertical, horizontal);
}

void cSwitchWidget::SetOffsets(int top, int right, int bottom, int left)
{
    mTopOffset = top;
    mRightOffset = right;
    mBottomOffset = bottom;
    mLeftOffset = left;
    cDrawingUtility::Update(this);
}

// ---- Press and hold --------------------------------------------------------------------

void cSwitchWidget::SetPressAndHoldMode(bool value)
{
    mPressAndHoldMode = value;
    if (value && !mPressAndHoldTimer)
    {
        mPressAndHoldTimer = new QTimer(this);
        mPressAndHoldTimer->setSingleShot(true);
        mPressAndHoldTimer->setInterval(PRESS_AND_HOLD_MS);
        connect(mPressAndHoldTimer, &QTimer::timeout, this, &cSwitchWidget::PressAndHoldTimeout);
    }
}

bool cSwitchWidget::StartPressAndHold()
{
    if (mPressAndHoldMode && mPressAndHoldTimer)
        mPressAndHoldTimer->start();
    return mPressAndHoldMode;
}

void cSwitchWidget::StopPressAndHold()
{
    if (mPressAndHoldTimer && mPressAndHoldTimer->isActive())
        mPressAndHoldTimer->stop();
}

bool cSwitchWidget::IsPressAndHoldActive() const
{
    return mPressAndHoldTimer && mPressAndHoldTimer->isActive();
}

void cSwitchWidget::PressAndHoldTimeout()
{
    if (mRadioSwitch)
    {
        emit Pressed();
        return;
    }
    SetState(NextState());
    cDrawingUtility::Update(this);
}

// ---- Input -----------------------------------------------------------------------------

bool cSwitchWidget::IsInsideNearBounds(QPoint point) const
{
    return cUIUtility::IsNearBounds(rect(), point, cUIUtility::NEAR_BOUNDS_MARGIN);
}

void cSwitchWidget::Press()
{
    if (!isEnabled())
        return;
    mPressed = true;
    if (!mMouseControlSuspended)
    {
        if (mMomentary)
            SetState(mNumberOfStates == 1 ? 0 : 1);
        else if (mPressActivated)
        {
            if (mRadioSwitch && mDisplayState != 0)
            {
            }
            else if (mPressAndHoldMode)
                StartPressAndHold();
            else
                SetState(NextState());
        }
    }
    cDrawingUtility::Update(this);
    if (mRadioSwitch && mPressAndHoldMode)
        StartPressAndHold();
    else
        emit Pressed();
}

void cSwitchWidget::Release(QPoint point)
{
    StopPressAndHold();
    if (!isEnabled())
        return;
    mPressed = false;
    const bool inside = IsInsideNearBounds(point);
    if (!mMouseControlSuspended)
    {
        if (mMomentary)
            SetState(0);
        else if (!mPressActivated && inside)
            SetState(NextState());
    }
    cDrawingUtility::Update(this);
    if (inside)
        emit Released();
}

void cSwitchWidget::Move(QPoint point)
{
    const bool inside = IsInsideNearBounds(point);
    if (inside && !mPressed)
    {
        mPressed = true;
        StartPressAndHold();
    }
    else if (!inside && mPressed)
    {
        mPressed = false;
        StopPressAndHold();
    }
    else
        return;
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Press();
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Release(event->localPos().toPoint());
}

void cSwitchWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Move(event->localPos().toPoint());
}

void cSwitchWidget::BeginGesture(QPoint)
{
    Press();
}

void cSwitchWidget::UpdateGesture(QPoint point)
{
    Move(point);
}

void cSwitchWidget::EndGesture(QPoint point)
{
    Release(point);
}
