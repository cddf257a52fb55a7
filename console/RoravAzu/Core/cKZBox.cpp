#include "cKZBox.h"

#include "DebugTrace.h"
#include "cAudioCoreDM.h"
#include "cDateTimeManager.h"
#include "cFindMe.h"
#include "cInputMixerDriver.h"
#include "cMIDIMMCMediatorNetObj.h"
#include "cProcessingObjectCatalog.h"
#include "cRoravAzuMIDIManager.h"
#include "cFXGlobalTapTempo.h"
#include "cSystemBuilder.h"
#include "cTCPMidiServerThread.h"
#include "sParameterLinkingCommand.h"
#include "cFileLocations.h"
#include "cEmbeddedPatchRecall.h"
#include "cKZIdentification.h"
#include "cLastShowRecalledManager.h"
#include "cKWVRoravAzuSceneManager.h"
#include "cKWVSceneStorageManager.h"
#include "cNameColourManagerSet.h"
#include "cNonVolatileStorageManager.h"
#include "cUserProfileManager.h"
#include "cTarnellFPGAProgramming.h"
#include "cTarnellHardwareDiscovery.h"
#include "cUSBManager.h"

#include <algorithm>
#include <cstring>

// The order below is the rack's memory-image layout (each object takes its blocks when it
// is built), so objects still to come take their places between these steps.
cKZBox::cKZBox(cApplicationBase* application, cUSBDevice* device)
    : mBootStatus(0), mApplication(application), mFXBoardType(OFFLINE_FX_BOARD_TYPE), mFPGAProgrammingError(0)
{
    mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                          cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
    mUSBManager = std::make_unique<cUSBManager>(DEVICE_PATH, DEVICE_VERSION, device);

    // First in the image after the store: the identity object allocates its blocks now.
    gKZIdentification = new cKZIdentification(this, *mStore);

    if (mUSBManager->GetFault())
    {
        mBootStatus = BOOT_STATUS_HARDWARE_FAULT;
        return;
    }

    mDateTimeManager = std::make_unique<cDateTimeManager>(DATE_TIME_MANAGER_NAME);
    char version[DSP_VERSION_LENGTH + 1] = {};
    const char* status = mUSBManager->GetStatusText();
    memcpy(version, status, std::min<size_t>(strlen(status), DSP_VERSION_LENGTH));
    gKZIdentification->SetDSPVersion(version);

    mHardwareDiscovery = std::make_unique<cTarnellHardwareDiscovery>(mUSBManager.get());
    // Places of: the MAC address and PSU drivers.
    if (mUSBManager->HasDevice())
    {
        // Place of the Ethernet switch set-up.
        cTarnellFPGAProgramming programming(mUSBManager.get());
        mFXBoardType = programming.GetFXBoardType();
        mFPGAProgrammingError = programming.GetErrorCode();
        if (mFPGAProgrammingError != 0)
        {
            DEBUG_ERR("Rack FPGA programming failed with error %d", mFPGAProgrammingError);
            return;
        }
    }

    // The editor builds this engine only when it works offline.
    mEmbeddedRecall = std::make_unique<cEmbeddedPatchRecall>(true);
    mSceneStore = std::make_unique<cKWVSceneStorageManager>(cKWVSceneStorageManager::RORAVAZU_SCENES);
    mSceneManager = std::make_unique<cKWVRoravAzuSceneManager>(cKWVRoravAzuSceneManager::OBJECT_NAME, this,
                                                               mSceneStore.get());
    cProcessingObjectCatalog::Add(cKWVRoravAzuSceneManager::OBJECT_NAME);
    // Places of: the own-port expander status manager; the module test driver; the port B
    // expander status managers.

    mAudioCore = std::make_unique<cAudioCoreDM>(*mStore, mFXBoardType, mUSBManager.get());
    // Place of enabling the Ethernet switch ports of the port B slots (hardware only).
    gKZIdentification->SetACDM(mAudioCore.get());

    // Place of the expander status links.

    cInputMixerDriver* inputMixerDriver = mAudioCore->GetInputMixerDriver();
    mMIDIManager = std::make_unique<cRoravAzuMIDIManager>(
        cRoravAzuMIDIManager::NAME, inputMixerDriver ? inputMixerDriver->GetInputMixer() : nullptr, mAudioCore.get(),
        *mStore);
    mMIDIManager->SetGlobalTapTempo(mAudioCore->GetFXGlobalTapTempo());
    mMMCMediator = std::make_unique<cMIDIMMCMediatorNetObj>();
    cProcessingObjectCatalog::Add(cRoravAzuMIDIManager::NAME);
    cProcessingObjectCatalog::Add(cMIDIMMCMediatorNetObj::NAME);

    // Places of the clock source, word clock and "RoravAzu Word Clock BNC controller"
    // drivers.
    CreateAssignments();
    // Place of the FPGA sensor driver.

    mTCPMIDIServerThread = std::make_unique<cTCPMidiServerThread>(nullptr);
    mTCPMIDIServerThread->start(QThread::InheritPriority);

    mUserProfileManager = std::make_unique<cUserProfileManager>(cFileLocations::UserProfilesDirectory());

    mLastShowRecalledManager = std::make_unique<cLastShowRecalledManager>();
    cProcessingObjectCatalog::Add(cLastShowRecalledManager::OBJECT_NAME);
    // Places of: the playback manager and the custom-controller service.
    mAudioCore->CreateNetObjects(*mStore);
}

