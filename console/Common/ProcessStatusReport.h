#pragma once
// The process's own status (name, state, memory, threads) as one diagnostic line, taken
// from the system's status file when the system has one. Used when the main event loop
// stops answering, to record what the process looked like at that moment.
//
// Thread rules: callable from any thread; touches only its own file handle.
#include <QString>
#include <QStringList>

// "Report: " then each line naming the process, its state or its memory followed by
// " -- ", and each thread-count line as it is. Other lines are left out.
QString BuildProcessStatusReport(const QStringList& statusLines);

// Reports the built text as a diagnostic event when `statusPath` exists; a file that is
// there but cannot be opened or read is reported as an error instead.
void ReportProcessStatus(const QString& statusPath);
