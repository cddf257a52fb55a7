#pragma once
// The file in the root of every show folder that carries the show's version.
#include <QString>

namespace nShowFileNames
{
inline const QString SHOW_VERSION_FILE_NAME = QStringLiteral("Version.dat");
} // namespace nShowFileNames
