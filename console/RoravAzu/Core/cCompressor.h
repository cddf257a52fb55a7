#pragma once
// The net object of one channel's compressor ("Compressor, Input Channel %02d", "Compressor,
// %s Channel %02d %s"). It keeps the settings of all nine models at once; the model
// parameter chooses whose settings reach the processor, and each model resumes with its
// own settings when it is chosen again. It owns the compressor's two-band side-chain
// filter and answers its messages; while the model is LevelAmp the model drives that
// filter itself and side-chain messages are not applied.
//
// Parameters 4096-4151 (see the P_ constants). A parameter the current model does not use
// is not stored but is still echoed. A value that is stored differently from the request
// (a clamped makeup gain, a knee the model has no use for, an index beyond its table, an
// unknown model) is announced as stored to every subscriber, the sender included, so no
// screen shows a setting that is not in force.
//
// Status block version 5 (111 bytes, big-endian; versions 1-4 read, each checked for its
// own length): model, wet/dry, the settings of every model and the side-chain filter with
// its words. A block is normalised to its model before it is applied.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "CompressorSettings.h"
#include "cAudioObject.h"
#include "cSideChainPEQUnit.h"

#include <memory>

class cCompressorDriver;
class cNonVolatileStorageManager;

class cCompressor : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 37989;
    static constexpr UWORD SENTINEL_END = 38691;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 56;
    static constexpr UBYTE SIDE_CHAIN_BANDS = 2;
    static constexpr UBYTE NUMBER_OF_RESERVED_BYTES = 7;
    static constexpr UBYTE CURRENT_COMPRESSOR_VERSION = 5;
    static constexpr UWORD STATUS_LENGTH = 111;
    static constexpr UWORD BAND_RECORD_LENGTH = 29;
    static constexpr UWORD SIDE_CHAIN_PACKAGE_LENGTH = 4 + SIDE_CHAIN_BANDS * BAND_RECORD_LENGTH;
    static constexpr UWORD MAKEUP_RANGE_LENGTH = 5;

    enum eParameter : UWORD
    {
        P_THRESHOLD = 4096,
        P_SOFT_KNEE = 4097,
        P_RATIO = 4098,
        P_ATTACK = 4099,
        P_RELEASE = 4100,
        P_MAKEUP_RANGE = 4101,
        P_MAKEUP = 4102,
        P_IN = 4103,
        P_MODEL = 4111,
        P_OPTO_ATTACK = 4112,
        P_OPTO_RECOVERY = 4113,
        P_OPTO_BURN = 4114,
        P_OPTO_TRANSIENT = 4115,
        P_DUCK_DEPTH = 4116,
        P_DUCK_HOLD = 4117,
        P_A76_RATIO = 4118,
        P_A76_ATTACK = 4119,
        P_A76_RELEASE = 4120,
        P_A76_AB = 4121,
        P_A76_IN = 4122,
        P_A76_OUT = 4123,
        P_HEFTY_DETECTOR = 4124,
        P_HEFTY_IN = 4125,
        P_HEFTY_RELEASE = 4126,
        P_R37 = 4127,
        P_LIMIT = 4128,
        P_PEAK = 4129,
        P_GAIN = 4130,
        P_WET = 4131,
        P_DRY = 4132,
        P_PARALLEL = 4133,
        P_SC_BYPASS = 4134,
        P_SC_BAND_PASS = 4135,
        P_SC_BAND_PASS_FREQUENCY = 4136,
        P_SC_PACKAGE = 4137,
        P_SC_BAND_RECORD = 4138,
        P_SC_BAND_GAIN = 4140,
        P_SC_BAND_FREQUENCY = 4142,
        P_SC_BAND_WIDTH = 4144,
        P_SC_BAND_TYPE = 4146,
        P_SC_BAND_Q_TYPE = 4148,
        P_SC_BAND_BYPASS = 4150,
    };

    cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& store, bool forceDefaults);
    ~cCompressor() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Method 12: the defaults of the current model.
    void LoadDefaults() override { LoadDefaultsByCurrentType(); }
    // Model ManualRMS with its defaults; `clearReserved` also clears the reserved bytes.
    void Reset(bool clearReserved);
    void LoadDefaultsByCurrentType();
    // Wet and dry words, then every word of the current model.
    void UpdateCompressorDriver();
    // Informs every parameter to every subscriber.
    void UpdateFrontEnd();

    sCompressorSettings GetSettings() const;
    ULONG GetModel() const { return *mModel; }
    bool IsSideChainLocked() const { return mSideChainLock; }
    cSideChainPEQUnit* GetSideChainUnit() const { return mSideChain.get(); }

    static SWORD GetMinMakeupGain(ULONG model);
    static SWORD GetMaxMakeupGain(ULONG model);
    static SWORD BoundsCheckMakeupGain(SWORD gain, ULONG model);
    // The status block's length for a version 1-5; 0 for any other.
    static UWORD StatusLengthOfVersion(UBYTE version);

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    enum eEncoding
    {
        E_GAIN,
        E_WORD,
        E_BOOL,
        E_BYTE,
    };
    static eEncoding EncodingOf(UWORD parameter);
    static bool ModelUses(UWORD parameter, ULONG model);

    void StoreSettings(const sCompressorSettings& settings);
    void SetModel(ULONG model);
    // The stored value of a parameter (4096-4133, the makeup range, the package) in its
    // message form, from byte 0 on; false for a parameter without one.
    bool FillParameter(UWORD parameter, cVQNetMessage& message) const;
    void AnnounceParameter(UWORD parameter);
    void SendParameter(UWORD parameter, UWORD connectionId, UWORD handle, UWORD destinationMethod);

    void HandleSetting(cVQNetMessage& message);
    void HandleModel(cVQNetMessage& message);
    bool IsIndexInTable(UWORD parameter, int value) const;

    // Side-chain messages (cCompressorSideChain.cpp).
    void HandleSideChain(cVQNetMessage& message);
    void SetSideChainParametric(const cVQNetMessage& message);
    void SetSideChainBandFullData(const cVQNetMessage& message, UBYTE band);
    bool HandleSideChainSetting(const cVQNetMessage& message, UWORD& band);
    void FillSideChainPackage(cVQNetMessage& message) const;
    void FillBandRecord(cVQNetMessage& message, int offset, UBYTE band) const;
    void InformObjectsOfNewSideChainSettings();
    void SideChainBandFullDataInformObjects(UBYTE band);
    void PopulateSideChainCoeffData(cVQNetMessage& message, UBYTE band, int offset) const;

    // Model words (cCompressorModels.cpp).
    void SetWetDry();
    void SendAll();
    void WriteParameterWords(UWORD parameter);
    void WriteRatio();
    void WriteManualRelease();
    void WriteOptoAttack();
    void WriteOptoRelease();
    void WriteAmp76FeedbackSet();
    void WriteAmp76Attack();
    void WriteAmp76Release();
    void WriteHeftyThreshold();
    void WriteHeftyInputGain();
    void WriteHeftyDetector();
    void WriteLevelAmpDynamics();
    void WriteLevelAmpMakeup();
    void WriteLevelAmpSideChain();
    void WriteCommonFixedWords();

    // Status block (cCompressorStatus.cpp).
    bool ReadStatus(const cVQNetMessage& message, sCompressorSettings& settings, cSideChainPEQUnit::sBand* bands,
                    bool& bypassed, bool& bandPass, UWORD& bandPassFrequency) const;

    cCompressorDriver* mDriver;
    std::unique_ptr<cSideChainPEQUnit> mSideChain;
    bool mSideChainLock;

    UWORD* mStartSentinel;
    UBYTE* mIn;
    SWORD* mThreshold;
    UWORD* mRelease;
    UWORD* mAttack;
    UWORD* mRatio;
    SWORD* mMakeup;
    UBYTE* mSoftKnee;
    ULONG* mModel;
    SWORD* mWet;
    SWORD* mDry;
    UBYTE* mParallel;
    UBYTE* mOptoAttack;
    UBYTE* mOptoRecovery;
    UBYTE* mOptoBurn;
    UBYTE* mOptoTransient;
    SWORD* mDuckDepth;
    UWORD* mDuckHold;
    UBYTE* mA76Ratio;
    UWORD* mA76Attack;
    UWORD* mA76Release;
    UBYTE* mA76AB;
    SWORD* mA76In;
    SWORD* mA76Out;
    UBYTE* mHeftyDetector;
    SWORD* mHeftyIn;
    UWORD* mHeftyRelease;
    UWORD* mR37;
    UBYTE* mLimit;
    UWORD* mPeak;
    UWORD* mGain;
    UBYTE* mReserved;
    UWORD* mEndSentinel;
};
