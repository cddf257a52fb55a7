#pragma once
// Test objects for whatever asks objects for their status or links to parameters: a unit
// object answering the status protocol, and a client that records every message.
// Header only: the object network's test binaries include it as they need it.
#include "NetTestSupport.h"

#include <cstring>
#include <vector>

// A unit object: answers get status (11) with its status (refused while mRefuse is set),
// keeps every set-status payload (10, 14), echoes update blocks (15, 19; refused when
// empty), and records every message.
class cStatusObject : public cRecordingObject
{
public:
    cStatusObject(const char* name, std::vector<UBYTE> status)
        : cRecordingObject(name, 2)
        , mStatus(std::move(status))
    {
    }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        mReceived.push_back(message);
        switch (message.mMethod)
        {
        case M_ALL_GET_CURRENT_STORE:
        {
            if (mRefuse)
            {
                SendReply(message, M_REPLY_FAIL);
                return;
            }
            cVQNetMessage reply(static_cast<UWORD>(mStatus.size()));
            if (!mStatus.empty())
                memcpy(reply.GetDataBuffer(), mStatus.data(), mStatus.size());
            Answer(reply, message, M_REPLY_OK);
            return;
        }
        case M_ALL_SET_CURRENT_STORE:
        case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
            mApplied.emplace_back(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
            return;
        case M_CURRENT_STORE_TRACKING_CHANGES:
            return;
        case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        {
            cVQNetMessage reply(message);
            Answer(reply, message, message.GetLength() ? M_REPLY_OK : M_REPLY_FAIL);
            return;
        }
        default:
            if (message.mMethod < PARAMETER_BASE)
                cNetObject::EntrypointMessage(message);
            return;
        }
    }
    int Count(UWORD method) const { return static_cast<int>(Received(method).size()); }

    std::vector<UBYTE> mStatus;
    bool mRefuse = false;
    // Set-status payloads received (methods 10 and 14).
    std::vector<std::vector<UBYTE>> mApplied;

protected:
    void Answer(cVQNetMessage& reply, const cVQNetMessage& request, UWORD method)
    {
        reply.mConnectionId = request.mConnectionId;
        reply.mDestination = request.mSource;
        reply.mSource = GetHandle();
        reply.mMethod = method;
        SyscallSendMessage(reply);
    }
};

// A client: records everything, hands only the subscription methods to the base.
class cClientObject : public cRecordingObject
{
public:
    using cRecordingObject::cRecordingObject;
    void EntrypointMessage(cVQNetMessage& message) override
    {
        mReceived.push_back(message);
        if (message.mMethod >= M_OBJECT_ADD_TO_INFORM_LIST && message.mMethod <= M_OBJECT_DELETED)
            cNetObject::EntrypointMessage(message);
    }
};
