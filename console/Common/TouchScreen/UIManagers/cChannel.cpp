#include "cChannel.h"

#include "ChannelTypeTexts.h"
#include "DebugTrace.h"
#include "cFXRack.h"
#include "cFXUnit.h"
#include "SoftControlLinks.h"
#include "cMeteringObjectNames.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cQtBooleanSwitchDriver.h"
#include "cUIManagerHolder.h"
#include "cUINameColourManager.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace
{
const UWORD INPUT_MUTE = 9760;
const UWORD INPUT_DCA_MUTE = 40000;
const UWORD INPUT_SAFE = 40648;
const UWORD FX_SEND_MUTE = 4112;
const UWORD FX_SEND_DCA_MUTE = 4576;
const UWORD MIX_MUTE = 7288;
const UWORD MIX_DCA_MUTE = 34474;
const UWORD MIX_SAFE = 34922;
const UWORD FX_RETURN_MUTE = 5984;
const UWORD FX_RETURN_DCA_MUTE = 16064;
const UWORD FX_RETURN_SAFE = 23496;
const UWORD DCA_MUTE = 4120;
const UWORD WEDGE_MUTE = 4097;
const UWORD IEM_MUTE = 4099;
const UWORD VIRTUAL_INPUT_PARAMETER = 4096;
const UBYTE REMOVE = 255;

bool IsAlwaysStereo(eChannelStripType type)
{
    return type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL || type == FX_RETURN_CHANNEL || type == STEREO_IEM_CHANNEL;
}

std::string RackObject(const char* name)
{
    return cMeteringObjectNames::RackPrefix() + name;
}

// Links only to objects that exist or will: offline, only what the in-process engines
// build (a link to anything else would hold the system builder for ever).
void LinkDriver(cQtBooleanSwitchDriver* driver, const std::string& object, UWORD parameter, UBYTE remove, UBYTE sync,
                bool bidirectional)
{
    if (!driver || !IsSoftControlLinkTarget(object.c_str()))
        return;
    driver->Link(object.c_str(), parameter, remove, sync, bidirectional);
}

cQtBooleanSwitchDriver* MakeDriver(QObject* parent, const char* format, int category, int number)
{
    char name[cChannel::OBJECT_NAME_LENGTH];
    std::snprintf(name, sizeof(name), format, category, number);
    return new cQtBooleanSwitchDriver(parent, name, static_cast<UBYTE>(cChannel::DRIVER_READ_DIVIDER), true);
}
} // namespace

namespace
{
cFXUnit* FXUnitOf(UBYTE unit)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder ? holder->GetFXRack() : nullptr;
    return rack ? rack->GetFXUnit(unit) : nullptr;
}
} // namespace

