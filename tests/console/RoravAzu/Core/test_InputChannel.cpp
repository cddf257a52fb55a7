// The input channel object set: the 96 complete chains the rack builds, in their order; a
// kept memory image bringing every block back unchanged; recall filters by block; resets;
// the inserts' assignment; informs of a right leg.
#include "AudioCoreTestSupport.h"
#include "ProcessingTestSupport.h"

#include "IntermediateNames.h"
#include "cAudioCoreDM.h"
#include "cCompressor.h"
#include "cDelay.h"
#include "cDigitalAttenuator.h"
#include "cDigitalAttenuatorDriver.h"
#include "cFPGADelayUnit.h"
#include "cInputChannel.h"
#include "cInputDelayDriver.h"
#include "cInsertDriver.h"
#include "cInsertNetObject.h"
#include "cProcessingObjectCatalog.h"
#include "cStereoImage.h"
#include "cStereoImageDriver.h"
#include "sInputSceneSafeRecallFilter.h"

#include <map>

using nIntermediateNames::Numbered;

namespace
{
// Every block of an input channel, in the order it is built.
const char* const CHAIN[] = {
    "Preamp Model Input Channel %02d",
    "Stereo Image Input Channel %02d",
    "Digital Attenuator Input Channel %02d",
    "Highpass Filter Input Channel %02d",
    "Lowpass Filter Input Channel %02d",
    "SCF Gate, Input Channel %02d",
    "Gate, Input Channel %02d",
    "Parametric EQ, Input Channel %02d",
    "Compressor, Input Channel %02d",
    "Direct Output, Input Channel %02d",
    "Insert 1, Input Channel %02d",
    "Insert 2, Input Channel %02d",
    "Gate side chain source, Input Channel %02d",
    "Compressor side chain source, Input Channel %02d",
    "Processing Ordering Select, Input Channel %02d",
    "Delay, Input Channel %02d",
};
const int BLOCKS = sizeof(CHAIN) / sizeof(CHAIN[0]);

// One setting away from the defaults for every block, in chain order.
struct sChange
{
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
};
const sChange CHANGES[BLOCKS] = {
    {4097, {1}},          // preamp model in
    {4096, {0, 30}},      // stereo image width
    {4096, {0x7B, 0x00}}, // attenuation -5 dB
    {4097, {0x65, 0x97}}, // high-pass frequency
    {4096, {0}},          // low-pass filter in (it starts out)
    {4104, {0x65, 0x97}}, // side-chain filter band 0 frequency
    {4097, {0x70, 0x00}}, // gate threshold
    {4096, {1}},          // equaliser bypass
    {4103, {1}},          // compressor in
    {4097, {0x7B, 0x00}}, // direct output trim
    {4098, {2}},          // insert 1 level mode
    {4097, {1}},          // insert 2 out
    {4096, {1, 7}},       // gate key from input 8
    {4096, {1, 9}},       // compressor key from input 10
    {4096, {0}},          // compressor before the equaliser
    {4096, {0x01, 0x00}}, // delay 256 samples
};

cNetObject* Block(int b, int number)
{
    return gRegistryRouter->FindObjectByName(Numbered(CHAIN[b], number).c_str());
}
} // namespace

TEST_F(AudioCoreTest, TheRackBuildsNinetySixCompleteInputChainsInTheirOrder)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    UWORD previous = 0;
    for (int n = 1; n <= 96; ++n)
        for (int b = 0; b < BLOCKS; ++b)
        {
            cNetObject* object = Block(b, n);
            ASSERT_NE(object, nullptr) << Numbered(CHAIN[b], n);
            EXPECT_GT(object->GetHandle(), previous) << Numbered(CHAIN[b], n) << " is built after the one before";
            previous = object->GetHandle();
            EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(object->GetName())) << object->GetName();
        }
    for (const char* name : {"Delay Settings", "Global Direct Outputs", "PreAmp Option Manager",
                             "Talkback Digital Attenuator", "External Talk To PAFL Digital Attenuator 01",
                             "External Talk To PAFL Digital Attenuator 02"})
    {
        EXPECT_TRUE(Exists(name)) << name;
        EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(name)) << name;
    }
    // The monitor processor's trims take the 1.23 form.
    cAudioCoreDM& core = *box->GetAudioCore();
    EXPECT_TRUE(core.GetTalkbackAttenuator()->Is1d23());
    EXPECT_TRUE(core.GetExternalTalkToPAFLAttenuator(1)->Is1d23());
    EXPECT_EQ(core.GetExternalTalkToPAFLAttenuator(2), nullptr);
    EXPECT_FALSE(Exists("Stereo Image Input Channel 97"));
    Stop(box);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Delay, Input Channel 01"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Global Direct Outputs"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Talkback Digital Attenuator"));
}

