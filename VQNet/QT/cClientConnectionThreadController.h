#pragma once
// Controller of a connection this process opens (low thread priority).
//
// Thread rules: see cConnectionThreadControllerBase. WaitForSocketAttemptingConnection
// blocks the calling thread, at most for the time it is given.
#include "cClientConnectionThreadWorker.h"
#include "cConnectionThreadControllerBase.h"

class cClientConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT
public:
    cClientConnectionThreadController(UWORD connectionId, const std::string& hostName);

    bool WaitForSocketAttemptingConnection(int timeoutMs) { return Client()->WaitForSocketAttemptingConnection(timeoutMs); }
    bool IsSocketConnected() { return Client()->IsSocketConnected(); }
    int GetSocketErrorValue() { return Client()->GetSocketErrorValue(); }
    bool DidHostNameResolve() { return Client()->DidHostNameResolve(); }
    void AbortPendingConnectionAttempt() { emit Client()->AbortPendingConnectionAttemptRequested(); }

private:
    cClientConnectionThreadWorker* Client() { return static_cast<cClientConnectionThreadWorker*>(mWorker); }
};
