#pragma once
// The rack's "Channel Mapper": the one object that owns the console's patch. It keeps every
// patch table in the rack's memory image, realises the tables in the router map, and is
// the one place through which clients change or learn the patch (parameters 4096 to 4376,
// a status block of 5491 bytes, scene store updates). It lets talkback and the signal
// generator take over mix external inputs, switches external inputs without a click
// (attenuate, wait, switch, restore, by its tick), decides each FX unit's short paths and
// whether it is inserted, and keeps stereo pairs' sources aligned.
//
// Objects that follow the patch are reached through cChannelMapperClients and
// cChannelSelectorLinkRequests; the rack's sockets are reset to 0 dB through the system
// builder ("Zero dB Mic-Pre"), only when both ends are built (cProcessingObjectCatalog).
//
// Thread rules: a net object; built and deleted under the registry's poll lock, everything
// else on the message thread. The router map has its own mutexes (cHardwareChannelMap).
#include "cChannelMapperBase.h"
#include "cChannelMapperClients.h"
#include "cDynamicsKeyRouter.h"
#include "cHardwareChannelMap.h"
#include "cOutputPolarityListener.h"
#include "cSideChainKeyRouter.h"
#include "sChannelMapperSceneSafeRecallFilter.h"

#include <array>
#include <memory>
#include <vector>

class cChannelSelectorLinkRequests;
class cNonVolatileStorageManager;
class cOutputPolarity;

