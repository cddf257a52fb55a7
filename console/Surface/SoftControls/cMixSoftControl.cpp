#include "cMixSoftControl.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "SurfaceSoftControlNames.h"
#include "VQConvert.h"
#include "cChannelSoftSettings.h"
#include "cSoftControlAssignmentHelpers.h"

using namespace nSurfaceSoftControlNames;

cMixSoftControl::cMixSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                                 cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, NUMBER_OF_PARAMETERS, setting, id, ledOnly, callback)
    , mHelpers(helpers)
    , mSpillActive(false)
{
    if (mSetting->GetFunction() != nSoftKey::MIX_FUNCTION)
        DEBUG_ERR("mFunction = %d", static_cast<int>(mSetting->GetFunction()));
    mStripKey = SettingStrip();
    if (mHelpers)
        mStripKey = mHelpers->AdjustChannelStripKey(mStripKey);
    const std::string manager = Prefixed(mHelpers, BANK_SWITCHER_MANAGER);
    QueueSoftControlLink(GetName(), manager.c_str(), BSM_MIX_SELECTION, GetName(), P_MIX_SELECTION, 1, true);
    if (mStripKey.mChannelStripType == DCA_CHANNEL)
    {
        const std::string strip = DCAStrip(mHelpers, mStripKey.mChannelStripTypeNumber);
        QueueSoftControlLink(GetName(), strip.c_str(), DCA_STRIP_MIX_LED, GetName(), P_DCA_MIX_LED, 0, false);
        QueueSoftControlLink(GetName(), manager.c_str(), BSM_SPILL_ACTIVE, GetName(), P_SPILL_ACTIVE, 1, false);
    }
    mAssigned = true;
}

cMixSoftControl::~cMixSoftControl()
{
    Unregister();
}

sChannelStripKey cMixSoftControl::SettingStrip() const
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(mSetting);
    return channel ? channel->GetChannelStripKey() : sChannelStripKey();
}

bool cMixSoftControl::InSpillMode() const
{
    return mStripKey.mChannelStripType == DCA_CHANNEL && mSpillActive;
}

bool cMixSoftControl::Selected() const
{
    return mHelpers && mHelpers->MixSelectActiveForChannel(mStripKey, mMixSelection);
}

void cMixSoftControl::SendMixMessage(const sChannelStripKey& key)
{
    const UBYTE mix = mHelpers ? mHelpers->GetMixChannelNumber(key) : key.mChannelStripTypeNumber;
    InformBytes(P_MIX_SELECTION, {static_cast<UBYTE>(key.mChannelStripType), key.mChannelStripTypeNumber, mix});
}

void cMixSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !mHelpers)
        return;
    if (InSpillMode())
    {
        SendMixMessage(mStripKey);
        return;
    }
    const sChannelStripKey selection = Selected() ? mHelpers->GetDefaultMixChannel() : mStripKey;
    if (selection.mChannelStripType != UNUSED_CHANNEL && !mHelpers->ChannelExists(selection))
        return;
    mMixSelection = selection;
    SendMixMessage(selection);
    SetLEDState(Selected());
}

void cMixSoftControl::SetSpillActive(bool active)
{
    if (active == mSpillActive)
        return;
    mSpillActive = active;
    if (mStripKey.mChannelStripType == DCA_CHANNEL && active && Selected())
        SendMixMessage(mStripKey);
}

void cMixSoftControl::InputConfigurationChanged()
{
    if (!mHelpers)
        return;
    mStripKey = mHelpers->AdjustChannelStripKey(SettingStrip());
    SetLEDState(Selected());
}

void cMixSoftControl::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_MIX_SELECTION:
        if (!HasPayloadLength(message, 2))
            return;
        mMixSelection = sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0)),
                                         message.GetDataBufferUBYTE(1));
        if (mHelpers)
            SetLEDState(Selected());
        return;
    case P_DCA_MIX_LED:
        if (HasPayloadLength(message, 1))
            SetLEDState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    case P_SPILL_ACTIVE:
        if (HasPayloadLength(message, 1))
            SetSpillActive(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    default: cSoftControl::EntrypointMessage(message); return;
    }
}
