#pragma once
// The rack's audio core: builds, owns and takes down the processing and mixing graph in
// a fixed order for the rack identification's mixer and input stereo configurations, and
// carries a new configuration through it. The order is also the memory-image layout:
// each object takes its blocks when it is built, so objects still to come take their
// places between the steps marked in cAudioCoreDM.cpp.
//
// Built so far, in order: the 13 channel name and colour managers, the channel gangs, the
// follow-pan settings, the input mixer with its matrix proxy, the mix mixer, the signal
// generator, the talkback high-pass filter and its intermediate, the channel mapper (with
// the output polarities), the dynamics manager and its units, the digital input and output
// set-up drivers, "Delay Settings", the three shared PEQ attribute objects, the 96 input
// channels with their complete chains (their gate and compressor keys patched through the
// channel mapper), the per-channel input intermediates, the FX return EQ intermediates, the
// mix intermediates, "Global Direct Outputs", "PreAmp Option Manager", the talkback and
// external talk-to-PAFL trims, "Scene safe manager", "AutoMicMixer" (with the input mixer's
// links from it), the role manager with its five role filter sets, the external device manager with its 50
// slots and its worker thread's controller, and the metering at its steps (meter
// lookup, RTA filters, driver with "Metering Sources", "Global Metering Sources", "Metering
// Repeater"; see cAudioCoreMetering). Of the FX engine: "FX Global Tap Tempo" after the
// signal generator and the FX DSPs before the channel mapper. Last, "Channel Selector
// Manager" with its selectors 01 and 02.
// It creates the DSP driver on the rack's hardware manager with the mixing matrix and the
// processor front ends, and hands each driver that writes the DSP its front end (without a
// device the driver drops every command).
//
// Thread rules: built and deleted on the GUI thread under the registry's poll lock (by
// cKZBox); configuration changes and every other call on the message thread.
#include "ChannelStripTypes.h"
#include "InputConfigurationSettings.h"
#include "RGBLEDColours.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <array>
#include <memory>
#include <vector>

class cAudioCoreMapperClients;
class cAudioCoreMetering;
class cAutoMicMixer;
class cChannelGangingMaster;
class cChannelMapper;
class cChannelSelectorManager;
class cChannelIntermediates;
class cFPGADelayUnit;
class cFXGlobalTapTempo;
class cZorvelFDSPFx;
class cFPGAFxChannelProc;
class cFXChannel;
class cFXRouterDriver;
class cFXManagerDriver;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cFPGAMonitorProc;
class cFPGAAudioProc;
class cUSBDriverFDSP;
class cUSBManager;
class cDynamicsManager;
class cFollowPanSettings;
class cInputChannel;
class cMixChannelSet;
class cMonitorManagerDriver;
class cMonitorMixerDriver;
class cInputMixerDriver;
class cMixMixerDriver;
class cFXMixerDriver;
class cFXSendMixerDriver;
class cGlobalGainTrackingManager;
class cDCALevelsAndMutes;
class cMainPAFLGains;
class cNameColourManagerSet;
class cNonVolatileStorageManager;
class cPEQAttributesNetObject;
class cParametricEQDriver;
class cRoleManager;
class cSceneSafeManager;
class cExternalDeviceController;
class cExternalDeviceManager;
class cSignalGeneratorDriver;
class cDigitalInputSetupDriver;
class cDigitalOutputSetupDriver;
class cDelaySettings;
class cDigitalAttenuatorDriver;
class cDirectOutputGlobal;
class cPreAmpOptionManager;
struct sInputSceneSafeRecallFilter;
struct sFXSceneSafeRecallFilter;
struct sFXSendSceneSafeRecallFilter;
struct sMixSceneSafeRecallFilter;
struct sDCASceneSafeRecallFilter;
struct sRoravAzuOtherSceneSafeRecallFilter;
struct sIPStereoConfigurationData;
struct sMixerConfigurationSettings;

class cAudioCoreDM
{
public:
    static const UBYTE NO_INPUT_AUDIO_BOARD = 255;
    static const size_t NUMBER_OF_PEQ_ATTRIBUTES = 3;
    static const size_t NUMBER_OF_INPUT_CHANNELS = 96;
    static const size_t NUMBER_OF_PAFL_OUTPUTS = 2;

    // `manager`: the rack's hardware manager (may be null: no device); it must outlive the
    // core.
    cAudioCoreDM(cNonVolatileStorageManager& store, int fxBoardType, cUSBManager* manager);
    ~cAudioCoreDM();
    cAudioCoreDM(const cAudioCoreDM&) = delete;
    cAudioCoreDM& operator=(const cAudioCoreDM&) = delete;

