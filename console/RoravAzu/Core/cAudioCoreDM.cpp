#include "cAudioCoreDM.h"

#include "DebugTrace.h"
#include "cAutoMicMixer.h"
#include "cChannelGangingMaster.h"
#include "cChannelMapper.h"
#include "cChannelSelectorManager.h"
#include "cDCALevelsAndMutes.h"
#include "cMainPAFLGains.h"
#include "cOutputPolarity.h"
#include "cChannelIntermediates.h"
#include "cDynamicsManager.h"
#include "cExternalDeviceController.h"
#include "cExternalDeviceManager.h"
#include "cFollowPanSettings.h"
#include "cFPGADelayUnit.h"
#include "cFPGADynProc.h"
#include "cFPGAInputProc.h"
#include "cFPGAMixProc.h"
#include "cFPGAMixer.h"
#include "cFPGAMonitorProc.h"
#include "cFXGlobalTapTempo.h"
#include "cZorvelFDSPFx.h"
#include "cFPGAFxChannelProc.h"
#include "cFXChannel.h"
#include "cFXRouterDriver.h"
#include "cFXManagerDriver.h"
#include "cFXManagerNetObject.h"
#include "cUSBDriverFDSP.h"
#include "cInputChannel.h"
#include "cMixChannelSet.h"
#include "cMonitorManager.h"
#include "cMonitorManagerDriver.h"
#include "cMonitorMixer.h"
#include "cMonitorMixerDriver.h"
#include "cDirectOutputDriver.h"
#include "cNetObject.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cMixMixerDriver.h"
#include "cFXMixer.h"
#include "cFXMixerDriver.h"
#include "cFXSendMixer.h"
#include "cFXSendMixerDriver.h"
#include "cNameColourManager.h"
#include "cSendSourceSelectDriver.h"
#include "sFXSendSceneSafeRecallFilter.h"
#include "cGlobalGainTrackingManager.h"
#include "cMixMixer.h"
#include "cInputToMatrixProxy.h"
#include "cKZIdentification.h"
#include "cNameColourManagerSet.h"
#include "cPEQAttributesNetObject.h"
#include "cParametricEQDriver.h"
#include "cParametricEQUnit.h"
#include "cCompressor.h"
#include "cCompressorDriver.h"
#include "cProcessingObjectCatalog.h"
#include "cRoleManager.h"
#include "cSceneSafeManager.h"
#include "cDigitalInputSetupDriver.h"
#include "cDigitalOutputSetupDriver.h"
#include "cDelaySettings.h"
#include "cDigitalAttenuatorDriver.h"
#include "IntermediateNames.h"
#include "cDirectOutputGlobal.h"
#include "cPreAmpOptionManager.h"
#include "cSignalGeneratorDriver.h"
#include "cSignalGeneratorManager.h"
#include "cSystemBuilder.h"
#include "cAudioCoreMetering.h"
#include "cAudioCoreMapperClients.h"

#include <string>
#include <unordered_set>

namespace
{
const UBYTE TALKBACK_HPF_BANDS = 1;
// Coefficient memory of the monitor processor's talkback high-pass section (the first
// monitor block): unity there is 2^30.
const UWORD TALKBACK_HPF_COEFFICIENT_BASE = 95;
const ULONG TALKBACK_HPF_COEFFICIENT_SCALE = 0x40000000;
const char* const TALKBACK_ATTENUATOR_NAME = "Talkback Digital Attenuator";
const char* const EXTERNAL_TALK_TO_PAFL_NAME = "External Talk To PAFL Digital Attenuator %02d";
const char* const EXTERNAL_TALK_TO_PAFL_PREFIX = "External Talk To PAFL Digital Attenuator";
// The virtual sound check switches of the inputs, which the touch screen's channels link to.
const char* const VIRTUAL_SOUND_CHECK_INTERMEDIATES = "Virtual Sound Check Input Channel";
const char* const PEQ_ATTRIBUTE_NAMES[cAudioCoreDM::NUMBER_OF_PEQ_ATTRIBUTES] = {
    cPEQAttributesNetObject::INPUT_NAME, cPEQAttributesNetObject::MIX_NAME, cPEQAttributesNetObject::FX_CHANNEL_NAME};
} // namespace

cAudioCoreDM::cAudioCoreDM(cNonVolatileStorageManager& store, int fxBoardType, cUSBManager* manager)
    : mStore(store), mFXBoardType(fxBoardType), mUSBManager(manager)
{
    CreateAudioCoreObjects();
}