TEST_F(AudioCoreTest, ANewPairResetsBothLegsAndTheirPreampOptions)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    cNetObject* options = gRegistryRouter->FindObjectByName("PreAmp Option Manager");
    cRecordingObject view("Option View", 200);
    Post(Subscription(options->GetHandle(), view.GetHandle(), 4097, 4097));
    Post(Subscription(Block(1, 2)->GetHandle(), view.GetHandle(), 4096, 4096));
    Pump();
    cVQNetMessage set = Message(options->GetHandle(), INVALID_HANDLE, 4097, 1);
    set.SetDataBufferUBYTE(1, 0);
    Post(set);
    cVQNetMessage delay = Message(Block(15, 2)->GetHandle(), INVALID_HANDLE, 4096, 2);
    delay.SetDataBufferUWORD(500, 0);
    Post(delay);
    Pump();
    view.mReceived.clear();

    PairFirstInputsAndSettleLinks();
    EXPECT_EQ(core.GetInputChannel(1)->GetDelay()->GetDelay()->GetDelayAmount(), 0);
    ASSERT_FALSE(view.Received(4097).empty());
    EXPECT_EQ(view.Received(4097).back().GetDataBufferUBYTE(0), 0);
    // The right leg's stereo image is the pair's now and started from its defaults.
    EXPECT_TRUE(core.GetInputChannel(1)->GetStereoImage()->GetStereoImage()->IsStereo());
    EXPECT_EQ(core.GetInputChannel(1)->GetStereoImage()->GetStereoImage()->GetWidth(), 100);
    // The right leg's delay follows silently; its stereo image still speaks.
    EXPECT_FALSE(core.GetInputChannel(1)->GetDelay()->GetDelay()->GetAllowInformOtherObjects());
    EXPECT_FALSE(core.GetInputChannel(1)->GetAttenuator()->GetAttenuator()->GetAllowInformOtherObjects());
    EXPECT_TRUE(core.GetInputChannel(0)->GetDelay()->GetDelay()->GetAllowInformOtherObjects());
    Stop(box);
}

class InputChannelTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        mUnit = std::make_unique<cFPGADelayUnit>(mWriter.Driver());
    }
    void TearDown() override
    {
        mChannels.clear();
        mUnit.reset();
        ProcessingTest::TearDown();
    }
    void Build(int count)
    {
        for (int i = 0; i < count; ++i)
            mChannels.push_back(
                std::make_unique<cInputChannel>(static_cast<UBYTE>(i), *mStore, &mWriter.Input(), mUnit.get()));
    }
    std::vector<UBYTE> Status(cNetObject* object)
    {
        const auto replies = Ask(*mA, object->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    }
    void Change(int number)
    {
        for (int b = 0; b < BLOCKS; ++b)
            Send(*Block(b, number), *mA, CHANGES[b].mMethod, CHANGES[b].mPayload);
    }

    std::unique_ptr<cFPGADelayUnit> mUnit;
    std::vector<std::unique_ptr<cInputChannel>> mChannels;
};

TEST_F(InputChannelTest, AKeptImageBringsEveryBlockOfEveryChannelBackWithoutAMessage)
{
    Build(96);
    std::map<std::string, std::vector<UBYTE>> fresh;
    for (int b = 0; b < BLOCKS; ++b)
        fresh[CHAIN[b]] = Status(Block(b, 1));
    for (int n = 1; n <= 96; ++n)
        Change(n);
    std::map<std::string, std::vector<UBYTE>> changed;
    for (int n = 1; n <= 96; ++n)
        for (int b = 0; b < BLOCKS; ++b)
        {
            const std::vector<UBYTE> status = Status(Block(b, n));
            ASSERT_FALSE(status.empty()) << Numbered(CHAIN[b], n);
            changed[Numbered(CHAIN[b], n)] = status;
            if (n == 1)
            {
                EXPECT_NE(status, fresh[CHAIN[b]]) << CHAIN[b] << " took its change";
            }
        }

    mChannels.clear();
    OpenImage();
    Pump();
    Build(96);
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u) << "nothing was sent";
    for (int n = 1; n <= 96; ++n)
        for (int b = 0; b < BLOCKS; ++b)
            EXPECT_EQ(Status(Block(b, n)), changed[Numbered(CHAIN[b], n)]) << Numbered(CHAIN[b], n);
}