    // The port B card manager's net objects; the root calls it last.
    void CreateNetObjects(cNonVolatileStorageManager& store);

    // `old`: the record as it was before the identification stored the new one.
    void NewMixerConfiguration(const sMixerConfigurationSettings* old);
    void NewInputStereoConfiguration(const sIPStereoConfigurationData* old);

    // Goes to the expander device manager of the own expander port's driver.
    void LoadOfflineVorlixDevice(UBYTE position);

    // By strip type; see cNameColourManagerSet.
    const char* GetChannelName(eChannelStripType type, UBYTE number) const;
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name);
    eRGBLEDColours GetChannelColour(eChannelStripType type, UBYTE number) const;
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour);

    // 255 until the local rack input driver is built.
    UBYTE GetInputAudioBoardID() const { return NO_INPUT_AUDIO_BOARD; }
    int GetFXBoardType() const { return mFXBoardType; }
    cUSBDriverFDSP& GetFDSPDriver() const { return *mFDSP; }
    cFPGAMixer& GetFPGAMixer() const { return *mFPGAMixer; }
    cFPGAMixProc& GetMixProc() const { return *mMixProc; }
    cFPGAInputProc& GetInputProc() const { return *mInputProc; }
    cFPGADynProc& GetDynProc() const { return *mDynProc; }
    cFPGAMonitorProc& GetMonitorProc() const { return *mMonitorProc; }
    cFPGADelayUnit& GetDelayUnit() const { return *mDelayUnit; }
    // The FX-channel processor's front end belongs to the FX engine; null until it exists.
    cFPGAFxChannelProc* GetFXChannelProc() const { return mFXChannelProc.get(); }
    cFXRouterDriver* GetFXRouter() const { return mFXRouter.get(); }
    // The 16 FX channels; null beyond them.
    cFXChannel* GetFXChannel(size_t index) const { return index < mFXChannels.size() ? mFXChannels[index].get() : nullptr; }
    // The 16 FX slots' drivers; null beyond them.
    cFXManagerDriver* GetFXManager(size_t index) const { return index < mFXManagers.size() ? mFXManagers[index].get() : nullptr; }
    cNameColourManagerSet* GetNameColourManagers() const { return mNameColourManagers.get(); }
    cChannelIntermediates& GetIntermediates() const { return *mIntermediates; }
    cRoleManager* GetRoleManager() const { return mRoleManager.get(); }
    // "Scene safe manager": the global scene safes.
    cSceneSafeManager* GetSceneSafeManager() const { return mSceneSafeManager.get(); }
    cExternalDeviceManager* GetExternalDeviceManager() const { return mExternalDeviceManager.get(); }
    cInputMixerDriver* GetInputMixerDriver() const { return mInputMixerDriver.get(); }
    cMixMixerDriver* GetMixMixerDriver() const { return mMixMixerDriver.get(); }
    cFXMixerDriver* GetFXMixerDriver() const { return mFXMixerDriver.get(); }
    cFXSendMixerDriver* GetFXSendMixerDriver() const { return mFXSendMixerDriver.get(); }
    cGlobalGainTrackingManager* GetGainTracking() const { return mGainTracking.get(); }
    cDCALevelsAndMutes* GetDCALevelsAndMutes() const { return mDCA.get(); }
    cDynamicsManager* GetDynamicsManager() const { return mDynamicsManager.get(); }
    cFollowPanSettings* GetFollowPanSettings() const { return mFollowPanSettings.get(); }
    cSignalGeneratorDriver* GetSignalGenerator() const { return mSignalGenerator.get(); }
    cAutoMicMixer* GetAutoMicMixer() const { return mAutoMicMixer.get(); }
    // Null for an index beyond the inputs.
    cInputChannel* GetInputChannel(size_t index) const
    {
        return index < NUMBER_OF_INPUT_CHANNELS ? mInputChannels[index].get() : nullptr;
    }
    // The 56 mix channels; null while the core has none.
    cMixChannelSet* GetMixChannels() const { return mMixChannels.get(); }
    cMonitorManagerDriver* GetMonitorManager() const { return mMonitorManager.get(); }
    cMonitorMixerDriver* GetMonitorMixer() const { return mMonitorMixer.get(); }
    cParametricEQDriver* GetTalkbackHPFDriver() const { return mTalkbackHPF.get(); }
    // 0 input, 1 mix, 2 FX channel.
    cPEQAttributesNetObject* GetPEQAttributes(size_t kind) const
    {
        return kind < NUMBER_OF_PEQ_ATTRIBUTES ? mPEQAttributes[kind].get() : nullptr;
    }
    cChannelGangingMaster* GetChannelGanging() const { return mChannelGanging.get(); }
    cChannelMapper* GetChannelMapper() const { return mChannelMapper.get(); }
    cFXGlobalTapTempo* GetFXGlobalTapTempo() const { return mFXGlobalTapTempo.get(); }
    // The FX DSPs: four on a two-core FX board, else one; null beyond them.
    size_t GetNumberOfFDSPFx() const { return mFDSPFx.size(); }
    cZorvelFDSPFx* GetFDSPFx(size_t index) const { return index < mFDSPFx.size() ? mFDSPFx[index].get() : nullptr; }
    cAudioCoreMetering* GetMetering() const { return mMetering.get(); }
    cChannelSelectorManager* GetChannelSelectorManager() const { return mChannelSelectorManager.get(); }
    cDelaySettings* GetDelaySettings() const { return mDelaySettings.get(); }
    cDirectOutputGlobal* GetDirectOutputGlobal() const { return mDirectOutputGlobal.get(); }
    cPreAmpOptionManager* GetPreAmpOptions() const { return mPreAmpOptions.get(); }
    cDigitalAttenuatorDriver* GetTalkbackAttenuator() const { return mTalkbackAttenuator.get(); }
    cDigitalAttenuatorDriver* GetExternalTalkToPAFLAttenuator(size_t n) const
    {
        return n < NUMBER_OF_PAFL_OUTPUTS ? mExternalTalkToPAFL[n].get() : nullptr;
    }

    // The input's recall filter record; the right leg of a stereo pair takes its left's.
    void InputRecallFilterChanged(UBYTE channel, const sInputSceneSafeRecallFilter& filter);
    // An FX unit's filter: the first flag to its slot, the second to its FX channel's EQ.
    void FXRecallFilterChanged(UBYTE fx, const sFXSceneSafeRecallFilter& filter);
    // The mix channel's record; the right half of a stereo mix takes its left's.
    void MixRecallFilterChanged(UBYTE mix, const sMixSceneSafeRecallFilter& filter);
    // The effective recall filter of a recall: the global safes, `filter` and, for a role
    // other than 0, that role's filters, merged at the current layout's bus indexes; each
    // part then goes to the objects that apply it.
    void SetRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& filter, UBYTE role);
    // The update filter of a manual scene update, to the mixers and the name managers.
    void SetUpdateFilters(const cRoravAzuSceneSafesOrRecallFilter& filter);
    const cRoravAzuSceneSafesOrRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    const cRoravAzuSceneSafesOrRecallFilter& GetUpdateFilter() const { return mSceneUpdateFilter; }
    // An FX send's name and colour flag, and its source flag to the send's source selects.
    void FXSendRecallFilterChanged(UBYTE fxSend, const sFXSendSceneSafeRecallFilter& filter);
    // Odd legs are ignored.
    void FXReturnRecallFilterChanged(UBYTE leg, const sInputSceneSafeRecallFilterBase& filter);
    // Mute groups (16 to 23) have no names.
    void DCARecallFilterChanged(UBYTE dca, const sDCASceneSafeRecallFilter& filter);
    void OtherRecallFilterChanged(const sRoravAzuOtherSceneSafeRecallFilter& filter);
    void DynamicsProcessorFilterChanged(cRoravAzuSceneSafesOrRecallFilter& filter);
    // As the channel mapper patches an input's inserts.
    void AssignInputInsert1(UBYTE channel, bool assigned, bool digital);
    void AssignInputInsert2(UBYTE channel, bool assigned, bool digital);

