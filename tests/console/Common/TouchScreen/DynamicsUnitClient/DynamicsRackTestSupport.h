#pragma once
// Fixture for the dynamics rack: the point manager's fixture (object network without a
// message thread, a fixed configuration) plus a rack on that manager, with the rack objects
// the clients link to catalogued, and helpers to patch units and read the link queue.
#include "AudioPointTestSupport.h"
#include "cDynamicsRack.h"
#include "cDynamicsUnitClient.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class DynamicsRackTest : public AudioPointManagerTest
{
protected:
    static const std::vector<std::string>& RackObjects()
    {
        static const std::vector<std::string> names{"Dynamics Unit", "Insert 1, Input Channel", "Insert 2, Input Channel",
                                                    "Insert, Mix Channel"};
        return names;
    }

    void SetUp() override
    {
        AudioPointManagerTest::SetUp();
        for (const std::string& name : RackObjects())
            cProcessingObjectCatalog::Add(name);
        mRack = std::make_unique<cDynamicsRack>(mManager.get());
        RunQueued();
        mTrace.Clear();
    }
    void TearDown() override
    {
        mRack.reset();
        for (const std::string& name : RackObjects())
            cProcessingObjectCatalog::Remove(name);
        AudioPointManagerTest::TearDown();
    }

    cDynamicsUnitClient* Unit(UBYTE unit) const { return mRack->GetDynamicsUnitClient(unit); }

    // Patches a unit as an insert: its input from `in`, `out` (alone) from its output.
    void Patch(UBYTE unit, eAudioSourceType in, UWORD inNumber, eAudioTargetType out, UWORD outNumber)
    {
        mManager->PerformTasks({mManager->CreateTaskUnassignSendPoint(SOURCE_VYM8_OUTPUT, unit),
                                mManager->CreateTaskSetTargetToHaveSource(VYM8_INPUT_TARGET, unit, in, inNumber),
                                mManager->CreateTaskSetTargetToHaveSource(out, outNumber, SOURCE_VYM8_OUTPUT, unit)});
        RunQueued();
    }

    bool IsUnpatched(UBYTE unit) const
    {
        return Unit(unit)->GetAudioSourceForFirstAudioReceivePoint() == sAudioSource() &&
               Unit(unit)->GetAudioTargetForAudioSendPoint() == sAudioTarget();
    }

    // Queued link commands with an end whose name contains `fragment`.
    static std::vector<sParameterLinkingCommand> Links(const char* fragment)
    {
        std::vector<sParameterLinkingCommand> links;
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
            if (std::strstr(command.mSourcePath, fragment) || std::strstr(command.mDestinationPath, fragment))
                links.push_back(command);
        return links;
    }

    // Sends a message to a client as `from` would.
    static void Send(cNetObject& to, const cRecordingObject& from, UWORD method, std::vector<UBYTE> payload)
    {
        cVQNetMessage message(static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = to.GetHandle();
        message.mSource = from.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        Pump();
    }

    std::unique_ptr<cDynamicsRack> mRack;
};
