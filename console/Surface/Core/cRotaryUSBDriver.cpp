#include "cRotaryUSBDriver.h"

#include "DebugTrace.h"
#include "DiscoveryTypes.h"
#include "Syscall.h"
#include "cContinuousController.h"
#include "cKWVMultiContinuousControllerDriver.h"
#include "cMultiCCDriverChild.h"
#include "cProcessingObjectCatalog.h"
#include "cRotaryWithDeltaAndInformWatchDriver.h"
#include "cRotaryWithDeltaDriver.h"
#include "cSurfaceHardwareDiscoveryBase.h"

#include <cstdio>

namespace
{
const UWORD FULL_RANGE = 0xFFFF;
const UBYTE SOFT_ROTARY_ENCODERS[cRotaryUSBDriver::NUMBER_OF_SOFT_ROTARIES] = {1, 2, 3, 29, 30, 31};

// The six encoder functions of a channel rotary: gain, pan, level, frequency and two
// send levels.
struct sFunctionRange
{
    UWORD mMinimum;
    UWORD mMaximum;
    bool mLevelType;
};
const sFunctionRange CHANNEL_FUNCTION_RANGES[cRotaryUSBDriver::NUMBER_OF_CHANNEL_ROTARY_FUNCTIONS] = {
    {0x6800, 0x9800, false}, {0, 74, false},          {0x5800, 0x8A00, true},
    {10699, 41314, true},    {0x5800, 0x8A00, true}, {0x5800, 0x8A00, true},
};
} // namespace

cRotaryUSBDriver::cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                                   cSwitchLEDUSBDriver* switchLEDDriver)
    : cUSBDriverBase(manager)
    , mHardware(hardware)
    , mSwitchLEDDriver(switchLEDDriver)
    , mSurfaceLock(false)
    , mRegistered(false)
    , mNumberOfChannelRotaries(hardware.GetNumberOfChannelStrips())
    , mScreenRotaries{nullptr, nullptr}
    , mDeltas{}
{
    if (hardware.GetUnitType() != UNIT_TYPE_ZORVEL)
    {
        DEBUG_ERR("Unknown Surface Type %d", static_cast<int>(hardware.GetUnitType()));
        return;
    }
    {
        cSyscallPollLocker lock;
        CreateChannelRotaries();
        CreateScreenRotaries();
        CreateSoftRotaries();
    }
    AddDriver(DRIVER_PRIORITY, KICK_INTERVAL);
    mRegistered = true;
    SetKickDue();
    USBStart();
}

cRotaryUSBDriver::~cRotaryUSBDriver()
{
    if (mRegistered)
        RemoveDriver();
    cSyscallPollLocker lock;
    for (cKWVMultiContinuousControllerDriver* rotary : mChannelRotaries)
        delete rotary;
    mChannelRotaries.clear();
    for (cRotaryWithDeltaAndInformWatchDriver*& rotary : mScreenRotaries)
    {
        delete rotary;
        rotary = nullptr;
    }
    for (cRotaryWithDeltaDriver* rotary : mSoftRotaries)
        delete rotary;
    mSoftRotaries.clear();
    for (const std::string& name : mObjectNames)
        cProcessingObjectCatalog::Remove(name);
}

void cRotaryUSBDriver::Catalog(const char* name)
{
    mObjectNames.emplace_back(name);
    cProcessingObjectCatalog::Add(mObjectNames.back());
}

void cRotaryUSBDriver::CreateChannelRotaries()
{
    mChannelRotaries.reserve(mNumberOfChannelRotaries);
    for (UBYTE i = 0; i < mNumberOfChannelRotaries; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof(name), CHANNEL_ROTARY_FORMAT, i + 1);
        auto* rotary = new cKWVMultiContinuousControllerDriver(name, NUMBER_OF_CHANNEL_ROTARY_FUNCTIONS,
                                                               FUNCTION_SELECTOR, this,
                                                               static_cast<UBYTE>(FIRST_CHANNEL_ENCODER + i));
        for (UBYTE function = 0; function < NUMBER_OF_CHANNEL_ROTARY_FUNCTIONS; ++function)
        {
            const sFunctionRange& range = CHANNEL_FUNCTION_RANGES[function];
            rotary->SetRange(function, range.mMinimum, range.mMaximum, range.mLevelType);
        }
        mChannelRotaries.push_back(rotary);
        // Every child of the rotary ("... - Child 01") shares the rotary's name as prefix.
        Catalog(name);
    }
}

void cRotaryUSBDriver::CreateScreenRotaries()
{
    const char* names[2] = {LEFT_SCREEN_ROTARY, RIGHT_SCREEN_ROTARY};
    const UBYTE encoders[2] = {LEFT_SCREEN_ENCODER, RIGHT_SCREEN_ENCODER};
    for (int side = 0; side < 2; ++side)
    {
        mScreenRotaries[side] =
            new cRotaryWithDeltaAndInformWatchDriver(names[side], 0, FULL_RANGE, this, encoders[side], true);
        mScreenRotaries[side]->UseSlowDeltaGeneration();
        Catalog(names[side]);
    }
}

void cRotaryUSBDriver::CreateSoftRotaries()
{
    mSoftRotaries.reserve(NUMBER_OF_SOFT_ROTARIES);
    for (UBYTE i = 0; i < NUMBER_OF_SOFT_ROTARIES; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof(name), SOFT_ROTARY_FORMAT, i + 1);
        auto* rotary = new cRotaryWithDeltaDriver(name, 0, FULL_RANGE, this, SOFT_ROTARY_ENCODERS[i], true);
        rotary->UseSlowDeltaGeneration();
        mSoftRotaries.push_back(rotary);
        Catalog(name);
    }
}

SBYTE cRotaryUSBDriver::GetRotaryDelta(UBYTE index)
{
    if (index >= NUMBER_OF_DELTA_SLOTS)
        return 0;
    const SBYTE delta = mDeltas[index];
    mDeltas[index] = 0;
    return delta;
}

void cRotaryUSBDriver::ReportRotaryDelta(UBYTE index, SBYTE delta)
{
    if (index >= NUMBER_OF_DELTA_SLOTS)
    {
        DEBUG_ERR("Rotary delta for encoder %d: no such encoder", index);
        return;
    }
    int sum = mDeltas[index] + delta;
    if (sum > 127)
        sum = 127;
    if (sum < -128)
        sum = -128;
    mDeltas[index] = static_cast<SBYTE>(sum);
}

bool cRotaryUSBDriver::USBSetup()
{
    return TakeKickDue();
}

cKWVMultiContinuousControllerDriver* cRotaryUSBDriver::GetChannelRotary(UBYTE index) const
{
    return index < mChannelRotaries.size() ? mChannelRotaries[index] : nullptr;
}

cRotaryWithDeltaAndInformWatchDriver* cRotaryUSBDriver::GetScreenRotary(bool right) const
{
    return mScreenRotaries[right ? 1 : 0];
}

std::vector<std::string> cRotaryUSBDriver::GetLinkableNames() const
{
    std::vector<std::string> names = mObjectNames;
    for (const cKWVMultiContinuousControllerDriver* rotary : mChannelRotaries)
        for (UBYTE function = 0; function < rotary->GetNumberOfChildren(); ++function)
            if (const cMultiCCDriverChild* child = rotary->GetChild(function))
                if (const cNetObject* controller = child->GetAudioObject())
                    names.emplace_back(controller->GetName());
    return names;
}

cRotaryWithDeltaDriver* cRotaryUSBDriver::GetSoftRotary(UBYTE index) const
{
    return index < mSoftRotaries.size() ? mSoftRotaries[index] : nullptr;
}
