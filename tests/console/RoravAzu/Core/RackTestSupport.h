#pragma once
// A registry per test and the rack's data folders inside a temporary folder.
#include "NetTestSupport.h"
#include "cFileLocations.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <string>

class RackTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mDirectory.isValid());
        const char* previous = getenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
        mHadPrevious = previous != nullptr;
        if (previous)
            mPrevious = previous;
        setenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mDirectory.path().toLocal8Bit().constData(), 1);
        cFileLocations::ReloadBasePaths();
    }
    void TearDown() override
    {
        if (mHadPrevious)
            setenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mPrevious.c_str(), 1);
        else
            unsetenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
        cFileLocations::ReloadBasePaths();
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

    QTemporaryDir mDirectory;
    bool mHadPrevious = false;
    std::string mPrevious;
};