// The order is the memory-image layout and the registration order; the places of the
// objects still to come are marked where they belong.
void cAudioCoreDM::CreateAudioCoreObjects()
{
    // Places of: the effective recall filter and "Zero dB Mic-Pre" (after the
    // meter-level-to-dB lookup); the high-speed link status driver, the two port B socket
    // types and the port B card manager.
    mMetering = std::make_unique<cAudioCoreMetering>(mStore, mUSBManager);

    mNameColourManagers = std::make_unique<cNameColourManagerSet>(mStore);

    mFDSP = std::make_unique<cUSBDriverFDSP>(mUSBManager);
    mFPGAMixer = std::make_unique<cFPGAMixer>(*mFDSP);
    mFXChannelProc = std::make_unique<cFPGAFxChannelProc>(*mFDSP);
    mMixProc = std::make_unique<cFPGAMixProc>(*mFDSP);
    mInputProc = std::make_unique<cFPGAInputProc>(*mFDSP);
    mDynProc = std::make_unique<cFPGADynProc>(*mFDSP);
    mMonitorProc = std::make_unique<cFPGAMonitorProc>(*mFDSP);
    mDelayUnit = std::make_unique<cFPGADelayUnit>(*mFDSP);
    AttachFXPAFLChannels();
    // Place of the FX DSP USB link.
    mMainPAFLGains = std::make_unique<cMainPAFLGains>(mStore);
    cProcessingObjectCatalog::Add(cMainPAFLGains::OBJECT_NAME);
    mDCA = std::make_unique<cDCALevelsAndMutes>(
        mStore, gKZIdentification ? &gKZIdentification->GetMixerConfiguration() : nullptr, mRecallFilter,
        mSceneUpdateFilter);
    cProcessingObjectCatalog::Add(cDCALevelsAndMutes::OBJECT_NAME);
    mChannelGanging = std::make_unique<cChannelGangingMaster>(
        mStore, gKZIdentification ? gKZIdentification->GetMixerConfiguration() : sMixerConfigurationSettings(),
        gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : mFallbackInputConfiguration);
    cProcessingObjectCatalog::Add(cChannelGangingBase::OBJECT_NAME);
    mFollowPanSettings = std::make_unique<cFollowPanSettings>(
        mStore, gKZIdentification ? gKZIdentification->GetMixerConfiguration() : sMixerConfigurationSettings());
    cProcessingObjectCatalog::Add(cFollowPanSettings::OBJECT_NAME);
    mInputMixerDriver = std::make_unique<cInputMixerDriver>(mStore, mDCA.get(), mRecallFilter, mSceneUpdateFilter,
                                                            *mFPGAMixer, mFollowPanSettings.get(), mChannelGanging.get());
    cProcessingObjectCatalog::Add(cInputMixer::OBJECT_NAME);
    cProcessingObjectCatalog::Add(cInputToMatrixProxy::OBJECT_NAME);
    mFXMixerDriver = std::make_unique<cFXMixerDriver>(mStore, mDCA.get(), mRecallFilter, mSceneUpdateFilter,
                                                      *mFPGAMixer, mFollowPanSettings.get());
    cProcessingObjectCatalog::Add(cFXMixer::OBJECT_NAME);
    mFXSendMixerDriver = std::make_unique<cFXSendMixerDriver>(mStore, mDCA.get(), mRecallFilter, mSceneUpdateFilter,
                                                              mFXChannelProc.get());
    cProcessingObjectCatalog::Add(cFXSendMixer::OBJECT_NAME);
    // Place of the FPGA mix processor.
    mMixMixerDriver = std::make_unique<cMixMixerDriver>(mStore, mDCA.get(), mChannelGanging.get(), *mFPGAMixer,
                                                        *mMixProc, mFollowPanSettings.get());
    cProcessingObjectCatalog::Add(cMixMixer::OBJECT_NAME);
    mMixMixerDriver->GetMixMixer()->SetSceneFilters(&mRecallFilter, &mSceneUpdateFilter);
    mDCA->SetInputMixer(mInputMixerDriver->GetInputMixer());
    mDCA->SetMixMixer(mMixMixerDriver->GetMixMixer());
    mDCA->SetFXReturnMixer(mFXMixerDriver->GetFXMixer());
    mDCA->SetFXSendMixer(mFXSendMixerDriver->GetFXSendMixer());
    mDCA->TellMixersOfSettings();
    // Places of: the FPGA input, dynamics and monitor
    // processors and the monitor mixer driver; the two external talk-to-PAFL attenuators;
    // the signal generator, "FX Global Tap Tempo" and the RTA.
    mMonitorMixer = std::make_unique<cMonitorMixerDriver>(mMonitorProc.get(), mDCA.get(), mStore);
    cProcessingObjectCatalog::Add(cMonitorMixer::OBJECT_NAME);
    CreateTalkAttenuators();
    mSignalGenerator = std::make_unique<cSignalGeneratorDriver>(*mMonitorProc, mStore);
    cProcessingObjectCatalog::Add(cSignalGeneratorManager::NAME);
    mFXGlobalTapTempo =
        std::make_unique<cFXGlobalTapTempo>(mMonitorProc.get(), cFXGlobalTapTempo::OBJECT_NAME, mStore);
    cProcessingObjectCatalog::Add(cFXGlobalTapTempo::OBJECT_NAME);
    mMetering->InitialiseRTA(*mMonitorProc);
    CreateTalkbackHPF();
    mIntermediates = std::make_unique<cChannelIntermediates>();
    mIntermediates->CreateTalkbackHPFIntermediate();

    // Places of: the FPGA delay unit and the monitor manager driver; the FX DSP links (the
    // FX DSPs follow) and, after them, the 16 FX engines. The channel mapper takes the
    // place of its driver.
    cMonitorManagerDriver::sSetup monitor{mInputProc.get(), mMixProc.get(), mDynProc.get(), mFPGAMixer.get(),
                                          mInputMixerDriver->GetInputMixer(), mFXChannelProc.get()};
    monitor.mMixMixer = mMixMixerDriver->GetMixMixer();
    monitor.mFXMixer = mFXMixerDriver->GetFXMixer();
    monitor.mFXSendMixer = mFXSendMixerDriver->GetFXSendMixer();
    mMonitorManager = std::make_unique<cMonitorManagerDriver>(monitor);
    cProcessingObjectCatalog::Add(cMonitorManager::OBJECT_NAME);
    mFXRouter = std::make_unique<cFXRouterDriver>(mUSBManager);
    CreateFDSPFx();
    CreateFXManagers();
    CreateFXChannels();
    mChannelMapper = std::make_unique<cChannelMapper>(mStore);
    cProcessingObjectCatalog::Add(cChannelMapper::OBJECT_NAME);
    cProcessingObjectCatalog::Add(cOutputPolarity::OBJECT_NAME);
    mDynamicsManager = std::make_unique<cDynamicsManager>(*mDynProc, mChannelMapper.get(), mStore);
    cProcessingObjectCatalog::Add(cDynamicsManager::NAME);
    cProcessingObjectCatalog::Add(cDynamicsManager::UNIT_NAME_PREFIX);
    // Place of the AES sample-rate selector.
    mDigitalInputSetup = std::make_unique<cDigitalInputSetupDriver>(mUSBManager);
    mDigitalOutputSetup = std::make_unique<cDigitalOutputSetupDriver>(mUSBManager);
    mMetering->CreateDriver();
    // Places of: the local input driver; the own expander port and the two port B expander drivers.
    mDelaySettings = std::make_unique<cDelaySettings>(mStore);
    cProcessingObjectCatalog::Add(cDelaySettings::OBJECT_NAME);
    for (size_t i = 0; i < NUMBER_OF_PEQ_ATTRIBUTES; ++i)
    {
        mPEQAttributes[i] = std::make_unique<cPEQAttributesNetObject>(PEQ_ATTRIBUTE_NAMES[i], mStore, false);
        cProcessingObjectCatalog::Add(PEQ_ATTRIBUTE_NAMES[i]);
    }
    CreateInputChannels();
    mGainTracking = std::make_unique<cGlobalGainTrackingManager>(
        gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : mFallbackInputConfiguration);
    cProcessingObjectCatalog::Add(cGlobalGainTrackingManager::OBJECT_NAME);
    mGainTracking->CreateAssignments();
    mIntermediates->CreateInputIntermediates(gKZIdentification ? gKZIdentification->GetInputStereoConfiguration()
                                                               : sIPStereoConfigurationData());
    cProcessingObjectCatalog::Add(VIRTUAL_SOUND_CHECK_INTERMEDIATES);

    // Place of the 16 FX return channels, each before its EQ intermediate.
    mIntermediates->CreateFXReturnPEQIntermediate();

    // The 56 mix channels and send source selects on their storage mark.
    const sMixerConfigurationSettings mixes =
        gKZIdentification ? gKZIdentification->GetMixerConfiguration() : sMixerConfigurationSettings();
    mMixChannels = std::make_unique<cMixChannelSet>(mStore, mNameColourManagers.get(), mMixProc.get(),
                                                    mDelayUnit.get(), mChannelMapper.get(),
                                                    mInputMixerDriver.get(), mixes);
    mIntermediates->CreateMixIntermediates(mixes);

    mChannelGanging->LinkGangs();
    mDirectOutputGlobal = std::make_unique<cDirectOutputGlobal>(mStore);
    cProcessingObjectCatalog::Add(cDirectOutputGlobal::OBJECT_NAME);
    mMetering->CreateSourcesGlobal();
    mPreAmpOptions = std::make_unique<cPreAmpOptionManager>(mStore);
    cProcessingObjectCatalog::Add(cPreAmpOptionManager::OBJECT_NAME);
    mSceneSafeManager = std::make_unique<cSceneSafeManager>(cSceneSafeManager::GLOBAL_NAME, mStore);
    cProcessingObjectCatalog::Add(cSceneSafeManager::GLOBAL_NAME);
    mTalkbackAttenuator = std::make_unique<cDigitalAttenuatorDriver>(
        TALKBACK_ATTENUATOR_NAME, mStore, mMonitorProc.get(), cFPGAMonitorProc::GetTalkbackTrimParamAddress(0), false,
        true);
    cProcessingObjectCatalog::Add(TALKBACK_ATTENUATOR_NAME);
    // The mapper follows the patch into the input and mix channels from here on.
    mMapperClients = std::make_unique<cAudioCoreMapperClients>(*this);
    mChannelMapper->SetClients(mMapperClients.get());
    mChannelMapper->SetInsertAssignments();
    // The mapper decided the short sends and returns before it had clients.
    for (UBYTE unit = 0; unit < cFXMixerDriver::NUMBER_OF_FX_RETURNS; ++unit)
    {
        mMapperClients->TurnOnShortReturn(unit, mChannelMapper->GetShortReturn(unit));
        mMapperClients->TurnOnShortSend(unit, mChannelMapper->GetShortSend(unit));
    }
    // The selectors are linked to by name (the repeater among the first): listed before
    // they are built at the end.
    for (UBYTE slot = 0; slot < cChannelSelectorManager::NUMBER_OF_FIXED_SELECTORS; ++slot)
        cProcessingObjectCatalog::Add(cChannelSelectorManager::SelectorName(slot));
    cProcessingObjectCatalog::Add(cChannelSelectorManager::OBJECT_NAME);
    mMetering->CreateRepeater();
    // Place of the 20 source selectors.
    mAutoMicMixer = std::make_unique<cAutoMicMixer>(
        mStore, gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : mFallbackInputConfiguration,
        mInputProc.get(), mUSBManager);
    cProcessingObjectCatalog::Add(cAutoMicMixer::OBJECT_NAME);
    cInputMixer::QueueAutomaticMicMixerLinks();
    mRoleManager = std::make_unique<cRoleManager>(mStore);
    cProcessingObjectCatalog::Add(cSceneSafeManager::ROLE_NAME_PREFIX);
    mExternalDeviceManager = std::make_unique<cExternalDeviceManager>(mStore);
    mExternalDeviceController = std::make_unique<cExternalDeviceController>(*mExternalDeviceManager);
    mExternalDeviceManager->AddNamesToCatalog(true);
    CreateChannelSelectorManager();
}

