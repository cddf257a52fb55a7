#include "cDisplayADriver.h"

#include "DebugTrace.h"
#include "DiscoveryTypes.h"
#include "NetObjectSend.h"
#include "VQConvert.h"
#include "cProcessingObjectCatalog.h"
#include "cSurfaceHardwareDiscoveryBase.h"

#include <cstdio>

cDisplayADriver::cDisplayADriver(const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
    , mChannelStrip(UNUSED_CHANNEL, 0)
    , mMixChannelStrip(UNUSED_CHANNEL, 0)
    , mRotaryType(nChannelLCD::ROTARY_TYPE_NONE)
    , mRotaryMinimum(0)
    , mRotaryMaximum(0xFFFF)
    , mRotaryValue(0)
    , mRotaryColour(RGB_LED_OFF)
    , mOnIcon(false)
    , mPreIcon(false)
    , mSafe(false)
    , mDCA(false)
    , mAMMInputActive(false)
    , mFaderValue(0)
    , mGEQBand(START_GEQ_BAND)
    , mInform(7)
{
}

cDisplayADriver::~cDisplayADriver()
{
    Unregister();
}

cDisplayADriver::tSet cDisplayADriver::CreateForStrips(const cSurfaceHardwareDiscoveryBase& layout)
{
    tSet displays(layout.GetNumberOfChannelStrips());
    if (layout.GetUnitType() != UNIT_TYPE_ZORVEL)
    {
        DEBUG_ERR("Invalid unit type");
        return displays;
    }
    for (size_t i = 0; i < displays.size(); ++i)
    {
        char name[40];
        std::snprintf(name, sizeof(name), NAME_FORMAT, static_cast<int>(i));
        displays[i] = std::make_unique<cDisplayADriver>(name);
        cProcessingObjectCatalog::Add(name);
    }
    return displays;
}

void cDisplayADriver::DestroySet(tSet& displays)
{
    for (auto& display : displays)
        if (display)
        {
            cProcessingObjectCatalog::Remove(display->GetName());
            display.reset();
        }
    displays.clear();
}

bool cDisplayADriver::Pack(UWORD parameter, cVQNetMessage& message) const
{
    auto key = [&message](const sChannelStripKey& strip) {
        message.SetLength(2);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(strip.mChannelStripType), 0);
        message.SetDataBufferUBYTE(strip.mChannelStripTypeNumber, 1);
    };
    auto byte = [&message](UBYTE value) {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
    };
    auto word = [&message](UWORD value) {
        message.SetLength(2);
        message.SetDataBufferUWORD(value, 0);
    };
    message.mMethod = parameter;
    switch (parameter)
    {
    case P_CHANNEL_STRIP:
        key(mChannelStrip);
        return true;
    case P_MIX_CHANNEL_STRIP:
        key(mMixChannelStrip);
        return true;
    case P_ROTARY_TYPE_AND_RANGE:
        message.SetLength(7);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(mRotaryType), 0);
        message.SetDataBufferUWORD(mRotaryMinimum, 1);
        message.SetDataBufferUWORD(mRotaryMaximum, 3);
        message.SetDataBufferUWORD(mRotaryValue, 5);
        return true;
    case P_ROTARY_COLOUR:
        byte(static_cast<UBYTE>(mRotaryColour));
        return true;
    case P_PEAK_LEFT:
    case P_PEAK_RIGHT:
        // The lamps are passed on, not kept: a new subscriber sees them dark.
        byte(0);
        return true;
    case P_ON_ICON:
        byte(BoolToUBYTE(mOnIcon));
        return true;
    case P_PRE_ICON:
        byte(BoolToUBYTE(mPreIcon));
        return true;
    case P_SAFE:
        byte(BoolToUBYTE(mSafe));
        return true;
    case P_DCA:
        byte(BoolToUBYTE(mDCA));
        return true;
    case P_AMM_INPUT_ACTIVE:
        byte(BoolToUBYTE(mAMMInputActive));
        return true;
    case P_ROTARY_VALUE:
        word(mRotaryValue);
        return true;
    case P_FADER_VALUE:
        word(mFaderValue);
        return true;
    case P_GEQ_BAND:
        byte(mGEQBand);
        return true;
    default:
        return false;
    }
}

void cDisplayADriver::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    cVQNetMessage answer(7);
    if (!Pack(sourceMethod, answer))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}

void cDisplayADriver::Inform(UWORD parameter)
{
    if (Pack(parameter, mInform))
        InformAllSubscribers(*this, mInform);
}

void cDisplayADriver::InformByte(UWORD parameter, bool on)
{
    mInform.mMethod = parameter;
    mInform.SetLength(1);
    mInform.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    InformAllSubscribers(*this, mInform);
}

void cDisplayADriver::InformMeter(UWORD parameter, SWORD first, SWORD second)
{
    mInform.mMethod = parameter;
    mInform.SetLength(4);
    mInform.SetDataBufferSWORD(first, 0);
    mInform.SetDataBufferSWORD(second, 2);
    InformAllSubscribers(*this, mInform);
}

template <typename tValue> void cDisplayADriver::StoreAndInform(tValue& stored, tValue value, UWORD parameter)
{
    stored = value;
    Inform(parameter);
}

void cDisplayADriver::SetChannelStrip(const sChannelStripKey& key)
{
    if (key == mChannelStrip)
        return;
    mChannelStrip = key;
    Inform(P_CHANNEL_STRIP);
}

void cDisplayADriver::SetMixChannelStrip(const sChannelStripKey& key)
{
    StoreAndInform(mMixChannelStrip, key, P_MIX_CHANNEL_STRIP);
}

void cDisplayADriver::SetRotaryTypeAndRange(nChannelLCD::eChannelRotaryType type, UWORD minimum, UWORD maximum)
{
    if (type == mRotaryType && minimum == mRotaryMinimum && maximum == mRotaryMaximum)
        return;
    mRotaryType = type;
    mRotaryMinimum = minimum;
    mRotaryMaximum = maximum;
    Inform(P_ROTARY_TYPE_AND_RANGE);
}

void cDisplayADriver::SetRotaryColour(eRGBLEDColours colour)
{
    if (colour == mRotaryColour)
        return;
    mRotaryColour = colour;
    Inform(P_ROTARY_COLOUR);
}

void cDisplayADriver::SetRotaryValue(UWORD value)
{
    StoreAndInform(mRotaryValue, value, P_ROTARY_VALUE);
}

void cDisplayADriver::SetFaderValue(UWORD value)
{
    StoreAndInform(mFaderValue, value, P_FADER_VALUE);
}

void cDisplayADriver::SetGEQBand(UBYTE band)
{
    StoreAndInform(mGEQBand, band, P_GEQ_BAND);
}

void cDisplayADriver::SetOnIcon(bool on)
{
    StoreAndInform(mOnIcon, on, P_ON_ICON);
}

void cDisplayADriver::SetPreIcon(bool on)
{
    StoreAndInform(mPreIcon, on, P_PRE_ICON);
}

void cDisplayADriver::SetSafe(bool on)
{
    StoreAndInform(mSafe, on, P_SAFE);
}

void cDisplayADriver::SetDCA(bool on)
{
    StoreAndInform(mDCA, on, P_DCA);
}

void cDisplayADriver::SetAMMInputActive(bool on)
{
    StoreAndInform(mAMMInputActive, on, P_AMM_INPUT_ACTIVE);
}