cChannel::cChannel(eChannelType category, UBYTE index, cAudioSendReceivePointManager* points,
                   const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs, bool deferSync,
                   QObject* parent)
    : QObject(parent)
    , cAudioReceivePointParent(PARENT_CHANNEL)
    , cAudioSendPointParent(PARENT_CHANNEL)
    , mChannelType(category)
    , mChannelNumber(index)
    , mPoints(points)
    , mParentageClaimed(false)
    , mCST(UNUSED_CHANNEL)
    , mCSTN(0)
    , mStereo(false)
    , mLeftHandSide(true)
    , mShortFXSend(false)
    , mShortFXReturn(false)
    , mBusNumber(0)
    , mFXNumber(0)
    , mMixProcessing(false)
    , mPairedChannel(nullptr)
    , mVirtualInputDriver(nullptr)
    , mMuteDriver(nullptr)
    , mDCAMuteDriver(nullptr)
    , mChannelSIPSafeDriver(nullptr)
    , mMuteParameter(0)
    , mSIPSafeParameter(0)
    , mDCAMuteParameter(0)
    , mMuteLinked(false)
    , mDCAMuteLinked(false)
    , mSIPSafeLinked(false)
    , mFollowPan(false)
    , mAMMNumber(4)
{
    const int categoryValue = static_cast<int>(category);
    mMuteDriver = MakeDriver(this, "Channel %d %d Mute Control", categoryValue, index + 1);
    mDCAMuteDriver = MakeDriver(this, "Channel %d %d DCA Mute Control", categoryValue, index + 1);
    mChannelSIPSafeDriver = MakeDriver(this, "Channel %d %d SIP Safe Control", categoryValue, index + 1);
    // Connected once: re-linking a driver must not add a second notification.
    connect(mMuteDriver, &cQtBooleanSwitchDriver::ValuePropertyChanged, this, &cChannel::IsMutedUpdated);
    connect(mDCAMuteDriver, &cQtBooleanSwitchDriver::ValuePropertyChanged, this, &cChannel::IsMutedUpdated);
    connect(mChannelSIPSafeDriver, &cQtBooleanSwitchDriver::ValuePropertyChanged, this, &cChannel::IsSIPSafeUpdated);
    // The FX return flag follows the FX rack's unit; without a rack it stays false.
    if (mChannelType == FX_RETURN_CATEGORY)
    {
        if (cFXUnit* unit = FXUnitOf(static_cast<UBYTE>(index / 2)))
        {
            connect(unit, &cFXUnit::FXReturnIsShort, this, &cChannel::IsShortFXReturnChangedSlot);
            mShortFXReturn = unit->IsFXReturnShort();
        }
    }
    // Every change of validity also changes visibility; both carry their new value.
    connect(this, &cChannel::IsValidChanged, this, [this](bool) { emit IsVisibleChanged(isVisible()); });
    if (!deferSync)
        SyncState(mixer, inputs, true);
}

cChannel::~cChannel()
{
    StopListening();
}

void cChannel::StopListening()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUINameColourManager* names = holder ? holder->PeekNameColourManager() : nullptr;
    if (names && !isMuteGroup() && IsValid())
    {
        names->StopListeningToNameChanges(this, GetChannelStripKey());
        names->StopListeningToColourChanged(this, GetChannelStripKey());
    }
}

cUINameColourManager* cChannel::NameColourManager()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder ? holder->GetNameColourManager() : nullptr;
}

// ---- Synchronisation ----------------------------------------------------------------------

cChannel::sSyncedKey cChannel::WorkOutKey(const sMixerConfigurationSettings& mixer) const
{
    sSyncedKey result;
    switch (mChannelType)
    {
    case INPUT_CATEGORY:
        result.mKey = sChannelStripKey(INPUT_CHANNEL, mChannelNumber);
        result.mMixProcessing = true;
        break;
    case MIX_CATEGORY:
    {
        const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(mChannelNumber);
        const UBYTE number = mChannelNumber < sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS
                                 ? mixer.GetChannelStripTypeNumberFromMixNumberInternal(mChannelNumber)
                                 : 0;
        const sChannelStripKey key(type, number);
        if (type == UNUSED_CHANNEL || !mixer.DoesMixChannelExist(key))
        {
            // A bus the configuration lacks makes the channel unused.
            result.mMixProcessing = true;
            break;
        }
        result.mKey = key;
        result.mBusNumber = mixer.GetBusNumberForMix(key);
        result.mMixProcessing = !nChannelTypeTexts::IsFXSend(type);
        if (type == MONO_FX_SEND_CHANNEL)
        {
            result.mFXNumber = static_cast<UBYTE>(mChannelNumber - mixer.GetNumberOfMixChannel(MONO_FX_SEND_CHANNEL, 0));
        }
        else if (type == STEREO_FX_SEND_CHANNEL)
        {
            const int offset = mChannelNumber - mixer.GetNumberOfMixChannel(STEREO_FX_SEND_CHANNEL, 0);
            result.mFXNumber = static_cast<UBYTE>(offset / 2 + mixer.mMonoFXSends);
        }
        break;
    }
    case FX_RETURN_CATEGORY:
        result.mKey = sChannelStripKey(FX_RETURN_CHANNEL, static_cast<UBYTE>(mChannelNumber / 2));
        break;
    case DCA_CATEGORY:
    case MUTE_GROUP_CATEGORY:
        result.mKey = sChannelStripKey(DCA_CHANNEL, mChannelNumber);
        break;
    case MONITOR_CATEGORY:
        if (mChannelNumber == 0)
            result.mKey = sChannelStripKey(MONO_WEDGE_CHANNEL, 0);
        else if (mChannelNumber <= 2)
            result.mKey = sChannelStripKey(STEREO_IEM_CHANNEL, 0);
        break;
    case MIDI_CATEGORY:
        result.mKey = sChannelStripKey(MIDI_STRIP, mChannelNumber);
        break;
    case INVALID_CATEGORY:
        DEBUG_ERR("Unhandled Channel Type");
        break;
    default:
        break;
    }
    return result;
}

