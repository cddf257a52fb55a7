#include "ShellCommand.h"

namespace
{
bool Refuse(int* exitCode, QString* output, QString* error)
{
    if (exitCode)
        *exitCode = 1;
    if (output)
        *output = QString();
    if (error)
        *error = QStringLiteral("RunShellCommand only supported on Linux");
    return false;
}
} // namespace

bool StartRunShellCommandChildProcess()
{
    return true;
}

bool RunShellCommand(const QString&, int* exitCode, QString* output, QString* error, bool, int)
{
    return Refuse(exitCode, output, error);
}

bool GetShellCommandOutput(int* exitCode, QString* output, QString* error, int)
{
    return Refuse(exitCode, output, error);
}

bool CheckShellCommand(int, bool)
{
    return false;
}
