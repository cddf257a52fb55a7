// A new input stereo configuration carried through the audio core: a pair made stereo
// starts from defaults on both legs and leaves the automatic mic mixer; a pair made mono
// again keeps what it has.
#include "AudioCoreTestSupport.h"

#include "cAudioCoreDM.h"
#include "cAutoMicMixer.h"
#include "cDigitalAttenuator.h"
#include "cDigitalAttenuatorDriver.h"
#include "cInputChannel.h"

namespace
{
const UBYTE EMPTY_CHANNEL = 255;
} // namespace

class AudioCoreInputPairTest : public AudioCoreTest
{
protected:
    void SetUp() override
    {
        AudioCoreTest::SetUp();
        mBox = Start();
        mCore = mBox->GetAudioCore();
    }
    void TearDown() override
    {
        Stop(mBox);
        AudioCoreTest::TearDown();
    }
    cDigitalAttenuator& Trim(UBYTE input) { return *mCore->GetInputChannel(input)->GetAttenuator()->GetAttenuator(); }
    void SendByte(cNetObject& to, UWORD method, UBYTE value)
    {
        cVQNetMessage message = Message(to.GetHandle(), INVALID_HANDLE, method, 1);
        message.SetDataBufferUBYTE(value, 0);
        Post(message);
        Pump();
    }
    // Inputs 5 to 8 muted and inverted on their trims, and inputs 6 to 8 in mic mixer
    // channels 0 to 2.
    void ChangeInputsAndAssignThem()
    {
        for (UBYTE input = 5; input <= 8; ++input)
        {
            SendByte(Trim(input), cDigitalAttenuator::P_MUTE, 1);
            SendByte(Trim(input), cDigitalAttenuator::P_POLARITY, 1);
        }
        cAutoMicMixer& amm = *mCore->GetAutoMicMixer();
        cVQNetMessage table = Message(amm.GetHandle(), INVALID_HANDLE, cAutoMicMixer::P_CHANNEL_TABLE, 128);
        for (int s = 0; s < 64; ++s)
            table.SetDataBufferUWORD(s < 3 ? static_cast<UWORD>(6 + s) : 0xFFFF, 2 * s);
        Post(table);
        Pump();
    }
    void SetPairs(std::initializer_list<int> stereo)
    {
        sIPStereoConfigurationData pairs;
        for (int pair : stereo)
            pairs.mInputPairIsStereo[pair] = 1;
        SendInputStereoConfiguration(pairs);
    }

    std::unique_ptr<cKZBox> mBox;
    cAudioCoreDM* mCore = nullptr;
};

TEST_F(AudioCoreInputPairTest, APairMadeStereoResetsBothInputsAndLeavesTheAutomaticMicMixer)
{
    ChangeInputsAndAssignThem();
    const auto& assigned = mCore->GetAutoMicMixer()->GetLiveRecord();
    ASSERT_EQ(assigned.mInputChannelIndex[6], 0);
    ASSERT_EQ(assigned.mInputChannelIndex[7], 1);
    ASSERT_TRUE(Trim(6).GetMute());

    SetPairs({3}); // inputs 6 and 7
    for (UBYTE input : {6, 7})
    {
        EXPECT_FALSE(Trim(input).GetMute()) << int(input);
        EXPECT_FALSE(Trim(input).GetPolarity()) << int(input);
    }
    const auto& after = mCore->GetAutoMicMixer()->GetLiveRecord();
    EXPECT_EQ(after.mInputChannelIndex[6], EMPTY_CHANNEL);
    EXPECT_EQ(after.mInputChannelIndex[7], EMPTY_CHANNEL);
    // The inputs around the pair are left alone.
    EXPECT_EQ(after.mInputChannelIndex[8], 2);
    for (UBYTE input : {5, 8})
    {
        EXPECT_TRUE(Trim(input).GetMute()) << int(input);
        EXPECT_TRUE(Trim(input).GetPolarity()) << int(input);
    }
}

TEST_F(AudioCoreInputPairTest, APairMadeMonoAgainKeepsItsSettings)
{
    SetPairs({3});
    SendByte(Trim(6), cDigitalAttenuator::P_MUTE, 1);
    ASSERT_TRUE(Trim(6).GetMute());
    SetPairs({});
    EXPECT_TRUE(Trim(6).GetMute());
}
