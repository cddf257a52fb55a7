#include "QQuickPathPainterPath.h"

#include "QPainterPathWrapperBase.h"

QQuickPathPainterPath::QQuickPathPainterPath(QObject* parent)
    : QQuickCurve(parent)
{
}

QQuickPathPainterPath::~QQuickPathPainterPath() = default;

void QQuickPathPainterPath::setPath(QPainterPathWrapperBase* Path)
{
    if (Path == mWrapper)
        return;
    if (mWrapper)
        disconnect(mWrapper, &QPainterPathWrapperBase::painterPathChanged, this,
                   &QQuickPathPainterPath::updatePathFromWrapper);
    mWrapper = Path;
    if (mWrapper)
    {
        connect(mWrapper, &QPainterPathWrapperBase::painterPathChanged, this,
                &QQuickPathPainterPath::updatePathFromWrapper);
        setPathInternal(mWrapper->painterPath());
    }
    emit pathChanged();
}

void QQuickPathPainterPath::setPathInternal(QPainterPath path)
{
    if (path == mPath)
        return;
    mPath = path;
    emit changed();
}

void QQuickPathPainterPath::updatePathFromWrapper()
{
    if (mWrapper)
        setPathInternal(mWrapper->painterPath());
}

void QQuickPathPainterPath::addToPath(QPainterPath& path, const QQuickPathData&)
{
    // Without a wrapper there is nothing to draw (the last path is kept for a later one).
    if (!mWrapper || mPath.isEmpty())
        return;
    path.connectPath(mPath);
}
