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

// The answers of a healthy surface of this editor's version, reporting the state and the
// rack named to synchronised subscribers.
inline void FillSurfaceAnswers(cFakeIdentification& surface, const char* unitType, eSurfaceApplicationState state,
                               const char* rackHostName)
{
    surface.SetText(256, unitType, strlen(unitType) + 1);
    surface.SetText(258, "V1.12 - Rev. 7", 14);
    surface.SetText(259, "Front Surface\0\0\0", 16);
    surface.mAnswers[261] = NetworkRecord("192.168.1.81", false);
    surface.SetText(263, "PB 2.3\0\0\0\0\0\0\0", 13);
    surface.SetText(264, "MFL 1.1\0\0\0\0\0\0", 13);
    surface.SetText(265, "MFR 1.2\0\0\0\0\0\0", 13);
    surface.mAnswers[257] = {0};
    surface.mParameters[UWORD(cSurfaceDiscoveryObjectBase::P_APPLICATION_STATE)] = {static_cast<UBYTE>(state), 0};
    surface.mParameters[UWORD(cSurfaceDiscoveryObjectBase::P_RACK_HOST_NAME)] = RackHostNameRecord(rackHostName, false);
}
