// The channel selector on its own: stores, selection, writes, updates, sync answers.
#include "ChannelSelectorTestSupport.h"

using namespace nChannelSelectorMap;

TEST_F(ChannelSelectorTest, FreshStoresAnswerTheirInitialValuesOnceAChannelIsSelected)
{
    Build();
    // Nothing selected yet: no processing value is served.
    Subscribe(*mA, 4177, true);
    EXPECT_TRUE(Parameters(*mA).empty());
    Select({INPUT_CHANNEL, 1, 0});
    mA->mReceived.clear();
    Subscribe(*mA, 4148, true);
    ASSERT_EQ(Parameters(*mA).size(), 1u);
    EXPECT_EQ(Bytes(Parameters(*mA)[0]), (tBytes{0x29, 0xCB, 0x65, 0x97, 0x00}));
    Select({MONO_GROUP_CHANNEL, 0, 2});
    mA->mReceived.clear();
    Subscribe(*mA, 4180, true);
    ASSERT_EQ(Parameters(*mA).size(), 1u);
    EXPECT_EQ(Bytes(Parameters(*mA)[0]), (tBytes{0x6E, 0x00, 0x92, 0x00, 0x00}));
    // The side-chain band types start as low pass and high pass, the graph records at unity.
    EXPECT_EQ(mSelector->GetStoredValue(12911 + 7), 3u);
    EXPECT_EQ(mSelector->GetStoredValue(16727 + 7), 4u);
    EXPECT_EQ(mSelector->GetGraphCoefficient(55, 27, 0), 0x10000000);
    EXPECT_EQ(mSelector->GetGraphCoefficient(55, 27, 1), 0);
}

TEST_F(ChannelSelectorTest, SyncAnswersByKind)
{
    Build();
    struct sCase
    {
        std::vector<UBYTE> mSelect;
        UWORD mParameter;
        std::vector<UBYTE> mAnswer; // empty: no answer
    };
    const sCase cases[] = {
        {{MONO_GROUP_CHANNEL, 0, 2}, 4097, {0, 0}},            // a mix has no stereo image: zero
        {{MONO_GROUP_CHANNEL, 0, 2}, 4096, {}},                // nor a virtual sound check: nothing
        {{MONO_GROUP_CHANNEL, 0, 2}, 4123, {0}},
        {{FX_RETURN_CHANNEL, 3, 0}, 4177, {}},
        {{FX_RETURN_CHANNEL, 3, 0}, 4165, {0}},
        {{FX_RETURN_CHANNEL, 3, 0}, 4111, {0}},
        {{INPUT_CHANNEL, 0, 9}, 4208, {}},
        {{INPUT_CHANNEL, 0, 9}, 4241, {INPUT_CHANNEL, 0, 9}},
        {{MONO_WEDGE_CHANNEL, 0, 255}, 4177, {}},
        {{MONO_WEDGE_CHANNEL, 0, 255}, 4241, {MONO_WEDGE_CHANNEL, 0, 255}},
        {{MONO_GROUP_CHANNEL, 0, 2}, 4240, {0}},
    };
    for (const sCase& c : cases)
    {
        Select(c.mSelect);
        mA->mReceived.clear();
        Post(Subscription(mSelector->GetHandle(), mA->GetHandle(), c.mParameter, c.mParameter, true));
        Pump();
        const std::vector<cVQNetMessage> answers = Parameters(*mA);
        if (c.mAnswer.empty())
            EXPECT_TRUE(answers.empty()) << c.mParameter;
        else
        {
            ASSERT_EQ(answers.size(), 1u) << c.mParameter;
            EXPECT_EQ(Bytes(answers[0]), c.mAnswer) << c.mParameter;
        }
        Post(Subscription(mSelector->GetHandle(), mA->GetHandle(), c.mParameter, c.mParameter, false,
                          M_OBJECT_REMOVE_FROM_INFORM_LIST));
        Pump();
    }
    // A mix's graph: one record per band.
    Select({MONO_GROUP_CHANNEL, 0, 2});
    mA->mReceived.clear();
    Subscribe(*mA, 4239, true);
    const std::vector<cVQNetMessage> records = Parameters(*mA);
    ASSERT_EQ(records.size(), 28u);
    EXPECT_EQ(records[27].GetDataBufferUBYTE(0), 27);
    EXPECT_EQ(records[27].GetDataBufferSLONG(1), 0x10000000);
}

