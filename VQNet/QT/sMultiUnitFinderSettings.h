#pragma once
// Where the finder listens and where its legacy requests go, and where a unit's responder
// listens and announces itself. The defaults are the system's ports; a test or a second
// process gives other ports (or loopback targets) so that it never competes with a running
// editor for the real ones.
//
// The process settings are the one point the program's finder and the rack engine's
// responder take theirs from. Thread rules: set them on the GUI thread before either is
// made; reading is guarded, so any thread may read.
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

    // The responder listens for legacy requests on this address and mLegacyFindPort.
    QHostAddress mResponderListenAddress = QHostAddress(QHostAddress::Any);
    // Where the responder's announcements go, on mDiscoveryPort. Empty: the broadcast
    // address of every local IPv4 network except loopback, enumerated at every announcement.
    QList<QHostAddress> mAnnounceTargets;

    static sMultiUnitFinderSettings GetProcessSettings();
    static void SetProcessSettings(const sMultiUnitFinderSettings& settings);
    // Back to the defaults above.
    static void ResetProcessSettings();
};
