#pragma once
// Shell commands run only on the console's own operating system; this editor build
// refuses every one with a fixed answer, so callers see an ordinary failed command.
#include <QString>

bool StartRunShellCommandChildProcess();
bool RunShellCommand(const QString& command, int* exitCode, QString* output, QString* error, bool option1 = false,
                     int option2 = 0);
bool GetShellCommandOutput(int* exitCode, QString* output, QString* error, int option = 0);
bool CheckShellCommand(int option, bool flag);
