#include "cSimpleFilterModel.h"

#include <QJSEngine>
#include <QQmlEngine>

cSimpleFilterModelObject::cSimpleFilterModelObject(QObject* parent)
    : cSimpleFilterModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &cSimpleFilterModelObject::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cSimpleFilterModelObject::rowCountChanged);
    // The proxy maps its rows only when first asked; until then a changed source row is
    // not tested again and `count` would change without its signal. Map at once.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] { rowCount(); });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { rowCount(); });
}

void cSimpleFilterModelObject::map(QJSValue Function, int Start, int End)
{
    if (!Function.isCallable())
        return;
    QJSEngine* engine = qjsEngine(this);
    for (int row = Start; row <= End; ++row)
    {
        QObject* item = get(row);
        QJSValue argument(QJSValue::NullValue);
        if (item && engine)
        {
            // The list owns its items: the script must never collect one.
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            argument = engine->newQObject(item);
        }
        Function.call(QJSValueList{argument});
    }
}

void cSimpleFilterModelObject::map(QJSValue Function, int Start)
{
    map(Function, Start, rowCount() - 1);
}

void cSimpleFilterModelObject::map(QJSValue Function)
{
    map(Function, 0, rowCount() - 1);
}
