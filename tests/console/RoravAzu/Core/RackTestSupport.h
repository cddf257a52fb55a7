#pragma once
// A registry per test and the rack's data folders inside a temporary folder.
#include "NetTestSupport.h"
#include "cTestDataFolder.h"

#include <memory>
#include <string>

class RackTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mFolder = std::make_unique<cTestDataFolder>();
        ASSERT_TRUE(mFolder->IsValid());
    }
    void TearDown() override
    {
        mFolder.reset();
        NetTest::TearDown();
    }

    // Sends a request from `from` and returns the replies it received.
    std::vector<cVQNetMessage> Ask(cRecordingObject& from, UWORD to, UWORD method, const std::vector<UBYTE>& payload = {})
    {
        from.mReceived.clear();
        cVQNetMessage message = Message(to, from.GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
        return from.Received(M_REPLY_OK);
    }

    static std::vector<UBYTE> Bytes(const cVQNetMessage& message)
    {
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }

    std::unique_ptr<cTestDataFolder> mFolder;
};