bool cChannel::WorkOutStereo(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs) const
{
    if (IsAlwaysStereo(mCST))
        return true;
    if (mCST == INPUT_CHANNEL)
    {
        const int pair = mChannelNumber / 2;
        return pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS && inputs.mInputPairIsStereo[pair] != 0;
    }
    if (mCST == MAIN_CHANNEL)
        return mixer.IsMixChannelStereo(mChannelNumber);
    return false;
}

void cChannel::ChangeKey(sChannelStripKey key)
{
    FreeNameCaches();
    cUINameColourManager* names = isMuteGroup() ? nullptr : NameColourManager();
    const sChannelStripKey old = GetChannelStripKey();
    if (names && old.mChannelStripType != UNUSED_CHANNEL)
    {
        names->StopListeningToNameChanges(this, old);
        names->StopListeningToColourChanged(this, old);
    }
    mCST = key.mChannelStripType;
    mCSTN = key.mChannelStripTypeNumber;
    emit ChannelStripKeyChanged();
    if (names && mCST != UNUSED_CHANNEL)
    {
        names->ListenToNameChanges(this, key);
        names->ListenToColourChanged(this, key);
    }
    const bool wasValid = old.mChannelStripType != UNUSED_CHANNEL;
    if (wasValid != IsValid())
        emit IsValidChanged(IsValid());
    emit ShortNameChanged(ShortName());
    emit reallyShortNameChanged(reallyShortName());
    emit typeNameChanged(typeName());
    emit mixSafeRowChanged(mixSafeRow());
}

