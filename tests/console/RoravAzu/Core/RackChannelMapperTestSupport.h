#pragma once
// The rack engine as the offline start builds it, with its channel mapper, two views that
// talk to the mapper, and recorders in place of the objects that follow the patch.
#include "AudioCoreTestSupport.h"
#include "ChannelMapperTestObjects.h"

#include "cAudioCoreDM.h"
#include "cChannelMapper.h"

#include <vector>

class ChannelMapperTest : public AudioCoreTest
{
protected:
    using T = cChannelMapper;

    void SetUp() override
    {
        AudioCoreTest::SetUp();
        // Only the objects the engine builds are linked to, so the system builder can finish.
        cProcessingObjectCatalog::Clear();
        mBox = Start();
        mMapper = mBox->GetAudioCore()->GetChannelMapper();
        ASSERT_NE(mMapper, nullptr);
        mMapper->SetClients(&mClients);
        mMapper->SetChannelSelectorLinks(&mLinks);
        mA = std::make_unique<cRecordingObject>("Mapper View A", 400);
        mB = std::make_unique<cRecordingObject>("Mapper View B", 400);
        Pump();
    }
    void TearDown() override
    {
        mMapper->SetClients(nullptr);
        mMapper->SetChannelSelectorLinks(nullptr);
        mA.reset();
        mB.reset();
        Stop(mBox);
        AudioCoreTest::TearDown();
    }

    static std::vector<UBYTE> Pack(const std::vector<sAudioSource>& entries)
    {
        std::vector<UBYTE> bytes;
        for (const sAudioSource& e : entries)
        {
            bytes.push_back(static_cast<UBYTE>(e.mSourceType));
            bytes.push_back(static_cast<UBYTE>(e.mSourceNumber >> 8));
            bytes.push_back(static_cast<UBYTE>(e.mSourceNumber));
        }
        return bytes;
    }
    std::vector<sAudioSource> Table(T::eTable table) const
    {
        const sAudioSource* entries = mMapper->GetTable(table);
        return std::vector<sAudioSource>(entries, entries + T::TableEntries(table));
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload, cRecordingObject* from = nullptr)
    {
        cRecordingObject& sender = from ? *from : *mA;
        cVQNetMessage message = Message(mMapper->GetHandle(), sender.GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void SendTable(UWORD parameter, T::eTable table, std::vector<sAudioSource> entries)
    {
        std::vector<sAudioSource> whole = Table(table);
        for (size_t i = 0; i < entries.size(); ++i)
            whole[i] = entries[i];
        Send(parameter, Pack(whole));
    }
    void Subscribe(cRecordingObject& who, UWORD parameter, bool sync = false)
    {
        Post(Subscription(mMapper->GetHandle(), who.GetHandle(), parameter, parameter, sync));
        Pump();
    }
    std::vector<UBYTE> Status()
    {
        const std::vector<cVQNetMessage> replies = Ask(*mA, mMapper->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies.back());
    }
    static void Put(std::vector<UBYTE>& block, size_t offset, const sAudioSource& source)
    {
        block[offset] = static_cast<UBYTE>(source.mSourceType);
        block[offset + 1] = static_cast<UBYTE>(source.mSourceNumber >> 8);
        block[offset + 2] = static_cast<UBYTE>(source.mSourceNumber);
    }
    void SettleLinks()
    {
        for (int i = 0; i < 400 && gSystemBuilder->IsBusy(); ++i)
            Tick();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    void TickTimes(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            Tick();
    }

    std::unique_ptr<cKZBox> mBox;
    cChannelMapper* mMapper = nullptr;
    cRecordingMapperClients mClients;
    cRecordingSelectorLinks mLinks;
    std::unique_ptr<cRecordingObject> mA;
    std::unique_ptr<cRecordingObject> mB;
};
