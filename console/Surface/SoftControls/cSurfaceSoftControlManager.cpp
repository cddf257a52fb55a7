#include "cSurfaceSoftControlManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "VQConvert.h"
#include "cDiscovery.h"
#include "cGlobalSoftSettings.h"
#include "cNonVolatileStorageManager.h"
#include "cSoftControl.h"
#include "cSoftControlAssignmentHelpers.h"
#include "cSoftSettingFactoryBase.h"
#include "cSurfaceManualUpdateScope.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"
#include "cSurfaceSoftControlFactory.h"
#include "cSystemBuilder.h"

#include <cstdio>
#include <cstring>
#include <typeinfo>

namespace
{
const size_t IMAGE_SIZE = cSurfaceSoftControlManager::TOTAL_SOFT_CONTROL_COUNT * cSoftSetting::SLOT_SIZE;

const cRoravAzuDiscoveryObject* Rack()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
}

// A record the factory made for a function it does not know.
bool IsUnknownFunction(const cSoftSetting& setting)
{
    return setting.GetFunction() != nSoftKey::NO_FUNCTION && typeid(setting) == typeid(cUnusedSoftSetting);
}

void DeleteAll(std::vector<cSoftSetting*>& settings)
{
    for (cSoftSetting*& setting : settings)
    {
        delete setting;
        setting = nullptr;
    }
}
} // namespace

cSurfaceSoftControlManager::cSurfaceSoftControlManager(const char* prefix, cNonVolatileStorageManager& storage,
                                                       cSurfaceManualUpdateScope* sceneManager,
                                                       UBYTE numberOfSoftKeys)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true, false)
    , mSettings(TOTAL_SOFT_CONTROL_COUNT, nullptr)
    , mControls(TOTAL_SOFT_CONTROL_COUNT, nullptr)
    , mStartSentinel(nullptr)
    , mImage(nullptr)
    , mEndSentinel(nullptr)
    , mNumberOfSoftKeys(numberOfSoftKeys > NUMBER_OF_KEYS ? static_cast<UBYTE>(NUMBER_OF_KEYS) : numberOfSoftKeys)
    , mSceneSafe()
    , mMixerConfigurationDeferred(false)
    , mInputConfigurationChanged(false)
    , mMixerConfigurationChanged(false)
    , mSceneManager(sceneManager)
    , mDirty()
    , mTrackingChanges(false)
    , mUpdatingStore(false)
{
    if (numberOfSoftKeys > NUMBER_OF_KEYS)
        DEBUG_ERR("%d soft keys asked for, %d made", numberOfSoftKeys, NUMBER_OF_KEYS);
    const cRoravAzuDiscoveryObject* rack = Rack();
    const sMixerConfigurationSettings mixer = rack ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
    const sInputConfigurationSettings input = rack ? rack->GetInputConfiguration() : sInputConfigurationSettings();
    mHelpers.reset(new cSoftControlAssignmentHelpers(HELPERS_NAME, prefix, rack ? rack->GetHostPrefix() : "",
                                                     "Metering Repeater", "Surface MIDI Manager",
                                                     "Surface Scene Manager", mixer, input));
    mControlFactory.reset(new cSurfaceSoftControlFactory());
    mSettingFactory.reset(new cSurfaceSoftSettingFactory());
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
    {
        mSettings[i] = new cUnusedSoftSetting(RGB_LED_OFF);
        MakeControl(i);
    }
    CreateOutboundAssignments();
    LoadFromNonVolatileStorage(storage);
    CreateInboundAssignments();
}

cSurfaceSoftControlManager::~cSurfaceSoftControlManager()
{
    Unregister();
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
        DestroyControl(i);
    DeleteAll(mSettings);
}

// ---- memory image ----