void cChannel::SyncState(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs, bool initial)
{
    const QString oldName = GetName();
    const eRGBLEDColours oldColour = GetColour();
    const sChannelStripKey oldKey = GetChannelStripKey();

    const sSyncedKey synced = WorkOutKey(mixer);
    mMixProcessing = synced.mMixProcessing;
    if (initial && isInput() && !mVirtualInputDriver)
    {
        char name[OBJECT_NAME_LENGTH];
        std::snprintf(name, sizeof(name), "Channel %d Virtual Input", mChannelNumber + 1);
        mVirtualInputDriver = new cQtBooleanSwitchDriver(this, name, static_cast<UBYTE>(DRIVER_READ_DIVIDER), true);
        connect(mVirtualInputDriver, &cQtBooleanSwitchDriver::ValuePropertyChanged, this, &cChannel::virtualInputActiveChanged);
        connect(this, &cChannel::HasVirtualInputAssignedChanged, this, &cChannel::virtualInputActiveChanged);
    }

    const bool keyChanged = synced.mKey != oldKey;
    if (keyChanged)
        ChangeKey(synced.mKey);
    CreateMixerName();
    mBusNumber = synced.mBusNumber;
    mFXNumber = synced.mFXNumber;

    bool stereoChanged = false;
    const bool stereo = WorkOutStereo(mixer, inputs);
    if (stereo != mStereo)
    {
        mStereo = stereo;
        const bool left = !mStereo ? true : (mCST == STEREO_IEM_CHANNEL ? (mChannelNumber & 1) != 0 : (mChannelNumber & 1) == 0);
        const bool sideChanged = left != mLeftHandSide;
        mLeftHandSide = left;
        if (sideChanged && mCST != UNUSED_CHANNEL)
            emit IsVisibleChanged(isVisible());
        stereoChanged = true;
    }

    ClaimAudioParentage();
    if (isInput())
        LinkVirtualInput();
    if (stereoChanged)
    {
        emit StereoChanged(mStereo);
        emit NameChanged(GetName());
        emit LeftHandSideChanged(mLeftHandSide);
    }
    const QString name = GetName();
    if (name != oldName)
    {
        emit ChannelNameChanged(name, this);
        emit NameChanged(name);
    }
    const eRGBLEDColours colour = GetColour();
    if (colour != oldColour)
    {
        const QColor qColour = cProjectUIUtility::GetQColour(colour);
        emit ChannelColourChanged(colour, qColour, this);
        emit ColourChanged(qColour);
    }
    if ((keyChanged && synced.mKey.mChannelStripTypeNumber != oldKey.mChannelStripTypeNumber) ||
        (mCST == INPUT_CHANNEL && stereoChanged))
        emit ChannelNumberStringChanged(GetChannelNumberString());

    // A FX send follows the flag of the unit it feeds now, and no longer that of a unit it
    // fed before; without a rack, and for every other strip, the flag is false.
    QObject::disconnect(mFXSendConnection);
    cFXUnit* sendUnit = nChannelTypeTexts::IsFXSend(mCST) ? FXUnitOf(GetFXUnitNumber()) : nullptr;
    if (sendUnit)
    {
        mFXSendConnection = connect(sendUnit, &cFXUnit::FXSendIsShort, this, &cChannel::IsShortFXSendChangedSlot);
        IsShortFXSendChangedSlot(sendUnit->IsFXSendShort());
    }
    else
    {
        IsShortFXSendChangedSlot(false);
    }

    CreatePart();
    emit partChanged(mPart);
    SetCurrentPreampProperties();
    LinkDrivers(initial, oldKey.mChannelStripType);
    if (!initial)
        emit IsMutedChanged(IsMuted());
}

void cChannel::CreateMixerName()
{
    const char* mixer = "";
    const char* second = "";
    switch (mChannelType)
    {
    case INPUT_CATEGORY:
        mixer = "Input Mixer";
        second = "Input to Matrix Proxy";
        break;
    case MIX_CATEGORY:
        mixer = nChannelTypeTexts::IsFXSend(mCST) ? "FX Send Mixer" : "Mix Mixer";
        break;
    case FX_RETURN_CATEGORY:
        mixer = "FX Return Mixer";
        break;
    case DCA_CATEGORY:
    case MUTE_GROUP_CATEGORY:
        mixer = "DCA Levels and Mutes";
        break;
    case MONITOR_CATEGORY:
        mixer = "Monitor Mixer";
        break;
    case MIDI_CATEGORY:
        mMixerName.clear();
        mSecondMixerName.clear();
        return;
    default:
        DEBUG_ERR("Unhandled Channel Type");
        mMixerName.clear();
        mSecondMixerName.clear();
        return;
    }
    mMixerName = RackObject(mixer);
    mSecondMixerName = second[0] ? RackObject(second) : std::string();
}

