#pragma once
// Cached access to the images a graphics factory draws. Every element image a widget, the
// QML image provider or a scene-graph item asks for is drawn once per element, size and
// style name and then handed out as an implicitly shared copy for the life of the process
// (no eviction, no clearing).
//
// An element is a class with a static `QImage GetPixmap(QSize, QString)` that draws a new
// image and may run on any thread (it draws into a QImage, never a QPixmap).
//
// Thread rules: any thread. mImageCacheMutex guards the cache for one lookup or one store
// and is never held while an element draws; two threads missing the same key both draw and
// the later store wins. The instance is created once under the creation mutex and
// published through an atomic pointer, so the unlocked fast path never reads a
// half-built object.
#include "SingletonPublication.h"
#include "cStyleKey.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSize>
#include <QString>

#include <atomic>
#include <typeinfo>

template <class T>
class cGraphicsFactoryInterface
{
public:
    virtual ~cGraphicsFactoryInterface() = default;

    static cGraphicsFactoryInterface* Instance()
    {
        return GetOrCreateSingleton(sInstance, sCreationMutex, [] { return new cGraphicsFactoryInterface(); });
    }

    // Nothing in the program calls it: images handed out stay valid (they are shared copies).
    static void DeleteInstance() { delete TakeSingleton(sInstance, sCreationMutex); }

    // The only way widgets obtain factory images.
    template <class E>
    QImage GetPixmap(QSize size, QString style)
    {
        return GetCachedPixmap<E>(this, size, style);
    }

    // Look up, else draw with the element and store (also a null result, which is drawn
    // again at the next request). A zero width or height is answered at once.
    template <class E>
    static QImage GetCachedPixmap(cGraphicsFactoryInterface* access, QSize size, const QString& style)
    {
        if (size.width() == 0 || size.height() == 0)
            return QImage();
        QImage image = access->FindCachedImage(size, style, &typeid(E));
        if (image.isNull())
        {
            image = E::GetPixmap(size, style);
            access->StoreCachedImage(size, style, image, &typeid(E));
        }
        return image;
    }

    QImage FindCachedImage(QSize size, const QString& style, const std::type_info* element)
    {
        const cStyleKey key(size, style, element);
        QMutexLocker lock(&mImageCacheMutex);
        return mImageCache.value(key);
    }

    void StoreCachedImage(QSize size, const QString& style, const QImage& image, const std::type_info* element)
    {
        const cStyleKey key(size, style, element);
        QMutexLocker lock(&mImageCacheMutex);
        mImageCache.insert(key, image);
    }

    int CachedImageCount()
    {
        QMutexLocker lock(&mImageCacheMutex);
        return mImageCache.size();
    }

protected:
    cGraphicsFactoryInterface() = default;

private:
    QHash<cStyleKey, QImage> mImageCache;
    QMutex mImageCacheMutex;

    static inline std::atomic<cGraphicsFactoryInterface*> sInstance{nullptr};
    static inline QMutex sCreationMutex;
};
