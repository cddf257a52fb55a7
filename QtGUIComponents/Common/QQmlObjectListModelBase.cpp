#include "QQmlObjectListModelBase.h"

#include <QMetaMethod>
#include <QMetaType>

QQmlObjectListModelBase::QQmlObjectListModelBase(QObject* parent)
    : QAbstractListModel(parent)
{
    // map() is declared with the alias name; without it the meta-object could not
    // convert a script function argument when QML calls map().
    qRegisterMetaType<QJSValue>("Function");
}

// Out of line so the vtable and the meta-object glue have one home.
QQmlObjectListModelBase::~QQmlObjectListModelBase() = default;

QQmlObjectListModelItemRelay::QQmlObjectListModelItemRelay(QQmlObjectListModelBase* model, QObject* item)
    : QObject(model)
    , mModel(model)
    , mItem(item)
{
}

void QQmlObjectListModelItemRelay::connectItem(const QList<int>& signalIndexes)
{
    static const int HANDLER = staticMetaObject.indexOfSlot("onItemPropertyChanged()");
    const QMetaMethod handler = staticMetaObject.method(HANDLER);
    const QMetaObject* itemMeta = mItem->metaObject();
    for (int signal : signalIndexes)
    {
        QObject::connect(mItem, itemMeta->method(signal), this, handler);
    }
    QObject::connect(mItem, &QObject::destroyed, this, &QQmlObjectListModelItemRelay::onItemDestroyed);
}

void QQmlObjectListModelItemRelay::retire()
{
    QObject::disconnect(mItem, nullptr, this, nullptr);
    mModel = nullptr;
    deleteLater();
}

void QQmlObjectListModelItemRelay::onItemPropertyChanged()
{
    if (mModel != nullptr)
    {
        mModel->itemPropertyChanged(mItem, senderSignalIndex());
    }
}

void QQmlObjectListModelItemRelay::onItemDestroyed()
{
    if (mModel != nullptr)
    {
        mModel->itemDestroyed(mItem);
    }
}
