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