void cAudioCoreDM::CreateChannelSelectorManager()
{
    sChannelSelectorReferences references;
    references.mMapper = mChannelMapper.get();
    references.mPreAmpOptions = mPreAmpOptions.get();
    // The expander status managers and the port-B card manager are still to come: no cards.
    mChannelSelectorManager = std::make_unique<cChannelSelectorManager>(
        "", references, gKZIdentification ? gKZIdentification->GetMixerConfiguration() : sMixerConfigurationSettings(),
        gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : mFallbackInputConfiguration);
}

void cAudioCoreDM::DestroyChannelSelectorManager()
{
    if (!mChannelSelectorManager)
        return;
    mChannelSelectorManager.reset();
    for (UBYTE slot = 0; slot < cChannelSelectorManager::NUMBER_OF_FIXED_SELECTORS; ++slot)
        cProcessingObjectCatalog::Remove(cChannelSelectorManager::SelectorName(slot));
    cProcessingObjectCatalog::Remove(cChannelSelectorManager::OBJECT_NAME);
}

cAudioCoreDM::~cAudioCoreDM()
{
    DestroyChannelSelectorManager();
    DestroyAudioCoreObjects();
    // Places of "Zero dB Mic-Pre" and the FPGA dynamics processor; the meter lookup goes
    // with the metering.
    mMetering.reset();
}

