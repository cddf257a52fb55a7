#include "cPAFLComboSoftControl.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "SurfaceSoftControlNames.h"
#include "VQConvert.h"
#include "cChannelSoftSettings.h"
#include "cSoftControlAssignmentHelpers.h"

using namespace nSurfaceSoftControlNames;

namespace
{
sChannelStripKey KeyAt(const cVQNetMessage& message)
{
    return sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0)),
                            message.GetDataBufferUBYTE(1));
}
} // namespace

cPAFLComboSoftControl::cPAFLComboSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                                             cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers,
                                             UBYTE roleId)
    : cSoftControl(name, NUMBER_OF_PARAMETERS, setting, id, ledOnly, callback)
    , mMixSelect(false)
    , mLeftSelect(false)
    , mRightSelect(false)
    , mSceneNumber(0xFFFF)
    , mPAFLNumber(0)
    , mFollowSurface(false)
    , mHelpers(helpers)
    , mRoleId(roleId)
    , mCombinationActive(false)
    , mPAFLOn(false)
    , mLastRecalledScene(0xFFFF)
    , mSpillActive(false)
{
    if (const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(mSetting))
    {
        mStripKey = combo->GetChannelStripKey();
        mMixSelect = combo->mMixPAFL;
        mLeftSelect = combo->mLeftSelPAFL;
        mRightSelect = combo->mRightSelPAFL;
        mSceneNumber = combo->mSceneNumber;
        mPAFLNumber = combo->mPAFLNumber;
        mFollowSurface = combo->mFollowSurface;
    }
    if (mHelpers)
        mStripKey = mHelpers->AdjustChannelStripKey(mStripKey);
    if (mFollowSurface)
        DEBUG_ERR("mFollowSurface NYI!");
    CreateAssignments(0);
}

cPAFLComboSoftControl::~cPAFLComboSoftControl()
{
    Unregister();
}

bool cPAFLComboSoftControl::IsThisDCA(const sChannelStripKey& key) const
{
    return key.mChannelStripType == DCA_CHANNEL && key.mChannelStripTypeNumber == mStripKey.mChannelStripTypeNumber;
}

bool cPAFLComboSoftControl::InSpillMode() const
{
    return mStripKey.mChannelStripType == DCA_CHANNEL && mSpillActive;
}

void cPAFLComboSoftControl::CreateAssignments(UBYTE remove)
{
    if (mHelpers)
    {
        char pafl[cSoftControlAssignmentHelpersBase::NAME_SIZE];
        mHelpers->GetPAFLNetObjectName(pafl, mStripKey);
        const UWORD parameter = mHelpers->GetPAFLParameter(mStripKey, mPAFLNumber);
        if (pafl[0] != '\0' && parameter != 0)
        {
            QueueSoftControlLink(GetName(), pafl, parameter, GetName(), P_PAFL_ON, 1, true, remove);
            if (mLeftSelect)
                QueueSoftControlLink(GetName(), ChannelSelector(mHelpers, 1).c_str(), CHANNEL_SELECTOR_STRIP,
                                     GetName(), P_SELECTOR_1, 1, true, remove);
            if (mRightSelect)
                QueueSoftControlLink(GetName(), ChannelSelector(mHelpers, 2).c_str(), CHANNEL_SELECTOR_STRIP,
                                     GetName(), P_SELECTOR_2, 1, true, remove);
            if (mMixSelect)
            {
                const std::string manager = Prefixed(mHelpers, BANK_SWITCHER_MANAGER);
                QueueSoftControlLink(GetName(), manager.c_str(), BSM_MIX_SELECTION, GetName(), P_MIX_SELECTION, 1,
                                     true, remove);
                if (mStripKey.mChannelStripType == DCA_CHANNEL)
                {
                    QueueSoftControlLink(GetName(), manager.c_str(), BSM_SPILL_ACTIVE, GetName(), P_SPILL_ACTIVE, 1,
                                         false, remove);
                    QueueSoftControlLink(GetName(), manager.c_str(), BSM_SPILL_CHANNEL, GetName(), P_SPILL_CHANNEL,
                                         1, false, remove);
                }
            }
        }
        if (DoesSceneRecall())
            QueueSoftControlLink(GetName(), mHelpers->GetSceneManagerName(),
                                 static_cast<UWORD>(SCENE_MANAGER_ROLE_BASE + mRoleId), GetName(), P_SCENE_RECALL, 1,
                                 true, remove);
    }
    cSoftControl::CreateAssignments(remove);
}

