#pragma once
// Root of the rack engine. The application object creates one when the editor works
// offline; it stands for the whole stage rack: it opens the rack's memory image and builds
// the rack's services in a fixed order, owns them and takes them down in a fixed order.
// After construction it is passive.
//
// Built so far, in order: memory image, identity object (gKZIdentification), date/time
// object, the embedded scene recall object, the rack scene store and "RoravAzu Scene
// Manager", the audio core (with the channel name and colour managers), "MIDI Manager" and
// "MIDI MMC Mediator" with their two links, the MIDI-over-TCP server thread, the rack
// user profile manager. The places of the objects still to come are marked in cKZBox.cpp.
// The unit finder responder exists only after CreateFindMe, which the editor does not
// call: an offline editor must not show up on the network as a console.
//
// Thread rules: constructed and deleted on the GUI thread while the caller holds the
// registry's poll lock and before the message thread runs (construction) or after the
// TCP MIDI server thread is stopped (deletion); everything it built then runs on the
// message thread.
#include "VQTypes.h"

#include <QString>

#include <memory>

class cApplicationBase;
class cAudioCoreDM;
class cTarnellHardwareDiscovery;
class cUSBDevice;
class cUSBManager;
class cDateTimeManager;
class cEmbeddedPatchRecall;
class cKWVRoravAzuSceneManager;
class cLastShowRecalledManager;
class cKWVSceneStorageManager;
class cFindMe;
class cMIDIMMCMediatorNetObj;
class cRoravAzuMIDIManager;
class cTCPMidiServerThread;
class cNameColourManagerSet;
class cNonVolatileStorageManager;
class cRoravAzuSceneSafesOrRecallFilter;
class cUserProfileManager;

class cKZBox
{
public:
    static const UBYTE NO_INPUT_AUDIO_BOARD = 255;
    static constexpr const char* DATE_TIME_MANAGER_NAME = "Date Time Manager";
    // What the hardware access manager reports without a device.
    static constexpr const char* NO_DEVICE_TEXT = "No Device";
    static constexpr const char* DEVICE_PATH = "/dev/vq_tar_nell";
    static constexpr const char* DEVICE_VERSION = "Version 1.2";
    // The identification keeps this much of the hardware manager's status text.
    static const int DSP_VERSION_LENGTH = 12;
    static const int BOOT_STATUS_HARDWARE_FAULT = 1;
    // The FX board type the engine is built for when no hardware is attached.
    static const int OFFLINE_FX_BOARD_TYPE = 2;
    static constexpr const char* FIND_STRING = "Zorvel Find";
    static const UBYTE NUMBER_OF_PORT_B_SLOTS = 2;

    // `application` may be null; it is kept for the expander status managers, which will
    // report to it, and never called here. `device`: the rack's open device file; the
    // editor has none (null), so the hardware manager reports "No Device". It must outlive
    // the root.
    explicit cKZBox(cApplicationBase* application, cUSBDevice* device = nullptr);
    virtual ~cKZBox();
    cKZBox(const cKZBox&) = delete;
    cKZBox& operator=(const cKZBox&) = delete;

    int GetBootStatus() const { return mBootStatus; }
    // The tick hook of a unit build: one kick countdown of the rack's hardware manager. The
    // editor's tick hook does not call it.
    void TickEvent();
    // The audio core's answer; 255 with an error while there is no audio core.
    UBYTE GetInputAudioBoardID() const;
    void SetScenePreviewMode(bool) {}
    // The filters of a recall (the scene's recall filter and the recalling role) and of a
    // manual scene update, to the audio core; logged without one.
    void SetRecallFiltersAndRoleID(const cRoravAzuSceneSafesOrRecallFilter& filter, UBYTE role);
    void SetUpdateFilters(const cRoravAzuSceneSafesOrRecallFilter& filter);
    // The net object name of the option card fitted in port B slot 0 or 1; null while no
    // card driver is fitted (the editor has none).
    const char* GetPortBOptionCardObjectName(UBYTE slot) const;
    // Stops the MIDI-over-TCP server thread (quit, then an unbounded wait) and deletes it.
    // The application calls it before it takes the poll lock to delete the root, so that
    // the wait cannot block against a message in flight.
    void DestroyTCPMIDIServerThread();
    // The two MIDI links: machine control out through "MIDI Manager", and the MIDI channel
    // to the mediator.
    void CreateAssignments();

    cNonVolatileStorageManager* GetStore() const { return mStore.get(); }
    cAudioCoreDM* GetAudioCore() const { return mAudioCore.get(); }
    cEmbeddedPatchRecall* GetEmbeddedRecall() const { return mEmbeddedRecall.get(); }
    cKWVRoravAzuSceneManager* GetSceneManager() const { return mSceneManager.get(); }
    cLastShowRecalledManager* GetLastShowRecalledManager() const { return mLastShowRecalledManager.get(); }
    // The audio core's; null without one.
    cNameColourManagerSet* GetNameColourManagers() const;
    cUserProfileManager* GetUserProfileManager() const { return mUserProfileManager.get(); }
    cRoravAzuMIDIManager* GetMIDIManager() const { return mMIDIManager.get(); }
    cMIDIMMCMediatorNetObj* GetMMCMediator() const { return mMMCMediator.get(); }
    cTCPMidiServerThread* GetTCPMIDIServerThread() const { return mTCPMIDIServerThread.get(); }
    int GetFXBoardType() const { return mFXBoardType; }
    cUSBManager* GetUSBManager() const { return mUSBManager.get(); }
    // The rack FPGA programming's error code (0: none, or not run without a device).
    int GetFPGAProgrammingError() const { return mFPGAProgrammingError; }

    // Makes the rack answer unit discovery under its identity's unit name, on the ports of
    // the process's unit-finder settings. A second call replaces the responder.
    void CreateFindMe();
    cFindMe* GetFindMe() const { return mFindMe.get(); }
    // The responder's details text: the version and the console's name.
    static QString FindMeDetails();

private:
    int mBootStatus;
    cApplicationBase* mApplication;
    int mFXBoardType;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cUSBManager> mUSBManager;
    std::unique_ptr<cTarnellHardwareDiscovery> mHardwareDiscovery;
    int mFPGAProgrammingError;
    std::unique_ptr<cDateTimeManager> mDateTimeManager;
    std::unique_ptr<cEmbeddedPatchRecall> mEmbeddedRecall;
    std::unique_ptr<cKWVSceneStorageManager> mSceneStore;
    std::unique_ptr<cKWVRoravAzuSceneManager> mSceneManager;
    std::unique_ptr<cAudioCoreDM> mAudioCore;
    std::unique_ptr<cRoravAzuMIDIManager> mMIDIManager;
    std::unique_ptr<cMIDIMMCMediatorNetObj> mMMCMediator;
    std::unique_ptr<cTCPMidiServerThread> mTCPMIDIServerThread;
    std::unique_ptr<cUserProfileManager> mUserProfileManager;
    std::unique_ptr<cLastShowRecalledManager> mLastShowRecalledManager;
    std::unique_ptr<cFindMe> mFindMe;
};
