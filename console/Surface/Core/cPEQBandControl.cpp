#include "cPEQBandControl.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "cStripBankInterface.h"

#include <cstdio>

namespace
{
const char* const CHANNEL_SELECTOR_FORMAT = "Control Surface Channel Selector %02d";

struct sBandRow
{
    cPEQBandControl::eControl mControl;
    UWORD mMinimum;
    UWORD mMaximum;
    UWORD mValueParameter;
    UWORD mRangeParameter;
    UWORD mBandTypeParameter;
};

// One row per control index: band 1 to 4, each gain, width and frequency. Only the outer
// bands can change type, so only they follow a band type.
const UWORD NONE = cPEQBandControl::NO_PARAMETER;
const sBandRow BAND_TABLE[cPEQBandControl::NUMBER_OF_CONTROLS] = {
    {cPEQBandControl::GAIN, 28928, 36608, 4147, NONE, 4166},
    {cPEQBandControl::WIDTH, 0, 6144, 4145, NONE, 4166},
    {cPEQBandControl::FREQUENCY, 10699, 26007, 4146, 4148, 4166},
    {cPEQBandControl::GAIN, 28928, 36608, 4152, NONE, NONE},
    {cPEQBandControl::WIDTH, 0, 6144, 4150, NONE, NONE},
    {cPEQBandControl::FREQUENCY, 14420, 36707, 4151, 4153, NONE},
    {cPEQBandControl::GAIN, 28928, 36608, 4157, NONE, NONE},
    {cPEQBandControl::WIDTH, 0, 6144, 4155, NONE, NONE},
    {cPEQBandControl::FREQUENCY, 32098, 54709, 4156, 4158, NONE},
    {cPEQBandControl::GAIN, 28928, 36608, 4162, NONE, 4167},
    {cPEQBandControl::WIDTH, 0, 6144, 4160, NONE, 4167},
    {cPEQBandControl::FREQUENCY, 41314, 56622, 4161, 4163, 4167},
};

const nChannelLCD::eChannelRotaryType ROTARY_TYPES[] = {nChannelLCD::ROTARY_TYPE_PEQ_BAND_GAIN,
                                                        nChannelLCD::ROTARY_TYPE_PEQ_BAND_WIDTH,
                                                        nChannelLCD::ROTARY_TYPE_PEQ_BAND_FREQUENCY};
const eRGBLEDColours COLOURS[] = {RGB_LED_RED, RGB_LED_YELLOW, RGB_LED_GREEN};

const sBandRow& Row(UBYTE index)
{
    return BAND_TABLE[index < cPEQBandControl::NUMBER_OF_CONTROLS ? index : 0];
}
} // namespace

cPEQBandControl::cPEQBandControl(const char* name, UBYTE channelSelector, UBYTE controlIndex,
                                 cStripBankInterface* bank)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
    , mBank(bank)
    , mControlIndex(controlIndex < NUMBER_OF_CONTROLS ? controlIndex : 0)
    , mChannelSelector(channelSelector)
    , mMinimum(Row(controlIndex).mMinimum)
    , mMaximum(Row(controlIndex).mMaximum)
    , mValue(Row(controlIndex).mMinimum)
    , mBandType(nPEQ::BELL)
{
    if (controlIndex >= NUMBER_OF_CONTROLS)
        DEBUG_ERR("%s - control index %d out of range: control 0 taken", GetName(), controlIndex);
}

cPEQBandControl::~cPEQBandControl()
{
    Unregister();
}

cPEQBandControl::eControl cPEQBandControl::GetControl() const
{
    return Row(mControlIndex).mControl;
}

void cPEQBandControl::CreateAssignments()
{
    // The editor reaches its channel selectors without the rack's prefix.
    char selector[64];
    std::snprintf(selector, sizeof(selector), CHANNEL_SELECTOR_FORMAT, mChannelSelector);
    const sBandRow& row = Row(mControlIndex);
    if (row.mBandTypeParameter != NO_PARAMETER)
        QueueSoftControlLink(GetName(), selector, row.mBandTypeParameter, GetName(), P_BAND_TYPE, 1, false);
    if (row.mRangeParameter != NO_PARAMETER)
        QueueSoftControlLink(GetName(), selector, row.mRangeParameter, GetName(), P_RANGE, 1, false);
    QueueSoftControlLink(GetName(), selector, row.mValueParameter, GetName(), P_VALUE, 1, true);
}

bool cPEQBandControl::IsInPEQMode(UBYTE function) const
{
    return mBank && mBank->GetRotaryMode(function) == nRotaryMode::PEQ_CONTROLS;
}

bool cPEQBandControl::BandIsRelevantToBandType() const
{
    switch (GetControl())
    {
    case GAIN:
        return mBandType != nPEQ::LPASS && mBandType != nPEQ::HPASS;
    case WIDTH:
        return mBandType == nPEQ::BELL;
    case FREQUENCY:
    default:
        return true;
    }
}

bool cPEQBandControl::GetRotaryColour(UBYTE function, eRGBLEDColours& colour) const
{
    if (!IsInPEQMode(function))
        return false;
    colour = COLOURS[GetControl()];
    return true;
}

sRotaryState cPEQBandControl::GetRotaryState(UBYTE function) const
{
    if (!IsInPEQMode(function) || !BandIsRelevantToBandType())
        return sRotaryState();
    return sRotaryState::Make(mMinimum, mMaximum, mValue, false, COLOURS[GetControl()], ROTARY_TYPES[GetControl()]);
}

void cPEQBandControl::NewRotaryMode(UBYTE function)
{
    UpdateRotaryState(nullptr, function, GetRotaryState(function));
}

void cPEQBandControl::InformPEQControl()
{
    cVQNetMessage inform(2);
    inform.mMethod = P_VALUE;
    inform.SetDataBufferUWORD(mValue, 0);
    InformAllSubscribers(*this, inform);
}

void cPEQBandControl::SurfaceRotaryValue(UBYTE function, UWORD value, cStripListenerRotary* origin)
{
    // A hidden control takes no turn: the user cannot see what would change.
    if (!IsInPEQMode(function) || !BandIsRelevantToBandType())
        return;
    mValue = value;
    InformPEQControl();
    UpdateRotaryValue(origin, function, value);
}

void cPEQBandControl::ShowStateOnAllFunctions()
{
    for (UBYTE function = 0; function < NUMBER_OF_STRIP_ROTARIES; ++function)
        UpdateRotaryState(nullptr, function, GetRotaryState(function));
}

void cPEQBandControl::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_VALUE:
        if (!HasPayloadLength(message, 2))
            return;
        mValue = message.GetDataBufferUWORD(0);
        for (UBYTE function = 0; function < NUMBER_OF_STRIP_ROTARIES; ++function)
            if (IsInPEQMode(function))
                UpdateRotaryValue(nullptr, function, mValue);
        return;
    case P_RANGE:
        if (!HasPayloadLength(message, 4))
            return;
        mMinimum = message.GetDataBufferUWORD(0);
        mMaximum = message.GetDataBufferUWORD(2);
        ShowStateOnAllFunctions();
        return;
    case P_BAND_TYPE:
        if (!HasPayloadLength(message, 1))
            return;
        mBandType = static_cast<nPEQ::eParametricEQType>(message.GetDataBufferUBYTE(0));
        ShowStateOnAllFunctions();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
