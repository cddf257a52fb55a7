#include "cSocket.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "cMeteringObjectNames.h"
#include "cQtBooleanSwitchDriver.h"
#include "cUIManagerHolder.h"
#include "cVirtualSoundCheckRangeNetObject.h"

#include <cstdio>
#include <string>

namespace
{
const char* const PHANTOM_POWER_NAME = "Socket Phantom Power %d %d";
const char* const POLARITY_NAME = "Socket Polarity Inverted %d %d";
const char* const ZU_STEREO_LINK_NAME = "SocketZU Stereo Link %d";
const char* const ZU_STEREO_LINK_OBJECT = "Roravazu WJ NetObject";
const char* const OUTPUT_POLARITY_OBJECT = "Output Socket Polarity";
const UWORD ZU_STEREO_LINK_PARAMETER = 4096;

// Links only to objects that exist or will: offline, a far end that the in-process engines
// never build would hold the system builder for ever.
void LinkSwitch(cQtBooleanSwitchDriver* driver, const char* name, UWORD parameter, UBYTE remove)
{
    if (driver && IsSoftControlLinkTarget(name))
        driver->Link(name, parameter, remove, 1, true);
}
} // namespace

// ---- Construction -----------------------------------------------------------------------------

cSocket::cSocket(QObject* parent, eAudioSourceType type, UWORD number, eSocketLocation location, UWORD index,
                 eSocketType socketType)
    : QObject(parent)
    , cAudioReceivePointParent(PARENT_SOCKET)
    , cAudioSendPointParent(PARENT_SOCKET)
    , mAudioSendReceivePointManager(nullptr)
    , mAudioSourceType(type)
    , mAudioTargetType(INVALID_TARGET)
    , mNumber(number)
    , mSocketIndex(index)
    , mIsInput(true)
    , mLocation(location)
    , mInputSocketType(INPUT_SOCKET_NONE)
{
    Initialise(socketType);
    if (CouldHaveDigitalIn())
        CreateDigitalInputName();
    if (CouldHavePreamp())
    {
        CreatePreampName();
        CreateSceneSafeManagerName();
        CreatePhantomPowerDriver();
    }
    Construct();
}

cSocket::cSocket(QObject* parent, eAudioTargetType type, int number, eSocketLocation location, int index,
                 eSocketType socketType)
    : QObject(parent)
    , cAudioReceivePointParent(PARENT_SOCKET)
    , cAudioSendPointParent(PARENT_SOCKET)
    , mAudioSendReceivePointManager(nullptr)
    , mAudioSourceType(SOURCE_MUTED_CHANNEL)
    , mAudioTargetType(type)
    , mNumber(static_cast<UWORD>(number))
    , mSocketIndex(static_cast<UWORD>(index))
    , mIsInput(false)
    , mLocation(location)
    , mInputSocketType(INPUT_SOCKET_NONE)
{
    Initialise(socketType);
    if (CouldHaveDigitalOut())
        CreateDigitalOutputName();
    if (CouldHavePolSwitch())
        CreatePolarityDriver();
    if (mLocation == LOC_ZU)
        CreateZUStereoLinkDriver();
    Construct();
}

cSocket::~cSocket()
{
    DestroyDrivers();
}

void cSocket::Initialise(eSocketType socketType)
{
    mPreampName[0] = '\0';
    mDigitalInputName[0] = '\0';
    mDigitalOutputName[0] = '\0';
    mSceneSafeManagerName[0] = '\0';
    mSocketType = socketType;
    mPolarityDriver = nullptr;
    mPhantomPowerDriver = nullptr;
    mZUStereoLinkDriver = nullptr;
    mExists = true;
    mOtherTypeFitted = false;
    mSlotType = VorlixEmptySlot;
    mSocketOutOfRange = false;
    mAssignedInvalid = false;
    mPairedSocket = nullptr;
    mVirtualRecordSendActive = false;
    mHasPolarity = false;
    mPhantomPowerLinked = false;
}

