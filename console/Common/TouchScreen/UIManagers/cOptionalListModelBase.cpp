#include "cOptionalListModelBase.h"

cOptionalListModelBase::cOptionalListModelBase(QObject* parent)
    : QIdentityProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &cOptionalListModelBase::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cOptionalListModelBase::rowCountChanged);
}

cOptionalListModelBase::~cOptionalListModelBase() = default;