cKZBox::~cKZBox()
{
    DestroyTCPMIDIServerThread();
    // Links still waiting for these objects would be sought for ever once they are gone.
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks({cRoravAzuMIDIManager::NAME, cMIDIMMCMediatorNetObj::NAME});
    mMMCMediator.reset();
    mMIDIManager.reset();
    cProcessingObjectCatalog::Remove(cRoravAzuMIDIManager::NAME);
    cProcessingObjectCatalog::Remove(cMIDIMMCMediatorNetObj::NAME);
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks({cLastShowRecalledManager::OBJECT_NAME});
    mLastShowRecalledManager.reset();
    cProcessingObjectCatalog::Remove(cLastShowRecalledManager::OBJECT_NAME);
    mUserProfileManager.reset();
    // The identity object outlives the audio core; it must not forward to it meanwhile.
    gKZIdentification->SetACDM(nullptr);
    mAudioCore.reset();
    mEmbeddedRecall.reset();
    delete gKZIdentification;
    gKZIdentification = nullptr;
    mFindMe.reset();
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks({cKWVRoravAzuSceneManager::OBJECT_NAME});
    mSceneManager.reset();
    cProcessingObjectCatalog::Remove(cKWVRoravAzuSceneManager::OBJECT_NAME);
    mSceneStore.reset();
    mDateTimeManager.reset();
    // Last: the store writes the image back when it goes.
    mStore.reset();
}

void cKZBox::TickEvent()
{
    if (mUSBManager)
        mUSBManager->KickerTick();
}

void cKZBox::DestroyTCPMIDIServerThread()
{
    if (!mTCPMIDIServerThread)
        return;
    mTCPMIDIServerThread->quit();
    mTCPMIDIServerThread->wait();
    mTCPMIDIServerThread.reset();
}

void cKZBox::CreateAssignments()
{
    if (!gSystemBuilder)
        return;
    auto queue = [](const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                    bool sync) {
        sParameterLinkingCommand command;
        command.SetSourcePath(source);
        command.SetDestinationPath(destination);
        command.mSourceParam = sourceParameter;
        command.mDestParam = destinationParameter;
        command.mSync = sync ? 1 : 0;
        gSystemBuilder->AddLinkCommandToList(command, false);
    };
    // Machine control out through "MIDI Manager"; the mediator starts with the channel.
    queue(cMIDIMMCMediatorNetObj::NAME, cMIDIMMCMediatorNetObj::P_OFF_NODE_MESSAGE, cRoravAzuMIDIManager::NAME,
          cMIDIManager::P_MIDI_DATA, false);
    queue(cRoravAzuMIDIManager::NAME, cMIDIManager::P_BASE_CHANNEL, cMIDIMMCMediatorNetObj::NAME,
          cMIDIMMCMediatorNetObj::P_MIDI_CHANNEL, true);
}

UBYTE cKZBox::GetInputAudioBoardID() const
{
    if (mAudioCore)
        return mAudioCore->GetInputAudioBoardID();
    DEBUG_ERR("GetInputAudioBoardID, mAudioCoreDM is NULL");
    return NO_INPUT_AUDIO_BOARD;
}

cNameColourManagerSet* cKZBox::GetNameColourManagers() const
{
    return mAudioCore ? mAudioCore->GetNameColourManagers() : nullptr;
}

QString cKZBox::FindMeDetails()
{
    return QStringLiteral("{\"V\":[\"%1\",\"%2\",\"%3\"], \"N\":\"%4\"}")
        .arg(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Zorvel"));
}

void cKZBox::CreateFindMe()
{
    mFindMe.reset();
    const QString unitName = gKZIdentification ? QString::fromUtf8(gKZIdentification->GetUnitName()) : QString();
    mFindMe = std::make_unique<cFindMe>(QString::fromLatin1(FIND_STRING), unitName, FindMeDetails(), nullptr, true);
}

void cKZBox::SetRecallFiltersAndRoleID(const cRoravAzuSceneSafesOrRecallFilter& filter, UBYTE role)
{
    if (!mAudioCore)
    {
        DEBUG_ERR("SetRecallFiltersAndRoleID, mAudioCoreDM is NULL");
        return;
    }
    mAudioCore->SetRecallFilters(filter, role);
    if (mEmbeddedRecall)
        mEmbeddedRecall->SetRecallKind(role);
}

void cKZBox::SetUpdateFilters(const cRoravAzuSceneSafesOrRecallFilter& filter)
{
    if (!mAudioCore)
    {
        DEBUG_ERR("SetUpdateFilters, mAudioCoreDM is NULL");
        return;
    }
    mAudioCore->SetUpdateFilters(filter);
}

const char* cKZBox::GetPortBOptionCardObjectName(UBYTE) const
{
    // Place of the port B card drivers' net objects.
    return nullptr;
}
