#pragma once
// The meta-object half of the optional list (a class template cannot carry one): the row
// count that QML reads and the typed row getter that the template fills in.
//
// Thread rules: GUI thread only, like every item model.
#include <QIdentityProxyModel>

class cOptionalListModelBase : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit cOptionalListModelBase(QObject* parent = nullptr);
    ~cOptionalListModelBase() override;

    int count() const { return rowCount(); }

    Q_INVOKABLE virtual QObject* get(int row) const = 0;

signals:
    void rowCountChanged();
};