void cAudioCoreDM::DestroyAudioCoreObjects()
{
    // Place of: the source selectors; gain tracking (the repeater and metering global go
    // first).
    if (mMetering)
        mMetering->DestroyRepeaterAndGlobal();
    if (mSceneSafeManager)
        cProcessingObjectCatalog::Remove(cSceneSafeManager::GLOBAL_NAME);
    mSceneSafeManager.reset();
    DestroyInputGlobals();
    cProcessingObjectCatalog::Remove(VIRTUAL_SOUND_CHECK_INTERMEDIATES);
    mIntermediates->DestroyInputIntermediates();
    mIntermediates->DestroyMixIntermediates();
    mIntermediates->DestroyFXReturnPEQIntermediate();
    DropWaitingProcessingLinks();
    mMixChannels.reset();
    DestroyInputChannels();
    if (mDynamicsManager)
    {
        cProcessingObjectCatalog::Remove(cDynamicsManager::NAME);
        cProcessingObjectCatalog::Remove(cDynamicsManager::UNIT_NAME_PREFIX);
    }
    mDynamicsManager.reset();
    if (mChannelMapper)
    {
        mChannelMapper->SetClients(nullptr);
        cProcessingObjectCatalog::Remove(cChannelMapper::OBJECT_NAME);
        cProcessingObjectCatalog::Remove(cOutputPolarity::OBJECT_NAME);
        if (gSystemBuilder)
            gSystemBuilder->RemovePendingLinks({cChannelMapper::OBJECT_NAME, cOutputPolarity::OBJECT_NAME});
    }
    mChannelMapper.reset();
    // Places of: the mix channels and selectors;
    // the processing globals, monitors and metering; the mixer drivers and the FX router;
    // the FX DSP links, engines and return channels; ganging, follow-pan and the DCA
    // object; the FPGA front ends; the link status driver, port B card manager, socket
    // types and main PAFL gains.
    if (!mFXChannels.empty())
        cProcessingObjectCatalog::Remove(cFXChannel::PEQ_NAME_PREFIX);
    mFXChannels.clear();
    if (!mFXManagers.empty())
    {
        cProcessingObjectCatalog::Remove(cFXManagerNetObject::NAME_PREFIX);
        std::unordered_set<std::string> names;
        for (const auto& slot : mFXManagers)
            names.insert(slot->GetNetObject()->GetName());
        if (gSystemBuilder)
            gSystemBuilder->RemovePendingLinks(names);
    }
    mFXManagers.clear();
    mFDSPFx.clear();
    mFXRouter.reset();
    if (mMonitorManager)
        cProcessingObjectCatalog::Remove(cMonitorManager::OBJECT_NAME);
    mMonitorManager.reset();
    if (mFXGlobalTapTempo)
        cProcessingObjectCatalog::Remove(cFXGlobalTapTempo::OBJECT_NAME);
    mFXGlobalTapTempo.reset();
    if (mMetering)
        mMetering->DestroyDriver();
    if (mSignalGenerator)
        cProcessingObjectCatalog::Remove(cSignalGeneratorManager::NAME);
    mSignalGenerator.reset();
    if (mMonitorMixer)
        cProcessingObjectCatalog::Remove(cMonitorMixer::OBJECT_NAME);
    mMonitorMixer.reset();
    if (mGainTracking)
        cProcessingObjectCatalog::Remove(cGlobalGainTrackingManager::OBJECT_NAME);
    mGainTracking.reset();
    if (mMixMixerDriver)
        cProcessingObjectCatalog::Remove(cMixMixer::OBJECT_NAME);
    if (mDCA)
        mDCA->SetMixMixer(nullptr);
    mMixMixerDriver.reset();
    if (mFXMixerDriver)
        cProcessingObjectCatalog::Remove(cFXMixer::OBJECT_NAME);
    if (mDCA)
        mDCA->SetFXReturnMixer(nullptr);
    mFXMixerDriver.reset();
    if (mFXSendMixerDriver)
        cProcessingObjectCatalog::Remove(cFXSendMixer::OBJECT_NAME);
    if (mDCA)
        mDCA->SetFXSendMixer(nullptr);
    mFXSendMixerDriver.reset();
    cProcessingObjectCatalog::Remove(cInputToMatrixProxy::OBJECT_NAME);
    cProcessingObjectCatalog::Remove(cInputMixer::OBJECT_NAME);
    if (mDCA)
        mDCA->SetInputMixer(nullptr);
    mInputMixerDriver.reset();
    if (mFollowPanSettings)
        cProcessingObjectCatalog::Remove(cFollowPanSettings::OBJECT_NAME);
    mFollowPanSettings.reset();
    cProcessingObjectCatalog::Remove(cChannelGangingBase::OBJECT_NAME);
    mChannelGanging.reset();
    if (mDCA)
        cProcessingObjectCatalog::Remove(cDCALevelsAndMutes::OBJECT_NAME);
    mDCA.reset();
    if (mMainPAFLGains)
        cProcessingObjectCatalog::Remove(cMainPAFLGains::OBJECT_NAME);
    mMainPAFLGains.reset();
    mNameColourManagers.reset();
    mIntermediates->DestroyTalkbackHPFIntermediate();
    mIntermediates.reset();
    for (auto& attributes : mPEQAttributes)
    {
        if (attributes)
            cProcessingObjectCatalog::Remove(attributes->GetName());
        attributes.reset();
    }
    if (mTalkbackHPF)
        cProcessingObjectCatalog::Remove(TALKBACK_HPF_OBJECT);
    mTalkbackHPF.reset();
    DestroyTalkAttenuators();
    // Places of: the local input, AES,
    // digital I/O and expander drivers.
    if (mAutoMicMixer)
    {
        cProcessingObjectCatalog::Remove(cAutoMicMixer::OBJECT_NAME);
        if (gSystemBuilder)
            gSystemBuilder->RemovePendingLinks({cAutoMicMixer::OBJECT_NAME});
    }
    mAutoMicMixer.reset();
    if (mRoleManager)
        cProcessingObjectCatalog::Remove(cSceneSafeManager::ROLE_NAME_PREFIX);
    mRoleManager.reset();
    mExternalDeviceController.reset();
    if (mExternalDeviceManager)
        mExternalDeviceManager->AddNamesToCatalog(false);
    mExternalDeviceManager.reset();
}

