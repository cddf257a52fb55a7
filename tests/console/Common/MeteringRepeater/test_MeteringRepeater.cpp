// The metering repeater: ballistics, status, indicators, RTA, frames under load, bad input.
#include "MeteringRepeaterTestSupport.h"
#include "VQConvert.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

namespace
{
const int POST_DELAY_0 = 8;  // input block 1: channel 0, word 4
const int POST_ATTEN_1 = 12; // channel 1, word 1
} // namespace

TEST_F(MeteringRepeaterTest, DefaultBallisticsRiseFortyDecibelsAFrame)
{
    Watch(4489);
    for (int frame = 0; frame < 4; ++frame)
        Send(Block(4096, 960, SILENT, {{POST_DELAY_0, -1531}}));
    const std::vector<std::vector<UBYTE>> expected = {
        {0xA8, 0x01, 0xFA, 0x05}, {0xD0, 0x01, 0xFA, 0x05}, {0xF8, 0x01, 0xFA, 0x05}, {0xFA, 0x05, 0xFA, 0x05}};
    EXPECT_EQ(Got(4489), expected);
}

TEST_F(MeteringRepeaterTest, APeakHoldsForItsFramesThenFalls)
{
    Watch(4489);
    Send(Block(4096, 960, SILENT, {{POST_DELAY_0, LOUD}}));
    for (int frame = 0; frame < 25; ++frame)
        Send(Block(4096, 960));
    const auto pairs = Got(4489);
    ASSERT_EQ(pairs.size(), 26u);
    for (int frame = 1; frame <= 24; ++frame)
        EXPECT_EQ(mListener->Received(4489)[frame].GetDataBufferSWORD(2), LOUD) << frame;
    EXPECT_EQ(mListener->Received(4489)[25].GetDataBufferSWORD(2), SILENT);
}

