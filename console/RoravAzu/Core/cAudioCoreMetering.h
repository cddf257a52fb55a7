#pragma once
// The audio core's metering objects, each made at its own step of the core's build order:
// the meter-level-to-dB lookup (published in gMeterTodBLookup), the RTA filters, the
// metering driver with "Metering Sources", "Global Metering Sources" and the engine's
// "Metering Repeater", linked to "Metering Sources". Once the repeater's links are queued
// the sources are turned on, so a frame flows on every tick while the engine runs.
//
// Thread rules: built and taken down with the audio core (GUI thread, poll lock held).
#include <memory>

class cFPGAMonitorProc;
class cMeterLevelTodBConvertLookup;
class cMeteringDriver;
class cMeteringSourcesGlobal;
class cNonVolatileStorageManager;
class cTouchScreenMeteringRepeater;
class cUSBManager;

class cAudioCoreMetering
{
public:
    cAudioCoreMetering(cNonVolatileStorageManager& store, cUSBManager* manager);
    ~cAudioCoreMetering();
    cAudioCoreMetering(const cAudioCoreMetering&) = delete;
    cAudioCoreMetering& operator=(const cAudioCoreMetering&) = delete;

    void InitialiseRTA(cFPGAMonitorProc& monitor);
    void CreateDriver();
    void CreateSourcesGlobal();
    void CreateRepeater();
    void DestroyRepeaterAndGlobal();
    void DestroyDriver();

    cMeteringDriver* GetDriver() const { return mDriver.get(); }
    cMeteringSourcesGlobal* GetSourcesGlobal() const { return mSourcesGlobal.get(); }
    cTouchScreenMeteringRepeater* GetRepeater() const { return mRepeater.get(); }

private:
    cNonVolatileStorageManager& mStore;
    cUSBManager* mManager;
    std::unique_ptr<cMeterLevelTodBConvertLookup> mLookup;
    std::unique_ptr<cMeteringDriver> mDriver;
    std::unique_ptr<cMeteringSourcesGlobal> mSourcesGlobal;
    std::unique_ptr<cTouchScreenMeteringRepeater> mRepeater;
};