// A two-core FX board (types 2 and 3, and the editor's) has four FX DSPs of four slots,
// each on its own chip select; any other board one single-core FX DSP, set up only for
// type 1.
void cAudioCoreDM::CreateFDSPFx()
{
    const UWORD QUEUE_SIZE = 512;
    const ULONG QUEUE_CAPACITY = 32768;
    const bool twoCores = mFXBoardType == 2 || mFXBoardType == 3;
    const UBYTE count = twoCores ? 4 : 1;
    for (UBYTE k = 0; k < count; ++k)
    {
        mFDSPFx.push_back(std::make_unique<cZorvelFDSPFx>(twoCores ? 2 : 1, 2, FDSP::TM_QUEUED, QUEUE_SIZE,
                                                          QUEUE_CAPACITY, mUSBManager, twoCores, k));
        if (twoCores || mFXBoardType == 1)
        {
            mFDSPFx.back()->Init();
            mFDSPFx.back()->LoadDefaultConstants();
        }
    }
}

void cAudioCoreDM::CreateInputChannels()
{
    const sIPStereoConfigurationData pairs =
        gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : sIPStereoConfigurationData();
    for (size_t i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        mInputChannels[i] = std::make_unique<cInputChannel>(static_cast<UBYTE>(i), mStore, mInputProc.get(),
                                                            mDelayUnit.get(), mChannelMapper.get());
        if (i % 2 == 1 && pairs.mInputPairIsStereo[i / 2] != 0)
            mInputChannels[i]->SetAudioObjectsAllowInformOtherObjects(false);
    }
    for (const char* prefix : cInputChannel::BLOCK_NAME_PREFIXES)
        cProcessingObjectCatalog::Add(prefix);
}