// The steps both constructors share after the names and drivers.
void cSocket::Construct()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (mLocation == LOC_VIRTUAL_SOUND_CHECK && holder)
    {
        if (cVirtualSoundCheckRangeNetObject* range = holder->GetVirtualSoundCheckManager())
            connect(range, &cVirtualSoundCheckRangeNetObject::rangeChanged, this, &cSocket::virtualInputActiveChanged);
    }

    if (IsVorlixSocket())
        mExists = false;
    if (IsIOPortSocket())
    {
        mExists = false;
        SetHasPolarity(false);
    }
    else
    {
        SetHasPolarity(PolarityRule());
    }

    mLocationDescription = CreateLocationDescription();
    if (mLocation == LOC_USB)
        mName = mLocationDescription + (mSocketIndex == 0 ? QStringLiteral(" L") : QStringLiteral(" R"));
    else
        mName = QStringLiteral("%1 %2").arg(mLocationDescription).arg(mSocketIndex + 1);

    ClaimAudioParentage();
    UpdateAssignmentsDescription();

    connect(this, &cSocket::SocketAudioChanged, this, &cSocket::UpdateAssignmentsDescription, Qt::DirectConnection);
    if (holder)
        connect(holder, &cUIManagerHolder::mixerConfigurationChanged, this, &cSocket::UpdateAssignmentsDescription);

    if (mLocation == LOC_ZU)
        CreateStaticAssignments();
    if (PhantomPowerQualifies())
        CreateDynamicAssignments(0);
}

// ---- Switch drivers ---------------------------------------------------------------------------

cQtBooleanSwitchDriver* cSocket::CreateSwitchDriver(const char* name, void (cSocket::*signal)(bool))
{
    auto* driver = new cQtBooleanSwitchDriver(this, name, SWITCH_READ_DIVIDER, true);
    connect(driver, &cQtBooleanSwitchDriver::valueChanged, this, signal);
    return driver;
}

void cSocket::CreatePhantomPowerDriver()
{
    char name[NAME_LENGTH];
    std::snprintf(name, sizeof(name), PHANTOM_POWER_NAME, static_cast<int>(mLocation), static_cast<int>(mSocketIndex));
    mPhantomPowerDriver = CreateSwitchDriver(name, &cSocket::PhantomPowerChanged);
}

void cSocket::CreatePolarityDriver()
{
    char name[NAME_LENGTH];
    std::snprintf(name, sizeof(name), POLARITY_NAME, static_cast<int>(mLocation), static_cast<int>(mSocketIndex));
    mPolarityDriver = CreateSwitchDriver(name, &cSocket::PolarityChanged);
}

void cSocket::CreateZUStereoLinkDriver()
{
    char name[NAME_LENGTH];
    std::snprintf(name, sizeof(name), ZU_STEREO_LINK_NAME, static_cast<int>(mSocketIndex));
    mZUStereoLinkDriver = CreateSwitchDriver(name, &cSocket::ZUStereoLinkChanged);
}

void cSocket::CreateStaticAssignments()
{
    if (mLocation != LOC_ZU)
        return;
    const std::string object = cMeteringObjectNames::RackPrefix() + ZU_STEREO_LINK_OBJECT;
    // The two outputs of a pair share one flag.
    LinkSwitch(mZUStereoLinkDriver, object.c_str(), static_cast<UWORD>(ZU_STEREO_LINK_PARAMETER + mSocketIndex / 2), 0);
}

void cSocket::CreateDynamicAssignments(UBYTE remove)
{
    if (PhantomPowerQualifies())
        LinkPhantomPower(remove == 0);
}

void cSocket::LinkPhantomPower(bool link)
{
    LinkSwitch(mPhantomPowerDriver, mPreampName, PHANTOM_POWER_PARAMETER, link ? 0 : 255);
    mPhantomPowerLinked = link;
}

void cSocket::UpdatePhantomPowerLink()
{
    const bool qualifies = PhantomPowerQualifies();
    if (qualifies != mPhantomPowerLinked)
        LinkPhantomPower(qualifies);
}

void cSocket::SetHasPolarity(bool hasPolarity)
{
    if (hasPolarity == mHasPolarity)
        return;
    std::string object;
    if (mLocation >= LOC_LOCAL && mLocation <= LOC_WJ)
        object = cMeteringObjectNames::RackPrefix() + OUTPUT_POLARITY_OBJECT;
    else
        DEBUG_ERR("Failing to link polarity param");
    LinkSwitch(mPolarityDriver, object.c_str(), GetPolarityParam(), mHasPolarity ? 1 : 0);
    mHasPolarity = hasPolarity;
    emit HasPolarityChanged(hasPolarity);
}

void cSocket::UpdateHasPolarity()
{
    SetHasPolarity(PolarityRule());
}

void cSocket::DestroyDrivers()
{
    for (cQtBooleanSwitchDriver* driver : {mPhantomPowerDriver, mPolarityDriver, mZUStereoLinkDriver})
    {
        if (driver)
            driver->DestroyDriver();
    }
}