void cSurfaceSoftControlManager::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mImage = storage.AllocateBBSRAM(IMAGE_SIZE);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!mStartSentinel || !mImage || !mEndSentinel)
    {
        DEBUG_ERR("No memory image for \"%s\"", GetName());
        mFallback.assign(IMAGE_SIZE + 2 * sizeof(UWORD) + 8, 0);
        mStartSentinel = reinterpret_cast<UWORD*>(mFallback.data());
        mImage = mFallback.data() + 8;
        mEndSentinel = reinterpret_cast<UWORD*>(mFallback.data() + 8 + IMAGE_SIZE - (IMAGE_SIZE % 2));
    }
    if (!storage.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
        for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
            WriteSlot(i);
        return;
    }
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
    {
        DestroyControl(i);
        delete mSettings[i];
        mSettings[i] = mSettingFactory->FromBBSRAM(mImage + i * cSoftSetting::SLOT_SIZE);
        MakeControl(i);
    }
}

void cSurfaceSoftControlManager::WriteSlot(UWORD index)
{
    UWORD position = 0;
    mSettings[index]->WriteToBBSRAM(mImage + index * cSoftSetting::SLOT_SIZE, position, cSoftSetting::SLOT_SIZE);
}

// ---- controls ----

void cSurfaceSoftControlManager::DestroyControl(UWORD index)
{
    delete mControls[index];
    mControls[index] = nullptr;
}

void cSurfaceSoftControlManager::MakeControl(UWORD index)
{
    DestroyControl(index);
    if (!mHelpers || !mControlFactory)
        return;
    mControls[index] = mControlFactory->FromSoftSetting(mSettings[index], GetTypeIndex(index), IsLEDType(index),
                                                        IsLEDType(index) ? this : nullptr, CONTROL_NAME_PREFIX,
                                                        mHelpers.get());
}

void cSurfaceSoftControlManager::RefreshSoftControl(UWORD index)
{
    if (index < TOTAL_SOFT_CONTROL_COUNT)
        MakeControl(index);
}

void cSurfaceSoftControlManager::RoleChanged(UBYTE roleId)
{
    mControlFactory->SetCurrentRoleID(roleId);
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
        MakeControl(i);
}

const cSoftSetting* cSurfaceSoftControlManager::GetSetting(UWORD index) const
{
    return index < TOTAL_SOFT_CONTROL_COUNT ? mSettings[index] : nullptr;
}

cSoftControl* cSurfaceSoftControlManager::GetControl(UWORD index) const
{
    return index < TOTAL_SOFT_CONTROL_COUNT ? mControls[index] : nullptr;
}

std::unordered_set<std::string> cSurfaceSoftControlManager::GetObjectNames() const
{
    std::unordered_set<std::string> names{GetName(), mHelpers->GetName()};
    for (const cSoftControl* control : mControls)
        if (control)
            names.insert(control->GetName());
    return names;
}

// ---- links ----

void cSurfaceSoftControlManager::CreateOutboundAssignments()
{
    for (UWORD i = 0; i < mNumberOfSoftKeys; ++i)
    {
        char led[64];
        std::snprintf(led, sizeof(led), "Control Surface User %02d LED", i + 1);
        QueueSoftControlLink(GetName(), GetName(), static_cast<UWORD>(P_LED + i), led, PARAMETER_BASE, 1, false);
    }
}

void cSurfaceSoftControlManager::CreateInboundAssignments()
{
    for (UWORD i = 0; i < mNumberOfSoftKeys; ++i)
    {
        char key[64];
        std::snprintf(key, sizeof(key), "Control Surface User %02d Switch", i + 1);
        QueueSoftControlLink(GetName(), key, PARAMETER_BASE, GetName(), static_cast<UWORD>(P_SWITCH + i), 1, false);
    }
}

// ---- configuration ----

void cSurfaceSoftControlManager::MixerConfigurationChanged(bool deferred)
{
    mMixerConfigurationDeferred = deferred;
    if (deferred)
        return;
    if (const cRoravAzuDiscoveryObject* rack = Rack())
        mHelpers->MixerConfigurationChanged(rack->GetMixerConfiguration());
    mMixerConfigurationChanged = true;
}

