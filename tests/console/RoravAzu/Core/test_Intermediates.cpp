// The intermediates on their own: links made through the system builder to stand-in
// processing objects, forwarding between the legs, the caches, and messages whose
// parameter number or length does not fit.
#include "AudioCoreTestSupport.h"
#include "cCompressorIntermediate.h"
#include "cDelayIntermediate.h"
#include "cGateIntermediate.h"
#include "cInsertIntermediate.h"
#include "cStereoImageIntermediate.h"
#include "cVirtualSoundCheckIntermediate.h"

#include <unordered_set>

namespace
{
// A processing object stand-in that answers sync-up with a fixed word.
class cStandIn : public cRecordingObject
{
public:
    cStandIn(const char* name, UWORD parameters) : cRecordingObject(name, parameters) {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        cVQNetMessage value(2);
        value.mConnectionId = connectionId;
        value.mDestination = handle;
        value.mSource = GetHandle();
        value.mMethod = destinationMethod;
        value.SetDataBufferUWORD(SYNC_VALUE, 0);
        SyscallSendMessage(value);
    }
    static constexpr UWORD SYNC_VALUE = 0x1234;
};

class IntermediateTest : public AudioCoreTest
{
protected:
    // Bounded: the builder makes one link per found pair of ends.
    bool MakeAllLinks()
    {
        for (int i = 0; i < 200 && gSystemBuilder->HasPendingLinks(); ++i)
            Tick();
        return !gSystemBuilder->HasPendingLinks();
    }
    cVQNetMessage Value(UWORD destination, UWORD source, UWORD method, UWORD word)
    {
        cVQNetMessage message = Message(destination, source, method, 2);
        message.SetDataBufferUWORD(word, 0);
        return message;
    }
    static int CountWith(const cRecordingObject& object, UWORD method, UWORD word)
    {
        int count = 0;
        for (const cVQNetMessage& message : object.Received(method))
            count += message.GetLength() >= 2 && message.GetDataBufferUWORD(0) == word ? 1 : 0;
        return count;
    }
};
} // namespace

TEST_F(IntermediateTest, AStereoCompressorIntermediateDrivesBothLegsAndFollowsTheLeft)
{
    cStandIn left("Compressor, Input Channel 01", 56);
    cStandIn right("Compressor, Input Channel 02", 56);
    cRecordingObject surface("Surface", 1);
    cCompressorIntermediate intermediate("Compressor, Input Channel 01 - Intermediate", left.GetName(),
                                         right.GetName());
    ASSERT_TRUE(MakeAllLinks());
    // The synchronised link filled the cache from the left compressor (threshold).
    const std::vector<UBYTE> threshold = intermediate.GetCachedValue(4096);
    ASSERT_EQ(threshold.size(), 2u);
    EXPECT_EQ((threshold[0] << 8) | threshold[1], cStandIn::SYNC_VALUE);

    // Threshold from the surface: both compressors, once each.
    left.mReceived.clear();
    right.mReceived.clear();
    Post(Value(intermediate.GetHandle(), surface.GetHandle(), 4096, 0x7000));
    Pump();
    EXPECT_EQ(CountWith(left, 4096, 0x7000), 1);
    EXPECT_EQ(CountWith(right, 4096, 0x7000), 1);
    // The model lands on the compressors' own number, six above.
    Post(Value(intermediate.GetHandle(), surface.GetHandle(), cCompressorIntermediate::P_MODEL, 0x0600));
    Pump();
    EXPECT_EQ(left.Received(4111).size(), 1u);
    EXPECT_EQ(right.Received(4111).size(), 1u);

    // A change made at the left compressor reaches the right one through the intermediate.
    right.mReceived.clear();
    Post(Value(left.GetHandle(), INVALID_HANDLE, 4099, 0x0123));
    Pump();
    EXPECT_EQ(CountWith(right, 4099, 0x0123), 1);
    EXPECT_EQ(intermediate.GetCachedValue(4099), (std::vector<UBYTE>{0x01, 0x23}));
}

