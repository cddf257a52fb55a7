#pragma once
// One plug-in dynamics unit of the rack's dynamics processor ("Dynamics Unit %02d"): a
// multiband compressor of four bands (type 0) or three (type 1, bands 0, 1 and 3) and a
// four-band dynamic EQ, with trim, per-band side-chain keys and bypass. The unit is its own
// driver: it computes every word of its processor slots itself. Its settings are the 60
// parameter points of the dynamics program tables (cDynamicsProgramDefines), its type
// and its key settings, kept in its memory-image block.
//
// Parameters: 4096 status block (140 bytes, version 1); 4097 type (1 byte); 4098 key block
// (18 bytes: 16 key flags, key strip type, key strip number); 4100 reset to type 0
// defaults; 4101 status warning (no data); 4103 + p value of point p (word); 4163 + p the
// range of point p (minimum, maximum, 0). Point values are range-limited wherever they
// arrive (messages and status blocks), and a value that was limited is echoed to everybody,
// the sender included. Changed points are written on the next tick.
//
// Units come in fixed pairs (even left, odd right). While a pair runs in stereo the left
// unit is master and the right slave: the slave refuses settings from outside and takes
// every setting of the master on the master's ticks.
//
// Thread rules: a net object; message thread only (built and deleted by the dynamics
// manager).
#include "DynamicsUnitCoefficients.h"
#include "cAudioObject.h"
#include "cDynamicsKeyRouter.h"
#include "cDynamicsProgramDefines.h"
#include "ChannelStripTypes.h"

#include <array>

class cFPGAAudioProc;
class cNonVolatileStorageManager;