void cSurfaceSoftControlManager::InputConfigurationChanged()
{
    const cRoravAzuDiscoveryObject* rack = Rack();
    if (rack)
        mHelpers->InputConfigurationChanged(rack->GetInputConfiguration());
    if (mMixerConfigurationDeferred)
    {
        mMixerConfigurationDeferred = false;
        if (rack)
            mHelpers->MixerConfigurationChanged(rack->GetMixerConfiguration());
        mMixerConfigurationChanged = true;
    }
    mInputConfigurationChanged = true;
}

void cSurfaceSoftControlManager::ReplaceConfigurationDependentControls(bool mixer)
{
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
    {
        cSoftControl* control = mControls[i];
        if (!control)
            continue;
        const bool dependent = mixer ? control->MixerConfigurationDependent() : control->InputConfigurationDependent();
        if (dependent)
            MakeControl(i);
        else if (mixer)
            control->MixerConfigurationChanged();
        else
            control->InputConfigurationChanged();
    }
}

// ---- LEDs, keys and subscribers ----

void cSurfaceSoftControlManager::SetLEDState(UWORD led, eRGBLEDColours colour)
{
    if (led >= NUMBER_OF_KEYS)
    {
        DEBUG_ERR("LED %d out of range. Number of soft LEDs %d", led, mNumberOfSoftKeys);
        return;
    }
    if (led >= mNumberOfSoftKeys)
        return;
    cVQNetMessage message(1);
    message.mMethod = static_cast<UWORD>(P_LED + led);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(colour), 0);
    InformAllSubscribers(*this, message);
}

void cSurfaceSoftControlManager::SetSceneSafe(UWORD key, bool safe)
{
    if (key < NUMBER_OF_KEYS)
        mSceneSafe[key] = safe;
}

void cSurfaceSoftControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                 UWORD sourceMethod)
{
    if (sourceMethod >= P_SWITCH && sourceMethod < P_LED)
        return;
    cVQNetMessage message;
    message.mMethod = sourceMethod;
    if (sourceMethod >= P_LED && sourceMethod < P_SWITCH_SETTING)
    {
        const UWORD led = static_cast<UWORD>(sourceMethod - P_LED);
        if (led >= mNumberOfSoftKeys)
        {
            DEBUG_ERR("Received update new object from invalid Soft LED - Index %d No.Softkeys %d", sourceMethod & 0xFF,
                      mNumberOfSoftKeys);
            return;
        }
        const cSoftControl* control = mControls[NUMBER_OF_KEYS + led];
        message.SetLength(1);
        message.SetDataBufferUBYTE(control && control->GetLEDState() ? control->GetLEDColour() : 0, 0);
    }
    else if (sourceMethod >= P_SWITCH_SETTING && sourceMethod < PARAMETER_BASE + NUMBER_OF_PARAMETERS)
        mSettings[sourceMethod - P_SWITCH_SETTING]->SetLengthAndPackMessage(message);
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}

cSoftSetting* cSurfaceSoftControlManager::ReadSettingMessage(const cVQNetMessage& message) const
{
    UWORD position = 0;
    cSoftSetting* setting = mSettingFactory->FromVQNetMessage(message, position);
    if (position > message.GetLength())
    {
        DEBUG_ERR("\"%s\": soft setting on method %d cut short (%d bytes, needs %d)", GetName(), message.mMethod,
                  message.GetLength(), position);
        delete setting;
        return nullptr;
    }
    return setting;
}