TEST_F(MeteringRepeaterTest, InstantBallisticsFollowTheInputExactly)
{
    Watch(4489);
    Send(6720, {0xFF, 0xFF});
    Send(6721, {0x00, 0x00});
    EXPECT_EQ(mRepeater->GetBallistics().mAttack, 32767);
    EXPECT_EQ(mRepeater->GetBallistics().mRelease, -32767);
    const SWORD levels[] = {-20000, -100, -30000, SILENT, 0, -5000};
    for (SWORD level : levels)
        Send(Block(4096, 960, SILENT, {{POST_DELAY_0, level}}));
    const auto received = mListener->Received(4489);
    ASSERT_EQ(received.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(received[i].GetDataBufferSWORD(0), levels[i]) << i;
}

TEST_F(MeteringRepeaterTest, WrongSignStepsDoNotMoveAndNothingWraps)
{
    Watch(4489);
    Send(6720, {0x70, 0x00}); // a negative attack
    Send(Block(4096, 960, SILENT, {{POST_DELAY_0, LOUD}}));
    ASSERT_EQ(mListener->Received(4489).size(), 1u);
    EXPECT_EQ(mListener->Received(4489)[0].GetDataBufferSWORD(0), SILENT);
    // A huge attack saturates at the target instead of wrapping past full scale.
    Send(6720, {0xFF, 0xFE});
    Send(Block(4096, 960, SILENT, {{POST_DELAY_0, -1000}}));
    EXPECT_EQ(mListener->Received(4489)[1].GetDataBufferSWORD(0), -1000);
    // A positive release does not raise the level either.
    Send(6721, {0x90, 0x00});
    Send(Block(4096, 960));
    EXPECT_EQ(mListener->Received(4489)[2].GetDataBufferSWORD(0), -1000);
}

TEST_F(MeteringRepeaterTest, StatusDefaultsAndTheMemoryImage)
{
    cRecordingObject client("Status Client", 4);
    auto ask = [&](UWORD method, const std::vector<UBYTE>& payload) {
        client.mReceived.clear();
        Send(Request(client, method, payload));
        const auto replies = client.Received(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    };
    EXPECT_EQ(ask(M_ALL_GET_CURRENT_STORE, {}), (std::vector<UBYTE>{0x01, 0xA8, 0x00, 0x7E, 0x80, 0x00, 0x19}));
    Watch(6720);
    Watch(6722);
    ask(M_ALL_SET_CURRENT_STORE, {2, 0x90, 0x00, 0x70, 0x00, 0x00, 0x05});
    EXPECT_EQ(mTrace.Count("Surface Metering Repeater - Mismatch version numbers"), 1);
    EXPECT_EQ(mRepeater->GetBallistics().mPeakHold, 25);
    ask(M_ALL_SET_CURRENT_STORE, {1, 0x90, 0x00, 0x7F, 0x00, 0x00, 0x05});
    EXPECT_EQ(Got(6720), (std::vector<std::vector<UBYTE>>{{0x90, 0x00}}));
    EXPECT_EQ(Got(6722), (std::vector<std::vector<UBYTE>>{{0x00, 0x05}}));
    // The ballistics survive a restart; the meters start afresh.
    Create();
    EXPECT_EQ(mRepeater->GetBallistics().mAttack, 0x1000);
    EXPECT_EQ(mRepeater->GetBallistics().mRelease, -256);
    EXPECT_EQ(mRepeater->GetBallistics().mPeakHold, 5);
    ask(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(ask(M_ALL_GET_CURRENT_STORE, {}), (std::vector<UBYTE>{0x01, 0xA8, 0x00, 0x7E, 0x80, 0x00, 0x19}));
    // A synchronised subscriber of the ballistics takes the value at once.
    client.mReceived.clear();
    Post(Subscription(mRepeater->GetHandle(), client.GetHandle(), 6721, 6721, true));
    Pump();
    ASSERT_EQ(client.Received(6721).size(), 1u);
    EXPECT_EQ(client.Received(6721)[0].GetDataBufferUWORD(0), 0x7E80);
}

TEST_F(MeteringRepeaterTest, PeakIndicatorsAnswerSyncAndSendOnChangeOnly)
{
    Watch(6529, true);
    EXPECT_EQ(Got(6529), (std::vector<std::vector<UBYTE>>{{0x00}}));
    for (int frame = 0; frame < 2; ++frame)
    {
        Send(Block(4096, 960, SILENT, {{POST_ATTEN_1, LOUD}}));
        Send(Block(4097, 768));
    }
    EXPECT_EQ(Got(6529), (std::vector<std::vector<UBYTE>>{{0x00}, {0x01}}));
    // A mix's indicator and the silent meter follow the mix block.
    Watch(6624);
    Watch(6718);
    Watch(6719);
    Send(Block(4098, 1008, SILENT, {{0, LOUD}}));
    EXPECT_EQ(Got(6624), (std::vector<std::vector<UBYTE>>{{0x01}}));
    EXPECT_EQ(Got(6718), (std::vector<std::vector<UBYTE>>{Pair(SILENT, SILENT)}));
    EXPECT_EQ(Got(6719), (std::vector<std::vector<UBYTE>>{{0x00}}));
}

TEST_F(MeteringRepeaterTest, SilentRTAPacksEveryBandAndBandZeroAsLoudest)
{
    Watch(6494);
    Watch(6495);
    Watch(6496);
    Send(Block(4102, 384));
    std::vector<UBYTE> expected;
    for (int band = 0; band < 31; ++band)
        expected.insert(expected.end(), {0x80, 0x01});
    expected.push_back(0x00);
    EXPECT_EQ(Got(6494), (std::vector<std::vector<UBYTE>>{expected}));
    EXPECT_EQ(Got(6495), (std::vector<std::vector<UBYTE>>{{0x00}}));
    EXPECT_EQ(Got(6496).size(), 1u);
    // The loudest band is the lowest of the loudest: RTA 1 right, band 7 (byte 128 + 64 + 14).
    Send(6720, {0xFF, 0xFF});
    Send(Block(4102, 384, SILENT, {{128 + 64 + 14, -600}, {128 + 20, -600}, {128 + 22, -900}}));
    EXPECT_EQ(Got(6495).back(), std::vector<UBYTE>{7});
    EXPECT_EQ(mListener->Received(6494).back().GetDataBufferSWORD(14), -600);
    EXPECT_EQ(mListener->Received(6494).back().GetDataBufferUBYTE(62), 7);
}

TEST_F(MeteringRepeaterTest, AMonoInputSelectionSendsItsLeftMetersOnly)
{
    for (UWORD parameter = 6498; parameter <= 6525; ++parameter)
        Watch(parameter);
    Send(6526, {0x01, 0x00, 0x04});
    EXPECT_EQ(Got(6498), (std::vector<std::vector<UBYTE>>{{0x00, 0x00, 0x01}}));
    EXPECT_EQ(Got(6502), (std::vector<std::vector<UBYTE>>{{0x00, 0x00, 0x01}}));
    EXPECT_TRUE(mRepeater->GetSelection(0).mIsInput);
    EXPECT_FALSE(mRepeater->GetSelection(0).mIsStereo) << "no rack discovery: mono";
    Send(Block(4101, 512));
    for (UWORD parameter : {6518, 6510, 6506, 6522, 6500, 6504})
        EXPECT_EQ(Got(parameter).size(), 1u) << parameter;
    for (UWORD parameter : {6520, 6512, 6508, 6524, 6514, 6516})
        EXPECT_TRUE(Got(parameter).empty()) << parameter;
    // Selector 2 is untouched.
    for (UWORD parameter : {6499, 6503, 6519, 6501})
        EXPECT_TRUE(Got(parameter).empty()) << parameter;
}

TEST_F(MeteringRepeaterTest, SelectionsOutsideTheirStripsRangeSelectNothing)
{
    struct sCase
    {
        std::vector<UBYTE> mSelection;
        bool mInput;
        bool mMix;
        bool mFXReturn;
        bool mStereo;
    };
    const sCase cases[] = {
        {{0x01, 0x00, 0xC8}, false, false, false, false}, // input 200
        {{0x01, 0x00, 0x5F}, true, false, false, false},  // input 95
        {{0x02, 0x00, 0x38}, false, false, false, false}, // mono group 56
        {{0x08, 0x00, 0x37}, false, true, false, false},  // main 55
        {{0x0B, 0x00, 0x10}, false, false, false, false}, // FX return 16
        {{0x0B, 0x00, 0x0F}, false, false, true, false},  // FX return 15: right leg outside, mono
        {{0x0B, 0x00, 0x03}, false, false, true, true},   // FX returns are stereo
        {{0x0E, 0x00, 0x01}, false, false, false, true},  // stereo IEM
        {{0x0C, 0x00, 0x01}, false, false, false, false}, // a DCA selects no meters
    };
    for (const sCase& c : cases)
    {
        Send(6527, c.mSelection);
        const auto& selection = mRepeater->GetSelection(1);
        EXPECT_EQ(selection.mIsInput, c.mInput) << int(c.mSelection[0]) << "/" << int(c.mSelection[2]);
        EXPECT_EQ(selection.mIsMix, c.mMix) << int(c.mSelection[0]) << "/" << int(c.mSelection[2]);
        EXPECT_EQ(selection.mIsFXReturn, c.mFXReturn) << int(c.mSelection[0]) << "/" << int(c.mSelection[2]);
        EXPECT_EQ(selection.mIsStereo, c.mStereo) << int(c.mSelection[0]) << "/" << int(c.mSelection[2]);
    }
    EXPECT_EQ(mTrace.Count("out of range; nothing selected"), 3);
    // Every block still runs safely with whatever is selected.
    Frame();
    // A short selection is dropped.
    Send(6526, {0x01, 0x00});
    EXPECT_FALSE(mRepeater->GetSelection(0).mIsInput);
}

TEST_F(MeteringRepeaterTest, SelectedCompressorMetersCarryTheNewMeterFlagOnce)
{
    Watch(7093);
    Watch(7095);
    Send(6526, {0x01, 0x00, 0x02});
    Send(Block(4096, 960, SILENT, {{10 * 2 + 6, -1000}}));
    Send(Block(4097, 768, SILENT, {{8 * 2 + 2, -2000}}));
    Send(Block(4096, 960, SILENT, {{10 * 2 + 6, -1100}}));
    const auto output = mListener->Received(7095);
    ASSERT_EQ(output.size(), 2u);
    EXPECT_EQ(output[0].GetDataBufferSWORD(0), -1000);
    EXPECT_EQ(output[0].GetDataBufferUBYTE(2), 1);
    EXPECT_EQ(output[1].GetDataBufferSWORD(0), -1100);
    EXPECT_EQ(output[1].GetDataBufferUBYTE(2), 0);
    const auto threshold = mListener->Received(7093);
    ASSERT_EQ(threshold.size(), 1u);
    EXPECT_EQ(threshold[0].GetDataBufferSWORD(0), -2000);
    EXPECT_EQ(threshold[0].GetDataBufferUBYTE(2), 1);
}

TEST_F(MeteringRepeaterTest, BlocksArePassedOnExceptTheUnusedOne)
{
    MirrorBlocks();
    Watch(4099);
    Frame();
    Send(Block(4099, 1008));
    for (UWORD block : {4096, 4097, 4098, 4100, 4101, 4102, 4103, 4104})
        EXPECT_EQ(mMirror->Received(block).size(), 1u) << block;
    EXPECT_TRUE(mMirror->Received(4099).empty());
    EXPECT_TRUE(Got(4099).empty());
}

TEST_F(MeteringRepeaterTest, ALongQueueDropsTheFramesRepeatsButPassesEveryBlockOn)
{
    MirrorBlocks();
    Watch(4489);
    Watch(6494);
    Watch(6718);
    {
        cSyscallPollLocker lock;
        Post(Block(4096, 960, SILENT, {{POST_DELAY_0, LOUD}}));
        cVQNetMessage filler = Message(mSource->GetHandle(), mSource->GetHandle(), 300);
        for (int i = 0; i < 15001; ++i)
            Post(filler);
    }
    Pump();
    Send(Block(4097, 768));
    Send(Block(4098, 1008));
    Send(Block(4100, 640));
    Send(Block(4101, 512));
    Send(Block(4102, 384));
    Send(Block(4103, 224));
    Send(Block(4104, 512));
    EXPECT_TRUE(mRepeater->IsBusy());
    EXPECT_TRUE(Got(4489).empty());
    EXPECT_TRUE(Got(6494).empty());
    EXPECT_TRUE(Got(6718).empty());
    for (UWORD block : {4096, 4097, 4098, 4100, 4101, 4102, 4103, 4104})
        EXPECT_EQ(mMirror->Received(block).size(), 1u) << block;
    // The next frame, on a short queue, is repeated again.
    Frame();
    EXPECT_FALSE(mRepeater->IsBusy());
    EXPECT_EQ(Got(4489).size(), 1u);
}

TEST_F(MeteringRepeaterTest, ShortMessagesAreDroppedWholeAndLoggedOncePerKind)
{
    MirrorBlocks();
    Watch(4489);
    Send(Block(4096, 10, LOUD));
    Send(Block(4096, 10, LOUD));
    EXPECT_TRUE(Got(4489).empty());
    EXPECT_TRUE(mMirror->Received(4096).empty());
    EXPECT_EQ(mTrace.Count("message 4096 too short"), 1);
    EXPECT_EQ(mRepeater->GetInputRecord(MT_INPUT_POST_DELAY, 0).mPeak, SILENT);
    Send(Block(4096, 960));
    Send(Block(4096, 10, LOUD));
    EXPECT_EQ(mTrace.Count("message 4096 too short"), 2);
    // Every kind of input is checked.
    const std::pair<UWORD, UWORD> kinds[] = {{4097, 767}, {4098, 1007}, {4100, 639}, {4101, 511}, {4102, 383},
                                             {4103, 223}, {4104, 511},  {6526, 2},   {6720, 1},   {6721, 1},
                                             {6722, 1},   {10, 6},      {6724, 0}};
    for (const auto& kind : kinds)
        Send(Message(mRepeater->GetHandle(), mSource->GetHandle(), kind.first, kind.second));
    for (const auto& kind : kinds)
        EXPECT_EQ(mTrace.Count("message " + std::to_string(kind.first) + " too short"), 1) << kind.first;
    EXPECT_EQ(mRepeater->GetBallistics().mAttack, 10240);
    EXPECT_EQ(mRepeater->GetBallistics().mPeakHold, 25);
}

TEST_F(MeteringRepeaterTest, PeakHoldAndPeakResetClearHeldPeaks)
{
    Watch(4489);
    Send(Block(4096, 960, SILENT, {{POST_DELAY_0, LOUD}}));
    Send(6723, {});
    EXPECT_EQ(mRepeater->GetInputRecord(MT_INPUT_POST_DELAY, 0).mPeak, SILENT);
    Send(6722, {0x00, 0x00});
    Send(Block(4096, 960, SILENT, {{POST_DELAY_0, LOUD}}));
    for (int frame = 0; frame < 40; ++frame)
        Send(Block(4096, 960));
    EXPECT_EQ(mRepeater->GetInputRecord(MT_INPUT_POST_DELAY, 0).mPeak, LOUD) << "hold 0: until a reset";
}

TEST_F(MeteringRepeaterTest, AssignmentsLinkTheBlocksAndTheSelectorsOnlyOnceBuilt)
{
    SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
    mRepeater->CreateAssignments("Rack/Metering Sources", 0, true);
    auto links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 9u);
    EXPECT_STREQ(links[0].mSourcePath, "Rack/Metering Sources");
    EXPECT_EQ(links[0].mSourceParam, 4097);
    EXPECT_EQ(links[0].mDestParam, 4096);
    EXPECT_EQ(links[8].mSourceParam, 4105);
    EXPECT_EQ(links[8].mDataGram, 255);
    EXPECT_EQ(links[8].mSync, 0);
    cProcessingObjectCatalog::Add("Control Surface Channel Selector");
    mRepeater->CreateAssignments("Metering Sources", 1, false);
    links = gSystemBuilder->GetPendingLinks();
    cProcessingObjectCatalog::Clear();
    ASSERT_EQ(links.size(), 20u);
    EXPECT_STREQ(links[9].mSourcePath, "Control Surface Channel Selector 01");
    EXPECT_EQ(links[9].mSourceParam, 4241);
    EXPECT_EQ(links[9].mDestParam, 6526);
    EXPECT_EQ(links[9].mSync, 1);
    EXPECT_EQ(links[9].mBidirect, 1);
    EXPECT_STREQ(links[10].mSourcePath, "Control Surface Channel Selector 02");
    EXPECT_EQ(links[10].mDestParam, 6527);
    EXPECT_EQ(links[11].mRemove, 1);
    mRepeater->CreateMirrorAssignments("Other/Metering Repeater", 0, false);
    links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 32u);
    EXPECT_EQ(links[20].mSourceParam, 4096);
    EXPECT_EQ(links[23].mSourceParam, 4104);
    EXPECT_EQ(links[28].mSourceParam, 6720);
    EXPECT_EQ(links[28].mSync, 1);
    EXPECT_EQ(links[31].mSourceParam, 6723);
    EXPECT_EQ(links[31].mSync, 0);
}
