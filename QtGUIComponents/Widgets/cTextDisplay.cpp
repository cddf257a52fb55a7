#include "cTextDisplay.h"

#include "cDrawingUtility.h"
#include "cFontManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QThread>

namespace
{
constexpr int ALIGNMENT_MASK = 0x1ff;
constexpr int LARGE_EXTENT = 2000;
} // namespace

cTextDisplay::cTextDisplay(QWidget* parent)
    : cSquishableWidget(parent, false, false)
{
    Initialise(QString(), cFontManager::Instance()->GetBlackStyle());
}

cTextDisplay::cTextDisplay(QString text, const sFontStyle& style, QWidget* parent)
    : cSquishableWidget(parent, false, false)
{
    Initialise(text, style);
}

void cTextDisplay::Initialise(const QString& text, const sFontStyle& style)
{
    mText = text;
    mFontStyle = style;
    mActiveColour = QColor(255, 165, 0);
    mActive = false;
    mBackground = QColor(0, 0, 0, 0);
    mBorderColour = QColor(0, 0, 0, 0);
    mCornerRadius = 0;
    mBorderWidth = 1;
    mPixmapDirty = false;
    mAlignment = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextExpandTabs;
    mIndent = -1;
    mOrientation = Qt::Horizontal;
    mMargin = 0;
    mTextWrapMode = Qt::TextWordWrap;
    mSizeHintValid = false;
    mSizeHint = QSize();
    mMinimumSizeHint = QSize();
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    connect(this, &cTextDisplay::UpdateVisuals, this, &cTextDisplay::UpdatePixmap, Qt::AutoConnection);
    connect(this, &cTextDisplay::CallSetVisible, this, &QWidget::setVisible, Qt::QueuedConnection);
}

bool cTextDisplay::PostToOwnThread(std::function<void()> call)
{
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    return true;
}

void cTextDisplay::Relayout()
{
    mSizeHintValid = false;
    updateGeometry();
    emit UpdateVisuals();
}

void cTextDisplay::SetText(QString Text)
{
    if (PostToOwnThread([this, Text] { SetText(Text); }))
        return;
    mText = Text;
    Relayout();
}

void cTextDisplay::TextChanged(QString Text)
{
    SetText(Text);
}

void cTextDisplay::SetFontStyle(const sFontStyle& style)
{
    if (PostToOwnThread([this, style] { SetFontStyle(style); }))
        return;
    if (style.font == mFontStyle.font && style.colour == mFontStyle.colour)
        return;
    const bool newFont = style.font != mFontStyle.font;
    mFontStyle = style;
    if (newFont)
        Relayout();
    else
        emit UpdateVisuals();
}

void cTextDisplay::SetAlignment(Qt::Alignment alignment)
{
    if (PostToOwnThread([this, alignment] { SetAlignment(alignment); }))
        return;
    const int low = static_cast<int>(alignment) & ALIGNMENT_MASK;
    if (low == (mAlignment & ALIGNMENT_MASK))
        return;
    mAlignment = (mAlignment & ~ALIGNMENT_MASK) | low;
    Relayout();
}

void cTextDisplay::SetTextOrientation(Qt::Orientation orientation)
{
    if (PostToOwnThread([this, orientation] { SetTextOrientation(orientation); }))
        return;
    mOrientation = orientation;
    Relayout();
}

void cTextDisplay::SetIndent(short indent)
{
    if (PostToOwnThread([this, indent] { SetIndent(indent); }))
        return;
    mIndent = indent;
    Relayout();
}

void cTextDisplay::SetMargin(int margin)
{
    if (PostToOwnThread([this, margin] { SetMargin(margin); }))
        return;
    if (margin == mMargin)
        return;
    mMargin = margin;
    Relayout();
}

void cTextDisplay::UpdateLabel()
{
    Relayout();
}

void cTextDisplay::SetTextWrapMode(Qt::TextFlag mode)
{
    if (PostToOwnThread([this, mode] { SetTextWrapMode(mode); }))
        return;
    mTextWrapMode = mode;
}

void cTextDisplay::SetActive(bool Active)
{
    if (PostToOwnThread([this, Active] { SetActive(Active); }))
        return;
    if (Active == mActive)
        return;
    mActive = Active;
    emit UpdateVisuals();
}

void cTextDisplay::SetActiveColour(QColor colour)
{
    if (PostToOwnThread([this, colour] { SetActiveColour(colour); }))
        return;
    if (colour == mActiveColour)
        return;
    mActiveColour = colour;
    if (mActive)
        emit UpdateVisuals();
}

void cTextDisplay::SetBorderWidth(int width)
{
    if (PostToOwnThread([this, width] { SetBorderWidth(width); }))
        return;
    if (width == mBorderWidth)
        return;
    mBorderWidth = width;
    emit UpdateVisuals();
}

void cTextDisplay::SetBackground(QColor colour)
{
    if (PostToOwnThread([this, colour] { SetBackground(colour); }))
        return;
    mBackground = colour;
    ApplyOpaqueRule();
    emit UpdateVisuals();
}

void cTextDisplay::SetBorderColour(QColor colour)
{
    if (PostToOwnThread([this, colour] { SetBorderColour(colour); }))
        return;
    mBorderColour = colour;
    ApplyOpaqueRule();
    emit UpdateVisuals();
}

void cTextDisplay::SetCornerRadius(int radius)
{
    if (PostToOwnThread([this, radius] { SetCornerRadius(radius); }))
        return;
    mCornerRadius = radius;
    ApplyOpaqueRule();
    emit UpdateVisuals();
}