void cChannel::CreatePart()
{
    mPart.clear();
    const QString left = QStringLiteral("L");
    const QString right = QStringLiteral("R");
    if (mCST != MAIN_CHANNEL)
    {
        if (mStereo)
            mPart = mLeftHandSide ? left : right;
        return;
    }
    const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
    if (!source)
        return;
    const sMixerConfigurationSettings mixer = source->GetMixerConfiguration();
    const QString side = mLeftHandSide ? left : right;
    const UBYTE n = mCSTN;
    if (mixer.mMainStereo)
    {
        switch (mixer.mMainMixMode)
        {
        case nMixerConfig::LR:
            mPart = side;
            break;
        case nMixerConfig::LRM_SUM:
        case nMixerConfig::LRM:
            mPart = mStereo ? side : QStringLiteral("M");
            break;
        case nMixerConfig::LCR:
        case nMixerConfig::LCR_PLUS:
            mPart = mStereo ? side : QStringLiteral("C");
            break;
        case nMixerConfig::SURR_5P1:
        {
            static const char* const PARTS[] = {nullptr, "", "C", "LFE"};
            if (n == 0)
                mPart = side;
            else if (n < 4)
                mPart = QString::fromLatin1(PARTS[n]);
            else if (n == 4)
                mPart = mLeftHandSide ? QStringLiteral("sL") : QStringLiteral("sR");
            break;
        }
        default:
            break;
        }
        return;
    }
    switch (mixer.mMainMixMode)
    {
    case nMixerConfig::LR:
        mPart = n == 0 ? left : right;
        break;
    case nMixerConfig::LRM_SUM:
    case nMixerConfig::LRM:
    {
        static const char* const PARTS[] = {"L", "R", "M"};
        if (n < 3)
            mPart = QString::fromLatin1(PARTS[n]);
        break;
    }
    case nMixerConfig::LCR:
    case nMixerConfig::LCR_PLUS:
    {
        static const char* const PARTS[] = {"L", "R", "C"};
        if (n < 3)
            mPart = QString::fromLatin1(PARTS[n]);
        break;
    }
    case nMixerConfig::SURR_5P1:
    {
        static const char* const PARTS[] = {"L", "R", "C", "LFE", "sL", "sR"};
        if (n < 6)
            mPart = QString::fromLatin1(PARTS[n]);
        break;
    }
    default:
        break;
    }
}

void cChannel::SetCurrentPreampProperties()
{
    // The preamp socket is found through the channel's start point once audio points exist.
}

void cChannel::LinkVirtualInput()
{
    if (!mVirtualInputDriver)
        return;
    char name[OBJECT_NAME_LENGTH];
    const int number = mLeftHandSide ? mChannelNumber + 1 : mChannelNumber;
    std::snprintf(name, sizeof(name), "%sVirtual Sound Check Input Channel %02d - Intermediate",
                  cMeteringObjectNames::RackPrefix().c_str(), number);
    LinkDriver(mVirtualInputDriver, name, VIRTUAL_INPUT_PARAMETER, 0, 1, true);
}

void cChannel::DestroyDrivers()
{
    for (cQtBooleanSwitchDriver* driver : {mVirtualInputDriver, mMuteDriver, mDCAMuteDriver, mChannelSIPSafeDriver})
    {
        if (driver)
            driver->DestroyDriver();
    }
    mMuteLinked = mDCAMuteLinked = mSIPSafeLinked = false;
    ReleaseAllParentage();
    // The name manager may go before this channel is deleted: nothing may reach it after.
    StopListening();
}

void cChannel::SetPairedChannel(cChannel* paired)
{
    mPairedChannel = paired;
    if (!mLeftHandSide)
    {
        emit ChannelNumberStringChanged(GetChannelNumberString());
        emit ShortNameChanged(ShortName());
        emit reallyShortNameChanged(reallyShortName());
    }
}

cChannel* cChannel::GetPairedChannel() const
{
    return mStereo ? mPairedChannel : nullptr;
}

// ---- Links ---------------------------------------------------------------------------------

UBYTE cChannel::PairIndex() const
{
    if (!mLeftHandSide && mPairedChannel)
        return mPairedChannel->mChannelNumber;
    return mChannelNumber;
}

