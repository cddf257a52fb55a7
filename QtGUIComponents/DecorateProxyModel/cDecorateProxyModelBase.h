#pragma once
// The meta-object half of the decorating proxy (a class template cannot carry one): the
// row count that QML reads, announced when the proxy's rows are inserted or removed.
//
// Thread rules: GUI thread only, like every item model.
#include <QIdentityProxyModel>

class cDecorateProxyModelBase : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit cDecorateProxyModelBase(QObject* parent = nullptr);
    ~cDecorateProxyModelBase() override;

    int count() const { return rowCount(); }

signals:
    void rowCountChanged();
};