private:
    void CreateAudioCoreObjects();
    // Built last and taken down first: its selectors link to every channel's objects.
    void CreateChannelSelectorManager();
    void DestroyChannelSelectorManager();
    const sMixerConfigurationSettings& CurrentMixerConfiguration() const;
    // A mix record to its channels and send-source selectors.
    void ApplyMixRecallFilter(UBYTE mix, const sMixSceneSafeRecallFilter& record, eChannelStripType type, bool stereo);
    void DestroyAudioCoreObjects();
    void CreateTalkbackHPF();
    void AttachFXPAFLChannels();
    void CreateFDSPFx();
    void CreateFXChannels();
    void CreateFXManagers();
    void CreateInputChannels();
    void DestroyInputChannels();
    void DestroyInputGlobals();
    // The talkback trim and the two external talk-to-PAFL trims of the monitor processor.
    void CreateTalkAttenuators();
    void DestroyTalkAttenuators();
    // Links of the processing objects still waiting in the system builder (the equalisers'
    // links from their attribute objects) go with them, so none waits for ever.
    void DropWaitingProcessingLinks();
    // The right legs of pairs whose state changed inform again (split) or fall silent
    // (paired); a new pair starts from defaults. The key sources of a changed pair return
    // to their own channels; the others identify their channels again.
    void PairInputChannels(const sIPStereoConfigurationData* old, const sIPStereoConfigurationData& pairs);

    cNonVolatileStorageManager& mStore;
    int mFXBoardType;
    cUSBManager* mUSBManager;
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cFPGAFxChannelProc> mFXChannelProc;
    std::unique_ptr<cFPGAMixProc> mMixProc;
    std::unique_ptr<cFPGAInputProc> mInputProc;
    std::unique_ptr<cFPGADynProc> mDynProc;
    std::unique_ptr<cFPGAMonitorProc> mMonitorProc;
    std::unique_ptr<cFPGADelayUnit> mDelayUnit;
    // The effective recall filter; the scene-update filter set stands in for the scene
    // manager's until that exists (both cleared: nothing is protected).
    cRoravAzuSceneSafesOrRecallFilter mRecallFilter;
    cRoravAzuSceneSafesOrRecallFilter mSceneUpdateFilter;
    std::unique_ptr<cNameColourManagerSet> mNameColourManagers;
    // What the gangs read when there is no rack identification.
    sIPStereoConfigurationData mFallbackInputConfiguration;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cChannelGangingMaster> mChannelGanging;
    std::unique_ptr<cFollowPanSettings> mFollowPanSettings;
    std::unique_ptr<cInputMixerDriver> mInputMixerDriver;
    std::unique_ptr<cMixMixerDriver> mMixMixerDriver;
    std::unique_ptr<cFXMixerDriver> mFXMixerDriver;
    std::unique_ptr<cFXSendMixerDriver> mFXSendMixerDriver;
    std::unique_ptr<cGlobalGainTrackingManager> mGainTracking;
    std::array<std::unique_ptr<cDigitalAttenuatorDriver>, NUMBER_OF_PAFL_OUTPUTS> mExternalTalkToPAFL;
    std::unique_ptr<cSignalGeneratorDriver> mSignalGenerator;
    std::unique_ptr<cFXGlobalTapTempo> mFXGlobalTapTempo;
    std::vector<std::unique_ptr<cZorvelFDSPFx>> mFDSPFx;
    std::unique_ptr<cFXRouterDriver> mFXRouter;
    std::vector<std::unique_ptr<cFXChannel>> mFXChannels;
    std::vector<std::unique_ptr<cFXManagerDriver>> mFXManagers;
    std::unique_ptr<cParametricEQDriver> mTalkbackHPF;
    // Before the mapper, so the mapper goes first when nothing took it down.
    std::unique_ptr<cAudioCoreMapperClients> mMapperClients;
    std::unique_ptr<cChannelMapper> mChannelMapper;
    std::unique_ptr<cDynamicsManager> mDynamicsManager;
    std::unique_ptr<cDigitalInputSetupDriver> mDigitalInputSetup;
    std::unique_ptr<cDigitalOutputSetupDriver> mDigitalOutputSetup;
    std::array<std::unique_ptr<cPEQAttributesNetObject>, NUMBER_OF_PEQ_ATTRIBUTES> mPEQAttributes;
    std::unique_ptr<cDelaySettings> mDelaySettings;
    std::array<std::unique_ptr<cInputChannel>, NUMBER_OF_INPUT_CHANNELS> mInputChannels;
    std::unique_ptr<cMixChannelSet> mMixChannels;
    std::unique_ptr<cMonitorManagerDriver> mMonitorManager;
    std::unique_ptr<cMonitorMixerDriver> mMonitorMixer;
    std::unique_ptr<cChannelIntermediates> mIntermediates;
    std::unique_ptr<cDirectOutputGlobal> mDirectOutputGlobal;
    std::unique_ptr<cPreAmpOptionManager> mPreAmpOptions;
    std::unique_ptr<cDigitalAttenuatorDriver> mTalkbackAttenuator;
    std::unique_ptr<cSceneSafeManager> mSceneSafeManager;
    std::unique_ptr<cRoleManager> mRoleManager;
    std::unique_ptr<cExternalDeviceManager> mExternalDeviceManager;
    std::unique_ptr<cExternalDeviceController> mExternalDeviceController;
    std::unique_ptr<cAutoMicMixer> mAutoMicMixer;
    std::unique_ptr<cAudioCoreMetering> mMetering;
    std::unique_ptr<cChannelSelectorManager> mChannelSelectorManager;
};