void cAudioCoreDM::DropWaitingProcessingLinks()
{
    if (!gSystemBuilder)
        return;
    std::unordered_set<std::string> names;
    for (const auto& channel : mInputChannels)
        if (channel)
            for (cParametricEQDriver* driver : {channel->GetLowPassFilter(), channel->GetParametricEQ()})
                if (driver->GetUnit())
                    names.insert(driver->GetUnit()->GetName());
    for (const auto& channel : mInputChannels)
        if (channel && channel->GetCompressor() && channel->GetCompressor()->GetCompressor())
            names.insert(channel->GetCompressor()->GetCompressor()->GetName());
    // The direct outputs' links from the input mixer.
    for (const auto& channel : mInputChannels)
        if (channel && channel->GetDirectOutput()->GetAudioObject())
            names.insert(channel->GetDirectOutput()->GetAudioObject()->GetName());
    if (mTalkbackHPF && mTalkbackHPF->GetUnit())
        names.insert(mTalkbackHPF->GetUnit()->GetName());
    for (const auto& attributes : mPEQAttributes)
        if (attributes)
            names.insert(attributes->GetName());
    if (mMixMixerDriver)
        names.insert(cMixMixer::OBJECT_NAME);
    if (mGainTracking)
        names.insert(cGlobalGainTrackingManager::OBJECT_NAME);
    gSystemBuilder->RemovePendingLinks(names);
}

void cAudioCoreDM::DestroyInputChannels()
{
    if (!mInputChannels[0])
        return;
    for (const char* prefix : cInputChannel::BLOCK_NAME_PREFIXES)
        cProcessingObjectCatalog::Remove(prefix);
    for (auto& channel : mInputChannels)
        channel.reset();
}

void cAudioCoreDM::CreateTalkAttenuators()
{
    for (UBYTE n = 0; n < NUMBER_OF_PAFL_OUTPUTS; ++n)
        mExternalTalkToPAFL[n] = std::make_unique<cDigitalAttenuatorDriver>(
            nIntermediateNames::Numbered(EXTERNAL_TALK_TO_PAFL_NAME, n + 1).c_str(), mStore, mMonitorProc.get(),
            cFPGAMonitorProc::GetPaflExtInTrimParamAddress(n), false, true);
    cProcessingObjectCatalog::Add(EXTERNAL_TALK_TO_PAFL_PREFIX);
}

void cAudioCoreDM::DestroyTalkAttenuators()
{
    if (mTalkbackAttenuator)
        cProcessingObjectCatalog::Remove(TALKBACK_ATTENUATOR_NAME);
    mTalkbackAttenuator.reset();
    if (mExternalTalkToPAFL[0])
        cProcessingObjectCatalog::Remove(EXTERNAL_TALK_TO_PAFL_PREFIX);
    for (auto& attenuator : mExternalTalkToPAFL)
        attenuator.reset();
}

void cAudioCoreDM::DestroyInputGlobals()
{
    if (mPreAmpOptions)
        cProcessingObjectCatalog::Remove(cPreAmpOptionManager::OBJECT_NAME);
    mPreAmpOptions.reset();
    if (mDirectOutputGlobal)
    {
        cProcessingObjectCatalog::Remove(cDirectOutputGlobal::OBJECT_NAME);
        if (gSystemBuilder)
            gSystemBuilder->RemovePendingLinks({cDirectOutputGlobal::OBJECT_NAME});
    }
    mDirectOutputGlobal.reset();
    if (mDelaySettings)
        cProcessingObjectCatalog::Remove(cDelaySettings::OBJECT_NAME);
    mDelaySettings.reset();
}

