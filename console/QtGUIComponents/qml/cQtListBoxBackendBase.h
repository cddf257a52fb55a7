#pragma once
// The base of every list-box backend: a list of descriptions that QML shows and, behind
// it, a list-box switch driver whose byte value selects one entry. Entry i of the
// descriptions belongs to value i of the driver's list. The typed backends
// (cQtListBoxBackend<T>) add `data()` and `dataAt()`.
//
// Thread rules: GUI thread. The driver's net object runs on the message thread; its value
// changes reach QML through the driver's signals (queued when emitted there).
#include "QQmlVariantListModel.h"
#include "VQTypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class cQtSignalSlotListBoxDriver;

class cQtListBoxBackendBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QQmlVariantListModel* descriptions READ descriptions CONSTANT)
    Q_PROPERTY(QString currentDescription READ currentDescription NOTIFY currentIndexChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY currentIndexChanged)
    Q_PROPERTY(QVariant data READ data NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    cQtListBoxBackendBase(const char* name, const QStringList& descriptions, const QList<UBYTE>& values,
                          QObject* parent = nullptr);
    ~cQtListBoxBackendBase() override;

    // Virtual order matters to the typed backends: data, then dataAt.
    virtual QVariant data() const = 0;

    int currentIndex() const;
    QQmlVariantListModel* descriptions() const { return mDescriptions; }
    QString currentDescription() const;
    int value() const;
    int count() const;

    // Links the switch state (4096) with the named parameter, always both ways.
    void Link(const char* name, UWORD parameter, UBYTE remove, UBYTE sync);
    void AddItem(UBYTE value, const QString& description);
    // The value is the number of descriptions before the append.
    void AppendItem(const QString& description);
    void Clear();
    void DestroyDriver();
    cQtSignalSlotListBoxDriver* GetDriver() const { return mDriver; }

public slots:
    void setCurrentIndex(int Index);
    void setValue(UBYTE Value);
    void setValue(int Value) { setValue(static_cast<UBYTE>(Value)); }
    virtual QVariant dataAt(int Index) = 0;

signals:
    void currentIndexChanged();

private:
    cQtSignalSlotListBoxDriver* mDriver;
    QQmlVariantListModel* mDescriptions;
};
