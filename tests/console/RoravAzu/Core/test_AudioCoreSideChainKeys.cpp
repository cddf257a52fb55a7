// The gate and compressor key sources of the input channels inside the audio core: a key
// taken from another input or a mix reaches the channel mapper's router map and clears the
// "internal" flag bit; a key the patch cannot reach keys from the own signal.
#include "AudioCoreTestSupport.h"
#include "InputFlagAddressList.h"
#include "cAudioCoreDM.h"
#include "cChannelMapper.h"
#include "cFPGAInputProc.h"
#include "cInputChannel.h"
#include "cSideChainSelect.h"
#include "cSideChainSelectDriver.h"

#include <vector>

namespace
{
using Map = cHardwareChannelMap;

// Input 3 carries the selects under test; input pair 5/6 is the stereo source.
const UBYTE KEYED_INPUT = 2;
const char* const GATE_SELECT = "Gate side chain source, Input Channel 03";
const char* const COMPRESSOR_SELECT = "Compressor side chain source, Input Channel 03";
const UWORD KEY_SOURCE_FIRST_ELEMENT = 768; // the inputs' fourth mix source point
const UWORD MIX_KEY_SOURCE_FIRST_ELEMENT = 320;

struct sKey
{
    UBYTE mPort;
    UWORD mElement;
};
} // namespace

class AudioCoreSideChainKeyTest : public AudioCoreTest
{
protected:
    void SendSource(const char* select, UBYTE type, UBYTE number)
    {
        cNetObject* target = gRegistryRouter->FindObjectByName(select);
        ASSERT_NE(target, nullptr) << select;
        cVQNetMessage message = Message(target->GetHandle(), INVALID_HANDLE, cSideChainSelect::P_SOURCE, 2);
        message.SetDataBufferUBYTE(type, 0);
        message.SetDataBufferUBYTE(number, 1);
        Post(message);
        Pump();
    }
    // The (port, element) the router map feeds to input processor destination `element`.
    static sKey KeyAt(const cAudioCoreDM& core, UWORD element)
    {
        const Map& map = core.GetChannelMapper()->GetHardwareMap();
        const int index = map.GetDestinationIndex(Map::INPUT_PROCESSOR_PORT, element);
        EXPECT_GE(index, 0) << element;
        if (index < 0)
            return {0, 0};
        const RouterStructures::sChannelMap entry = map.GetEntry(static_cast<UWORD>(index));
        return {entry.mPortNumber, entry.mElement};
    }
    // The keyed input's flag word as the input processor holds it.
    static bool FlagBit(const cAudioCoreDM& core, UWORD bit)
    {
        return (core.GetInputProc().GetFlagShadow(KEYED_INPUT) >> bit & 1u) != 0;
    }
};

TEST_F(AudioCoreSideChainKeyTest, KeysFromOtherInputsAndMixesArePatchedThroughTheChannelMapper)
{
    std::unique_ptr<cKZBox> box = Start();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[2] = 1;
    SendInputStereoConfiguration(pairs);
    const cAudioCoreDM& core = *box->GetAudioCore();
    const UWORD gateLeft = 256 + KEYED_INPUT, gateRight = 384 + KEYED_INPUT;
    const UWORD compressorLeft = 640 + KEYED_INPUT, compressorRight = 768 + KEYED_INPUT;
    // A fresh image keys from the own signal.
    EXPECT_TRUE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mGateSideChainInternal));
    EXPECT_TRUE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainInternal));

    // The gate keyed from mono input 10: both sides read that input.
    SendSource(GATE_SELECT, INPUT_CHANNEL, 9);
    EXPECT_FALSE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mGateSideChainInternal));
    for (UWORD element : {gateLeft, gateRight})
    {
        const sKey key = KeyAt(core, element);
        EXPECT_EQ(key.mPort, Map::INPUT_PROCESSOR_PORT) << element;
        EXPECT_EQ(key.mElement, KEY_SOURCE_FIRST_ELEMENT + 9) << element;
    }

    // The compressor keyed from the right leg of stereo pair 5/6: the pair, left and right.
    SendSource(COMPRESSOR_SELECT, INPUT_CHANNEL, 5);
    EXPECT_FALSE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainInternal));
    EXPECT_FALSE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainStereo));
    EXPECT_EQ(KeyAt(core, compressorLeft).mElement, KEY_SOURCE_FIRST_ELEMENT + 4);
    EXPECT_EQ(KeyAt(core, compressorRight).mElement, KEY_SOURCE_FIRST_ELEMENT + 5);

    // Keyed from the first mono aux: the mix's number in the mixer configuration.
    const UBYTE aux = gKZIdentification->GetMixerConfiguration().GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    SendSource(COMPRESSOR_SELECT, MONO_AUX_CHANNEL, 0);
    EXPECT_FALSE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainInternal));
    for (UWORD element : {compressorLeft, compressorRight})
    {
        const sKey key = KeyAt(core, element);
        EXPECT_EQ(key.mPort, Map::MIX_PROCESSOR_PORT) << element;
        EXPECT_EQ(key.mElement, MIX_KEY_SOURCE_FIRST_ELEMENT + aux) << element;
    }

    // Back to its own channel: internal again, the patch left as it was.
    SendSource(GATE_SELECT, INPUT_CHANNEL, KEYED_INPUT);
    EXPECT_TRUE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mGateSideChainInternal));
    EXPECT_EQ(KeyAt(core, gateLeft).mElement, KEY_SOURCE_FIRST_ELEMENT + 9);
    EXPECT_EQ(mTrace.Count("Source number out of range"), 0);
    Stop(box);
}

TEST_F(AudioCoreSideChainKeyTest, AnInputKeyBeyondTheInputsKeysInternallyAndLeavesThePatch)
{
    std::unique_ptr<cKZBox> box = Start();
    const cAudioCoreDM& core = *box->GetAudioCore();
    const UWORD compressorLeft = 640 + KEYED_INPUT, compressorRight = 768 + KEYED_INPUT;
    SendSource(COMPRESSOR_SELECT, INPUT_CHANNEL, 95);
    ASSERT_FALSE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainInternal));
    EXPECT_EQ(KeyAt(core, compressorLeft).mElement, KEY_SOURCE_FIRST_ELEMENT + 95);

    for (UBYTE number : {96, 200, 255})
    {
        SCOPED_TRACE(number);
        SendSource(COMPRESSOR_SELECT, INPUT_CHANNEL, number);
        EXPECT_TRUE(FlagBit(core, INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainInternal));
        EXPECT_EQ(KeyAt(core, compressorLeft).mElement, KEY_SOURCE_FIRST_ELEMENT + 95);
        EXPECT_EQ(KeyAt(core, compressorRight).mElement, KEY_SOURCE_FIRST_ELEMENT + 95);
        // The stored source is kept as sent.
        EXPECT_EQ(core.GetInputChannel(KEYED_INPUT)->GetCompressorSource()->GetSelect()->GetSource(),
                  sChannelStripKey(INPUT_CHANNEL, number));
    }
    EXPECT_EQ(mTrace.Count("Side chain source input"), 3);
    EXPECT_EQ(mTrace.Count("Source number out of range"), 0);
    Stop(box);
}
