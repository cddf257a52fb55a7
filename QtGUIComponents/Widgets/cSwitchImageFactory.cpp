#include "cSwitchImageFactory.h"

#include "DebugTrace.h"
#include "SingletonPublication.h"
#include "cSwitchImages.h"

#include <QMutex>
#include <QSet>

#include <atomic>

cSwitchImageFactoryInterface* gProjectSwitchImageFactory = nullptr;

namespace
{
std::atomic<cSwitchImageFactory*> sInstance{nullptr};
QMutex sCreationMutex;
} // namespace

cSwitchImageFactory* cSwitchImageFactory::Instance()
{
    return GetOrCreateSingleton(sInstance, sCreationMutex, [] { return new cSwitchImageFactory(); });
}

void cSwitchImageFactory::DeleteInstance()
{
    delete TakeSingleton(sInstance, sCreationMutex);
}

cSwitchImageFactory::~cSwitchImageFactory()
{
    // A set stored under two keys is deleted once.
    QSet<cSwitchImages*> sets;
    for (cSwitchImages* images : qAsConst(mSwitchImagesCache))
        if (images)
            sets.insert(images);
    qDeleteAll(sets);
    mSwitchImagesCache.clear();
}

UBYTE cSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    if (!gProjectSwitchImageFactory)
    {
        DEBUG_ERR("No switch image factory for style %s", qPrintable(style));
        return 1;
    }
    return gProjectSwitchImageFactory->GetDefaultNumberOfSwitchStates(style);
}

cSwitchImages* cSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    cSwitchImages* images = GetSwitchImagesByKey(size, style);
    if (images)
        return images;
    if (!gProjectSwitchImageFactory)
    {
        DEBUG_ERR("No switch image factory for style %s", qPrintable(style));
        return nullptr;
    }
    images = gProjectSwitchImageFactory->GetSwitchImages(size, style);
    SetSwitchImagesByKey(size, style, images);
    return images;
}

cSwitchImages* cSwitchImageFactory::GetSwitchImagesByKey(QSize size, QString style) const
{
    return mSwitchImagesCache.value(cStyleKey(size, style), nullptr);
}

void cSwitchImageFactory::SetSwitchImagesByKey(QSize size, QString style, cSwitchImages* images)
{
    mSwitchImagesCache.insert(cStyleKey(size, style), images);
}

void cSwitchImageFactory::ClearCache()
{
    mSwitchImagesCache.clear();
}