class cChannelMapper : public cChannelMapperBase,
                       public cOutputPolarityListener,
                       public cDynamicsKeyRouter,
                       public cSideChainKeyRouter
{
public:
    static constexpr const char* OBJECT_NAME = "Channel Mapper";
    static constexpr const char* ZERO_DB_MIC_PRE = "Zero dB Mic-Pre";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 281;
    static constexpr UWORD SENTINEL_BEGINNING = 0x3C28;
    static constexpr UWORD SENTINEL_END = 0xB924;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 5491;
    static constexpr UBYTE NUMBER_OF_MIXES = 56;
    static constexpr UBYTE NUMBER_OF_FX_UNITS = 16;
    static constexpr SWORD EXTERNAL_INPUT_ATTENUATION = -16384;
    static constexpr UBYTE SWITCH_COUNTDOWN = 4;

    enum eParameters : UWORD
    {
        P_INPUT_SOURCES = 4096,
        P_VIRTUAL_SOUND_CHECK = 4097,
        P_RANGE_START = 4098,
        P_RANGE_END = 4099,
        P_RANGE_END_INFO = 4100,
        P_RANGE_START_INFO = 4101,
        P_VIRTUAL_ACTIVE = 4102,
        P_MODE = 4198,
        P_PORT = 4199,
        P_LOCAL_OUTPUTS = 4200,
        P_INSERT_A_RETURNS = 4201,
        P_INSERT_B_RETURNS = 4202,
        P_IO_PORT_1_OUTPUTS = 4203,
        P_IO_PORT_2_OUTPUTS = 4204,
        P_NPATH_OUTPUTS = 4205,
        P_ZU_OUTPUTS = 4206,
        P_EXTERNAL_INPUTS = 4207,
        P_MIX_INSERT_RETURNS = 4214,
        P_FX_UNIT_INPUTS = 4221,
        P_TALKBACK_SOURCE = 4222,
        P_TALKBACK_ASSIGN = 4223,
        P_TALKBACK_CLEAR = 4279,
        P_TALK_REQUEST_1 = 4280,
        P_TALK_REQUEST_2 = 4281,
        P_TALKBACK_ACTIVE = 4282,
        P_TALKBACK_RESET = 4283,
        P_SIGNAL_GENERATOR_ASSIGN = 4284,
        P_SHORT_RETURN = 4340,
        P_SHORT_SEND = 4356,
        P_EXTERNAL_TALK_TO_PAFL = 4372,
        P_HEADPHONE_PAFL = 4373,
        P_VYM8_INPUTS = 4374,
        P_USB = 4375,
        P_MOD_MINI_OUTPUTS = 4376,
    };

    // Every table, in memory-image order.
    enum eTable
    {
        T_INPUT,
        T_VIRTUAL,
        T_INSERT_A,
        T_INSERT_B,
        T_EXTERNAL_INPUT_FIRST,
        T_MIX_INSERT_FIRST = T_EXTERNAL_INPUT_FIRST + NUMBER_OF_MIX_KINDS,
        T_LOCAL = T_MIX_INSERT_FIRST + NUMBER_OF_MIX_KINDS,
        T_TALKBACK,
        T_FX_INPUTS,
        T_EXTERNAL_TALK,
        T_IO_PORT_1,
        T_IO_PORT_2,
        T_NPATH,
        T_ZU,
        T_VIRTUAL_FEEDS,
        T_VYM8,
        T_USB,
        T_MOD_MINI,
        NUMBER_OF_TABLES,
    };

    // `clients`, `selectorLinks` may be null (nothing follows the patch yet).
    cChannelMapper(cNonVolatileStorageManager& store, cChannelMapperClients* clients = nullptr);
    ~cChannelMapper() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // The manager's link requests follow its registration.
    void SetChannelSelectorManager(cChannelSelectorManager* manager) override;
    // The link requests of the registered selector manager; null when it goes.
    void SetChannelSelectorLinks(cChannelSelectorLinkRequests* links) { mSelectorLinks = links; }
    void SetClients(cChannelMapperClients* clients) { mClients = clients; }

    // cOutputPolarityListener
    void NewLocalOutputPolarity(UBYTE output) override;
    void NewWJPolarity(UBYTE output) override;
    void NewVorlixPortBPolarity(UBYTE slot, UBYTE output) override;

    void SetRecallFilter(const sChannelMapperSceneSafeRecallFilter& filter) { mSafes = filter; }
    void SetUpdateScopeFilter(const sChannelMapperSceneSafeRecallFilter& filter) { mUpdateScope = filter; }
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();

    // Talkback, signal generator and external inputs.
    void SetTalkbackAssignState(UBYTE mix, bool on);
    void SetSignalGeneratorAssignState(UBYTE mix, bool on);
    void TalkbackAssignClear();
    void TalkbackReset();
    bool GetTalkbackActive() const;
    bool IsTalkbackAssigned(UBYTE mix) const { return mix < NUMBER_OF_MIXES && mTalkbackAssign[mix] != 0; }
    bool IsSignalGeneratorAssigned(UBYTE mix) const { return mix < NUMBER_OF_MIXES && mSignalGeneratorAssign[mix] != 0; }
    void CheckForLongReturnsSendsAndInsertedFX();
    // Tells the clients afresh, from the insert return tables, which inserts of the inputs
    // and of the configured mixes are patched and which of those return from inside the
    // rack; no socket is touched.
    void SetInsertAssignments();
    // cSideChainKeyRouter: the keys of input gates and compressors and of mix compressors;
    // sources are inputs or mixes.
    void SetSideChainSelect(bool compressor, eAudioChannelType keyedKind, UBYTE channel, bool stereo,
                            eAudioChannelType sourceKind, UBYTE sourceNumber) override;

    // cDynamicsKeyRouter
    sAudioSource GetDynamicsUnitSource(UBYTE unit) const override;
    void SetDynamicsSideChainSelect(UBYTE unit, bool stereo, eAudioChannelType sourceKind, UBYTE sourceNumber) override;

    // Virtual sound check.
    bool SetVirtualInputActiveState(UBYTE channel, bool on);
    bool SetVirtualSoundCheckMode(eVirtualSoundCheckMode mode);

    // Source types 5, 6 and 18 to 24: the insert sends of inputs and mixes.
    static bool IsInsertSend(const sAudioSource& source);
    // Source types 9, 11 and 14: a mono mix feeds both sides of a stereo target alike.
    static bool IsMonoMixOutput(const sAudioSource& source);

    // Read seam (tests, benchmarks).
    const cHardwareChannelMap& GetHardwareMap() const { return mMap; }
    const sAudioSource* GetTable(eTable table) const { return mTables[table].mEntries; }
    static UWORD TableEntries(eTable table);
    bool GetShortReturn(UBYTE unit) const { return unit < NUMBER_OF_FX_UNITS && mShortReturn[unit]; }
    bool GetShortSend(UBYTE unit) const { return unit < NUMBER_OF_FX_UNITS && mShortSend[unit]; }
    bool GetInserted(UBYTE unit) const { return unit < NUMBER_OF_FX_UNITS && mInserted[unit]; }
    bool GetDirty() const;
    cOutputPolarity* GetOutputPolarity() const { return mPolarity.get(); }
    UBYTE GetExternalInputState(UBYTE mix) const { return mix < NUMBER_OF_MIXES ? mSwitchState[mix] : 0; }

private:
    struct sTableState
    {
        sAudioSource* mEntries = nullptr;
        UWORD mCount = 0;
        std::vector<UBYTE> mChanged;
    };
    // What one pass of the stereo rules changed.
    struct sStereoChanges
    {
        bool mInputs = false;
        bool mVirtual = false;
        bool mInsertA = false;
        bool mInsertB = false;
        bool mFXInputs = false;
        bool mVym8 = false;
        bool mMainExternal = false;
        bool mMainInserts = false;
    };

    // Construction (cChannelMapper.cpp).
    void AllocateStore(cNonVolatileStorageManager& store);
    void ConfigureDefaultMap();
    void FillHardwareMap();
    void ClearChangedFlags();

    // Messages (cChannelMapperMessages.cpp).
    bool HandleParameter(cVQNetMessage& message);
    bool HandleTableParameter(cVQNetMessage& message);
    void SetVirtualSoundCheckRangeStart(UWORD value);
    void SetVirtualSoundCheckRangeEnd(UWORD value);
    void SetVirtualSoundCheckPort(UBYTE port);
    // Sends mOutgoing, filled in, to every subscriber of the parameter.
    void InformOutgoing(UWORD parameter);
    void InformRange(UWORD parameter, UWORD first, UWORD last);
    void InformRangeStart();
    void InformRangeEnd();
    // Tells every subscriber, the sender included, the value a request did not change.
    void ReinformByte(UWORD parameter, UBYTE value);
    void InformByte(UWORD parameter, UBYTE value);
    void InformUWORD(UWORD parameter, UWORD value);
    void InformObjectsOfChannelPatch(UWORD parameter, UWORD count, const sAudioSource* table);
    void InformObjectsOfVirtualSoundCheckPatch();
    void InformTable(eTable table);
    void FillInMessageData(cVQNetMessage& message, const sAudioSource* table, UWORD count, int& position) const;
    UWORD ParameterOfTable(eTable table) const;

    // Status (cChannelMapperStatus.cpp).
    void GetStatus(const cVQNetMessage& request);
    void FillStatus(cVQNetMessage& message, int& position, const sAudioSource* const* tables, const UBYTE* active,
                    UBYTE port, UBYTE start, UBYTE end) const;
    void SetStatus(const cVQNetMessage& message, bool forced);
    void UpdateCurrentStore(const cVQNetMessage& message);
    void SetTrackingChanges(const cVQNetMessage& message);
    // Whether the virtual sources or the output feeds changed.
    bool ApplyVirtualSoundCheckSection(const cVQNetMessage& message, int& position);
    void ApplyStereoRulesAfterStatus(bool inputs, bool virtuals, bool insertA, bool insertB, bool fxInputs, bool vym8,
                                     const std::array<bool, NUMBER_OF_MIX_KINDS>& external,
                                     const std::array<bool, NUMBER_OF_MIX_KINDS>& mixInserts);

    // Patch handlers (cChannelMapperPatch.cpp). Each reads `count` entries from `position`.
    bool CanUpdateEvenIfInsertSend(const sAudioSource& current, const sAudioSource& received) const;
    bool RouterOutputPatch(const cVQNetMessage& message, int& position, eTable table, UWORD count,
                           UBYTE port = 0, UWORD firstElement = 0, const bool* inverts = nullptr, bool write = false);
    bool InputChannelPatch(const cVQNetMessage& message, int& position);
    bool VirtualInputChannelPatch(const cVQNetMessage& message, int& position);
    bool VirtualSoundCheckOutputPatch(const cVQNetMessage& message, int& position);
    bool IPChannelInsertReturnPatch(const cVQNetMessage& message, int& position, cChannelMapperClients::eInsert which);
    bool IOPortOutputPatch(const cVQNetMessage& message, int& position, UBYTE slot);
    bool WJOutputPatch(const cVQNetMessage& message, int& position);
    bool ZUOutputPatch(const cVQNetMessage& message, int& position);
    bool LocalOutputPatch(const cVQNetMessage& message, int& position);
    bool MixExternalInputPatch(const cVQNetMessage& message, int& position, eMixKind kind, UWORD entries);
    bool MixInsertReturnPatch(const cVQNetMessage& message, int& position, eMixKind kind, UWORD entries);
    bool RackPatch(const cVQNetMessage& message, int& position);
    bool TalkbackPatch(const cVQNetMessage& message, int& position);
    bool ExternalTalkToPAFLPatch(const cVQNetMessage& message, int& position);
    bool DynamicsUnitPatch(const cVQNetMessage& message, int& position);
    bool USBPatch(const cVQNetMessage& message, int& position, UWORD entries);
    bool ModMiniIOPortOutputPatch(const cVQNetMessage& message, int& position);
    void LinkMicPreToZerodB(const sAudioSource& source, bool remove);
    void ResetToZerodB(const sAudioSource& source);
    void AssignInputInserts(cChannelMapperClients::eInsert which);
    void AssignMixInsert(eMixKind kind, UWORD entry);
    void LinkInputMicPre(UBYTE channel, bool remove);
    void LinkExternalInput(UBYTE mix, bool remove);

    // Re-patching the router map from the tables.
    void RepatchInputChannels();
    void RepatchIOPortOutputs(UBYTE slot);
    void RepatchNPathOutputs();
    void RepatchFXPort();
    void RepatchMixExternalInputs();
    void RepatchMixInsertReturns();
    void WriteMixExternalInput(eMixKind kind, UWORD entry);
    void WriteMixInsertReturn(eMixKind kind, UWORD entry);
    UBYTE ConfiguredMixes(eMixKind kind) const;
    UBYTE MixOfEntry(eMixKind kind, UWORD entry) const;
    static bool IsStereoKind(eMixKind kind);
    static eChannelStripType StripTypeOfKind(eMixKind kind);

    // Stereo rules (cChannelMapperStereo.cpp).
    bool AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD index) const;
    void ValidateInputsForStereoRules(UBYTE channel, sStereoChanges& changes);
    void ValidateMainsForStereoRules(UBYTE main, UBYTE mix, sStereoChanges& changes);
    void TakeActionAfterInputStereoValidation(const sStereoChanges& changes);
    void TakeActionAfterMainsStereoValidation(const sStereoChanges& changes);
    bool RemoveInsertAndRevertToNonDualFX(sAudioSource* returns, UWORD returnCount, eAudioSourceType sendType,
                                          UBYTE channel);
    bool RemoveInsertAndRevertToNonDynamics(const sAudioSource* returns, eAudioSourceType sendType, UBYTE channel);
    void MarkChanged(eTable table, UWORD entry) { mTables[table].mChanged[entry] = 1; }

    // External inputs, talkback, FX paths (cChannelMapperExternalInputs.cpp).
    void RequestExternalInputChange(UBYTE mix);
    void ChangeExternalInputSource(UBYTE mix);
    void TalkbackTalkChanged();
    void SendTalkbackActive();
    void ClearTalkbackAndSignalGeneratorAssignments();
    void CheckForLongReturnsAndOutputsSourcedFromFX();
    bool IsStereoRightMix(UBYTE mix) const;
    bool IsStereoLeftMix(UBYTE mix) const;
    void WriteSideChainKey(UBYTE port, UWORD element, UBYTE sourcePort, UWORD sourceElement);

    cHardwareChannelMap mMap;
    cChannelMapperClients* mClients;
    cChannelSelectorLinkRequests* mSelectorLinks;
    std::unique_ptr<cOutputPolarity> mPolarity;

    // Memory image.
    UWORD* mStartSentinel;
    UWORD* mEndSentinel;
    std::array<sTableState, NUMBER_OF_TABLES> mTables;
    UBYTE* mTalkbackAssign;
    UBYTE* mSignalGeneratorAssign;
    UBYTE* mVirtualPort;
    bool* mVirtualInputActiveFlags;
    bool* mVirtualOutputActiveFlags;
    UBYTE* mRangeStart;
    UBYTE* mRangeEnd;
    eVirtualSoundCheckMode* mMode;

    sChannelMapperSceneSafeRecallFilter mSafes;
    sChannelMapperSceneSafeRecallFilter mUpdateScope;
    bool mApplying;
    bool mForced;
    bool mTracking;
    std::array<UBYTE, NUMBER_OF_INPUT_CHANNELS> mVirtualActiveChanged;
    bool mRangeChanged;
    bool mPortChanged;
    UBYTE mHeadphonePAFL;

    // External-input switching: 0 idle, 1 change requested, 2 switched.
    std::array<UBYTE, NUMBER_OF_MIXES> mSwitchState;
    std::array<UBYTE, NUMBER_OF_MIXES> mCountdown;
    bool mTickWorkPending;
    bool mTalkRequest[2];
    bool mTalkbackActive;
    std::array<bool, NUMBER_OF_FX_UNITS> mShortSend;
    std::array<bool, NUMBER_OF_FX_UNITS> mShortReturn;
    std::array<bool, NUMBER_OF_FX_UNITS> mInserted;

    cVQNetMessage mOutgoing;
};
