#pragma once
// The library's text label. Background, border and text are drawn once into a cached
// pixmap, rebuilt only after something that affects it changed, and only blitted when
// painted, so screens full of changing values repaint cheaply.
//
// Thread rules: painting, pixmap building and size computation run on the GUI thread. The
// setters may be called from any thread: off the GUI thread a setter re-posts itself to the
// GUI thread as a queued call, so the values painting reads only ever change there.
#include "cSquishableWidget.h"
#include "sFont.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QSizePolicy>
#include <QString>

#include <functional>

class cTextDisplay : public cSquishableWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)

public:
    explicit cTextDisplay(QWidget* parent = nullptr);
    cTextDisplay(QString text, const sFontStyle& style, QWidget* parent = nullptr);

    void SetFontStyle(const sFontStyle& style);
    void SetAlignment(Qt::Alignment alignment);
    void SetTextOrientation(Qt::Orientation orientation);
    void SetIndent(short indent);
    void SetMargin(int margin);
    void SetTextWrapMode(Qt::TextFlag mode);
    void SetActiveColour(QColor colour);
    void SetBorderWidth(int width);
    void SetBackground(QColor colour);
    void SetBorderColour(QColor colour);
    void SetCornerRadius(int radius);

    QString GetText() const { return mText; }
    Qt::Alignment Alignment() const { return Qt::Alignment(mAlignment & 0x1ff); }
    short Indent() const { return mIndent; }
    int Margin() const { return mMargin; }
    Qt::Orientation TextOrientation() const { return mOrientation; }
    bool IsActive() const { return mActive; }
    const sFontStyle& GetFontStyle() const { return mFontStyle; }
    QColor GetBackground() const { return mBackground; }
    QColor GetBorderColour() const { return mBorderColour; }
    int GetCornerRadius() const { return mCornerRadius; }
    int GetBorderWidth() const { return mBorderWidth; }
    QSize contentSize() const;
    int GetAscent() const;
    // Whether the cached pixmap waits to be rebuilt (tests and the paint path read it).
    bool IsPixmapDirty() const { return mPixmapDirty; }
    const QPixmap& GetCachedPixmap() const { return mPixmap; }
    bool IsSizeHintValid() const { return mSizeHintValid; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    virtual QPixmap CreatePixmap();
    virtual void ExtraHook() {}

public slots:
    void TextChanged(QString Text);
    void SetText(QString Text);
    void SetActive(bool Active);
    void ThreadSafeSetVisible(bool Visible);

signals:
    void UpdateVisuals();
    void CallSetVisible(bool Visible);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The widget's contents rectangle less the margin and, with an indent, the indent on the
    // side the alignment names.
    QRect DocumentRect() const;
    // A widget-sized pixmap of transparent black, or a null pixmap when the widget has no area.
    QPixmap NewTransparentPixmap() const;
    int VisualAlignment() const;
    const QFont& StyleFont() const;
    QColor TextColour() const;

private slots:
    void UpdateLabel();
    void UpdatePixmap();

private:
    void Initialise(const QString& text, const sFontStyle& style);
    void Relayout();
    void ApplyOpaqueRule();
    bool PostToOwnThread(std::function<void()> call);
    QSize SizeForWidth(int width) const;

    QString mText;
    sFontStyle mFontStyle;
    QColor mActiveColour;
    bool mActive;
    QColor mBackground;
    QColor mBorderColour;
    int mCornerRadius;
    int mBorderWidth;
    QPixmap mPixmap;
    bool mPixmapDirty;
    int mAlignment;
    short mIndent;
    Qt::Orientation mOrientation;
    int mMargin;
    Qt::TextFlag mTextWrapMode;
    mutable bool mSizeHintValid;
    mutable QSize mSizeHint;
    mutable QSize mMinimumSizeHint;
    mutable QSizePolicy mCachedSizePolicy;
};
