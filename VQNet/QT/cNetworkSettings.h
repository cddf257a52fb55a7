#pragma once
// The one place the links take their ports and timings from. The defaults are the
// object network's own (TCP 51321, UDP 51324 + connection id, 30 s time-to-live); tests
// change them so a server side and a client side can share one process on loopback
// without clashing with a running editor.
//
// Thread rules: set on the main thread before the connection table and the
// lost-communications workers start; read from any thread (every value is atomic).
#include "VQTypes.h"

#include <QHostAddress>

class cNetworkSettings
{
public:
    static UWORD GetTCPPort();
    static void SetTCPPort(UWORD port);
    // The accepting side binds its UDP link to this base plus the connection id.
    static UWORD GetUDPBasePort();
    static void SetUDPBasePort(UWORD port);
    static QHostAddress GetListenAddress();
    static void SetListenAddress(const QHostAddress& address);

    // Lost communications: seconds (agings) a connection lives without a keep-alive, the
    // level at or below which the low warning is raised, and the length of one aging.
    static UBYTE GetTimeToLive();
    static void SetTimeToLive(UBYTE seconds);
    static UBYTE GetLowTimeToLive();
    static void SetLowTimeToLive(UBYTE seconds);
    static int GetKeepAlivePeriodMs();
    static void SetKeepAlivePeriodMs(int milliseconds);

    // How long a find may block its caller (holding the poll lock) while a connection is
    // being opened, and how long a closing link waits for its "BYE" to be written.
    static int GetConnectTimeoutMs();
    static void SetConnectTimeoutMs(int milliseconds);
    static int GetByeWaitMs();
    static void SetByeWaitMs(int milliseconds);

    // The rack's NTP service that the date-time client asks (UDP 123); tests point it at a
    // loopback fake server.
    static UWORD GetNTPPort();
    static void SetNTPPort(UWORD port);

    // The offline rack engine's MIDI-over-TCP server (51325); tests use a free port.
    static UWORD GetMIDIPort();
    static void SetMIDIPort(UWORD port);

    // Back to the defaults above.
    static void Reset();
};
