#include "nLibrary.h"

#include <QMetaEnum>

namespace nLibrary
{
QString TypeName(eType type)
{
    const char* key = QMetaEnum::fromType<eType>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(static_cast<int>(type));
}
} // namespace nLibrary