TEST_F(ChannelSelectorTest, SelectingAnInputTakesItsPairAndInformsItsValuesThenPassesTheSelectOn)
{
    mPairs.mInputPairIsStereo[2] = 1;
    Build();
    for (UWORD method = 4096; method <= 4241; ++method)
        Post(Subscription(mSelector->GetHandle(), mA->GetHandle(), method, method));
    Pump();
    struct sCase
    {
        std::vector<UBYTE> mSelect;
        UBYTE mChannel;
        UBYTE mKind;
        bool mStereo;
        size_t mInforms;
        UWORD mLast;
    };
    const sCase cases[] = {
        {{INPUT_CHANNEL, 5, 4}, 4, AUDIO_CHANNEL_INPUT, true, 109, 4207},
        {{INPUT_CHANNEL, 5, 6}, 6, AUDIO_CHANNEL_INPUT, false, 109, 4207},
        {{MONO_AUX_CHANNEL, 0, 12}, 12, AUDIO_CHANNEL_MIX, false, 131, 4141},
        {{MAIN_CHANNEL, 0, 20}, 20, AUDIO_CHANNEL_MIX, true, 131, 4141},
        {{FX_RETURN_CHANNEL, 3, 0}, 3, AUDIO_CHANNEL_FX_RETURN, true, 23, 4165},
        {{DCA_CHANNEL, 2, 7}, 7, AUDIO_CHANNEL_NONE, false, 0, 0},
        {{STEREO_IEM_CHANNEL, 0, 30}, 30, AUDIO_CHANNEL_MIX, true, 131, 4141},
        {{MONO_WEDGE_CHANNEL, 0, 255}, 0, AUDIO_CHANNEL_NONE, false, 0, 0},
    };
    for (const sCase& c : cases)
    {
        mA->mReceived.clear();
        Select(c.mSelect);
        const std::vector<cVQNetMessage> received = Parameters(*mA);
        ASSERT_EQ(received.size(), c.mInforms + 1) << int(c.mSelect[0]);
        if (c.mInforms > 0)
        {
            EXPECT_EQ(received.front().mMethod, c.mKind == AUDIO_CHANNEL_INPUT ? 4096 : c.mKind == AUDIO_CHANNEL_MIX ? 4104 : 4145);
            EXPECT_EQ(received[c.mInforms - 1].mMethod, c.mLast);
        }
        EXPECT_EQ(received.back().mMethod, 4241);
        EXPECT_EQ(Bytes(received.back()), c.mSelect);
        EXPECT_EQ(mSelector->GetSelectedChannel(), c.mChannel);
        EXPECT_EQ(mSelector->GetSelectedKind(), c.mKind);
        EXPECT_EQ(mSelector->IsSelectedStereo(), c.mStereo);
    }
}

TEST_F(ChannelSelectorTest, SelectsNamingNoChannelHereChangeNothing)
{
    Build();
    Select({INPUT_CHANNEL, 0, 3});
    Subscribe(*mA, 4241);
    Subscribe(*mA, 4177);
    for (const std::vector<UBYTE>& select : {std::vector<UBYTE>{INPUT_CHANNEL, 0, 0x60},
                                             std::vector<UBYTE>{FX_RETURN_CHANNEL, 0x10, 0},
                                             std::vector<UBYTE>{MONO_WEDGE_CHANNEL, 0, 0x38}})
    {
        mA->mReceived.clear();
        mTrace.Clear();
        Select(select);
        EXPECT_TRUE(Parameters(*mA).empty());
        EXPECT_EQ(mSelector->GetSelectedChannel(), 3);
        EXPECT_EQ(mSelector->GetSelectedKind(), AUDIO_CHANNEL_INPUT);
        EXPECT_EQ(mTrace.Count("names no channel here"), 1);
    }
    // A short select is dropped with one log.
    mTrace.Clear();
    Send(4241, {INPUT_CHANNEL, 0});
    EXPECT_EQ(mSelector->GetSelectedChannel(), 3);
    EXPECT_EQ(mTrace.Count("too short"), 1);
}

TEST_F(ChannelSelectorTest, NothingSelectedDropsWritesAndAnswersNoSync)
{
    Build();
    Select({MONO_WEDGE_CHANNEL, 0, 0xFF});
    Subscribe(*mB, 4177);
    mB->mReceived.clear();
    Send(4177, {0x90, 0x00}, mA.get());
    EXPECT_TRUE(Parameters(*mB).empty());
    EXPECT_EQ(mSelector->GetStoredValue(13583), 0u);
    mB->mReceived.clear();
    Subscribe(*mB, 4177, true);
    EXPECT_TRUE(Parameters(*mB).empty());
}