TEST_F(IntermediateTest, SideChainSettingsArePassedOnOnlyWhenTheyChange)
{
    cStandIn left("Compressor, Input Channel 05", 56);
    cRecordingObject surface("Surface", 1);
    cCompressorIntermediate intermediate("Compressor, Input Channel 05 - Intermediate", left.GetName(), nullptr);
    ASSERT_TRUE(MakeAllLinks());
    struct sCase
    {
        UWORD mParameter;
        UWORD mCompressorParameter;
        int mExpected; // sent twice with the same value
    };
    const sCase cases[] = {{4096, 4096, 2}, {4128, 4134, 1}, {4136, 4142, 1}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mParameter);
        left.mReceived.clear();
        for (int i = 0; i < 2; ++i)
        {
            cVQNetMessage message = Message(intermediate.GetHandle(), surface.GetHandle(), c.mParameter, 2);
            message.SetDataBufferUWORD(0x4242, 0);
            Post(message);
            Pump();
        }
        EXPECT_EQ(static_cast<int>(left.Received(c.mCompressorParameter).size()), c.mExpected);
    }
}

TEST_F(IntermediateTest, SyncUpAnswersFromTheCacheWithTheSubscribersMethod)
{
    cRecordingObject surface("Surface", 1);
    struct sCase
    {
        UWORD mParameter;
        std::vector<UBYTE> mInitial;
    };
    cGateIntermediate gate("Gate, Input Channel 07 - Intermediate", "Gate, Input Channel 07", nullptr);
    cInsertIntermediate insert("Insert 1, Input Channel 07 - Intermediate", "Insert 1, Input Channel 07", nullptr);
    cDelayIntermediate delay("Delay, Input Channel 07 - Intermediate", "Delay, Input Channel 07", nullptr);
    cCompressorIntermediate compressor("Compressor, Input Channel 07 - Intermediate", "Compressor, Input Channel 07",
                                       nullptr);
    const std::pair<cIntermediate*, sCase> cases[] = {
        {&gate, {4097, {0, 0}}},        {&gate, {4102, {0}}},        {&insert, {4098, {0}}},
        {&delay, {4096, {0, 0}}},       {&compressor, {4105, {1}}},  {&compressor, {4098, {0x01, 0x00}}},
        {&compressor, {4136, {0xA1, 0x62}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.first->GetName()) + " " + std::to_string(c.second.mParameter));
        surface.mReceived.clear();
        Post(Subscription(c.first->GetHandle(), surface.GetHandle(), 4096, c.second.mParameter, true));
        Pump();
        const std::vector<cVQNetMessage> answers = surface.Received(4096);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(RackTest::Bytes(answers[0]), c.second.mInitial);
    }
    EXPECT_TRUE(gSystemBuilder->HasPendingLinks());
}

TEST_F(IntermediateTest, AParameterNumberBeyondTheObjectTouchesNoCache)
{
    cRecordingObject surface("Surface", 1);
    cDelayIntermediate delay("Delay, Input Channel 09 - Intermediate", "Delay, Input Channel 09", nullptr);
    const UWORD beyond = PARAMETER_BASE + cDelayIntermediate::NUMBER_OF_PARAMETERS;
    Post(Value(delay.GetHandle(), surface.GetHandle(), beyond, 0x5555));
    Pump();
    EXPECT_TRUE(delay.GetCachedValue(beyond).empty());
    EXPECT_EQ(delay.GetCachedValue(4096), (std::vector<UBYTE>{0, 0}));
}

TEST_F(IntermediateTest, DeletedIntermediatesTakeTheirWaitingLinksWithThem)
{
    cRecordingObject other("Other", 1);
    {
        cGateIntermediate gate("Gate, Input Channel 11 - Intermediate", "Gate, Input Channel 11", nullptr);
        Pump();
        Tick();
        EXPECT_TRUE(gSystemBuilder->IsBusy());
        gSystemBuilder->RemovePendingLinks({gate.GetName()});
    }
    // The builder is free again: a later link is made at once.
    cRecordingObject target("Target", 1);
    sParameterLinkingCommand command;
    command.SetSourcePath("Other");
    command.SetDestinationPath("Target");
    command.mSourceParam = 4096;
    command.mDestParam = 4096;
    gSystemBuilder->AddLinkCommandToList(command, false);
    ASSERT_TRUE(MakeAllLinks());
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(other.GetNumberOfInformListItems(4096), 1);
}

