#pragma once
// A list model of plain values (QVariant) for QML views and repeaters: the descriptions of
// a list box, the names of cue lists, the labels of a graph. A delegate reads its item
// through the role "qtVariant". Every edit announces itself to views as one insertion,
// removal, move or data change, and `countChanged` follows the number of items.
//
// Positions outside the list are refused without touching it, for every operation.
//
// Thread rules: GUI thread only, like every model a view reads.
#include <QAbstractListModel>
#include <QVariant>
#include <QVariantList>

class QQmlVariantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static constexpr int VARIANT_ROLE = Qt::UserRole;

    explicit QQmlVariantListModel(QObject* parent = nullptr);
    ~QQmlVariantListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    int count() const { return mItems.size(); }
    bool isEmpty() const { return mItems.isEmpty(); }
    QVariant get(int idx) const;
    QVariantList list() const { return mItems; }
    void append(const QVariant& item);
    void prepend(const QVariant& item);
    void insert(int idx, const QVariant& item);
    void appendList(const QVariantList& itemList);
    void prependList(const QVariantList& itemList);
    void insertList(int idx, const QVariantList& itemList);
    void replace(int pos, const QVariant& item);
    void move(int idx, int pos);
    void remove(int idx);
    void clear();

signals:
    void countChanged(int count);

private:
    void UpdateCount();

    QVariantList mItems;
    int mReportedCount;
};
