#pragma once
// The typed lists of objects (channels, sockets, PAFL objects ...): a proxy over a list
// model of QObject items that keeps the rows whose item passes a predicate. Filtering stays
// dynamic, so a row whose item changes is tested again and enters or leaves the list.
// cSimpleFilterModel is the plain form; cSimpleFilterModelObject adds `count`, `get` and
// `map` for scripts. The predicates live in the templates of SimpleFilterModelImpl.h.
//
// Thread rules: GUI thread, like the source model.
#include <QJSValue>
#include <QMetaType>
#include <QSortFilterProxyModel>

class cSimpleFilterModel : public QSortFilterProxyModel
{
public:
    explicit cSimpleFilterModel(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override = 0;
};
Q_DECLARE_METATYPE(cSimpleFilterModel*)

class cSimpleFilterModelObject : public cSimpleFilterModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit cSimpleFilterModelObject(QObject* parent = nullptr);

    int count() const { return rowCount(); }

    // The item of a proxy row; null for a row that does not exist or holds no item.
    Q_INVOKABLE virtual QObject* get(int Index) const = 0;
    // Calls Function with the item of every row from Start to End inclusive, in row order.
    Q_INVOKABLE void map(QJSValue Function, int Start, int End);
    Q_INVOKABLE void map(QJSValue Function, int Start);
    Q_INVOKABLE void map(QJSValue Function);

signals:
    void rowCountChanged();
};
