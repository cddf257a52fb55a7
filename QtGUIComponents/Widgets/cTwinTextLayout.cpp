#include "cTwinTextLayout.h"

#include "cTextDisplay.h"

#include <QWidgetItem>

cTwinTextLayout::cTwinTextLayout(QWidget* parent)
    : QLayout(parent)
    , mFirst(nullptr)
    , mSecond(nullptr)
    , mFirstItem(nullptr)
    , mSecondItem(nullptr)
    , mAlignment(cUIUtility::ALIGN_CENTRE)
{
    setContentsMargins(0, 0, 0, 0);
}

cTwinTextLayout::~cTwinTextLayout()
{
    delete mFirstItem;
    delete mSecondItem;
}

void cTwinTextLayout::SetTextDisplays(cTextDisplay* first, cTextDisplay* second, cUIUtility::eAlignment alignment)
{
    delete mFirstItem;
    delete mSecondItem;
    mFirst = first;
    mSecond = second;
    mFirstItem = first ? new QWidgetItem(first) : nullptr;
    mSecondItem = second ? new QWidgetItem(second) : nullptr;
    mAlignment = alignment;
    invalidate();
}

int cTwinTextLayout::count() const
{
    return (mFirstItem ? 1 : 0) + (mSecondItem ? 1 : 0);
}

QLayoutItem* cTwinTextLayout::itemAt(int index) const
{
    if (index == 0)
        return mFirstItem ? mFirstItem : mSecondItem;
    if (index == 1 && mFirstItem)
        return mSecondItem;
    return nullptr;
}

QLayoutItem* cTwinTextLayout::takeAt(int index)
{
    QLayoutItem* item = itemAt(index);
    if (item == mFirstItem)
        mFirstItem = nullptr;
    else if (item == mSecondItem)
        mSecondItem = nullptr;
    return item;
}

void cTwinTextLayout::addItem(QLayoutItem*)
{
    // Only SetTextDisplays places items.
}

Qt::Orientations cTwinTextLayout::expandingDirections() const
{
    return Qt::Orientations();
}

QSize cTwinTextLayout::minimumSize() const
{
    const QSize first = mFirstItem ? mFirstItem->minimumSize() : QSize(-1, -1);
    const QSize second = mSecondItem ? mSecondItem->minimumSize() : QSize(0, 0);
    const QMargins margins = contentsMargins();
    return QSize(first.width() + second.width() + margins.left() + margins.right(),
                 qMax(first.height(), second.height()) + margins.top() + margins.bottom());
}

QSize cTwinTextLayout::sizeHint() const
{
    return minimumSize();
}

void cTwinTextLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    cUIUtility::LayoutTwinTextDisplays(rect, mFirst, mSecond, mAlignment);
}

void cTwinTextLayout::FontSizeAdjusterChanged()
{
    cUIUtility::LayoutTwinTextDisplays(geometry(), mFirst, mSecond, mAlignment);
}