class cDynamicsUnit : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_START = 9095;
    static constexpr UWORD SENTINEL_END = 29477;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 140;
    static constexpr UWORD KEY_BLOCK_LENGTH = 18;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 127;
    static constexpr UWORD P_STATUS = 4096;
    static constexpr UWORD P_TYPE = 4097;
    static constexpr UWORD P_KEY = 4098;
    static constexpr UWORD P_RESET = 4100;
    static constexpr UWORD P_STATUS_WARNING = 4101;
    static constexpr UWORD P_VALUE_BASE = 4103;
    static constexpr UWORD P_RANGE_BASE = 4163;
    static constexpr int NUMBER_OF_POINTS = NUMBER_OF_ZERAZU_PARAM_POINTS;
    static constexpr int NUMBER_OF_BANDS = 4;
    static constexpr UBYTE BIQUAD_WRITE_TICK = 8;
    static constexpr UBYTE RESTORE_TICK = 18;

    // The key settings: per band, whether a detector hears the unit itself, and whether its
    // key is heard unfiltered.
    struct sKeySettings
    {
        std::array<bool, NUMBER_OF_BANDS> mMBCSelf;
        std::array<bool, NUMBER_OF_BANDS> mDynEQSelf;
        std::array<bool, NUMBER_OF_BANDS> mMBCFullBand;
        std::array<bool, NUMBER_OF_BANDS> mDynEQFullBand;
        eChannelStripType mStripType;
        UBYTE mStripNumber;
    };

    // `router` null: no patch (every key is the unit itself).
    cDynamicsUnit(UBYTE index, const char* name, cFPGAAudioProc& frontEnd, cDynamicsKeyRouter* router,
                  cNonVolatileStorageManager& store);
    ~cDynamicsUnit() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void LoadDefaults() override { LoadDefaultsByCurrentType(); }

    // Pairing (the manager's).
    void SetPairedUnit(cDynamicsUnit* partner);
    cDynamicsUnit* GetPairedUnit() const { return mPartner; }
    void SetStereoMode(bool stereo);
    bool IsStereo() const { return mStereo; }
    bool IsMaster() const { return mMaster; }
    bool IsSlave() const { return mSlave; }
    bool IsLeft() const { return mLeft; }
    void SetUnitRecallFilter(bool filtered) { SetRecallFilter(filtered); }

    void RefreshSideChainSource();
    void SetSideChainSource(const sKeySettings& key);
    void SetRHSSideChainSourceFromLHS(const sKeySettings& key);
    void SetVym8Type(SLONG type);
    void LoadDefaultsByCurrentType();
    void PushAllUnitSettings();
    void SetTempBypass(bool on);
    void SetTempMBCompBand1And2Bypass(bool on);

    UBYTE GetIndex() const { return mIndex; }
    SLONG GetType() const { return *mType; }
    UWORD GetValue(int point) const { return mValues[point]; }
    sKeySettings GetKeySettings() const;
    bool IsDirty(int point) const { return mDirty[point]; }
    const nDynamicsCoefficients::tAddressTable& GetAddressTable() const { return mAddresses; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    // ---- settings ----
    bool IsFourBand() const { return *mType == DYNAMICS_TYPE_FOUR_BAND; }
    static bool ReadsOn(UWORD value);
    static int Selector(UWORD value) { return (static_cast<int>(value) - 0x8000) / 16; }
    bool IsPointOn(int point) const { return ReadsOn(mValues[point]); }
    void StoreValue(int point, UWORD value);
    bool ForceParameterIntoRange(UBYTE point);
    bool ForceCrossoverSpacing(UBYTE point);
    void MoveNeighbour(int point, double frequency);
    void SetParameterValue(int point, cVQNetMessage& message);
    void SetStatus(const cVQNetMessage& block, UWORD originConnection, UWORD originHandle);
    void SetKeyMessage(const cVQNetMessage& message);
    void StoreKey(const sKeySettings& key);
    void SetAllDirty();
    void FlushParamToDriver(int point);
    void MultiBCompSetFrequencyAndSlope();

    // ---- informs ----
    void FillKeyBlock(cVQNetMessage& message, int offset) const;
    void FillRange(cVQNetMessage& message, int point) const;
    void InformAll(UWORD connection, UWORD handle);
    void InformPoint(int point, UWORD connection, UWORD handle);
    void InformOtherObjectsOfNewParameterSetting(int point);
    void UpdateFrontEnd() { InformAll(ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL); }
    void WarnUIOfSetStatus();
    void SendTo(UWORD connection, UWORD handle, UWORD method, UWORD length);

    // ---- coefficients ----
    void WriteWord(int slot, ULONG word);
    void WriteSection(int slot, const double section[5]);
    void WritePassThrough(int slot);
    void SetZerazuTrim();
    void MultiBCompSetThreshold(int point);
    void MultiBCompSetRatio(int point);
    void MultiBCompSetSoftKnee();
    void MultiBCompSetGainAndBandIn();
    void MultiBCompSetAttackReleaseType(int band);
    void WriteBiquadCoeffs();
    void RefreshMBCSideChainFilters();
    void RefreshMBC4SideChainFilters();
    void RefreshMBC3SideChainFilters();
    void ComputeMBCKeySections(bool fourBands, double sections[6][5]) const;
    void KeySection(bool firstOrder, bool highPass, double frequency, double section[5]) const;
    void DynEQSetCutBoostAndEQ(int band);
    void DynEQBandSection(int band, double section[5]) const;
    void RefreshDynEQSideChainFilter(int band);
    void DynEQSetThreshold(int point);
    void DynEQSetEQIn();
    void SendBypassCoeffs();

    UBYTE mIndex;
    cFPGAAudioProc& mFrontEnd;
    cDynamicsKeyRouter* mRouter;
    nDynamicsCoefficients::tAddressTable mAddresses;
    bool mLeft;
    cDynamicsUnit* mPartner;
    bool mStereo;
    bool mMaster;
    bool mSlave;

    bool mTypeChanged;
    std::array<bool, NUMBER_OF_POINTS> mDirty;
    bool mBiquadPending;
    UBYTE mBiquadCounter;
    bool mTempBypass;
    UBYTE mTempBypassCounter;
    bool mBandMute;
    UWORD mBandMuteCounter;
    bool mAllBandsOut;
    bool mSkipCrossoverMute;

    UWORD* mStartSentinel;
    UBYTE* mVersion;
    SLONG* mType;
    UBYTE* mKeyFlags; // MBC self, DynEQ self, MBC full band, DynEQ full band; 4 each
    SLONG* mKeyStripType;
    UBYTE* mKeyStripNumber;
    UWORD* mValues;
    UBYTE* mReserved;
    UWORD* mEndSentinel;
};
