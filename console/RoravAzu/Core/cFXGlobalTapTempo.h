#pragma once
// "FX Global Tap Tempo": the rack's one global tap time in milliseconds (parameter 4096,
// 5 to 2700 when set by value) and a switch (parameter 4097), both kept in the memory
// image, and the period of the global tap meter on the monitor processor (the time x
// 12288, the period in samples at 96 kHz x 128, at coefficient address 82). The tap-delay
// programs locked to the global tempo read the stored time.
//
// Status block (methods 10, 11, 14, 15): 3 bytes, the time as a word at 0 and the switch
// byte at 2; a status time is stored as received, not limited. A message shorter than its
// method needs (4096: 2 bytes, 4097: 1, 18: 1, status: 3) is logged and ignored.
//
// Thread rules: a net object; message thread only (built and deleted by the audio core).
#include "cGlobalTapTempoInterface.h"
#include "cNetObject.h"

class cFPGAMonitorProc;
class cNonVolatileStorageManager;

class cFXGlobalTapTempo : public cNetObject, public cGlobalTapTempoInterface
{
public:
    static constexpr const char* OBJECT_NAME = "FX Global Tap Tempo";
    static constexpr UWORD SENTINEL_START = 0x4261;
    static constexpr UWORD SENTINEL_END = 0x6529;
    static constexpr UWORD DEFAULT_MS = 500;
    static constexpr UWORD METER_COEFF_ADDRESS = 82;
    static constexpr ULONG PERIOD_PER_MS = 12288;
    static constexpr UWORD STATUS_LENGTH = 3;
    static constexpr UWORD P_GLOBAL_MS = 4096;
    static constexpr UWORD P_SWITCH = 4097;

    // `monitorProc` may be null (nothing is written then); it must outlive the object.
    cFXGlobalTapTempo(cFPGAMonitorProc* monitorProc, const char* name, cNonVolatileStorageManager& store);
    ~cFXGlobalTapTempo() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD parameter) override;

    void SetMeterCoeff();
    void SetGlobalMsFromBPM(UWORD bpm);
    // The global tempo does not follow MIDI clock.
    void SetGlobalBPMFromMIDI(UWORD) override {}

    UWORD GetStoredMs() const { return *mStoredMs; }
    bool GetGlobalTapSwitch() const { return *mGlobalTapSwitch != 0; }
    void SetSafed(bool safed) { mSafed = safed; }

private:
    void SetGlobalMs(const cVQNetMessage& message);
    void SetSwitch(const cVQNetMessage& message);
    void SetStatus(const cVQNetMessage& message);
    void GetStatus(const cVQNetMessage& request);
    void SetTrackingChanges(const cVQNetMessage& message);
    void UpdateCurrentStore(const cVQNetMessage& request);
    void FillStatus(cVQNetMessage& message) const;
    // Sends a parameter value to every subscriber, the originator of a change included.
    void InformEverySubscriber(UWORD parameter);
    void FillValue(UWORD parameter, cVQNetMessage& message) const;

    UWORD* mStartSentinel;
    UWORD* mStoredMs;
    UBYTE* mGlobalTapSwitch;
    UWORD* mEndSentinel;
    cFPGAMonitorProc* mMonitorProc;
    UWORD mMeterCoeffAddress;
    bool mSafed;
    bool mTrackingChanges;
    bool mChangedSinceTracking;
    cVQNetMessage mMessage;
};