void cAudioCoreDM::FXRecallFilterChanged(UBYTE fx, const sFXSceneSafeRecallFilter& filter)
{
    if (fx >= mFXManagers.size() || fx >= mFXChannels.size())
    {
        DEBUG_ERR("No FX unit %d for a recall filter", fx);
        return;
    }
    mFXManagers[fx]->SetRecallFilter(filter.mUnit);
    mFXChannels[fx]->RecallFilterChanged(filter);
}

void cAudioCoreDM::InputRecallFilterChanged(UBYTE channel, const sInputSceneSafeRecallFilter& filter)
{
    cInputChannel* input = GetInputChannel(channel);
    if (!input)
    {
        DEBUG_ERR("No input channel %d for a recall filter", channel);
        return;
    }
    input->RecallFilterChanged(filter);
    // The right leg of a pair follows the left's filter.
    const bool pairLeft = channel % 2 == 0 && gKZIdentification
                          && gKZIdentification->GetInputStereoConfiguration().mInputPairIsStereo[channel / 2] != 0;
    if (pairLeft)
        mInputChannels[channel + 1]->RecallFilterChanged(filter);
}

void cAudioCoreDM::MixRecallFilterChanged(UBYTE mix, const sMixSceneSafeRecallFilter& filter)
{
    if (!mMixChannels || !mMixChannels->GetMixChannel(mix))
    {
        DEBUG_ERR("No mix channel %d for a recall filter", mix);
        return;
    }
    mMixChannels->RecallFilterChanged(mix, filter);
    if (gKZIdentification && gKZIdentification->GetMixerConfiguration().IsMixChannelStereoLHS(mix))
        mMixChannels->RecallFilterChanged(static_cast<UBYTE>(mix + 1), filter);
}

void cAudioCoreDM::AssignInputInsert1(UBYTE channel, bool assigned, bool digital)
{
    if (cInputChannel* input = GetInputChannel(channel))
        input->AssignInsert1(assigned, digital);
}

void cAudioCoreDM::AssignInputInsert2(UBYTE channel, bool assigned, bool digital)
{
    if (cInputChannel* input = GetInputChannel(channel))
        input->AssignInsert2(assigned, digital);
}

void cAudioCoreDM::PairInputChannels(const sIPStereoConfigurationData* old, const sIPStereoConfigurationData& pairs)
{
    const sIPStereoConfigurationData previous = old ? *old : sIPStereoConfigurationData();
    for (size_t pair = 0; pair < NUMBER_OF_INPUT_CHANNELS / 2; ++pair)
    {
        const bool stereo = pairs.mInputPairIsStereo[pair] != 0;
        cInputChannel& left = *mInputChannels[2 * pair];
        cInputChannel& right = *mInputChannels[2 * pair + 1];
        const bool changed = stereo != (previous.mInputPairIsStereo[pair] != 0);
        left.UpdateSidecChainSources(changed);
        right.UpdateSidecChainSources(changed);
        if (!changed)
            continue;
        right.SetAudioObjectsAllowInformOtherObjects(!stereo);
        // A new pair starts from defaults on both legs, so the right leg holds nothing the
        // left does not.
        if (stereo)
        {
            left.Reset();
            right.Reset();
            if (mPreAmpOptions)
                mPreAmpOptions->ResetStereoPair(static_cast<UBYTE>(2 * pair));
        }
    }
}

void cAudioCoreDM::CreateTalkbackHPF()
{
    cParametricEQDriver::sSetup setup;
    setup.mCoefficientScale = TALKBACK_HPF_COEFFICIENT_SCALE;
    setup.mCoefficientBase = TALKBACK_HPF_COEFFICIENT_BASE;
    setup.mFrontEnd = mMonitorProc.get();
    // Its status blocks of the first two versions carry words it does not trust.
    setup.mRecomputeOnOldStatus = true;
    mTalkbackHPF = std::make_unique<cParametricEQDriver>(TALKBACK_HPF_OBJECT, TALKBACK_HPF_BANDS, mStore, setup);
    cProcessingObjectCatalog::Add(TALKBACK_HPF_OBJECT);
}

void cAudioCoreDM::CreateFXChannels()
{
    for (UBYTE channel = 0; channel < cFPGAFxChannelProc::NUMBER_OF_CHANNELS; ++channel)
        mFXChannels.push_back(std::make_unique<cFXChannel>(channel, mStore, mFXChannelProc.get()));
    cProcessingObjectCatalog::Add(cFXChannel::PEQ_NAME_PREFIX);
}

