#pragma once
// A repeater on a memory image of its own, fed by a stand-in source, with a listener that
// subscribes to whatever parameters a test watches and a mirror that subscribes to the
// passed-on blocks.
#include "NetTestSupport.h"
#include "Syscall.h"
#include "cNonVolatileStorageManager.h"
#include "cTestDataFolder.h"
#include "cTouchScreenMeteringRepeater.h"

#include <memory>
#include <vector>

class MeteringRepeaterTest : public NetTest
{
protected:
    static constexpr SWORD SILENT = -32767;
    static constexpr SWORD LOUD = -256;

    void SetUp() override
    {
        NetTest::SetUp();
        mFolder = std::make_unique<cTestDataFolder>();
        ASSERT_TRUE(mFolder->IsValid());
        cSyscallPollLocker lock;
        mSource = std::make_unique<cRecordingObject>("Test Metering Sources", 10);
        mListener = std::make_unique<cRecordingObject>("Test Meter", 4);
        mMirror = std::make_unique<cRecordingObject>("Test Mirror", 4);
        Create();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mRepeater.reset();
            mSource.reset();
            mListener.reset();
            mMirror.reset();
        }
        mStore.reset();
        mFolder.reset();
        NetTest::TearDown();
    }
    void Create()
    {
        cSyscallPollLocker lock;
        mRepeater.reset();
        mStore = std::make_unique<cNonVolatileStorageManager>(mFolder->FilePath("Tavrenor SRAM"),
                                                              cNonVolatileStorageManager::TAVRENOR_SRAM_SIZE, false,
                                                              true);
        mRepeater = std::make_unique<cTouchScreenMeteringRepeater>("Metering Repeater", mStore.get());
    }
    void Watch(UWORD parameter, bool sync = false)
    {
        Post(Subscription(mRepeater->GetHandle(), mListener->GetHandle(), parameter, parameter, sync));
        Pump();
    }
    void MirrorBlocks()
    {
        for (UWORD block = 4096; block <= 4104; ++block)
            Post(Subscription(mRepeater->GetHandle(), mMirror->GetHandle(), block, block));
        Pump();
    }
    // A block of `length` bytes, every word `fill`, with words set at byte offsets.
    cVQNetMessage Block(UWORD method, UWORD length, SWORD fill = SILENT,
                        const std::vector<std::pair<int, SWORD>>& words = {})
    {
        cVQNetMessage block = Message(mRepeater->GetHandle(), mSource->GetHandle(), method, length);
        for (int offset = 0; offset + 1 < length; offset += 2)
            block.SetDataBufferSWORD(fill, offset);
        for (const auto& word : words)
            block.SetDataBufferSWORD(word.second, word.first);
        return block;
    }
    void Send(cVQNetMessage block)
    {
        Post(block);
        Pump();
    }
    // A message to the repeater from `from` with the bytes given.
    cVQNetMessage Request(const cNetObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(mRepeater->GetHandle(), from.GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        return message;
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload) { Send(Request(*mSource, method, payload)); }
    static std::vector<UBYTE> Bytes(const cVQNetMessage& message)
    {
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }
    // One whole frame of silence, with words of input block 1 set.
    void Frame(const std::vector<std::pair<int, SWORD>>& input1 = {})
    {
        Send(Block(4096, 960, SILENT, input1));
        Send(Block(4097, 768));
        Send(Block(4098, 1008));
        Send(Block(4100, 640));
        Send(Block(4101, 512));
        Send(Block(4102, 384));
        Send(Block(4103, 224));
        Send(Block(4104, 512));
    }
    std::vector<std::vector<UBYTE>> Got(UWORD parameter) const
    {
        std::vector<std::vector<UBYTE>> result;
        for (const cVQNetMessage& message : mListener->Received(parameter))
            result.push_back(Bytes(message));
        return result;
    }
    static std::vector<UBYTE> Pair(SWORD level, SWORD peak)
    {
        return {static_cast<UBYTE>(static_cast<UWORD>(level) >> 8), static_cast<UBYTE>(level),
                static_cast<UBYTE>(static_cast<UWORD>(peak) >> 8), static_cast<UBYTE>(peak)};
    }

    std::unique_ptr<cTestDataFolder> mFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cRecordingObject> mSource;
    std::unique_ptr<cRecordingObject> mListener;
    std::unique_ptr<cRecordingObject> mMirror;
    std::unique_ptr<cTouchScreenMeteringRepeater> mRepeater;
};