void cSurfaceSoftControlManager::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_SET_STATUS:
    case M_SET_STATUS_SAFED:
        if (HasPayloadLength(message, STATUS_HEADER_LENGTH))
            mPendingStatuses.emplace_back(message, method == M_SET_STATUS);
        return;
    case M_GET_STATUS: GetStatus(mSettings, message); return;
    case M_UPDATE_STORE: UpdateCurrentStore(message); return;
    case M_TRACK_CHANGES:
        if (!HasPayloadLength(message, 1))
            return;
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        ResetDirtyFlags();
        return;
    default: break;
    }
    if (method >= P_SWITCH && method < P_LED)
    {
        const UWORD key = static_cast<UWORD>(method - P_SWITCH);
        if (key >= mNumberOfSoftKeys)
        {
            DEBUG_ERR("Received message from invalid Softkey");
            return;
        }
        if (HasPayloadLength(message, 1) && mControls[key])
            mControls[key]->SwitchStateChanged(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (method >= P_LED && method < P_SWITCH_SETTING)
        return;
    if (method >= P_SWITCH_SETTING && method < PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        std::unique_ptr<cSoftSetting> check(ReadSettingMessage(message));
        if (!check)
            return;
        if (method < P_LED_SETTING)
            mPendingSwitch.emplace_back(static_cast<UWORD>(method - P_SWITCH_SETTING), message);
        else
            mPendingLED.emplace_back(static_cast<UWORD>(method - P_LED_SETTING), message);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// ---- ticks ----

void cSurfaceSoftControlManager::ApplyPendingSetting(std::deque<std::pair<UWORD, cVQNetMessage>>& queue,
                                                     UWORD indexBase)
{
    if (queue.empty())
        return;
    const UWORD key = queue.front().first;
    std::unique_ptr<cSoftSetting> setting(ReadSettingMessage(queue.front().second));
    queue.pop_front();
    if (setting && key < NUMBER_OF_KEYS)
        mDirty[key] = UpdateSoftSettingIfDifferent(mSettings, *setting, static_cast<UWORD>(indexBase + key));
}

void cSurfaceSoftControlManager::ActionTick()
{
    if (gSystemBuilder && gSystemBuilder->IsBusy())
        return;
    if (!mPendingStatuses.empty())
    {
        const std::pair<cVQNetMessage, bool> status = mPendingStatuses.front();
        mPendingStatuses.pop_front();
        SetStatus(mSettings, status.first, status.second);
    }
    ApplyPendingSetting(mPendingSwitch, 0);
    ApplyPendingSetting(mPendingLED, NUMBER_OF_KEYS);
    if (mMixerConfigurationChanged)
    {
        mMixerConfigurationChanged = false;
        ReplaceConfigurationDependentControls(true);
    }
    if (mInputConfigurationChanged)
    {
        mInputConfigurationChanged = false;
        ReplaceConfigurationDependentControls(false);
    }
}

// ---- settings and status blocks ----

bool cSurfaceSoftControlManager::UpdateSoftSettingIfDifferent(tSettings& settings, const cSoftSetting& setting,
                                                              UWORD index)
{
    if (*settings[index] == setting)
        return false;
    delete settings[index];
    settings[index] = setting.CreateNewCopy();
    if (!mUpdatingStore)
    {
        WriteSlot(index);
        MakeControl(index);
    }
    return true;
}

void cSurfaceSoftControlManager::InformOtherObjectsOfNewSoftSetting(UWORD index)
{
    cVQNetMessage message;
    mSettings[index]->SetLengthAndPackMessage(message);
    message.mMethod = static_cast<UWORD>(P_SWITCH_SETTING + index);
    InformAllSubscribers(*this, message);
}

void cSurfaceSoftControlManager::PackStatus(const std::vector<cSoftSetting*>& settings, cVQNetMessage& message)
{
    UWORD length = STATUS_HEADER_LENGTH;
    for (const cSoftSetting* setting : settings)
        length = static_cast<UWORD>(length + setting->GetSizeofData());
    message.SetLength(length);
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    message.SetDataBufferUWORD(NUMBER_OF_KEYS, 1);
    message.SetDataBufferUWORD(NUMBER_OF_KEYS, 3);
    UWORD position = STATUS_HEADER_LENGTH;
    for (const cSoftSetting* setting : settings)
        setting->PackMessage(message, position);
}

void cSurfaceSoftControlManager::GetStatus(const tSettings& settings, const cVQNetMessage& request)
{
    cVQNetMessage reply;
    PackStatus(settings, reply);
    reply.mMethod = M_REPLY_OK;
    SendToSubscriber(*this, reply, request.mConnectionId, request.mSource, M_REPLY_OK);
}

bool cSurfaceSoftControlManager::GetSceneSafeRecallFilter(UWORD key) const
{
    if (!mUpdatingStore)
        return mSceneSafe[key];
    if (mTrackingChanges)
        return mDirty[key];
    // Without a scene manager no key is in the manual update scope.
    return mSceneManager && mSceneManager->GetManualUpdateScope().mSoftKeys[key].mFlags[0];
}

void cSurfaceSoftControlManager::SetStatus(tSettings& settings, const cVQNetMessage& message, bool force)
{
    if (message.GetLength() < STATUS_HEADER_LENGTH)
    {
        DEBUG_ERR("\"%s\": status block of %d bytes is too short", GetName(), message.GetLength());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != SOFT_CONTROL_MANAGER_VERSION_1 && version != SOFT_CONTROL_MANAGER_VERSION_2)
    {
        DEBUG_ERR("Version number mismatch, Version  = %d", version);
        return;
    }
    const UWORD counts[2] = {message.GetDataBufferUWORD(1), message.GetDataBufferUWORD(3)};
    // Every record takes at least three bytes.
    if (STATUS_HEADER_LENGTH + 3UL * (counts[0] + counts[1]) > message.GetLength())
    {
        DEBUG_ERR("\"%s\": status block of %d bytes cannot hold %d + %d settings", GetName(), message.GetLength(),
                  counts[0], counts[1]);
        return;
    }
    // Read the whole block before anything changes.
    std::vector<cSoftSetting*> read[2];
    UWORD position = STATUS_HEADER_LENGTH;
    bool refused = false;
    for (int kind = 0; kind < 2 && !refused; ++kind)
    {
        for (UWORD i = 0; i < counts[kind]; ++i)
        {
            const UWORD start = position;
            cSoftSetting* setting = mSettingFactory->FromVQNetMessage(message, position);
            read[kind].push_back(setting);
            if (position > message.GetLength() || IsUnknownFunction(*setting))
            {
                DEBUG_ERR("\"%s\": status block refused at record %d (offset %d)", GetName(),
                          static_cast<int>(kind * counts[0] + i), start);
                refused = true;
                break;
            }
        }
    }
    if (refused)
    {
        DeleteAll(read[0]);
        DeleteAll(read[1]);
        return;
    }
    const cUnusedSoftSetting blank(RGB_LED_OFF);
    for (int kind = 0; kind < 2; ++kind)
    {
        for (UWORD key = 0; key < NUMBER_OF_KEYS; ++key)
        {
            if (!force && GetSceneSafeRecallFilter(key))
                continue;
            const cSoftSetting& setting = key < read[kind].size() ? *read[kind][key] : static_cast<const cSoftSetting&>(blank);
            const UWORD index = static_cast<UWORD>(kind * NUMBER_OF_KEYS + key);
            if (UpdateSoftSettingIfDifferent(settings, setting, index) && !mUpdatingStore)
            {
                mDirty[key] = true;
                InformOtherObjectsOfNewSoftSetting(index);
            }
        }
        DeleteAll(read[kind]);
    }
}

void cSurfaceSoftControlManager::UpdateCurrentStore(const cVQNetMessage& request)
{
    if (mTrackingChanges && !GetDirty())
    {
        SendReply(request, M_REPLY_FAIL);
        return;
    }
    mUpdatingStore = true;
    tSettings copies(TOTAL_SOFT_CONTROL_COUNT, nullptr);
    for (UWORD i = 0; i < TOTAL_SOFT_CONTROL_COUNT; ++i)
        copies[i] = mSettings[i]->CreateNewCopy();
    SetStatus(copies, request, false);
    GetStatus(copies, request);
    DeleteAll(copies);
    mUpdatingStore = false;
}

bool cSurfaceSoftControlManager::GetDirty() const
{
    for (bool dirty : mDirty)
        if (dirty)
            return true;
    return false;
}

void cSurfaceSoftControlManager::ResetDirtyFlags()
{
    std::fill(mDirty, mDirty + NUMBER_OF_KEYS, false);
}
