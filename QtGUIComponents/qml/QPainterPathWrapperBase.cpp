#include "QPainterPathWrapperBase.h"

QPainterPathWrapperBase::QPainterPathWrapperBase(QObject* parent)
    : QObject(parent)
{
}

QPainterPathWrapperBase::~QPainterPathWrapperBase() = default;

QPainterPathWrapper::QPainterPathWrapper(QObject* parent)
    : QPainterPathWrapperBase(parent)
{
}

void QPainterPathWrapper::setPainterPath(const QPainterPath& path)
{
    mPath = path;
    emit painterPathChanged();
}

cLazyQPainterPathWrapper::cLazyQPainterPathWrapper(QPainterPathWrapperParent* pathParent, QObject* parent)
    : QPainterPathWrapperBase(parent)
    , mPathParent(pathParent)
    , mDirty(false)
{
}

QPainterPath cLazyQPainterPathWrapper::painterPath()
{
    if (mDirty)
        update();
    return mPath;
}

void cLazyQPainterPathWrapper::update()
{
    if (mPathParent)
        mPath = mPathParent->GetPainterPath();
    mDirty = false;
}

void cLazyQPainterPathWrapper::markDirty()
{
    mDirty = true;
    emit painterPathChanged();
}
