#pragma once
// The processing blocks of one input channel of the rack engine. The audio core makes one
// per input, in channel order, and keeps them for the life of the engine; the order of
// creation, channel by channel and block by block, is the layout of the memory image:
// preamp model, stereo image, digital attenuation, high-pass filter, low-pass filter, the
// gate's side-chain filter, gate, parametric equaliser, compressor, direct output, insert
// 1, insert 2, the key sources of the gate and the compressor, processing order, delay.
//
// Thread rules: built and deleted under the registry's poll lock by the audio core; every
// other call on the message thread.
#include "VQTypes.h"

#include <memory>

class cFPGAInputProc;
class cFPGADelayUnit;
class cNonVolatileStorageManager;
class cCompressorDriver;
class cDigitalAttenuatorDriver;
class cDirectOutputDriver;
class cInputDelayDriver;
class cInsertDriver;
class cParametricEQDriver;
class cGateDriver;
class cHighPassFilterDriver;
class cProcessingOrderingSelectDriver;
class cSideChainPEQDriver;
class cPreampModelDriver;
class cSideChainKeyRouter;
class cSideChainSelectDriver;
class cStereoImageDriver;
struct sInputSceneSafeRecallFilter;

class cInputChannel
{
public:
    static constexpr const char* PREAMP_MODEL_NAME_PREFIX = "Preamp Model Input Channel";
    static constexpr const char* STEREO_IMAGE_NAME_PREFIX = "Stereo Image Input Channel";
    static constexpr const char* ATTENUATOR_NAME_PREFIX = "Digital Attenuator Input Channel";
    static constexpr const char* HIGH_PASS_NAME_PREFIX = "Highpass Filter Input Channel";
    static constexpr const char* LOW_PASS_NAME_PREFIX = "Lowpass Filter Input Channel";
    static constexpr const char* GATE_SIDE_CHAIN_FILTER_NAME_PREFIX = "SCF Gate, Input Channel";
    static constexpr const char* GATE_NAME_PREFIX = "Gate, Input Channel";
    static constexpr const char* PARAMETRIC_EQ_NAME_PREFIX = "Parametric EQ, Input Channel";
    static constexpr const char* COMPRESSOR_NAME_PREFIX = "Compressor, Input Channel";
    static constexpr const char* DIRECT_OUTPUT_NAME_PREFIX = "Direct Output, Input Channel";
    static constexpr const char* INSERT_1_NAME_PREFIX = "Insert 1, Input Channel";
    static constexpr const char* INSERT_2_NAME_PREFIX = "Insert 2, Input Channel";
    static constexpr const char* GATE_SOURCE_NAME_PREFIX = "Gate side chain source, Input Channel";
    static constexpr const char* COMPRESSOR_SOURCE_NAME_PREFIX = "Compressor side chain source, Input Channel";
    static constexpr const char* PROCESSING_ORDER_NAME_PREFIX = "Processing Ordering Select, Input Channel";
    static constexpr const char* DELAY_NAME_PREFIX = "Delay, Input Channel";
    static constexpr int NUMBER_OF_BLOCKS = 16;
    // The name prefixes of the blocks, in creation order.
    static const char* const BLOCK_NAME_PREFIXES[NUMBER_OF_BLOCKS];
    static constexpr UWORD CHANNEL_ADDRESS_STRIDE = 128;
    static constexpr UWORD LOW_PASS_COEFFICIENT_OFFSET = 30;
    static constexpr UWORD PARAMETRIC_EQ_COEFFICIENT_OFFSET = 92;

    // `frontEnd`: the input processor's; null: every processor write is skipped. `delayUnit`
    // null: no delay line is written. `router` null: no channel mapper (the gate and
    // compressor key from their own signal).
    cInputChannel(UBYTE index, cNonVolatileStorageManager& store, cFPGAInputProc* frontEnd,
                  cFPGADelayUnit* delayUnit = nullptr, cSideChainKeyRouter* router = nullptr);
    virtual ~cInputChannel();
    cInputChannel(const cInputChannel&) = delete;
    cInputChannel& operator=(const cInputChannel&) = delete;

    // Every block but the key sources back to its defaults, each informing its
    // subscribers.
    void Reset();
    // Off while the channel is the right leg of a stereo pair: it follows the left
    // silently.
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    // After the input stereo configuration changed: `reset` (the pair changed) returns both
    // key sources to the own channel, otherwise they identify the channel again.
    void UpdateSidecChainSources(bool reset);
    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    // Each block's recall filter from its byte of the record.
    void RecallFilterChanged(const sInputSceneSafeRecallFilter& filter);
    // As the channel mapper patches the inserts.
    void AssignInsert1(bool assigned, bool digital);
    void AssignInsert2(bool assigned, bool digital);

    UBYTE GetIndex() const { return mIndex; }
    cPreampModelDriver* GetPreampModel() const { return mPreampModel.get(); }
    cStereoImageDriver* GetStereoImage() const { return mStereoImage.get(); }
    cDigitalAttenuatorDriver* GetAttenuator() const { return mAttenuator.get(); }
    cHighPassFilterDriver* GetHighPassFilter() const { return mHighPassFilter.get(); }
    cParametricEQDriver* GetLowPassFilter() const { return mLowPassFilter.get(); }
    cSideChainPEQDriver* GetGateSideChainFilter() const { return mGateSideChainFilter.get(); }
    cGateDriver* GetGate() const { return mGate.get(); }
    cParametricEQDriver* GetParametricEQ() const { return mParametricEQ.get(); }
    cCompressorDriver* GetCompressor() const { return mCompressor.get(); }
    cDirectOutputDriver* GetDirectOutput() const { return mDirectOutput.get(); }
    cInsertDriver* GetInsert1() const { return mInsert1.get(); }
    cInsertDriver* GetInsert2() const { return mInsert2.get(); }
    cSideChainSelectDriver* GetGateSource() const { return mGateSource.get(); }
    cSideChainSelectDriver* GetCompressorSource() const { return mCompressorSource.get(); }
    cProcessingOrderingSelectDriver* GetProcessingOrder() const { return mProcessingOrder.get(); }
    cInputDelayDriver* GetDelay() const { return mDelay.get(); }

private:
    UBYTE mIndex;
    std::unique_ptr<cPreampModelDriver> mPreampModel;
    std::unique_ptr<cStereoImageDriver> mStereoImage;
    std::unique_ptr<cDigitalAttenuatorDriver> mAttenuator;
    std::unique_ptr<cHighPassFilterDriver> mHighPassFilter;
    std::unique_ptr<cParametricEQDriver> mLowPassFilter;
    std::unique_ptr<cSideChainPEQDriver> mGateSideChainFilter;
    std::unique_ptr<cGateDriver> mGate;
    std::unique_ptr<cParametricEQDriver> mParametricEQ;
    std::unique_ptr<cCompressorDriver> mCompressor;
    std::unique_ptr<cDirectOutputDriver> mDirectOutput;
    std::unique_ptr<cInsertDriver> mInsert1;
    std::unique_ptr<cInsertDriver> mInsert2;
    std::unique_ptr<cSideChainSelectDriver> mGateSource;
    std::unique_ptr<cSideChainSelectDriver> mCompressorSource;
    std::unique_ptr<cProcessingOrderingSelectDriver> mProcessingOrder;
    std::unique_ptr<cInputDelayDriver> mDelay;
};
