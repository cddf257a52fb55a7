#include "cDecorateProxyModelBase.h"

cDecorateProxyModelBase::cDecorateProxyModelBase(QObject* parent)
    : QIdentityProxyModel(parent)
{
    // Resets, moves and layout changes keep the count QML last read only when they keep
    // the rows; the source's insertions and removals are what change it.
    connect(this, &QAbstractItemModel::rowsInserted, this, &cDecorateProxyModelBase::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cDecorateProxyModelBase::rowCountChanged);
}

cDecorateProxyModelBase::~cDecorateProxyModelBase() = default;
