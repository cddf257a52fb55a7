#include "cNetworkSettings.h"

#include <atomic>
#include <mutex>

namespace
{
const UWORD DEFAULT_TCP_PORT = 51321;
const UWORD DEFAULT_UDP_BASE_PORT = 51324;
const UBYTE DEFAULT_TIME_TO_LIVE = 30;
const UBYTE DEFAULT_LOW_TIME_TO_LIVE = 25;
const int DEFAULT_KEEP_ALIVE_PERIOD_MS = 1000;
// A unit on the local network answers within milliseconds; a few seconds covers a busy
// unit without freezing the message thread for long.
const int DEFAULT_CONNECT_TIMEOUT_MS = 4000;
const int DEFAULT_BYE_WAIT_MS = 30000;
const UWORD DEFAULT_NTP_PORT = 123;
const UWORD DEFAULT_MIDI_PORT = 51325;

std::atomic<UWORD> gTCPPort{DEFAULT_TCP_PORT};
std::atomic<UWORD> gUDPBasePort{DEFAULT_UDP_BASE_PORT};
std::atomic<UBYTE> gTimeToLive{DEFAULT_TIME_TO_LIVE};
std::atomic<UBYTE> gLowTimeToLive{DEFAULT_LOW_TIME_TO_LIVE};
std::atomic<int> gKeepAlivePeriodMs{DEFAULT_KEEP_ALIVE_PERIOD_MS};
std::atomic<int> gConnectTimeoutMs{DEFAULT_CONNECT_TIMEOUT_MS};
std::atomic<int> gByeWaitMs{DEFAULT_BYE_WAIT_MS};
std::atomic<UWORD> gNTPPort{DEFAULT_NTP_PORT};
std::atomic<UWORD> gMIDIPort{DEFAULT_MIDI_PORT};
std::mutex gAddressMutex;
QHostAddress gListenAddress(QHostAddress::AnyIPv4);
} // namespace

UWORD cNetworkSettings::GetTCPPort() { return gTCPPort; }
void cNetworkSettings::SetTCPPort(UWORD port) { gTCPPort = port; }
UWORD cNetworkSettings::GetUDPBasePort() { return gUDPBasePort; }
void cNetworkSettings::SetUDPBasePort(UWORD port) { gUDPBasePort = port; }

QHostAddress cNetworkSettings::GetListenAddress()
{
    std::lock_guard<std::mutex> lock(gAddressMutex);
    return gListenAddress;
}

void cNetworkSettings::SetListenAddress(const QHostAddress& address)
{
    std::lock_guard<std::mutex> lock(gAddressMutex);
    gListenAddress = address;
}

UBYTE cNetworkSettings::GetTimeToLive() { return gTimeToLive; }
void cNetworkSettings::SetTimeToLive(UBYTE seconds) { gTimeToLive = seconds; }
UBYTE cNetworkSettings::GetLowTimeToLive() { return gLowTimeToLive; }
void cNetworkSettings::SetLowTimeToLive(UBYTE seconds) { gLowTimeToLive = seconds; }
int cNetworkSettings::GetKeepAlivePeriodMs() { return gKeepAlivePeriodMs; }
void cNetworkSettings::SetKeepAlivePeriodMs(int milliseconds) { gKeepAlivePeriodMs = milliseconds; }
int cNetworkSettings::GetConnectTimeoutMs() { return gConnectTimeoutMs; }
void cNetworkSettings::SetConnectTimeoutMs(int milliseconds) { gConnectTimeoutMs = milliseconds; }
int cNetworkSettings::GetByeWaitMs() { return gByeWaitMs; }
void cNetworkSettings::SetByeWaitMs(int milliseconds) { gByeWaitMs = milliseconds; }
UWORD cNetworkSettings::GetNTPPort() { return gNTPPort; }
void cNetworkSettings::SetNTPPort(UWORD port) { gNTPPort = port; }
UWORD cNetworkSettings::GetMIDIPort() { return gMIDIPort; }
void cNetworkSettings::SetMIDIPort(UWORD port) { gMIDIPort = port; }

void cNetworkSettings::Reset()
{
    gTCPPort = DEFAULT_TCP_PORT;
    gUDPBasePort = DEFAULT_UDP_BASE_PORT;
    gTimeToLive = DEFAULT_TIME_TO_LIVE;
    gLowTimeToLive = DEFAULT_LOW_TIME_TO_LIVE;
    gKeepAlivePeriodMs = DEFAULT_KEEP_ALIVE_PERIOD_MS;
    gConnectTimeoutMs = DEFAULT_CONNECT_TIMEOUT_MS;
    gByeWaitMs = DEFAULT_BYE_WAIT_MS;
    gNTPPort = DEFAULT_NTP_PORT;
    gMIDIPort = DEFAULT_MIDI_PORT;
    SetListenAddress(QHostAddress(QHostAddress::AnyIPv4));
}
