#include "cBankSwitches.h"

#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "VQConvert.h"
#include "cBankSwitcher.h"
#include "cBankSwitcherManager.h"
#include "cChannelStripControl.h"
#include "cSurfacePermissionSource.h"

#include <cstdio>

namespace
{
const char* const ASSIGN_SWITCH = "Control Surface Assign Switch";
const char* const SURFACE_SWITCH_MANAGER = "Surface Switch Manager";
const char* const MUTE_SWITCH_FORMAT = "Control Surface Channel %02d Mute Switch";
const char* const DCA_MUTE_LED_FORMAT = "Control Surface Channel %02d DCA Mute LED";
const char* const PAFL_SWITCH_FORMAT = "Control Surface Channel %02d PAFL Switch";
const char* const MIX_SWITCH_FORMAT = "Control Surface Channel %02d Mix Switch";
const char* const MIX_SWITCH_LED_FORMAT = "Control Surface Channel %02d Mix Switch LED";

bool IsInputSideStrip(eChannelStripType type)
{
    return type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL ||
           type == FX_RETURN_CHANNEL;
}
bool IsMixSideStrip(eChannelStripType type)
{
    return type >= MONO_AUX_CHANNEL && type <= STEREO_MATRIX_CHANNEL;
}
} // namespace

cBankSwitches::cBankSwitches(const char* name, cBankSwitcherManager* manager, cBankSwitcher* bank,
                             cStripListenerSwitchesInterface* placeholder, cStripDisplay* const* displays,
                             UBYTE strips, UBYTE firstStrip, cSurfacePermissionSource* permissions)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false),
      mManager(manager),
      mBank(bank),
      mPermissions(permissions),
      mStrips(strips),
      mFirstStrip(firstStrip),
      mAssignHeld(false),
      mCopyHeld(false),
      mPasteHeld(false),
      mResetHeld(false),
      mSelectFollowsPAFL(false),
      mMixFollowsInputPAFL(false),
      mMixFollowsMixPAFL(false),
      mInform(2)
{
    for (UBYTE s = 0; s < strips; ++s)
        mListeners.push_back(std::make_unique<cStripListenerSwitches>(s, placeholder, displays ? displays[s] : nullptr,
                                                                      this, bank));
}

cBankSwitches::~cBankSwitches()
{
    Unregister();
    for (auto& listener : mListeners)
        listener->SetController(nullptr);
}

void cBankSwitches::CreateAssignments()
{
    const char* own = GetName();
    QueueSoftControlLink(own, ASSIGN_SWITCH, PARAMETER_BASE, own, P_ASSIGN_HELD, 1, false);
    for (UWORD key = 0; key < 3; ++key)
        QueueSoftControlLink(own, SURFACE_SWITCH_MANAGER, static_cast<UWORD>(PARAMETER_BASE + key), own,
                             static_cast<UWORD>(P_COPY_HELD + key), 1, false);
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        const int number = s + mFirstStrip + 1;
        char name[64];
        auto link = [&](const char* format, UWORD ownParameter, UBYTE sync, bool both) {
            std::snprintf(name, sizeof(name), format, number);
            QueueSoftControlLink(own, own, static_cast<UWORD>(ownParameter + s), name, PARAMETER_BASE, sync, both);
        };
        link(MUTE_SWITCH_FORMAT, P_MUTE_FIRST, 1, true);
        link(DCA_MUTE_LED_FORMAT, P_DCA_MUTE_FIRST, 1, false);
        link(PAFL_SWITCH_FORMAT, P_PAFL_FIRST, 1, true);
        link(MIX_SWITCH_FORMAT, P_MIX_FIRST, 1, true);
        link(MIX_SWITCH_LED_FORMAT, P_MIX_FIRST, 1, false);
        link(MIX_SWITCH_LED_FORMAT, P_MIX_LED_FIRST, 0, false);
    }
}

cStripListenerSwitches* cBankSwitches::GetListener(UBYTE strip) const
{
    return strip < mStrips ? mListeners[strip].get() : nullptr;
}

void cBankSwitches::SetController(UBYTE strip, cStripListenerSwitchesInterface* controller)
{
    if (strip < mStrips)
        mListeners[strip]->SetController(controller);
}

void cBankSwitches::Inform(UWORD first, UBYTE strip, bool on)
{
    if (strip >= mStrips)
        return;
    mInform.SetLength(1);
    mInform.mMethod = static_cast<UWORD>(first + strip);
    mInform.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    InformAllSubscribers(*this, mInform);
}

bool cBankSwitches::Permitted(int permission) const
{
    if (!mPermissions || mPermissions->GetCurrentUserPermission(static_cast<nPermissions::eUserPermissions>(permission)))
        return true;
    mPermissions->NotifyPermissionBlocked();
    return false;
}

