#pragma once
// Test stand-ins for a unit's objects, registered under their real names: they answer
// questions from a table, can refuse a question a number of times, and give their
// parameters' current values to synchronised subscribers.
#include "NetTestSupport.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cSystemBuilder.h"

#include <algorithm>
#include <cstring>

#include <map>
#include <vector>

class cFakeIdentification : public cNetObject
{
public:
    cFakeIdentification(const char* name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cFakeIdentification() override { Unregister(); }

    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod >= NON_PARAMETER_BASE && message.mMethod < PARAMETER_BASE)
        {
            mQuestions.push_back(message.mMethod);
            mRequests[message.mMethod].assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
            auto answer = mAnswers.find(message.mMethod);
            if (answer == mAnswers.end())
                return; // a request that awaits no answer
            if (mRefusals[message.mMethod] > 0)
            {
                --mRefusals[message.mMethod];
                SendReply(message, M_REPLY_FAIL);
                return;
            }
            cVQNetMessage reply(static_cast<UWORD>(answer->second.size()));
            reply.mConnectionId = message.mConnectionId;
            reply.mDestination = message.mSource;
            reply.mSource = GetHandle();
            reply.mMethod = M_REPLY_OK;
            for (size_t i = 0; i < answer->second.size(); ++i)
                reply.SetDataBufferUBYTE(answer->second[i], static_cast<int>(i));
            SyscallSendMessage(reply);
            return;
        }
        if (message.mMethod >= PARAMETER_BASE)
            return;
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        std::vector<UBYTE> value = mParameters[sourceMethod];
        cVQNetMessage message(static_cast<UWORD>(value.size()));
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        message.mSource = GetHandle();
        message.mMethod = destinationMethod;
        for (size_t i = 0; i < value.size(); ++i)
            message.SetDataBufferUBYTE(value[i], static_cast<int>(i));
        SyscallSendMessage(message);
    }
    void SetText(UWORD method, const char* text, size_t size)
    {
        mAnswers[method].assign(text, text + size);
    }

    std::map<UWORD, std::vector<UBYTE>> mAnswers;
    std::map<UWORD, int> mRefusals;
    std::map<UWORD, std::vector<UBYTE>> mParameters;
    std::vector<UWORD> mQuestions;
    // The data of the last request of each method.
    std::map<UWORD, std::vector<UBYTE>> mRequests;
};

// A network-settings answer: DHCP flag, then address, mask and gateway as 16-byte
// space-padded texts.
inline std::vector<UBYTE> NetworkRecord(const char* ip, bool dhcp = true)
{
    std::vector<UBYTE> record(49, ' ');
    record[0] = dhcp ? 1 : 0;
    memcpy(record.data() + 1, ip, strlen(ip));
    memcpy(record.data() + 17, "255.255.255.0", 13);
    memcpy(record.data() + 33, "192.168.1.254", 13);
    return record;
}

// The answers of a healthy rack of this editor's version, with a mixer and an input
// configuration ready for synchronised subscribers.
inline void FillRackAnswers(cFakeIdentification& rack, const char* unitType = "ZorvelV1.12 - Rev. 69019")
{
    rack.SetText(256, unitType, strlen(unitType) + 1);
    rack.SetText(258, "V1.12 - Rev. 69019", 18);
    rack.SetText(259, "Stage Rack\0\0\0\0\0\0", 16);
    rack.mAnswers[261] = NetworkRecord("192.168.1.80");
    rack.SetText(263, "DSP 1.0\0\0\0\0\0", 13);
    rack.mAnswers[274] = {0, 1, 0, 1};
    rack.mAnswers[257] = {0};
    rack.mAnswers[275] = {7};
    rack.mParameters[PARAMETER_BASE + 4] = {1};
    rack.mParameters[PARAMETER_BASE + 3] = std::vector<UBYTE>(49, 0);
    rack.mParameters[PARAMETER_BASE + 2] = {0, 1, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0};
}

class cRackRecorder : public cApplicationRoravazuInterface
{
public:
    void NewMixerConfiguration(bool showRecall, bool changed) override { mMixer.push_back({showRecall, changed}); }
    void NewInputConfiguration() override { ++mInput; }
    void RoravAzuInitialEnquiryComplete() override { ++mComplete; }
    void RoravAzuConnectionTimeout(cDiscoveryObjectBase*) override { ++mTimeout; }
    void RoravAzuVersionMissmatch(cDiscoveryObjectBase*) override { ++mMismatch; }
    void RoravAzuUnitTypeInvalid(cDiscoveryObjectBase*) override { ++mInvalid; }

    std::vector<std::pair<bool, bool>> mMixer;
    int mInput = 0, mComplete = 0, mTimeout = 0, mMismatch = 0, mInvalid = 0;
};

class DiscoveryTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }

    static void Tick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
        {
            Post(Message(REGISTRY_HANDLE, REGISTRY_HANDLE, M_REG_TICK));
            Pump();
        }
    }
    // Lets the system builder work through its links (bounded).
    static void Settle()
    {
        for (int i = 0; i < 2000; ++i)
        {
            Pump();
            if (i % 10 == 9)
            {
                Post(Message(REGISTRY_HANDLE, REGISTRY_HANDLE, M_REG_TICK));
            }
            if (!gSystemBuilder->HasPendingLinks() && SyscallGetNumberOfMessagesInBuffer() == 0)
                return;
        }
    }
};
