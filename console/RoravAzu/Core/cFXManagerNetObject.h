#pragma once
// "FX Manager %02d": one FX slot on the object network. It is the slot's FX manager and a
// net object at once: it keeps the slot's program, name, wet and dry gains and 72 parameter
// words in the memory image, turns the user interface's and scene recall's messages into
// stored values and requests for the manager, answers status requests, tells subscribers
// of every change, follows the monitors' listen sources and keeps the two tap delays'
// times locked to the global tap tempo when asked.
//
// Parameters: 4096 program (changed only by a status), 4097 name, 4098 + i the word of
// slot i, 4170 + i the range of slot i, 4243 wet gain, 4244 dry gain, 4245 and 4246 the
// listen source of monitor 0 and 1, 4247 the status block. Status block (171 bytes):
// version 5, FX data version 1, program word, 19 bytes of name, wet and dry gain words, 72
// parameter words. Every message is length-checked; a short one is logged and stores
// nothing (a listen source is one byte, two after an FX point). A request that is not
// applied (program, range) re-announces the stored value to every subscriber, the sender
// included.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "cFXManager.h"
#include "cNetObject.h"

class cFXGlobalTapTempo;
class cMonitorManager;
class cNonVolatileStorageManager;

class cFXManagerNetObject : public cFXManager, public cNetObject
{
public:
    static constexpr const char* NAME_FORMAT = "FX Manager %02d";
    static constexpr const char* NAME_PREFIX = "FX Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 152;
    static constexpr UWORD P_PROGRAM = 4096;
    static constexpr UWORD P_NAME = 4097;
    static constexpr UWORD P_VALUE = 4098;
    static constexpr UWORD P_RANGE = 4170;
    static constexpr UWORD P_RANGE_END = 4242;
    static constexpr UWORD P_WET = 4243;
    static constexpr UWORD P_DRY = 4244;
    static constexpr UWORD P_MONITOR_0 = 4245;
    static constexpr UWORD P_MONITOR_1 = 4246;
    static constexpr UWORD P_STATUS = 4247;
    static constexpr UWORD SENTINEL_START = 0x4121;
    static constexpr UWORD SENTINEL_END = 0x4238;
    static constexpr UBYTE STATUS_VERSION = 5;
    static constexpr UBYTE FX_DATA_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 171;
    static constexpr UWORD STATUS_NAME = 4;
    static constexpr UWORD STATUS_WET = 23;
    static constexpr UWORD STATUS_DRY = 25;
    static constexpr UWORD STATUS_VALUES = 27;
    static constexpr UWORD RANGE_LENGTH = 5;
    static constexpr UBYTE NUMBER_OF_MONITORS = 2;

    // `globalTapTempo` and `monitorManager` may be null; both must outlive the object.
    cFXManagerNetObject(const char* name, cFXManagerDriverBase* driver, UBYTE fxNum, UBYTE rackNum,
                        cFXGlobalTapTempo* globalTapTempo, cNonVolatileStorageManager& store,
                        cMonitorManager* monitorManager, cZorvelFDSPFx* fdspFx);
    ~cFXManagerNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD parameter) override;

    void UpdateFXGlobalTapTempo(eVQFXProgramType program) override;
    void ClearFXMonitorListen() override;
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE index) override;

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    void CreateStatusMessage(cVQNetMessage& message) const;

    eVQFXProgramType GetStoredProgramType() const { return *mStoredProgramType; }
    const char* GetStoredName() const { return mStoredName; }
    UWORD GetStoredParameter(UBYTE index) const { return mStoredParameters[index % NUMBER_OF_SLOTS]; }
    SWORD GetStoredWetGain() const { return *mStoredWetGain; }
    SWORD GetStoredDryGain() const { return *mStoredDryGain; }
    UBYTE GetMonitorSourcePoint(UBYTE monitor) const { return mMonitorSourcePoint[monitor % NUMBER_OF_MONITORS]; }
    UBYTE GetMonitorFXNum(UBYTE monitor) const { return mMonitorFXNum[monitor % NUMBER_OF_MONITORS]; }

private:
    void CreateAssignments();
    void SetStatus(const cVQNetMessage& message, UWORD connectionId, UWORD sourceHandle);
    void GetStatus(const cVQNetMessage& request);
    void SetName(cVQNetMessage& message);
    void SetValue(cVQNetMessage& message, UBYTE index);
    // The wet (4243) or dry (4244) gain.
    void SetGain(const cVQNetMessage& message, SWORD& stored);
    void RefuseNotApplied(const cVQNetMessage& message);
    void ExtractMonitorSourceInfoFromMessage(const cVQNetMessage& message, UBYTE monitor);
    void SetTrackingChanges(const cVQNetMessage& message);
    void UpdateCurrentStore(const cVQNetMessage& request);
    // The current value of a parameter; false for a parameter without one.
    bool FillValue(UWORD parameter, cVQNetMessage& message) const;
    void Announce(UWORD parameter, UWORD connectionId, UWORD sourceHandle);
    // Copies at most 18 characters, to the NUL or the end of `length` bytes.
    void StoreName(const UBYTE* text, UWORD length);
    bool IsLockGlobalOn(eVQFXProgramType program) const;
    void LockTime(eVQFXProgramType program, int subType, bool force);

    cFXGlobalTapTempo* mGlobalTapTempo;
    cMonitorManager* mMonitorManager;
    UWORD* mStartSentinel;
    UBYTE* mStatusVersion;
    UWORD* mEndSentinel;
    UWORD mGlobalMs;
    UBYTE mMonitorSourcePoint[NUMBER_OF_MONITORS];
    UBYTE mMonitorFXNum[NUMBER_OF_MONITORS];
    bool mRecallFilter;
    bool mTrackingChanges;
    bool mChangedSinceTracking;
};

// The two tap-delay programs (21 and 22) and their globally locked delay times.
bool HasGlobalLockParameter(eVQFXProgramType program);
bool HasGlobalMsLeftParameter(eVQFXProgramType program);
bool HasGlobalMsRightParameter(eVQFXProgramType program);
UBYTE GetGlobalMsLeftParameterIndex(eVQFXProgramType program);
UBYTE GetGlobalMsRightParameterIndex(eVQFXProgramType program);
UWORD GetGlobalMsParameterMin(eVQFXProgramType program);
UWORD GetGlobalMsParameterMax(eVQFXProgramType program);
