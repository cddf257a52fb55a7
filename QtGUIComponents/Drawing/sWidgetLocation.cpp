#include "sWidgetLocation.h"

#include <QWidget>

QString sLocationDelta::Description() const
{
    return QStringLiteral("Delta:%1  X:%2 Y:%3").arg(delta).arg(x).arg(y);
}

void sWidgetLocation::UpdateIfCloser(QWidget* w, const sLocationDelta& d)
{
    if (static_cast<int>(d.delta) < static_cast<int>(delta.delta))
    {
        widget = w;
        delta = d;
    }
}

QString sWidgetLocation::Description() const
{
    const QString name = widget ? widget->objectName() : QStringLiteral("NULL");
    return QStringLiteral("Widget:\"%1\" -- %2").arg(name, delta.Description());
}
