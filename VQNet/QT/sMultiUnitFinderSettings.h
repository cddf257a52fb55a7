#pragma once
// Where the finder listens and where its legacy requests go. The defaults are the
// system's ports; a test or a second process gives other ports (or a loopback target) so
// that it never competes with a running editor for the real ones.
#include <QHostAddress>
#include <QList>

struct sMultiUnitFinderSettings
{
    static const quint16 DEFAULT_DISCOVERY_PORT = 51319;
    static const quint16 DEFAULT_LEGACY_FIND_PORT = 51320;

    quint16 mDiscoveryPort = DEFAULT_DISCOVERY_PORT;
    QHostAddress mDiscoveryBindAddress = QHostAddress(QHostAddress::Any);
    quint16 mLegacyFindPort = DEFAULT_LEGACY_FIND_PORT;
    QHostAddress mLegacyTarget = QHostAddress(QHostAddress::Broadcast);
    // Addresses the legacy requests go out from. Empty: every local IPv4 address except
    // loopback, taken from the system when the legacy finder is made.
    QList<QHostAddress> mLegacySourceAddresses;
};