// Slots 4k to 4k + 3 on FX DSP k of four; all sixteen on the one DSP otherwise.
void cAudioCoreDM::CreateFXManagers()
{
    const UBYTE SLOTS = 16;
    const bool four = mFDSPFx.size() == 4;
    for (UBYTE slot = 0; slot < SLOTS && !mFDSPFx.empty(); ++slot)
    {
        const UBYTE dsp = four ? slot / 4 : 0;
        mFXManagers.push_back(std::make_unique<cFXManagerDriver>(
            four ? slot % 4 : slot, mFXGlobalTapTempo.get(), mStore,
            mMonitorManager ? mMonitorManager->GetMonitorManager() : nullptr, mFDSPFx[dsp].get(), dsp,
            mFXChannelProc.get()));
    }
    cProcessingObjectCatalog::Add(cFXManagerNetObject::NAME_PREFIX);
}

void cAudioCoreDM::AttachFXPAFLChannels()
{
    for (UBYTE channel = 0; channel < cFPGAMixer::NUMBER_OF_LISTEN_CHANNELS; ++channel)
        mFPGAMixer->AttachFXPAFLChannel(channel);
}

void cAudioCoreDM::CreateNetObjects(cNonVolatileStorageManager&)
{
    // The port B card manager creates its cards' net objects here once it exists.
}

void cAudioCoreDM::LoadOfflineVorlixDevice(UBYTE position)
{
    // The own expander port's driver, whose device manager publishes the position again,
    // is still to come: the request is dropped, visibly.
    DEBUG_ERR("Load offline expander %d: no expander port driver", position);
}

void cAudioCoreDM::NewMixerConfiguration(const sMixerConfigurationSettings* old)
{
    if (!gKZIdentification)
        return;
    mFPGAMixer->BuildFPGAMixConfig();
    mInputMixerDriver->NewMixerConfiguration();
    // A pair the mixers now see as stereo leaves the automatic mic mixer.
    mAutoMicMixer->NewInputStereoConfiguration();
    mMixMixerDriver->NewMixerConfiguration(old ? *old : gKZIdentification->GetMixerConfiguration());
    AttachFXPAFLChannels();
    mFXMixerDriver->NewMixerConfiguration();
    mFXSendMixerDriver->NewMixerConfiguration(old ? *old : gKZIdentification->GetMixerConfiguration());
    mDCA->SetPAFLActiveLEDS();
    mMonitorManager->GetMonitorManager()->ClearAllMonitorSource();
    mIntermediates->DestroyMixIntermediates();
    mMixChannels->NewMixerConfiguration(old ? *old : gKZIdentification->GetMixerConfiguration(),
                                        gKZIdentification->GetMixerConfiguration());
    mIntermediates->CreateMixIntermediates(gKZIdentification->GetMixerConfiguration());
    for (auto& channel : mInputChannels)
        channel->NewMixerConfiguration();
    mSceneSafeManager->NewMixerConfiguration();
    mRoleManager->NewMixerConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewMixerConfigurationPart1(gKZIdentification->GetMixerConfiguration());
    mChannelGanging->NewMixerConfiguration(gKZIdentification->GetMixerConfiguration());
    mFollowPanSettings->NewMixerConfiguration();
    mAutoMicMixer->NewMixConfiguration();
    mChannelMapper->NewMixerConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewMixerConfigurationPart2();
    mDynamicsManager->NewMixerConfiguration();
    // Places of: the source selectors; the custom-controller service.
}

void cAudioCoreDM::NewInputStereoConfiguration(const sIPStereoConfigurationData* old)
{
    if (!gKZIdentification)
        return;
    mIntermediates->DestroyInputIntermediates();
    if (old)
        mIntermediates->RemoveInputLegLinks(*old);
    mChannelGanging->NewInputStereoConfiguration();
    mIntermediates->CreateInputIntermediates(gKZIdentification->GetInputStereoConfiguration());
    mInputMixerDriver->NewInputStereoConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewInputStereoConfiguration(gKZIdentification->GetInputStereoConfiguration());
    mChannelMapper->NewInputStereoConfiguration();
    for (auto& channel : mInputChannels)
        channel->NewInputStereoConfiguration();
    mAutoMicMixer->NewInputStereoConfiguration();
    // Pairing also carries the key sources over and
    // resets the preamp options of new pairs.
    mMixChannels->NewInputStereoConfiguration();
    PairInputChannels(old, gKZIdentification->GetInputStereoConfiguration());
    mDynamicsManager->NewInputStereoConfiguration();
    // Places of: the source selectors; the custom-controller service.
}

const char* cAudioCoreDM::GetChannelName(eChannelStripType type, UBYTE number) const
{
    return mNameColourManagers->GetChannelName(
        type, number, gKZIdentification ? &gKZIdentification->GetMixerConfiguration() : nullptr);
}

void cAudioCoreDM::SetChannelName(eChannelStripType type, UBYTE number, const char* name)
{
    mNameColourManagers->SetChannelName(type, number, name);
}

eRGBLEDColours cAudioCoreDM::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    return mNameColourManagers->GetChannelColour(type, number);
}

void cAudioCoreDM::SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour)
{
    mNameColourManagers->SetChannelColour(type, number, colour);
}
