#pragma once
// The processing blocks of one input channel of the rack engine. The audio core makes one
// per input, in channel order, and keeps them for the life of the engine; the order of
// creation, channel by channel and block by block, is the layout of the memory image.
//
// Built so far: the modelled preamp ("Preamp Model Input Channel %02d"), the high-pass
// filter ("Highpass Filter Input Channel %02d", in/out on bit 0 of the channel's flag
// word), the low-pass filter ("Lowpass Filter Input Channel %02d", one band, in/out on bit
// 1), the gate's side-chain filter ("SCF Gate, Input Channel %02d"), the gate ("Gate,
// Input Channel %02d"), the parametric equaliser ("Parametric EQ, Input Channel %02d", four
// bands sharing "Input Type PEQ Attributes"), the compressor ("Compressor, Input Channel
// %02d") and the key sources of the gate and the compressor
// ("Gate side chain source, Input Channel %02d", "Compressor side chain source, Input
// Channel %02d"). The places of the other blocks are marked where they belong in the order.
//
// Thread rules: built and deleted under the registry's poll lock by the audio core; every
// other call on the message thread.
#include "VQTypes.h"

#include <memory>

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cCompressorDriver;
class cParametricEQDriver;
class cGateDriver;
class cHighPassFilterDriver;
class cSideChainPEQDriver;
class cPreampModelDriver;
class cSideChainKeyRouter;
class cSideChainSelectDriver;

class cInputChannel
{
public:
    static constexpr const char* PREAMP_MODEL_NAME_PREFIX = "Preamp Model Input Channel";
    static constexpr const char* GATE_SOURCE_NAME_PREFIX = "Gate side chain source, Input Channel";
    static constexpr const char* COMPRESSOR_SOURCE_NAME_PREFIX = "Compressor side chain source, Input Channel";
    static constexpr const char* HIGH_PASS_NAME_PREFIX = "Highpass Filter Input Channel";
    static constexpr const char* GATE_SIDE_CHAIN_FILTER_NAME_PREFIX = "SCF Gate, Input Channel";
    static constexpr const char* GATE_NAME_PREFIX = "Gate, Input Channel";
    static constexpr const char* LOW_PASS_NAME_PREFIX = "Lowpass Filter Input Channel";
    static constexpr const char* PARAMETRIC_EQ_NAME_PREFIX = "Parametric EQ, Input Channel";
    static constexpr const char* COMPRESSOR_NAME_PREFIX = "Compressor, Input Channel";
    static constexpr UWORD CHANNEL_ADDRESS_STRIDE = 128;
    static constexpr UWORD LOW_PASS_COEFFICIENT_OFFSET = 30;
    static constexpr UWORD PARAMETRIC_EQ_COEFFICIENT_OFFSET = 92;

    // `frontEnd`: the input processor's; null: every processor write is skipped. `router` null: no
    // channel mapper (the gate and compressor key from their own signal).
    cInputChannel(UBYTE index, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd,
                  cSideChainKeyRouter* router = nullptr);
    virtual ~cInputChannel();
    cInputChannel(const cInputChannel&) = delete;
    cInputChannel& operator=(const cInputChannel&) = delete;

    // Every block back to its defaults, each informing its subscribers.
    void Reset();
    // Off while the channel is the right leg of a stereo pair: it follows the left
    // silently.
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    // After the input stereo configuration changed: `reset` (the pair changed) returns both
    // key sources to the own channel, otherwise they identify the channel again.
    void UpdateSidecChainSources(bool reset);
    void NewMixerConfiguration();
    // Recall filter bytes of the channel's blocks: high- and low-pass filters, equaliser.
    void SetFilterRecallFilter(bool filtered);
    void SetParametricEQRecallFilter(bool filtered);
    void SetCompressorRecallFilter(bool filtered);
    // The gate with its side-chain filter and key source.
    void SetGateRecallFilter(bool filtered);
    void SetPreampModelRecallFilter(bool filtered);

    UBYTE GetIndex() const { return mIndex; }
    cPreampModelDriver* GetPreampModel() const { return mPreampModel.get(); }
    cSideChainSelectDriver* GetGateSource() const { return mGateSource.get(); }
    cSideChainSelectDriver* GetCompressorSource() const { return mCompressorSource.get(); }
    cHighPassFilterDriver* GetHighPassFilter() const { return mHighPassFilter.get(); }
    cParametricEQDriver* GetLowPassFilter() const { return mLowPassFilter.get(); }
    cSideChainPEQDriver* GetGateSideChainFilter() const { return mGateSideChainFilter.get(); }
    cGateDriver* GetGate() const { return mGate.get(); }
    cParametricEQDriver* GetParametricEQ() const { return mParametricEQ.get(); }
    cCompressorDriver* GetCompressor() const { return mCompressor.get(); }

private:
    UBYTE mIndex;
    std::unique_ptr<cPreampModelDriver> mPreampModel;
    // Places of the stereo image and digital attenuation.
    std::unique_ptr<cHighPassFilterDriver> mHighPassFilter;
    std::unique_ptr<cParametricEQDriver> mLowPassFilter;
    std::unique_ptr<cSideChainPEQDriver> mGateSideChainFilter;
    std::unique_ptr<cGateDriver> mGate;
    std::unique_ptr<cParametricEQDriver> mParametricEQ;
    std::unique_ptr<cCompressorDriver> mCompressor;
    // Places of the direct output and both inserts.
    std::unique_ptr<cSideChainSelectDriver> mGateSource;
    std::unique_ptr<cSideChainSelectDriver> mCompressorSource;
    // Places of the processing ordering select and the delay.
};