void cChannel::ComputeLinkParameters(UWORD& mute, UWORD& dcaMute, UWORD& safe) const
{
    const UBYTE n = PairIndex();
    mute = dcaMute = safe = 0;
    switch (mChannelType)
    {
    case INPUT_CATEGORY:
        mute = static_cast<UWORD>(INPUT_MUTE + n);
        dcaMute = static_cast<UWORD>(INPUT_DCA_MUTE + n);
        safe = static_cast<UWORD>(INPUT_SAFE + n);
        break;
    case MIX_CATEGORY:
        if (nChannelTypeTexts::IsFXSend(mCST))
        {
            mute = static_cast<UWORD>(FX_SEND_MUTE + GetFXUnitNumber());
            dcaMute = static_cast<UWORD>(FX_SEND_DCA_MUTE + GetFXUnitNumber());
        }
        else
        {
            mute = static_cast<UWORD>(MIX_MUTE + n);
            dcaMute = static_cast<UWORD>(MIX_DCA_MUTE + n);
        }
        safe = static_cast<UWORD>(MIX_SAFE + n);
        break;
    case FX_RETURN_CATEGORY:
        mute = static_cast<UWORD>(FX_RETURN_MUTE + mChannelNumber);
        dcaMute = static_cast<UWORD>(FX_RETURN_DCA_MUTE + mChannelNumber);
        safe = static_cast<UWORD>(FX_RETURN_SAFE + mChannelNumber);
        break;
    case DCA_CATEGORY:
    case MUTE_GROUP_CATEGORY:
        mute = static_cast<UWORD>(DCA_MUTE + mChannelNumber);
        break;
    case MONITOR_CATEGORY:
        mute = mChannelNumber == 0 ? WEDGE_MUTE : (mChannelNumber == 1 ? IEM_MUTE : 0);
        break;
    default:
        break;
    }
}

bool cChannel::SafeLinkApplies(eChannelStripType type) const
{
    if (mChannelType == INPUT_CATEGORY || mChannelType == FX_RETURN_CATEGORY)
        return true;
    return mChannelType == MIX_CATEGORY && (type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL);
}

void cChannel::LinkMute(UBYTE remove)
{
    LinkDriver(mMuteDriver, mMuteLinkObject, mMuteParameter, remove, 1, false);
    mMuteLinked = remove == 0;
}

void cChannel::LinkDCAMute(UBYTE remove)
{
    LinkDriver(mDCAMuteDriver, mMuteLinkObject, mDCAMuteParameter, remove, 1, false);
    mDCAMuteLinked = remove == 0;
}

void cChannel::LinkSIPSafe(UBYTE remove)
{
    if (!SafeLinkApplies(mCST))
        return;
    if (!mChannelSIPSafeDriver)
    {
        DEBUG_ERR("Missing mChannelSIPSafeDriver %d, %d", static_cast<int>(mChannelType), mChannelNumber);
        return;
    }
    LinkDriver(mChannelSIPSafeDriver, mSIPLinkObject, mSIPSafeParameter, remove, 1, true);
    mSIPSafeLinked = remove == 0;
}

