#include "QQmlObjectListModelBase.h"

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
