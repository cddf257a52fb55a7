#pragma once
// The mix mixer's status block in tests: asking for it, sending it back, and reading the
// fields of an entry out of it by the block's own counts.
#include "MixMixerTestSupport.h"

#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <cstring>

class MixStatusTest : public MixMixerTest
{
protected:
    void SetUp() override
    {
        MixMixerTest::SetUp();
        mAsker = std::make_unique<cRecordingObject>("Scene Asker");
    }
    void TearDown() override
    {
        gCrossFadeTimeInFrames = 0;
        mAsker.reset();
        MixMixerTest::TearDown();
    }

    // The rack identification's own configuration (10 mono groups, 10 mono auxes, stereo LR
    // mains, one PAFL bus).
    void BuildDefault()
    {
        mDriver = std::make_unique<cMixMixerDriver>(*mStore, &mDCA, nullptr, mWriter.Mixer(), mWriter.Mix());
        mMixer = mDriver->GetMixMixer();
        mMixer->SetSceneFilters(&mRecall, &mUpdate);
        Pump();
    }
    void BuildWith(const sMixerConfigurationSettings& configuration, cFollowPanSettingsSource* followPan = nullptr)
    {
        ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(configuration));
        mDriver = std::make_unique<cMixMixerDriver>(*mStore, &mDCA, nullptr, mWriter.Mixer(), mWriter.Mix(), followPan);
        mMixer = mDriver->GetMixMixer();
        mMixer->SetSceneFilters(&mRecall, &mUpdate);
        Pump();
    }
    // Carries the live mixer over to another configuration, as the audio core does.
    void ChangeConfiguration(const sMixerConfigurationSettings& configuration)
    {
        const sMixerConfigurationSettings old = gKZIdentification->GetMixerConfiguration();
        ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(configuration));
        mDriver->NewMixerConfiguration(old);
        Pump();
    }

    // Everything the mixer answers to `method` with `payload` from the asker.
    std::vector<cVQNetMessage> Request(UWORD method, const cVQNetMessage& payload)
    {
        mAsker->mReceived.clear();
        cVQNetMessage message = Message(Id(), mAsker->GetHandle(), method, payload.GetLength());
        if (payload.GetLength() > 0) // an empty message has no buffer
            std::memcpy(message.GetDataBuffer(), payload.GetDataBuffer(), payload.GetLength());
        Post(message);
        Pump();
        return mAsker->mReceived;
    }
    // The live block (method 11).
    cVQNetMessage Block()
    {
        const auto replies = Request(M_ALL_GET_CURRENT_STORE, cVQNetMessage());
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? cVQNetMessage() : replies.back();
    }
    static cVQNetMessage Join(const cVQNetMessage& first, const cVQNetMessage& second)
    {
        cVQNetMessage joined(static_cast<UWORD>(first.GetLength() + second.GetLength()));
        std::memcpy(joined.GetDataBuffer(), first.GetDataBuffer(), first.GetLength());
        std::memcpy(joined.GetDataBuffer() + first.GetLength(), second.GetDataBuffer(), second.GetLength());
        return joined;
    }
    void TrackChanges(bool on)
    {
        cVQNetMessage message(1);
        message.SetDataBufferUBYTE(on ? 1 : 0, 0);
        Request(M_CURRENT_STORE_TRACKING_CHANGES, message);
    }

    // Reading a block by its own counts.
    struct sCounts
    {
        int mGroups;
        int mAuxDestinations;
        int mAuxes;
        int mMains;
        int mMatrices;
    };
    static sCounts Counts(const cVQNetMessage& block)
    {
        const auto c = [&](int i) { return static_cast<int>(block.GetDataBufferUBYTE(1 + i)); };
        return {c(0) + c(1), c(2) + c(3) + c(4) + c(5), c(4) + c(5), block.GetDataBufferUBYTE(9), c(6) + c(7)};
    }
    // Where entry `entry` starts.
    static int EntryOffset(const cVQNetMessage& block, int entry)
    {
        const sCounts n = Counts(block);
        int pos = 11;
        for (int e = 0; e < entry; ++e)
            pos += EntryLength(n, e);
        return pos;
    }
    static int EntryLength(const sCounts& n, int e)
    {
        int length = 40;
        if (e < n.mGroups)
            length += 5 * n.mAuxDestinations;
        if (e < n.mGroups + n.mAuxes + n.mMains)
            length += 5 * n.mMatrices;
        return length;
    }
    // The channel record of an entry, and a send record (aux destination j, or matrix j).
    static int ChannelOffset(const cVQNetMessage& block, int entry)
    {
        const sCounts n = Counts(block);
        return EntryOffset(block, entry) + EntryLength(n, entry) - 40;
    }
    static int SendOffset(const cVQNetMessage& block, int entry, int j, bool matrix)
    {
        const sCounts n = Counts(block);
        const int auxes = entry < n.mGroups ? 5 * n.mAuxDestinations : 0;
        return EntryOffset(block, entry) + (matrix ? auxes : 0) + 5 * j;
    }
    static SWORD Level(const cVQNetMessage& block, int entry) { return block.GetDataBufferSWORD(ChannelOffset(block, entry) + 3); }
    static SWORD SendLevel(const cVQNetMessage& block, int entry, int j, bool matrix)
    {
        return block.GetDataBufferSWORD(SendOffset(block, entry, j, matrix) + 2);
    }

    SWORD LiveLevel(UBYTE mix) const { return mMixer->GetRecord(mix)->mMixGain.mCurrent; }
    SWORD LiveAux(UBYTE mix, UBYTE destination) const { return mMixer->GetRecord(mix)->mAuxGain[destination].mCurrent; }
    SWORD LiveMatrix(UBYTE mix, UBYTE matrix) const { return mMixer->GetRecord(mix)->mMatrixGain[matrix].mCurrent; }

    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    std::unique_ptr<cRecordingObject> mAsker;
};
