#pragma once
// Keeps the rows of a source model whose given role reads true (member lists whose rows
// carry a flag). A row whose role holds no value is hidden. The creator sets the same model
// as source right after constructing the filter.
//
// Thread rules: GUI thread only.
#include <QPointer>
#include <QSortFilterProxyModel>

class cBooleanRoleFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCountProperty NOTIFY rowCountChanged)

public:
    cBooleanRoleFilterModel(int role, QObject* parent, QAbstractItemModel* sourceModel);

    int rowCountProperty() const { return rowCount(); }
    int GetRole() const { return mRole; }

signals:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int mRole;
    QPointer<QAbstractItemModel> mSource;
};