TEST_F(InputChannelTest, OnlyTheGateFilterBitKeepsExactlyTheGatesObjectsFromARecall)
{
    Build(2);
    Change(2);
    std::vector<std::vector<UBYTE>> scene;
    std::vector<std::vector<UBYTE>> own;
    for (int b = 0; b < BLOCKS; ++b)
    {
        scene.push_back(Status(Block(b, 2)));
        own.push_back(Status(Block(b, 1)));
    }
    sInputSceneSafeRecallFilter filter;
    filter.mGate = true;
    mChannels[0]->RecallFilterChanged(filter);
    for (int b = 0; b < BLOCKS; ++b)
        Send(*Block(b, 1), *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene[b]);
    for (int b = 0; b < BLOCKS; ++b)
    {
        const bool gate = b == 5 || b == 6 || b == 12;
        EXPECT_EQ(Status(Block(b, 1)), gate ? own[b] : scene[b]) << CHAIN[b];
    }
    // Each byte of the record reaches its blocks.
    struct sCase
    {
        bool sInputSceneSafeRecallFilter::*mFlag;
        std::vector<int> mBlocks;
    };
    const sCase cases[] = {
        {&sInputSceneSafeRecallFilter::mTrim, {2}},         {&sInputSceneSafeRecallFilter::mStereoImage, {1}},
        {&sInputSceneSafeRecallFilter::mPreampModel, {0}},  {&sInputSceneSafeRecallFilter::mFilters, {3, 4}},
        {&sInputSceneSafeRecallFilter::mInserts, {10, 11}}, {&sInputSceneSafeRecallFilter::mParametricEQ, {7}},
        {&sInputSceneSafeRecallFilter::mGate, {5, 6, 12}},   {&sInputSceneSafeRecallFilter::mCompressor, {8, 13}},
        {&sInputSceneSafeRecallFilter::mDelay, {15}},        {&sInputSceneSafeRecallFilter::mDirectOutput, {9}},
    };
    for (const sCase& c : cases)
    {
        mChannels.clear();
        OpenImage();
        Build(1);
        std::vector<std::vector<UBYTE>> before;
        for (int b = 0; b < BLOCKS; ++b)
            before.push_back(Status(Block(b, 1)));
        sInputSceneSafeRecallFilter record;
        record.*c.mFlag = true;
        mChannels[0]->RecallFilterChanged(record);
        for (int b = 0; b < BLOCKS; ++b)
            Send(*Block(b, 1), *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene[b]);
        for (int b = 0; b < BLOCKS; ++b)
        {
            const bool kept = std::find(c.mBlocks.begin(), c.mBlocks.end(), b) != c.mBlocks.end();
            EXPECT_EQ(Status(Block(b, 1)), kept ? before[b] : scene[b]) << CHAIN[b];
        }
    }
}

TEST_F(InputChannelTest, AResetReturnsEveryBlockButTheKeySources)
{
    Build(1);
    std::vector<std::vector<UBYTE>> fresh;
    for (int b = 0; b < BLOCKS; ++b)
        fresh.push_back(Status(Block(b, 1)));
    Change(1);
    mChannels[0]->Reset();
    Pump();
    for (int b = 0; b < BLOCKS; ++b)
    {
        const bool keySource = b == 12 || b == 13;
        if (keySource)
            EXPECT_NE(Status(Block(b, 1)), fresh[b]) << CHAIN[b];
        else
            EXPECT_EQ(Status(Block(b, 1)), fresh[b]) << CHAIN[b];
    }
}

TEST_F(InputChannelTest, AssigningTheInsertsAndSilencingARightLeg)
{
    Build(2);
    mChannels[1]->AssignInsert2(true, true);
    EXPECT_TRUE(mChannels[1]->GetInsert2()->GetInsert()->IsAssigned());
    EXPECT_TRUE(mChannels[1]->GetInsert2()->GetInsert()->IsDigital());
    EXPECT_FALSE(mChannels[1]->GetInsert1()->GetInsert()->IsAssigned());
    mChannels[1]->AssignInsert1(true, false);
    EXPECT_TRUE(mChannels[1]->GetInsert1()->GetInsert()->IsAssigned());

    mChannels[1]->SetAudioObjectsAllowInformOtherObjects(false);
    for (int b : {2, 6, 8, 11, 1, 15})
        Subscribe(*Block(b, 2), *mB, CHANGES[b].mMethod);
    ClearReceived();
    for (int b : {2, 6, 8, 15})
        Send(*Block(b, 2), *mA, CHANGES[b].mMethod, CHANGES[b].mPayload);
    EXPECT_TRUE(mB->mReceived.empty()) << "trim, gate, compressor and delay follow silently";
    Send(*Block(11, 2), *mA, CHANGES[11].mMethod, CHANGES[11].mPayload);
    Send(*Block(1, 2), *mA, CHANGES[1].mMethod, CHANGES[1].mPayload);
    EXPECT_EQ(mB->mReceived.size(), 2u) << "the insert and the stereo image still speak";
}
