#pragma once
// The processing blocks of one of the 56 mix channel positions of the rack engine: external
// input trim, parametric EQ, graphic EQ, compressor, compressor key source, insert and
// delay, created in that order (the order is their layout in the memory image). The audio
// core makes all 56 again whenever the mix configuration changes; positions from the first
// reset index on start from their defaults, since their blocks may hold another kind of
// mix's settings. Names read "<block>, <kind> Channel <nn> <suffix>", with a blank before an
// empty suffix.
//
// Thread rules: built and deleted under the registry's poll lock by the audio core; every
// other call on the message thread.
#include "VQTypes.h"

#include <memory>
#include <string>

class cChannelMapper;
class cCompressorDriver;
class cDigitalAttenuatorDriver;
class cFPGADelayUnit;
class cFPGAMixProc;
class cGraphicEQDriver;
class cInsertDriver;
class cMixDelayDriver;
class cNameColourManager;
class cNonVolatileStorageManager;
class cParametricEQDriver;
class cSideChainSelectDriver;
struct sMixSceneSafeRecallFilter;

class cMixChannel
{
public:
    static constexpr int NUMBER_OF_BLOCKS = 7;
    // The name patterns of the blocks, in creation order.
    static const char* const BLOCK_NAME_PATTERNS[NUMBER_OF_BLOCKS];
    // Record bytes of the mix recall filter that no named group constant covers.
    static constexpr int FILTER_TRIM = 0;
    static constexpr int FILTER_INSERT = 1;
    static constexpr int FILTER_PARAMETRIC_EQ = 2;
    static constexpr int FILTER_COMPRESSOR = 3;
    static constexpr int FILTER_GRAPHIC_EQ = 4;
    static constexpr int FILTER_DELAY = 370;
    static constexpr int FILTER_NAME_COLOUR = 371;

    // `frontEnd`, `delayUnit`, `mapper`: null skips their writes. Blocks of a mix index at or
    // above `firstResetIndex` start from their defaults.
    cMixChannel(UBYTE mixIndex, cNameColourManager* nameColour, cNonVolatileStorageManager& store, UBYTE typeNumber,
                const char* kindName, cFPGAMixProc* frontEnd, cFPGADelayUnit* delayUnit, cChannelMapper* mapper,
                UBYTE firstResetIndex, const char* suffix);
    ~cMixChannel();
    cMixChannel(const cMixChannel&) = delete;
    cMixChannel& operator=(const cMixChannel&) = delete;

    // A block's net object name for a kind, type number (counted from 0) and suffix.
    static std::string BlockName(const char* pattern, const char* kindName, UBYTE typeNumber, const char* suffix);

    void Reset();
    void NewInputStereoConfiguration();
    void RecallFilterChanged(const sMixSceneSafeRecallFilter& filter);
    void AssignInsert(bool assigned, bool digital);
    void MuteExternalInput(SWORD level);
    void UnMuteExternalInput();
    void TemporarilySetToZerodBExternalInput();

    UBYTE GetMixIndex() const { return mMixIndex; }
    UBYTE GetTypeNumber() const { return mTypeNumber; }
    cDigitalAttenuatorDriver* GetExternalInputTrim() const { return mExternalInputTrim.get(); }
    cParametricEQDriver* GetParametricEQ() const { return mParametricEQ.get(); }
    cGraphicEQDriver* GetGraphicEQ() const { return mGraphicEQ.get(); }
    cCompressorDriver* GetCompressor() const { return mCompressor.get(); }
    cSideChainSelectDriver* GetCompressorSource() const { return mCompressorSource.get(); }
    cInsertDriver* GetInsert() const { return mInsert.get(); }
    cMixDelayDriver* GetDelay() const { return mDelay.get(); }

private:
    UBYTE mMixIndex;
    std::unique_ptr<cDigitalAttenuatorDriver> mExternalInputTrim;
    std::unique_ptr<cParametricEQDriver> mParametricEQ;
    std::unique_ptr<cGraphicEQDriver> mGraphicEQ;
    std::unique_ptr<cCompressorDriver> mCompressor;
    std::unique_ptr<cSideChainSelectDriver> mCompressorSource;
    std::unique_ptr<cInsertDriver> mInsert;
    std::unique_ptr<cMixDelayDriver> mDelay;
    UBYTE mTypeNumber;
    cNameColourManager* mNameColour;
};