TEST_F(IntermediateTest, StereoImageLeftLeadsAndTheRightIsPutBack)
{
    cStandIn left("Stereo Image Input Channel 03", 2);
    cStandIn right("Stereo Image Input Channel 04", 2);
    cRecordingObject surface("Surface", 1);
    cStereoImageIntermediate image("Stereo Image Input Channel 03 - Intermediate", 2);
    ASSERT_TRUE(MakeAllLinks());
    Post(Subscription(image.GetHandle(), surface.GetHandle(), 4097, cStereoImageIntermediate::P_PAIR_WIDTH));
    Pump();

    // The pair width from the surface reaches both objects' width.
    left.mReceived.clear();
    right.mReceived.clear();
    Post(Value(image.GetHandle(), surface.GetHandle(), cStereoImageIntermediate::P_PAIR_WIDTH, 40));
    Pump();
    EXPECT_EQ(image.GetWidth(), 40);
    EXPECT_EQ(CountWith(left, 4096, 40), 1);
    EXPECT_EQ(CountWith(right, 4096, 40), 1);

    // The right object's own change is overruled.
    right.mReceived.clear();
    Post(Value(right.GetHandle(), INVALID_HANDLE, 4096, 70));
    Pump();
    EXPECT_EQ(image.GetWidth(), 40);
    EXPECT_EQ(CountWith(right, 4096, 40), 1);

    // Too short a message changes nothing.
    Post(Message(image.GetHandle(), surface.GetHandle(), cStereoImageIntermediate::P_PAIR_WIDTH, 1));
    Pump();
    EXPECT_EQ(image.GetWidth(), 40);
    EXPECT_EQ(mTrace.Count("too short"), 1);
}

TEST_F(IntermediateTest, VirtualSoundCheckKeepsBothMapperFlagsInStep)
{
    cRecordingObject mapper("Channel Mapper", 200);
    cVirtualSoundCheckIntermediate check("Virtual Sound Check Input Channel 05 - Intermediate", 4, true);
    ASSERT_TRUE(MakeAllLinks());
    struct sCase
    {
        UWORD mMethod;
        UBYTE mValue;
        bool mState;
        int mLeftFlags;  // messages on the mapper's 4106
        int mRightFlags; // on 4107
    };
    const sCase cases[] = {
        {4096, 1, true, 1, 1}, // a client switches on: both flags
        {4096, 1, true, 0, 0}, // the same state: nothing
        {4097, 0, true, 0, 1}, // the mapper reports the right leg off: put back
    };
    cRecordingObject client("Client", 1);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        mapper.mReceived.clear();
        cVQNetMessage message = Message(check.GetHandle(), client.GetHandle(), c.mMethod, 1);
        message.SetDataBufferUBYTE(c.mValue, 0);
        Post(message);
        Pump();
        EXPECT_EQ(check.GetState(), c.mState);
        EXPECT_EQ(static_cast<int>(mapper.Received(4106).size()), c.mLeftFlags);
        EXPECT_EQ(static_cast<int>(mapper.Received(4107).size()), c.mRightFlags);
    }
}

TEST_F(IntermediateTest, VirtualSoundCheckLinksOnlyInputsTheMapperHasFlagsFor)
{
    const struct
    {
        UBYTE mInput;
        bool mStereo;
        size_t mLinks;
        int mLogged;
    } cases[] = {{0, false, 1, 0}, {94, true, 2, 0}, {95, true, 0, 1}, {96, false, 0, 1}, {200, false, 0, 1},
                 {255, false, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mInput);
        gSystemBuilder->AbortAllLinksAndExitbusy();
        mTrace.Clear();
        cVirtualSoundCheckIntermediate check("Virtual Sound Check Test - Intermediate", c.mInput, c.mStereo);
        EXPECT_EQ(gSystemBuilder->GetPendingLinks().size(), c.mLinks);
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
            EXPECT_LT(command.mSourceParam, 4102 + 96);
        EXPECT_EQ(mTrace.Count("is not linked to the channel mapper"), c.mLogged);
    }
}