TEST_F(ChannelSelectorTest, APreampWriteGoesToTheChannelAndSilentlyToEveryChannelOnTheSameSocket)
{
    Build();
    Select({INPUT_CHANNEL, 0, 4});
    Subscribe(*mB, 4104);
    cRecordingObject socket("Test Socket", 4);
    Post(Subscription(mSelector->GetHandle(), socket.GetHandle(), 4097, 5019));
    for (UWORD other : {5033, 5047})
        Post(Subscription(mSelector->GetHandle(), socket.GetHandle(), 4098, other));
    Pump();
    mB->mReceived.clear();
    Send(4104, {0x8A, 0x00}, mA.get());
    ASSERT_EQ(socket.Received(4097).size(), 1u);
    EXPECT_EQ(socket.Received(4097)[0].GetDataBufferUWORD(0), 0x8A00);
    EXPECT_TRUE(socket.Received(4098).empty());
    ASSERT_EQ(mB->Received(4104).size(), 1u);
    EXPECT_TRUE(mA->Received(4104).empty());
    for (UBYTE input : {4, 18, 32, 46, 60, 74, 88})
        EXPECT_EQ(mSelector->GetStoredValue(static_cast<UWORD>(5015 + input)), 0x8A00u) << int(input);
    EXPECT_EQ(mSelector->GetStoredValue(5015 + 5), 0u);
    mB->mReceived.clear();
    Select({INPUT_CHANNEL, 0, 18});
    ASSERT_EQ(mB->Received(4104).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(4104)[0]), (tBytes{0x8A, 0x00}));
}

TEST_F(ChannelSelectorTest, WritesTheSelectedKindDoesNotHaveAreDropped)
{
    Build();
    Subscribe(*mB, 4096);
    Subscribe(*mB, 4210);
    Subscribe(*mB, 4145);
    Select({MONO_GROUP_CHANNEL, 0, 1});
    mB->mReceived.clear();
    Send(4096, {1}, mA.get());
    EXPECT_TRUE(mB->Received(4096).empty());
    Select({INPUT_CHANNEL, 0, 2});
    mB->mReceived.clear();
    Send(4210, {0x80, 0x00}, mA.get());
    EXPECT_TRUE(mB->Received(4210).empty());
    EXPECT_EQ(mSelector->GetStoredValue(18799 + 2), 0u);
    // A shelving first band has no width: the write is only passed on.
    Send(4166, {1}, mA.get());
    EXPECT_EQ(mSelector->GetStoredValue(12383 + 2), 1u);
    mB->mReceived.clear();
    Send(4145, {0x12, 0x34}, mA.get());
    EXPECT_EQ(mB->Received(4145).size(), 1u);
    EXPECT_EQ(mSelector->GetStoredValue(8855 + 40), 0u);
    Send(4166, {0}, mA.get());
    Send(4145, {0x12, 0x34}, mA.get());
    EXPECT_EQ(mSelector->GetStoredValue(8855 + 40), 0x1234u);
}

TEST_F(ChannelSelectorTest, BothInsertControlsOfAMixWriteItsOneInsert)
{
    Build();
    Select({MONO_GROUP_CHANNEL, 0, 3});
    Send(4140, {1}, mA.get());
    EXPECT_EQ(mSelector->GetStoredValue(21098), 1u);
    Send(4143, {0}, mA.get());
    EXPECT_EQ(mSelector->GetStoredValue(21098), 0u);
    EXPECT_EQ(mSelector->GetStoredValue(8663 + 3), 0u);
}

TEST_F(ChannelSelectorTest, PAFLClearAndPAFLNumber)
{
    Build();
    cRecordingObject dca("Test DCA", 4);
    Post(Subscription(mSelector->GetHandle(), dca.GetHandle(), 4244, PAFL_CLEAR_OUTPUT));
    Pump();
    Send(4246, {1}, mA.get());
    ASSERT_EQ(dca.Received(4244).size(), 1u);
    EXPECT_EQ(dca.Received(4244)[0].GetLength(), 0);
    Send(4246, {0}, mA.get());
    EXPECT_EQ(dca.Received(4244).size(), 1u);

    size_t before = Pending();
    Send(4245, {30}, mA.get());
    EXPECT_EQ(Pending(), before);
    EXPECT_EQ(mSelector->GetPAFLNumber(), 0);
    Send(4245, {1}, mA.get());
    const std::vector<sParameterLinkingCommand> links = NewLinks(before);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_TRUE(Links(links[0], "Control Surface Channel Selector 01", PAFL_CLEAR_OUTPUT, "DCA Levels and Mutes", 4244));
    EXPECT_NE(links[0].mRemove, 0);
    EXPECT_TRUE(Links(links[1], "Control Surface Channel Selector 01", PAFL_CLEAR_OUTPUT, "DCA Levels and Mutes", 4245));
    EXPECT_EQ(links[1].mRemove, 0);
    // The same number again leaves the link alone.
    before = Pending();
    Send(4245, {1}, mA.get());
    EXPECT_EQ(Pending(), before);
}

