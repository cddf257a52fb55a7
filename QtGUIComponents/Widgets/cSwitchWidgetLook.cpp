// The switch's label and painting.
#include "cSwitchWidget.h"

#include "DebugTrace.h"
#include "cDrawingUtility.h"
#include "cFontManager.h"
#include "cSquishableWidget.h"
#include "cTextDisplay.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

// ---- Label -----------------------------------------------------------------------------

const sFontStyle& cSwitchWidget::LabelStyleToShow() const
{
    if (!isEnabled())
        return mDisabledFontStyle;
    return mDisplayState != 0 ? mOnFontStyle : mOffFontStyle;
}

const QString& cSwitchWidget::LabelTextToShow() const
{
    return mDisplayState != 0 ? mOnLabelText : mOffLabelText;
}

QString cSwitchWidget::GetLabelText() const
{
    return LabelTextToShow();
}

void cSwitchWidget::LayoutLabel()
{
    if (mLabel)
        mLabel->setGeometry(mLabelXOffset, 1, width() - 4, height() - 2);
}

void cSwitchWidget::SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled)
{
    mOffFontStyle = off;
    mOnFontStyle = on;
    mDisabledFontStyle = disabled;
    if (mLabel)
    {
        mLabel->SetFontStyle(LabelStyleToShow());
        return;
    }
    mLabel = new cTextDisplay(LabelTextToShow(), LabelStyleToShow(), this);
    if (mRotateVertically)
        mLabel->SetTextOrientation(Qt::Vertical);
    LayoutLabel();
    mLabel->show();
}

void cSwitchWidget::SetLabelText(QString Label)
{
    SetLabelText(Label, Label);
}

void cSwitchWidget::SetLabelText(QString offText, QString onText)
{
    mOffLabelText = offText;
    mOnLabelText = onText;
    if (!mLabel)
    {
        DEBUG_ERR("Call to SetLabelText() for unconstructed label! (use SetFonts()"
                  " initially). Using default styles for now.");
        const sFontStyle& black = cFontManager::Instance()->GetBlackStyle();
        SetFonts(black, black, black);
        mOffLabelText = offText;
        mOnLabelText = onText;
    }
    mLabel->SetText(LabelTextToShow());
    if (objectName().isEmpty())
    {
        QString name = mOffLabelText;
        cSquishableWidget::ClearObjectNameIllegalChars(name);
        setObjectName(name);
    }
}

void cSwitchWidget::UpdateLabel()
{
    if (!mLabel)
        return;
    mLabel->SetFontStyle(LabelStyleToShow());
    // An unchanged text would still re-lay the label out; a press or a move must not.
    if (mLabel->GetText() != LabelTextToShow())
        mLabel->SetText(LabelTextToShow());
    if (mShiftLabelWhenPressed)
        mLabel->move(mLabelXOffset, mPressed ? 2 : 1);
}

void cSwitchWidget::SetAlignment(Qt::Alignment alignment)
{
    if (mLabel)
        mLabel->SetAlignment(alignment);
}

void cSwitchWidget::SetLabelXOffset(int offset)
{
    mLabelXOffset = offset;
    LayoutLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        UpdateLabel();
        cDrawingUtility::Update(this);
    }
}

// ---- Painting --------------------------------------------------------------------------

void cSwitchWidget::paintEvent(QPaintEvent*)
{
    if (mTransparent)
        return;
    if (mSwitchImages)
        SwitchImagesPaintSwitch();
    else
        ManuallyPaintSwitch();
}

void cSwitchWidget::SwitchImagesPaintSwitch()
{
    cSwitchImages::eDisplayState look = cSwitchImages::UP;
    if (!isEnabled())
        look = cSwitchImages::DISABLED;
    else if (mPressed)
        look = cSwitchImages::DOWN;
    mSwitchImages->Paint(this, mDisplayState, look, mTopOffset, mRightOffset, mBottomOffset, mLeftOffset,
                         mRotateVertically);
}

void cSwitchWidget::ManuallyPaintSwitch()
{
    const int innerWidth = width() - mLeftOffset - mRightOffset;
    const int innerHeight = height() - mTopOffset - mBottomOffset;
    if (innerWidth < 3 || innerHeight < 3)
        return;
    const int w = innerWidth - 2;
    const int h = innerHeight - 2;
    const int radius = h / 5;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), radius, radius, Qt::AbsoluteSize);

    const QColor on = mManualOnColour;
    QColor base;
    QLinearGradient body;
    if (mDisplayState != 0)
    {
        base = QColor(255, 255, 255, 190);
        body = QLinearGradient(0, 0, w, h);
        QColor start = on;
        start.setAlpha(255);
        body.setColorAt(0, start);
        body.setColorAt(1, on.darker(200));
    }
    else
    {
        base = QColor(0, 0, 0);
        body = QLinearGradient(w / 2, 0, w / 2, h);
        QColor start = on.darker(450);
        start.setAlpha(128);
        body.setColorAt(0, start);
        body.setColorAt(1, start.darker(500));
    }
    QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 180));
    gloss.setColorAt(1, QColor(255, 255, 255, 90));

    QPixmap first(w, h);
    first.fill(Qt::transparent);
    {
        QPainter painter(&first);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, base);
        painter.setPen(QPen(QColor(0, 0, 0), 3));
        painter.setBrush(body);
        painter.drawPath(shape);
        painter.fillPath(shape, gloss);
    }

    QPixmap result = first;
    if (!isEnabled())
    {
        QPixmap tint(w, h);
        tint.fill(Qt::transparent);
        {
            QPainter painter(&tint);
            painter.drawPixmap(0, 0, first);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(tint.rect(), QColor(50, 50, 50, 180));
        }
        QPainter painter(&result);
        painter.drawPixmap(0, 0, tint);
    }
    else if (mPressed)
    {
        const int scaledWidth = static_cast<int>(std::round(w * 0.95));
        const int scaledHeight = static_cast<int>(std::round(h * 0.95));
        QPixmap shrunk(w, h);
        shrunk.fill(Qt::transparent);
        {
            QPainter painter(&shrunk);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(QRect(w / 2 - scaledWidth / 2, h / 2 - scaledHeight / 2, scaledWidth, scaledHeight),
                               first);
        }
        result = shrunk;
    }

    QPainter painter(this);
    painter.drawPixmap(mLeftOffset, mTopOffset, result);
}