void cTextDisplay::ApplyOpaqueRule()
{
    if (mBackground.alpha() == 255 && mBorderColour == QColor(0, 0, 255) && mCornerRadius == 0)
    {
        setStyleSheet(QStringLiteral("background-color: rgb(77, 77, 79);"));
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    else
        setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void cTextDisplay::ThreadSafeSetVisible(bool Visible)
{
    emit CallSetVisible(Visible);
}

const QFont& cTextDisplay::StyleFont() const
{
    static const QFont fallback;
    return mFontStyle.font ? mFontStyle.font->font : fallback;
}

QColor cTextDisplay::TextColour() const
{
    if (mActive)
        return mActiveColour;
    return mFontStyle.colour ? *mFontStyle.colour : QColor(0, 0, 0);
}

QSize cTextDisplay::contentSize() const
{
    const QFontMetrics metrics(StyleFont(), const_cast<cTextDisplay*>(this));
    return QSize(metrics.horizontalAdvance(mText), metrics.height());
}

int cTextDisplay::GetAscent() const
{
    return mFontStyle.font ? mFontStyle.font->Ascent() : 0;
}

void cTextDisplay::UpdatePixmap()
{
    mPixmapDirty = true;
    if (width() != 0 && height() != 0)
        cDrawingUtility::Update(this);
}

void cTextDisplay::resizeEvent(QResizeEvent*)
{
    UpdatePixmap();
}

void cTextDisplay::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty)
    {
        mPixmapDirty = false;
        mPixmap = CreatePixmap();
    }
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

int cTextDisplay::VisualAlignment() const
{
    return static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlignment & ALIGNMENT_MASK)));
}

QRect cTextDisplay::DocumentRect() const
{
    QRect rect = contentsRect().adjusted(mMargin, mMargin, -mMargin, -mMargin);
    if (mIndent >= 1)
    {
        const int alignment = VisualAlignment();
        if (alignment & Qt::AlignLeft)
            rect.setLeft(rect.left() + mIndent);
        else if (alignment & Qt::AlignRight)
            rect.setRight(rect.right() - mIndent);
        if (alignment & Qt::AlignTop)
            rect.setTop(rect.top() + mIndent);
        else if (alignment & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - mIndent);
    }
    return rect;
}

QPixmap cTextDisplay::NewTransparentPixmap() const
{
    if (width() == 0 || height() == 0)
        return QPixmap();
    QPixmap pixmap(width(), height());
    pixmap.fill(QColor(0, 0, 0, 0));
    return pixmap;
}

QPixmap cTextDisplay::CreatePixmap()
{
    QPixmap pixmap = NewTransparentPixmap();
    if (pixmap.isNull())
        return pixmap;
    const int w = width();
    const int h = height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);

    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, w, h), mCornerRadius, mCornerRadius, Qt::AbsoluteSize);
    painter.fillPath(outer, mBorderColour);

    const int b = mBorderWidth;
    const int innerRadius = mCornerRadius - b;
    QPainterPath inner;
    inner.addRoundedRect(QRectF(b, b, w - 2 * b, h - 2 * b), innerRadius, innerRadius, Qt::AbsoluteSize);
    painter.fillPath(inner, mBackground);

    if (!mText.isEmpty())
    {
        QFont font = StyleFont();
        QRect rect = DocumentRect();
        if (mOrientation == Qt::Vertical)
        {
            painter.translate(w, 0);
            painter.rotate(90);
            rect = QRect(0, 0, rect.height(), rect.width());
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        }
        painter.setFont(font);
        painter.setPen(TextColour());
        painter.drawText(rect, VisualAlignment() | mTextWrapMode | (mAlignment & ~ALIGNMENT_MASK), mText);
    }
    return pixmap;
}

QSize cTextDisplay::SizeForWidth(int width) const
{
    if (minimumWidth() > 0)
        width = qMax(width, minimumWidth());
    int horizontalExtra = 2 * mMargin;
    int verticalExtra = 2 * mMargin;
    const int alignment = mAlignment & ALIGNMENT_MASK;
    if (mIndent >= 1)
    {
        if (alignment & (Qt::AlignTop | Qt::AlignBottom))
            verticalExtra += mIndent;
        if (alignment & (Qt::AlignLeft | Qt::AlignRight))
            horizontalExtra += mIndent;
    }
    const QMargins margins = contentsMargins();
    const int boxWidth = (width < 0 ? LARGE_EXTENT : width) - margins.left() - margins.right() - horizontalExtra;
    const QFontMetrics metrics(StyleFont(), const_cast<cTextDisplay*>(this));
    const int flags = (mAlignment & ~(Qt::AlignHCenter | Qt::AlignVCenter)) | mTextWrapMode;
    const QRect bounds = metrics.boundingRect(0, 0, boxWidth, LARGE_EXTENT, flags, mText);
    QSize result(bounds.width() + horizontalExtra + margins.left() + margins.right(),
                 bounds.height() + verticalExtra + margins.top() + margins.bottom());
    return result.expandedTo(minimumSize());
}

QSize cTextDisplay::minimumSizeHint() const
{
    if (mSizeHintValid && sizePolicy() == mCachedSizePolicy)
        return mMinimumSizeHint;
    const_cast<cTextDisplay*>(this)->ensurePolished();
    mSizeHint = SizeForWidth(-1);
    const QSize narrowest = SizeForWidth(0);
    const QSize widest = SizeForWidth(QWIDGETSIZE_MAX);
    mMinimumSizeHint = QSize(narrowest.width(), qMin(widest.height(), mSizeHint.height()));
    mCachedSizePolicy = sizePolicy();
    mSizeHintValid = true;
    return mMinimumSizeHint;
}

QSize cTextDisplay::sizeHint() const
{
    if (!mSizeHintValid)
        minimumSizeHint();
    return mSizeHint;
}

int cTextDisplay::heightForWidth(int width) const
{
    return SizeForWidth(width).height();
}
