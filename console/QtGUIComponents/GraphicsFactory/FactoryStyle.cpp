#include "FactoryStyle.h"

#include <QStringList>

namespace nFactoryStyle
{
void DecodeMinMax(const QString& style, short& minimum, short& maximum)
{
    const QStringList sections = style.split(QStringLiteral("**"));
    minimum = static_cast<short>(sections.value(1).toInt(nullptr, 10));
    maximum = static_cast<short>(sections.value(3).toInt(nullptr, 10));
}
} // namespace nFactoryStyle
