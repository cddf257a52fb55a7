#pragma once
// Fixture for the sockets: the UI singleton's login wave over a fixed configuration, with
// the rack objects the sockets link to catalogued (so their links are queued and can be
// read), the socket manager the wave builds, and small readers of sockets and links.
#include "ChannelModelTestSupport.h"
#include "NetTestSupport.h"
#include "IOPortCards.h"
#include "cAudioSendReceivePointManager.h"
#include "cSocketManager.h"
#include "cUserInterfaceDialog.h"
#include "cVirtualSoundCheckRangeNetObject.h"

#include <QSignalSpy>

#include <cstring>
#include <string>
#include <vector>

class SocketTest : public ChannelModelTest
{
protected:
    static const std::vector<std::string>& RackSocketObjects()
    {
        static const std::vector<std::string> names{"RoravAzu Analogue Input", "RoravAzu WJ Analogue Input",
                                                    "RoravAzu Port B Analogue Input", "Output Socket Polarity",
                                                    "Roravazu WJ NetObject"};
        return names;
    }

    void SetUp() override
    {
        ChannelModelTest::SetUp();
        // The program registers these names through its type table.
        qRegisterMetaType<cSocket*>("cSocket*");
        qRegisterMetaType<cSocketManager*>("cSocketManager*");
        qRegisterMetaType<cVirtualSoundCheckRangeNetObject*>("cVirtualSoundCheckRangeNetObject*");
        for (const std::string& name : RackSocketObjects())
            cProcessingObjectCatalog::Add(name);
    }
    void TearDown() override
    {
        nIOPortCards::SetQuery(nullptr);
        cUserInterfaceDialog::SetPermissionHandlers(nullptr, nullptr);
        for (const std::string& name : RackSocketObjects())
            cProcessingObjectCatalog::Remove(name);
        ChannelModelTest::TearDown();
    }

    cSocketManager* LoginSockets()
    {
        Login();
        QCoreApplication::sendPostedEvents();
        mSockets = mHolder->GetSocketManager();
        mPoints = mHolder->GetAudioSendReceivePointManager();
        return mSockets;
    }

    cSocket* At(cSocketManager::eFilter filter, int row) const { return mSockets->SocketAt(filter, row); }

    // The link commands whose destination is the given switch, in queue order.
    static std::vector<sParameterLinkingCommand> LinksOf(const std::string& switchName)
    {
        std::vector<sParameterLinkingCommand> links;
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
            if (switchName == command.mDestinationPath)
                links.push_back(command);
        return links;
    }

    // Patches a target to a source in one transaction.
    void Patch(eAudioTargetType target, UWORD targetNumber, eAudioSourceType source, UWORD sourceNumber)
    {
        mPoints->PerformTaskSetTargetToHaveSource(target, targetNumber, source, sourceNumber);
        QCoreApplication::sendPostedEvents();
    }

    // One tick of the registry, run here.
    static void Tick()
    {
        cVQNetMessage message(0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = REGISTRY_HANDLE;
        message.mSource = INVALID_HANDLE;
        message.mMethod = M_REG_TICK;
        SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
    }

    cSocketManager* mSockets = nullptr;
    cAudioSendReceivePointManager* mPoints = nullptr;
};
