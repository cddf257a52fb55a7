#include "LocalIPv4Networks.h"

#include <QNetworkInterface>

QList<QNetworkAddressEntry> LocalIPv4NetworkEntries()
{
    QList<QNetworkAddressEntry> entries;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
    {
        if (!interface.isValid())
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
        {
            const QHostAddress ip = entry.ip();
            if (ip.isNull() || ip.toIPv4Address() == 0 || ip == QHostAddress(QHostAddress::LocalHost))
                continue;
            entries.append(entry);
        }
    }
    return entries;
}
