#include "NoSceneInfo.h"

NoSceneInfo::NoSceneInfo(QObject* parent)
    : cSceneInfoBase(QStringLiteral("No Scene"), parent)
{
}