void cChannel::LinkDrivers(bool, eChannelStripType)
{
    const bool threeLinks = isInput() || isMixOutput() || isFXReturn();
    const bool muteOnly = isDCA() || isMuteGroup() || (isMonitor() && mChannelNumber <= 1);
    if (!threeLinks && !muteOnly)
        return;
    // A strip that is unused (or becomes so) keeps no links: its old links are removed,
    // exactly as they were made.
    UWORD mute = 0, dcaMute = 0, safe = 0;
    ComputeLinkParameters(mute, dcaMute, safe);
    const bool valid = mCST != UNUSED_CHANNEL;
    const bool muteMoves = !valid || mMuteLinkObject != mMixerName || mute != mMuteParameter;
    if (mMuteLinked && muteMoves)
        LinkMute(REMOVE);
    if (threeLinks)
    {
        const bool dcaMoves = !valid || mMuteLinkObject != mMixerName || dcaMute != mDCAMuteParameter;
        if (mDCAMuteLinked && dcaMoves)
            LinkDCAMute(REMOVE);
        const bool safeMoves = !valid || mSIPLinkObject != mMixerName || safe != mSIPSafeParameter || !SafeLinkApplies(mCST);
        if (mSIPSafeLinked && safeMoves)
        {
            LinkDriver(mChannelSIPSafeDriver, mSIPLinkObject, mSIPSafeParameter, REMOVE, 1, true);
            mSIPSafeLinked = false;
        }
    }
    if (!valid)
        return;
    mMuteLinkObject = mMixerName;
    mMuteParameter = mute;
    if (!mMuteLinked)
        LinkMute(0);
    if (!threeLinks)
        return;
    mDCAMuteParameter = dcaMute;
    if (!mDCAMuteLinked)
        LinkDCAMute(0);
    mSIPLinkObject = mMixerName;
    mSIPSafeParameter = safe;
    if (!mSIPSafeLinked)
        LinkSIPSafe(0);
}

// ---- Mute, safe, FX flags, follow pan, AMM -------------------------------------------------

bool cChannel::IsMuted() const
{
    const bool mute = mMuteDriver && mMuteDriver->GetValue();
    const bool dcaMute = mDCAMuteDriver && mDCAMuteDriver->GetValue();
    return mute || dcaMute;
}

void cChannel::IsMutedUpdated()
{
    emit IsMutedChanged(IsMuted());
}

bool cChannel::IsSIPSafe() const
{
    return mChannelSIPSafeDriver && mChannelSIPSafeDriver->GetValue();
}

void cChannel::IsSIPSafeUpdated()
{
    emit IsSIPSafeChanged(IsSIPSafe());
}

void cChannel::SetSIPSafe(bool safe)
{
    if (mChannelSIPSafeDriver)
        mChannelSIPSafeDriver->setValue(safe);
    emit IsSIPSafeChanged(safe);
}

bool cChannel::isHiddenFX() const
{
    return (IsFXSend() && !mShortFXSend) || (isFXReturn() && !mShortFXReturn);
}

UBYTE cChannel::GetFXUnitNumber() const
{
    if (mCST == MONO_FX_SEND_CHANNEL)
        return mCSTN;
    if (mCST == STEREO_FX_SEND_CHANNEL)
    {
        const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
        const UBYTE monoSends = source ? source->GetMixerConfiguration().mMonoFXSends : 0;
        return static_cast<UBYTE>(mCSTN + monoSends);
    }
    if (isFXReturn())
        return static_cast<UBYTE>(mChannelNumber / 2);
    DEBUG_ERR("GetFXUnitNumber called on Invalid Channel Type, %d:%d", static_cast<int>(mCST), mCSTN);
    return 0;
}

void cChannel::IsShortFXSendChangedSlot(bool isShort)
{
    if (isShort == mShortFXSend)
        return;
    mShortFXSend = isShort;
    emit IsShortFXSendChanged(isShort);
    emit isHiddenFXChanged(isHiddenFX());
}

void cChannel::IsShortFXReturnChangedSlot(bool isShort)
{
    if (isShort == mShortFXReturn)
        return;
    mShortFXReturn = isShort;
    emit IsShortFXReturnChanged(isShort);
    emit isHiddenFXChanged(isHiddenFX());
}

void cChannel::SetFollowPanSetting(bool follow)
{
    if (follow == mFollowPan)
        return;
    mFollowPan = follow;
    emit followPanSettingsChanged();
}

void cChannel::setAMMNumber(int number)
{
    if (number == mAMMNumber)
        return;
    mAMMNumber = number;
    emit ammNumberChanged(number);
}

void cChannel::setVirtualInputActive(bool active)
{
    if (mVirtualInputDriver)
        mVirtualInputDriver->setValue(active);
}
