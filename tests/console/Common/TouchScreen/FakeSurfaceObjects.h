#pragma once
// Stand-ins for a surface's objects and a recording application interface.
#include "../Surface/FakeUnitObjects.h"
#include "cSurfaceDiscoveryObject.h"

#include <cstring>
#include <utility>
#include <vector>

class cSurfaceRecorder : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout(cDiscoveryObjectBase*) override { ++mTimeout; }
    void SurfaceUnitTypeInvalid(cDiscoveryObjectBase*) override { ++mInvalid; }
    void SurfaceVersionMissmatch(cDiscoveryObjectBase*) override { ++mMismatch; }
    void SurfaceInitialEnquiryComplete() override { ++mComplete; }
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override
    {
        mStates.push_back({state, subType});
    }
    void SurfacePAFLNumberChanged(UBYTE number) override { mPAFL.push_back(number); }

    int mTimeout = 0, mInvalid = 0, mMismatch = 0, mComplete = 0;
    std::vector<std::pair<int, int>> mStates;
    std::vector<int> mPAFL;
};

// Holds a PAFL number and gives it to synchronised subscribers.
class cFakeBankSwitcher : public cRecordingObject
{
public:
    cFakeBankSwitcher() : cRecordingObject("Bank Switcher Manager", 20) {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        cVQNetMessage message(1);
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mSource = GetHandle();
        message.mMethod = destinationMethod;
        message.SetDataBufferUBYTE(mPAFLNumber, 0);
        SyscallSendMessage(message);
    }
    size_t Subscriptions() const { return Received(M_OBJECT_ADD_TO_INFORM_LIST).size(); }

    UBYTE mPAFLNumber = 3;
};

inline std::vector<UBYTE> RackHostNameRecord(const char* name, bool offline, size_t length = 36)
{
    std::vector<UBYTE> record(length, 0);
    record[1] = offline ? 1 : 0;
    memcpy(record.data() + 2, name, std::min(strlen(name), length - 2));
    return record;
}