// ---- Presence and type ------------------------------------------------------------------------

void cSocket::EmitCapabilities()
{
    emit HasPreampChanged();
    emit HasSRCBypassChanged(HasSRCBypass());
    emit HasSRCChanged(HasSRC());
}

void cSocket::setExists(bool exists)
{
    if (exists == mExists)
        return;
    if (mPhantomPowerLinked)
        LinkPhantomPower(false);
    mExists = exists;
    if (PhantomPowerQualifies())
        LinkPhantomPower(true);
    emit ExistsChanged(exists);
    UpdateHasPolarity();
    EmitCapabilities();
}

void cSocket::SetSocketType(eSocketType SocketType)
{
    if (SocketType == mSocketType)
        return;
    UpdateHasPolarity();
    if (mPhantomPowerLinked)
        LinkPhantomPower(false);
    mSocketType = SocketType;
    CreateDigitalInputName();
    CreateDigitalOutputName();
    if (PhantomPowerQualifies())
        LinkPhantomPower(true);
    emit SocketTypeChanged();
    EmitCapabilities();
}

void cSocket::InputSocketTypeChanged(eInputSocketType type)
{
    if (type == mInputSocketType)
        return;
    mInputSocketType = type;
    // The preamp rule of an I/O-port input follows the reported type: a 48 V switch shown
    // for a preamp must reach it.
    UpdatePhantomPowerLink();
    emit HasPreampChanged();
    emit HasDeluxePreampChanged();
}

namespace
{
enum eOutputFit
{
    OUTPUTS_NONE,
    OUTPUTS_ALL,
    OUTPUTS_FIRST_8_OF_16,
    OUTPUTS_FIRST_4_OF_16,
    OUTPUTS_FIRST_16,
};

struct sCardRow
{
    int mFirstId;
    int mSecondId;
    bool mInputFits;
    eOutputFit mOutputs;
    cSocket::eSocketType mType;
    cSocket::eVorlixSlotType mSlot;
};

// What each expander card holds. A card with fewer outputs than its slot gives the socket
// type to the outputs beyond them too.
const sCardRow CARD_ROWS[] = {
    {0, 0, false, OUTPUTS_NONE, cSocket::SOCKET_XLR, cSocket::VorlixEmptySlot},
    {1, 7, true, OUTPUTS_NONE, cSocket::SOCKET_XLR, cSocket::VorlixInputSlot},
    {2, 6, false, OUTPUTS_ALL, cSocket::SOCKET_XLR, cSocket::VorlixOutputSlot},
    {3, 3, true, OUTPUTS_NONE, cSocket::SOCKET_AES, cSocket::VorlixInputSlot},
    {4, 4, false, OUTPUTS_ALL, cSocket::SOCKET_AES, cSocket::VorlixOutputSlot},
    {9, 13, true, OUTPUTS_FIRST_8_OF_16, cSocket::SOCKET_XLR, cSocket::Vorlix1608Slot},
    {10, 17, true, OUTPUTS_FIRST_4_OF_16, cSocket::SOCKET_XLR, cSocket::Vorlix1604Slot},
    {11, 16, true, OUTPUTS_FIRST_16, cSocket::SOCKET_XLR, cSocket::VorlixWJ4816Slot},
    {12, 15, false, OUTPUTS_ALL, cSocket::SOCKET_XLR, cSocket::Vorlix012Slot},
    {253, 253, true, OUTPUTS_ALL, cSocket::SOCKET_REMOTE, cSocket::DualMasterSlot},
    {254, 254, true, OUTPUTS_ALL, cSocket::SOCKET_XLR, cSocket::PZendoSlot},
};

bool OutputFits(eOutputFit fit, int index)
{
    switch (fit)
    {
    case OUTPUTS_ALL:
        return true;
    case OUTPUTS_FIRST_8_OF_16:
        return (index & 8) == 0;
    case OUTPUTS_FIRST_4_OF_16:
        return (index & 12) == 0;
    case OUTPUTS_FIRST_16:
        return index < 16;
    case OUTPUTS_NONE:
    default:
        return false;
    }
}
} // namespace

