#include "ProcessStatusReport.h"

#include "DebugTrace.h"

#include <QFile>

QString BuildProcessStatusReport(const QStringList& statusLines)
{
    QString report("Report: ");
    for (const QString& line : statusLines)
    {
        if (line.contains("Name:") || line.contains("State:") || line.contains("VmSize:") ||
            line.contains("VmHWM:"))
            report += line + " -- ";
        if (line.contains("Threads:"))
            report += line;
    }
    return report;
}

void ReportProcessStatus(const QString& statusPath)
{
    if (!QFile::exists(statusPath))
        return;
    const QByteArray path = statusPath.toLocal8Bit();
    QFile file(statusPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", path.constData());
        return;
    }
    // Read whole: status files report a size of 0, so an end-of-file test before reading
    // would see nothing to read.
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
    {
        DEBUG_ERR("Could not read file %s", path.constData());
        return;
    }
    const QStringList lines = QString::fromLocal8Bit(content).split('\n', Qt::SkipEmptyParts);
    DEBUG_DIAG("%s", BuildProcessStatusReport(lines).toLocal8Bit().constData());
}
