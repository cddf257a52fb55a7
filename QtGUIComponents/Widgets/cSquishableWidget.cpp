#include "cSquishableWidget.h"

#include "UIPalette.h"

cSquishableWidget::cSquishableWidget(QWidget* parent, bool squishable, bool squishNominalParent)
    : QWidget(parent)
    , mSquishable(squishable)
    , mSquishNominalParent(squishNominalParent)
    , mDynamicWidget(false)
{
}

void cSquishableWidget::SetDynamicName(QString baseName, UBYTE index)
{
    mDynamicBaseName = baseName;
    mDynamicWidget = true;
    setObjectName(QStringLiteral("%1%2").arg(baseName).arg(index));
}

void cSquishableWidget::setObjectName(const QString& name)
{
    QString trimmed = name;
    if (!trimmed.isEmpty() && (trimmed.at(0) == QLatin1Char('m') || trimmed.at(0) == QLatin1Char('c')))
        trimmed.remove(0, 1);
    QWidget::setObjectName(trimmed);
}

void cSquishableWidget::ClearObjectNameIllegalChars(QString& text)
{
    for (const QString& illegal : nUIPalette::OBJECT_NAME_ILLEGAL_CHARS)
        text.replace(illegal, QString(), Qt::CaseSensitive);
}
