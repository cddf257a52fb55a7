#pragma once
// The QML-visible face of every object list model: QML and backends only ever see this
// meta-object, whatever the item class, so the operations are pure virtual slots that the
// typed template implements.
#include <QAbstractListModel>
#include <QByteArray>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>

class QQmlObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Named so that the meta-object shows what map() expects from QML.
    using Function = QJSValue;

    explicit QQmlObjectListModelBase(QObject* parent = nullptr);
    ~QQmlObjectListModelBase() override;

public slots:
    virtual int size() const = 0;
    virtual int count() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool contains(QObject* item) const = 0;
    virtual int indexOf(QObject* item) const = 0;
    virtual int roleForName(const QByteArray& name) const = 0;
    virtual void clear() = 0;
    virtual void append(QObject* item) = 0;
    virtual void prepend(QObject* item) = 0;
    virtual void insert(int idx, QObject* item) = 0;
    virtual void move(int idx, int pos) = 0;
    virtual void remove(QObject* item) = 0;
    virtual void remove(int idx) = 0;
    virtual QObject* get(int idx) const = 0;
    virtual QObject* get(const QString& uid) const = 0;
    virtual QObject* getFirst() const = 0;
    virtual QObject* getLast() const = 0;
    virtual QVariantList toVarArray() const = 0;
    virtual void map(Function function) const = 0;

protected slots:
    // For a notify signal connected to the model by name; the model's own connections go
    // through a relay per item (below).
    virtual void onItemPropertyChanged() = 0;

signals:
    void countChanged();

protected:
    friend class QQmlObjectListModelItemRelay;
    virtual void itemPropertyChanged(QObject* item, int signalIndex) = 0;
    virtual void itemDestroyed(QObject* item) = 0;
};

// Carries one item's notify signals and its destruction to the model with the item
// attached. In Qt 5 sender() and senderSignalIndex() search every connection that ends at
// the receiver, so a model taking all its items' signals itself paid for the whole list
// on each change; a relay's search covers one item's few signals.
//
// Thread rules: lives and is called on the model's thread.
class QQmlObjectListModelItemRelay : public QObject
{
    Q_OBJECT

public:
    QQmlObjectListModelItemRelay(QQmlObjectListModelBase* model, QObject* item);

    // Connects each of the item's notify signals (method indexes) and its destruction.
    void connectItem(const QList<int>& signalIndexes);
    // Cuts the item off; the relay is deleted later, so this may run inside its own slot.
    void retire();

private slots:
    void onItemPropertyChanged();
    void onItemDestroyed();

private:
    QQmlObjectListModelBase* mModel;
    QObject* mItem;
};