TEST_F(ChannelSelectorTest, UpdatesOfTheSelectedChannelArePassedToItsControl)
{
    Build();
    Select({INPUT_CHANNEL, 0, 4});
    Subscribe(*mB, 4177);
    Subscribe(*mB, 4148);
    Subscribe(*mB, 4207);
    mB->mReceived.clear();
    Send(13583 + 4, {0x90, 0x00}, mA.get());
    Send(13583 + 5, {0x91, 0x00}, mA.get());
    ASSERT_EQ(mB->Received(4177).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(4177)[0]), (tBytes{0x90, 0x00}));
    EXPECT_EQ(mSelector->GetStoredValue(13583 + 5), 0x9100u);
    Send(8855 + 80 + 3, {0x10, 0x00, 0x20, 0x00, 0x00}, mA.get());
    ASSERT_EQ(mB->Received(4148).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(4148)[0]), (tBytes{0x10, 0x00, 0x20, 0x00, 0x00}));
    Send(16463 + 4, {STEREO_AUX_CHANNEL, 2}, mA.get());
    ASSERT_EQ(mB->Received(4207).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(4207)[0]), (tBytes{STEREO_AUX_CHANNEL, 2}));
    // Short updates are dropped with one log each.
    mTrace.Clear();
    Send(13583 + 4, {0x92}, mA.get());
    EXPECT_EQ(mSelector->GetStoredValue(13583 + 4), 0x9000u);
    EXPECT_EQ(mTrace.Count("too short"), 1);
}

TEST_F(ChannelSelectorTest, GraphRecordsOfTheSelectedMixAndBandsBeyondTheGraph)
{
    Build();
    Select({MONO_GROUP_CHANNEL, 0, 2});
    Subscribe(*mB, 4239);
    Subscribe(*mB, 4240);
    mB->mReceived.clear();
    tBytes record(21, 0);
    record[0] = 5;
    record[4] = 7;
    Send(20535 + 2, record, mA.get());
    ASSERT_EQ(mB->Received(4239).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(4239)[0]), record);
    EXPECT_EQ(mSelector->GetGraphCoefficient(2, 5, 0), 7);
    record[0] = 28;
    mTrace.Clear();
    Send(20535 + 2, record, mA.get());
    EXPECT_EQ(mB->Received(4239).size(), 1u);
    EXPECT_EQ(mTrace.Count("names band 28"), 1);
    Send(20591 + 2, {0}, mA.get());
    Send(20591 + 3, {0}, mA.get());
    ASSERT_EQ(mB->Received(4240).size(), 1u);
}

TEST_F(ChannelSelectorTest, TheFirstGainAfterTheSocketLinksAreRemadeRefreshesThePreampGroup)
{
    Build();
    Select({INPUT_CHANNEL, 0, 4});
    Subscribe(*mB, 4104);
    Subscribe(*mB, 4106);
    mSelector->LinkInputMicPre(4, 1);
    EXPECT_FALSE(mSelector->IsPreampRefreshPending());
    mSelector->LinkInputMicPre(4, 0);
    EXPECT_TRUE(mSelector->IsPreampRefreshPending());
    mB->mReceived.clear();
    Send(5019, {0x84, 0x00}, mA.get());
    EXPECT_FALSE(mSelector->IsPreampRefreshPending());
    const std::vector<cVQNetMessage> received = Parameters(*mB);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].mMethod, 4104);
    EXPECT_EQ(received[0].GetDataBufferUWORD(0), 0);
    EXPECT_EQ(received[1].mMethod, 4106);
    EXPECT_EQ(received[2].mMethod, 4104);
    EXPECT_EQ(received[2].GetDataBufferUWORD(0), 0x8400);
}
