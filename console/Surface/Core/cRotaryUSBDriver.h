#pragma once
// The driver of the surface's endless encoders on the processing board: one delta slot per
// hardware encoder, and the objects the system links to: one channel rotary per strip (a
// multi-controller whose six children are the encoder functions), the rotaries beside the
// two touch screens and six soft rotaries.
//
// Encoder slots: 0 left screen rotary, 1-3 soft rotaries 1-3, 4 + i channel rotary i + 1,
// 28 right screen rotary, 29-31 soft rotaries 4-6. The board's steps enter the slots through
// ReportRotaryDelta (what a transfer's return would call); without a device nothing
// arrives and every rotary keeps the value its subscribers write.
//
// Thread rules: built and destroyed under the poll lock; the slots are read and written on
// the message thread (controller ticks, the hardware manager's cycle). The hardware
// description, manager and key/LED driver must outlive it.
#include "cRotaryDeltaSource.h"
#include "cUSBDriverBase.h"

#include <string>
#include <vector>

class cKWVMultiContinuousControllerDriver;
class cRotaryWithDeltaAndInformWatchDriver;
class cRotaryWithDeltaDriver;
class cSurfaceHardwareDiscoveryBase;
class cSwitchLEDUSBDriver;

class cRotaryUSBDriver : public cUSBDriverBase, public cRotaryDeltaSource
{
public:
    static constexpr UBYTE NUMBER_OF_DELTA_SLOTS = 32;
    static constexpr UBYTE NUMBER_OF_SOFT_ROTARIES = 6;
    static constexpr UBYTE NUMBER_OF_CHANNEL_ROTARY_FUNCTIONS = 6;
    static constexpr UBYTE DRIVER_PRIORITY = 32;
    static constexpr UBYTE KICK_INTERVAL = 1;
    static constexpr UBYTE LEFT_SCREEN_ENCODER = 0;
    static constexpr UBYTE RIGHT_SCREEN_ENCODER = 28;
    static constexpr UBYTE FIRST_CHANNEL_ENCODER = 4;
    static constexpr const char* CHANNEL_ROTARY_FORMAT = "Control Surface Channel Rotary %02d";
    static constexpr const char* SOFT_ROTARY_FORMAT = "Control Surface Soft Rotary %02d";
    static constexpr const char* LEFT_SCREEN_ROTARY = "Control Surface Left TFT Rotary";
    static constexpr const char* RIGHT_SCREEN_ROTARY = "Control Surface Right TFT Rotary";
    static constexpr const char* FUNCTION_SELECTOR = "Control Surface Encoder Function Switch Manager";

    cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                     cSwitchLEDUSBDriver* switchLEDDriver);
    ~cRotaryUSBDriver() override;

    // Takes and clears a slot's steps; 0 for an index above 31.
    SBYTE GetRotaryDelta(UBYTE index) override;
    // Steps the board reported for one encoder, added to what is still unread (held to a
    // signed byte); an index above 31 is ignored.
    void ReportRotaryDelta(UBYTE index, SBYTE delta);

    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

    // Due once per kick.
    bool USBSetup() override;
    void USBReturn() override {}

    UBYTE GetNumberOfChannelRotaries() const { return mNumberOfChannelRotaries; }
    cKWVMultiContinuousControllerDriver* GetChannelRotary(UBYTE index) const;
    cRotaryWithDeltaAndInformWatchDriver* GetScreenRotary(bool right) const;
    cRotaryWithDeltaDriver* GetSoftRotary(UBYTE index) const;
    // The names of every object made here (in the catalog of built objects while they live).
    const std::vector<std::string>& GetObjectNames() const { return mObjectNames; }
    // Those names and the channel rotaries' children: every object a link may name.
    std::vector<std::string> GetLinkableNames() const;

private:
    void CreateChannelRotaries();
    void CreateScreenRotaries();
    void CreateSoftRotaries();
    void Catalog(const char* name);

    const cSurfaceHardwareDiscoveryBase& mHardware;
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    bool mSurfaceLock;
    bool mRegistered;
    UBYTE mNumberOfChannelRotaries;
    std::vector<cKWVMultiContinuousControllerDriver*> mChannelRotaries;
    cRotaryWithDeltaAndInformWatchDriver* mScreenRotaries[2];
    std::vector<cRotaryWithDeltaDriver*> mSoftRotaries;
    SBYTE mDeltas[NUMBER_OF_DELTA_SLOTS];
    std::vector<std::string> mObjectNames;
};