void cBankSwitches::SurfacePAFL(UBYTE strip, bool pressed)
{
    mListeners[strip]->SurfacePAFL(pressed);
    if (!mBank || !mManager)
        return;
    cChannelStripControl* shown = mBank->GetChannelStripControl(strip);
    if (!shown)
        return;
    const sChannelStripKey key = shown->GetChannelStrip();
    const UBYTE bus = shown->GetChannelNumber();
    const bool noPermissionSource = !mPermissions;
    auto has = [&](nPermissions::eUserPermissions permission) {
        return noPermissionSource || mPermissions->GetCurrentUserPermission(permission);
    };
    if (mSelectFollowsPAFL && has(nPermissions::CHANNEL_SELECT) && key.mChannelStripType != MIDI_STRIP &&
        !mBank->IsGEQActive())
    {
        cChannelStripControl* selection = shown;
        if (!pressed)
            selection = mBank->GetSelectedStrip() == shown ? mBank->GetEmptyStrip() : nullptr;
        if (selection)
        {
            if (mManager->IsSingleSelectMode())
                mManager->SelectChannel(selection);
            else
                mBank->SelectChannel(selection);
        }
    }
    const bool follows = (mMixFollowsInputPAFL && IsInputSideStrip(key.mChannelStripType)) ||
                         (mMixFollowsMixPAFL && IsMixSideStrip(key.mChannelStripType));
    if (follows && has(nPermissions::CHANNEL_MIX))
    {
        if (pressed)
            mManager->SelectMixChannel(key, bus);
        else if (shown->GetMixLEDOn())
            mManager->SelectDefaultMixChannel();
    }
}

void cBankSwitches::SurfaceMix(UBYTE strip, bool pressed)
{
    if (mAssignHeld)
    {
        mListeners[strip]->SurfaceMixAssign();
        return;
    }
    if (!mCopyHeld && !mPasteHeld && !mResetHeld)
    {
        mListeners[strip]->SurfaceMix(pressed);
        return;
    }
    // Copy, paste or reset held: the key names the strip for them instead.
    const cChannelStripControl* shown = mBank ? mBank->GetChannelStripControl(strip) : nullptr;
    const sChannelStripKey key = shown ? shown->GetChannelStrip() : sChannelStripKey();
    mInform.SetLength(2);
    mInform.mMethod = P_PASTE_HELD;
    mInform.SetDataBufferUBYTE(static_cast<UBYTE>(key.mChannelStripType), 0);
    mInform.SetDataBufferUBYTE(key.mChannelStripTypeNumber, 1);
    InformAllSubscribers(*this, mInform);
}

void cBankSwitches::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method >= P_ASSIGN_ICON_FIRST)
    {
        if (method >= P_ASSIGN_ICON_FIRST && method < PARAMETER_BASE + NUMBER_OF_PARAMETERS)
            return;
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const bool on = UBYTEToBool(byte);
    if (method <= P_RESET_HELD)
    {
        bool* held[] = {&mAssignHeld, &mCopyHeld, &mPasteHeld, &mResetHeld};
        *held[method - P_ASSIGN_HELD] = on;
        if (method == P_RESET_HELD && mBank)
            mBank->ResetButtonPressed(on);
        return;
    }
    const UWORD block = static_cast<UWORD>((method - P_MUTE_FIRST) / BLOCK);
    const UBYTE strip = static_cast<UBYTE>((method - P_MUTE_FIRST) % BLOCK);
    if (strip >= mStrips)
        return;
    switch (block)
    {
    case 0:
        mListeners[strip]->SurfaceMute(on);
        return;
    case 1:
        SurfacePAFL(strip, on);
        return;
    case 2:
        if (Permitted(nPermissions::CHANNEL_MIX))
            SurfaceMix(strip, on);
        else
            // The key goes back to the state it had.
            Inform(P_MIX_FIRST, strip, byte == 0);
        return;
    default:
        if (byte != 0 && Permitted(nPermissions::CHANNEL_ASSIGNMENTS))
            mListeners[strip]->SurfaceMixAssign();
        return;
    }
}

void cBankSwitches::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int index = sourceMethod - P_MUTE_FIRST;
    const UBYTE strip = static_cast<UBYTE>(index % BLOCK);
    if (sourceMethod < P_MUTE_FIRST || sourceMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS || strip >= mStrips)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const cStripListenerSwitches& listener = *mListeners[strip];
    bool value = false;
    switch (index / BLOCK)
    {
    case 0:
        value = listener.IsMuted();
        break;
    case 1:
        value = listener.IsPAFLd();
        break;
    case 2:
    case 7:
        value = listener.GetMixLEDOn();
        break;
    case 4:
        value = listener.GetOnIcon();
        break;
    case 5:
        value = listener.IsMutedByDCA();
        break;
    case 6:
        value = listener.GetInDCAGroup();
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage reply(1);
    reply.mMethod = sourceMethod;
    reply.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    SendToSubscriber(*this, reply, connectionId, handle, destinationMethod);
}
