#include "WidgetsTestSupport.h"

#include "cSwitchImageFactory.h"

UBYTE cTestSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    if (style.startsWith(QLatin1String("THREE")))
        return 3;
    if (style.startsWith(QLatin1String("ZERO")))
        return 0;
    return 2;
}

cSwitchImages* cTestSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    if (style == QLatin1String("NULL_SET"))
        return nullptr;
    ++mSetsMade;
    cSwitchImages* set = MakeSolidSet(GetDefaultNumberOfSwitchStates(style), QColor(255, 0, 0), size);
    mMade.append(set);
    return set;
}

cScopedSwitchImageFactory::cScopedSwitchImageFactory()
    : mPrevious(gProjectSwitchImageFactory)
{
    gProjectSwitchImageFactory = &mFactory;
}

cScopedSwitchImageFactory::~cScopedSwitchImageFactory()
{
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = mPrevious;
}

cSwitchImages* MakeSolidSet(UBYTE states, QColor colour, QSize size)
{
    auto* set = new cSwitchImages(states);
    for (int s = 0; s < states; ++s)
        for (int d = 0; d < cSwitchImages::NUMBER_OF_DISPLAY_STATES; ++d)
        {
            QImage image(size, QImage::Format_ARGB32);
            image.fill(colour);
            set->SetPixmap(static_cast<UBYTE>(s), static_cast<cSwitchImages::eDisplayState>(d), image);
        }
    return set;
}
