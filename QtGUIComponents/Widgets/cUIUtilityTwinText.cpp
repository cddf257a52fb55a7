// The twin-text placement of cUIUtility lives with the text displays it places.
#include "cUIUtility.h"

#include "DebugTrace.h"
#include "cTextDisplay.h"

void cUIUtility::LayoutTwinTextDisplays(QRect rect, cTextDisplay* first, cTextDisplay* second, eAlignment alignment)
{
    const QSize firstHint = first ? first->sizeHint() : QSize(-1, 0);
    const QSize secondHint = second ? second->sizeHint() : QSize(-1, 0);
    const int w1 = firstHint.width();
    const int h1 = firstHint.height();
    const int w2 = secondHint.width();
    const int h2 = secondHint.height();
    const int a1 = first ? first->GetAscent() : 0;
    const int a2 = second ? second->GetAscent() : 0;

    const int top = rect.top() + (rect.height() - h1) / 2;
    int firstTop = top;
    int secondTop = top;
    // Baselines meet: the display with the smaller ascent moves down by the difference.
    if (a1 < a2)
        firstTop += a2 - a1;
    else if (a2 < a1)
        secondTop += a1 - a2;

    int x = 0;
    switch (alignment)
    {
    case ALIGN_LEFT:
        x = rect.left();
        break;
    case ALIGN_CENTRE:
        x = rect.left() + (rect.width() - w1 - w2) / 2;
        break;
    case ALIGN_RIGHT:
        x = rect.right() + 1 - w1 - w2;
        break;
    default:
        DEBUG_ERR("Unhandled enum value");
        x = 0;
        break;
    }
    if (first)
        first->setGeometry(x, firstTop, w1, h1);
    if (second)
        second->setGeometry(x + w1, secondTop, w2, h2);
}