void cPAFLComboSoftControl::UpdateToggleState()
{
    const bool leftMismatch = mLeftSelect && mSelector1 != mStripKey;
    const bool rightMismatch = mRightSelect && mSelector2 != mStripKey;
    bool mixPart = true;
    if (mMixSelect && mHelpers)
        mixPart = InSpillMode() ? IsThisDCA(mSpillChannel) : mHelpers->MixSelectActiveForChannel(mStripKey, mMixSelection);
    const bool scenePart = !DoesSceneRecall() || mSceneNumber == mLastRecalledScene;
    mCombinationActive = !(leftMismatch || rightMismatch || !mPAFLOn) && mixPart && scenePart;
    SetLEDState(mCombinationActive);
}

void cPAFLComboSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed || !mHelpers)
        return;
    const bool on = !mCombinationActive;
    const sChannelStripKey target = on ? mStripKey : mHelpers->GetDefaultMixChannel();
    const sChannelStripKey selectorStrip = on ? mStripKey : sChannelStripKey(UNUSED_CHANNEL, 0);
    if (mPAFLOn != on)
    {
        SendPAFLSelectMessage(on);
        mPAFLOn = on;
    }
    if (mLeftSelect && mSelector1 != selectorStrip)
    {
        SendChannelSelectMessage(selectorStrip, P_SELECTOR_1);
        mSelector1 = selectorStrip;
    }
    if (mRightSelect && mSelector2 != selectorStrip)
    {
        SendChannelSelectMessage(selectorStrip, P_SELECTOR_2);
        mSelector2 = selectorStrip;
    }
    if (mMixSelect)
    {
        if (InSpillMode())
        {
            const bool spillIsThis = IsThisDCA(mSpillChannel);
            if (on != spillIsThis)
                SendMixSelectMessage(mStripKey);
        }
        else if (mMixSelection != target)
        {
            SendMixSelectMessage(target);
            mMixSelection = target;
        }
    }
    if (DoesSceneRecall() && on)
    {
        SendSceneRecallMessage(mSceneNumber);
        mLastRecalledScene = mSceneNumber;
    }
    mCombinationActive = on;
    SetLEDState(on);
}

void cPAFLComboSoftControl::SendPAFLSelectMessage(bool on)
{
    InformBytes(P_PAFL_ON, {BoolToUBYTE(on)});
}

void cPAFLComboSoftControl::SendChannelSelectMessage(const sChannelStripKey& key, UWORD method)
{
    if (!mHelpers)
    {
        DEBUG_ERR("SoftControlAssignmentHelpers is NULL");
        return;
    }
    InformBytes(method, {static_cast<UBYTE>(key.mChannelStripType), key.mChannelStripTypeNumber,
                         mHelpers->GetChannelNumber2(key)});
}

void cPAFLComboSoftControl::SendMixSelectMessage(const sChannelStripKey& key)
{
    if (!mHelpers)
    {
        DEBUG_ERR("SoftControlAssignmentHelpers is NULL");
        return;
    }
    InformBytes(P_MIX_SELECTION, {static_cast<UBYTE>(key.mChannelStripType), key.mChannelStripTypeNumber,
                                  mHelpers->GetMixChannelNumber(key)});
}

void cPAFLComboSoftControl::SendSceneRecallMessage(UWORD scene)
{
    InformWord(P_SCENE_RECALL, scene);
}

void cPAFLComboSoftControl::SetSpillActive(bool active)
{
    if (active == mSpillActive)
        return;
    mSpillActive = active;
    if (mStripKey.mChannelStripType == DCA_CHANNEL && active && IsThisDCA(mMixSelection))
        SendMixSelectMessage(mStripKey);
}

void cPAFLComboSoftControl::SetSpillChannel(const cVQNetMessage& message)
{
    mSpillChannel = KeyAt(message);
}

void cPAFLComboSoftControl::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_PAFL_ON || method > P_SPILL_CHANNEL)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    const bool keyed = method == P_SELECTOR_1 || method == P_SELECTOR_2 || method == P_MIX_SELECTION
        || method == P_SPILL_CHANNEL || method == P_SCENE_RECALL;
    if (!HasPayloadLength(message, keyed ? 2 : 1))
        return;
    switch (method)
    {
    case P_PAFL_ON: mPAFLOn = UBYTEToBool(message.GetDataBufferUBYTE(0)); break;
    case P_SELECTOR_1: mSelector1 = KeyAt(message); break;
    case P_SELECTOR_2: mSelector2 = KeyAt(message); break;
    case P_MIX_SELECTION: mMixSelection = KeyAt(message); break;
    case P_SCENE_RECALL: mLastRecalledScene = message.GetDataBufferUWORD(0); break;
    case P_SPILL_ACTIVE: SetSpillActive(UBYTEToBool(message.GetDataBufferUBYTE(0))); break;
    case P_SPILL_CHANNEL: SetSpillChannel(message); break;
    default: break;
    }
    UpdateToggleState();
}