void cSocket::VorlixDeviceChanged(bool Present, int CardID)
{
    const sCardRow* row = nullptr;
    for (const sCardRow& candidate : CARD_ROWS)
    {
        if (CardID == candidate.mFirstId || CardID == candidate.mSecondId)
            row = &candidate;
    }
    bool fits = false;
    eVorlixSlotType slot = VorlixEmptySlot;
    if (!row)
    {
        DEBUG_ERR("Unrecognised Vorlix card ID: 0x%02X", CardID);
    }
    else
    {
        const bool partialOutputs = row->mOutputs == OUTPUTS_FIRST_8_OF_16 || row->mOutputs == OUTPUTS_FIRST_4_OF_16
                                    || row->mOutputs == OUTPUTS_FIRST_16;
        fits = mIsInput ? row->mInputFits : OutputFits(row->mOutputs, mSocketIndex);
        if (fits || (!mIsInput && partialOutputs))
            SetSocketType(row->mType);
        // A socket that a fitted card does not hold takes that card's slot type, so the I/O
        // screen can say what sits there instead.
        slot = row->mSlot;
    }
    setSlotType(slot);
    setExists(Present && fits);
    setOtherTypeFitted(Present && !fits);
}

// ---- Value setters ----------------------------------------------------------------------------

namespace
{
// True when the driver took a new value.
bool WriteDriver(cQtBooleanSwitchDriver* driver, bool value)
{
    if (!driver || driver->GetValue() == value)
        return false;
    driver->setValue(value);
    return true;
}
} // namespace

void cSocket::setPolarity(bool Polarity)
{
    if (WriteDriver(mPolarityDriver, Polarity))
        emit PolarityChanged(Polarity);
}

void cSocket::setPhantomPower(bool PhantomPower)
{
    if (WriteDriver(mPhantomPowerDriver, PhantomPower))
        emit PhantomPowerChanged(PhantomPower);
}

void cSocket::setZUStereoLink(bool link)
{
    if (WriteDriver(mZUStereoLinkDriver, link))
        emit ZUStereoLinkChanged(link);
}

bool cSocket::GetPolarity() const
{
    return mPolarityDriver && mPolarityDriver->GetValue();
}

bool cSocket::GetPhantomPower() const
{
    return mPhantomPowerDriver && mPhantomPowerDriver->GetValue();
}

bool cSocket::GetZUStereoLink() const
{
    return mZUStereoLinkDriver && mZUStereoLinkDriver->GetValue();
}

void cSocket::setOtherTypeFitted(bool fitted)
{
    if (fitted == mOtherTypeFitted)
        return;
    mOtherTypeFitted = fitted;
    emit OtherTypeFittedChanged(fitted);
}

void cSocket::setSlotType(eVorlixSlotType slotType)
{
    if (slotType == mSlotType)
        return;
    mSlotType = slotType;
    emit SlotTypeChanged(slotType);
}

void cSocket::setSocketOutOfRange(bool outOfRange)
{
    if (outOfRange == mSocketOutOfRange)
        return;
    mSocketOutOfRange = outOfRange;
    emit SocketOutOfRangeChanged(outOfRange);
}

void cSocket::setVirtualRecordSendActive(bool VirtualRecordSendActive)
{
    if (VirtualRecordSendActive == mVirtualRecordSendActive)
        return;
    mVirtualRecordSendActive = VirtualRecordSendActive;
    emit virtualRecordSendActiveChanged(VirtualRecordSendActive);
}

// ---- Counts and hooks -------------------------------------------------------------------------

int cSocket::GetNumberOfSockets(eDirection direction, eSocketLocation location)
{
    const bool known = direction == Input || direction == Output;
    switch (location)
    {
    case LOC_IO_PORT_1:
    case LOC_IO_PORT_2:
    case LOC_WJ:
        return 128;
    case LOC_HEADPHONES:
        if (known)
            return direction == Input ? 0 : 1;
        break;
    case LOC_LOCAL:
        if (known)
            return direction == Input ? 12 : 16;
        break;
    case LOC_USB:
        if (known)
            return 2;
        break;
    case LOC_VIRTUAL_SOUND_CHECK:
        if (known)
            return direction == Input ? 128 : 0;
        break;
    default:
        break;
    }
    DEBUG_ERR("Unhandled socket location (%d) in GetNumberOfSockets", static_cast<int>(location));
    return 0;
}

UBYTE cSocket::GetAviomRelativeMask() const
{
    DEBUG_ERR("GetAviomRelativeMask::NYI");
    return 0;
}

UWORD cSocket::GetAviomRelativeParam() const
{
    DEBUG_ERR("GetAviomRelativeParam::NYI");
    return 0;
}

const char* cSocket::GetAviomSourceName() const
{
    DEBUG_ERR("GetAviomSourceName::NYI");
    return "";
}
