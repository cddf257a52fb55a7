#include "cBooleanRoleFilterModel.h"

cBooleanRoleFilterModel::cBooleanRoleFilterModel(int role, QObject* parent, QAbstractItemModel* sourceModel)
    : QSortFilterProxyModel(parent)
    , mRole(role)
    , mSource(sourceModel)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &cBooleanRoleFilterModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cBooleanRoleFilterModel::rowCountChanged);
}

bool cBooleanRoleFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!mSource)
        return false;
    const QModelIndex index = mSource->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const QVariant flag = mSource->data(index, mRole);
    if (!flag.isValid())
        return false;
    return flag.toBool();
}
