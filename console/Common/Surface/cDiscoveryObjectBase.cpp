#include "cDiscoveryObjectBase.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "VQStrlcpy.h"

#include <cctype>
#include <cstring>

namespace
{
const char* const ZORVEL_PREFIX = "Zorvel";
const char* const ZORVEL_UNKNOWN_PREFIX = "ZorvelUnknown";
} // namespace

// Rows: enquiry state; columns: answered, refused, retry timer.
const cDiscoveryObjectBase::sTransition cDiscoveryObjectBase::FSM[NUMBER_OF_STATES][NUMBER_OF_EVENTS] = {
    {{2, 3}, {1, 0}, {0, 1}},       {{1, 1}, {1, 1}, {0, 2}},    {{3, 5}, {2, 4}, {2, 1}},
    {{4, 7}, {3, 6}, {3, 1}},       {{5, 9}, {4, 8}, {4, 1}},    {{6, 11}, {5, 10}, {5, 1}},
    {{7, 13}, {6, 12}, {6, 1}},     {{8, 15}, {7, 14}, {7, 1}},  {{9, 17}, {8, 16}, {8, 1}},
    {{10, 19}, {9, 18}, {9, 1}},    {{10, 1}, {10, 1}, {10, 1}},
};

cDiscoveryObjectBase::cDiscoveryObjectBase(eEnableLocalObjects localObjects, eForceLocalConnection forceLocal,
                                           const char* objectName, const char* hostName,
                                           const char* identificationName, UWORD numberOfParameters, bool ticks)
    : cNetObject(objectName, numberOfParameters, ticks), mIdentificationConnectionId(INVALID_CONNECTION_ID),
      mIdentificationHandle(INVALID_HANDLE), mVersionMajor(0), mVersionMinor(0), mVersionThird(0), mVersionLetter(' '),
      mVersionLetterPresent(false), mIdentificationFound(false), mMIDIChannelNumber(11), mHostPrefix{},
      mIdentificationName(identificationName ? identificationName : ""), mBootStatus(13), mLocalObjects(localObjects),
      mDHCPEnabled(false), mIPAddress{}, mSubnetMask{}, mDefaultGateway{}, mDefaultDHCPState(false),
      mDefaultIPAddress{}, mDefaultSubnetMask{}, mDefaultGatewayAddress{}, mUnitTypeText{},
      mUnitType(UNIT_TYPE_NONE), mUnitName{}, mEnquiryState(ES_FINDING), mRetryPeriod(1), mRetryCountdown(1),
      mSeekAttempts(1), mMostSeekAttempts(1), mPendingQuestion(0), mReaskCountdown(1), mReaskAttempts(0)
{
    if (forceLocal != FLC_FORCE_LOCAL_CONNECTION && hostName && hostName[0])
    {
        const size_t length = strnlen(hostName, HOST_NAME_LENGTH);
        memcpy(mHostPrefix, hostName, length);
        mHostPrefix[length] = '/';
        mHostPrefix[length + 1] = '\0';
    }
}

cDiscoveryObjectBase::~cDiscoveryObjectBase()
{
    Unregister();
}

void cDiscoveryObjectBase::SetDefaultNetworkSettings()
{
    mDefaultDHCPState = false;
    strlcpy(mDefaultIPAddress, "192.168.1.80", sizeof(mDefaultIPAddress));
    strlcpy(mDefaultSubnetMask, "255.255.255.0", sizeof(mDefaultSubnetMask));
    strlcpy(mDefaultGatewayAddress, "192.168.1.254", sizeof(mDefaultGatewayAddress));
}

cVQNetMessage cDiscoveryObjectBase::MakeRequest(UWORD method, UWORD length) const
{
    cVQNetMessage message(length);
    message.mConnectionId = mIdentificationConnectionId;
    message.mDestination = mIdentificationHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    return message;
}

void cDiscoveryObjectBase::Ask(UWORD method)
{
    cVQNetMessage message = MakeRequest(method, 0);
    SendMessage(message);
}

void cDiscoveryObjectBase::FindObject(const char* name)
{
    cVQNetMessage message(static_cast<UWORD>(strlen(name) + 1));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = REGISTRY_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = M_REG_FIND_OBJECT;
    message.SetDataBufferString(name, 0);
    SendMessage(message);
}

void cDiscoveryObjectBase::FindKZBoxIdentification()
{
    const std::string name = std::string(mHostPrefix) + mIdentificationName;
    FindObject(name.c_str());
}

void cDiscoveryObjectBase::StoreKZBoxId(const cVQNetMessage& message)
{
    mIdentificationConnectionId = message.mConnectionId;
    mIdentificationHandle = message.GetDataBufferUWORD(0);
    mIdentificationFound = true;
}

void cDiscoveryObjectBase::CopyBoundedText(char* destination, int capacity, const cVQNetMessage& message, int offset)
{
    // The text ends at its NUL, the end of the payload or the field, whichever comes first.
    int length = 0;
    const int available = message.GetLength() - offset;
    const UBYTE* data = message.GetDataBuffer();
    while (length < available && length < capacity - 1 && data[offset + length] != 0)
        ++length;
    if (length > 0)
        memcpy(destination, data + offset, static_cast<size_t>(length));
    destination[length] = '\0';
}

void cDiscoveryObjectBase::StoreUnitType(const cVQNetMessage& message)
{
    CopyBoundedText(mUnitTypeText, sizeof(mUnitTypeText), message);
    if (strncmp(mUnitTypeText, ZORVEL_UNKNOWN_PREFIX, strlen(ZORVEL_UNKNOWN_PREFIX)) == 0)
        mUnitType = UNIT_TYPE_ZORVEL_UNKNOWN;
    else if (strncmp(mUnitTypeText, ZORVEL_PREFIX, strlen(ZORVEL_PREFIX)) == 0)
        mUnitType = UNIT_TYPE_ZORVEL;
    else
    {
        DEBUG_ERR("Connection to unknown unit type '%s' is not supported", mUnitTypeText);
        return;
    }
    const char* v = strrchr(mUnitTypeText, 'V');
    // A text too short to hold "Vx.yz" leaves the digits at 0, which the check refuses.
    if (!v || strnlen(v, 5) < 5)
    {
        DEBUG_ERR("Unit type '%s' carries no version", mUnitTypeText);
        mVersionMajor = mVersionMinor = mVersionThird = 0;
        mVersionLetterPresent = false;
        return;
    }
    mVersionMajor = static_cast<UBYTE>(v[1] - '0');
    mVersionMinor = static_cast<UBYTE>(v[3] - '0');
    if (isalpha(static_cast<unsigned char>(v[4])))
    {
        mVersionLetter = v[4];
        mVersionLetterPresent = true;
    }
    else
    {
        mVersionThird = static_cast<UBYTE>(v[4] - '0');
    }
}

bool cDiscoveryObjectBase::IsSupportedVersion() const
{
    return mVersionMajor == 1 && mVersionMinor == 1 &&
           ((mVersionLetterPresent && mVersionLetter == 'X') || (!mVersionLetterPresent && mVersionThird == 2));
}

bool cDiscoveryObjectBase::RefuseUnitType()
{
    mEnquiryState = ES_ENDED;
    SendUnitTypeInvalidMessage();
    return false;
}

void cDiscoveryObjectBase::RefuseVersion()
{
    mEnquiryState = ES_ENDED;
    SendVersionMismatchMessage();
}

void cDiscoveryObjectBase::StoreVersionString(const cVQNetMessage& message)
{
    const int length = message.GetLength() < VERSION_STRING_LENGTH ? message.GetLength() : VERSION_STRING_LENGTH;
    mVersionString.assign(reinterpret_cast<const char*>(message.GetDataBuffer()), static_cast<size_t>(length));
    // A NUL inside the answer ends the text, as it would for a reader of the C string.
    mVersionString = mVersionString.c_str();
}

void cDiscoveryObjectBase::StoreUnitName(const cVQNetMessage& message)
{
    CopyBoundedText(mUnitName, sizeof(mUnitName), message);
}

void cDiscoveryObjectBase::StoreAddress(char* destination, const cVQNetMessage& message, int offset)
{
    memcpy(destination, message.GetDataBuffer() + offset, ADDRESS_LENGTH);
    destination[ADDRESS_LENGTH] = '\0';
    for (int i = ADDRESS_LENGTH - 1; i >= 0 && (destination[i] == ' ' || destination[i] == '\0'); --i)
        destination[i] = '\0';
}

void cDiscoveryObjectBase::StoreNetworkSettings(const cVQNetMessage& message)
{
    mDHCPEnabled = message.GetDataBufferUBYTE(0) != 0;
    StoreAddress(mIPAddress, message, 1);
    StoreAddress(mSubnetMask, message, 1 + ADDRESS_FIELD);
    StoreAddress(mDefaultGateway, message, 1 + 2 * ADDRESS_FIELD);
}

void cDiscoveryObjectBase::StoreBootStatus(const cVQNetMessage& message)
{
    mBootStatus = message.GetDataBufferUBYTE(0);
}

void cDiscoveryObjectBase::StoreMIDIChannelNumber(const cVQNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s : MIDI channel message without data", GetName());
        return;
    }
    mMIDIChannelNumber = message.GetDataBufferUBYTE(0);
}

void cDiscoveryObjectBase::SetUnitName(const char* name)
{
    cVQNetMessage message = MakeRequest(R_SET_UNIT_NAME, UNIT_NAME_LENGTH + 1);
    memset(message.GetDataBuffer(), 0, UNIT_NAME_LENGTH + 1);
    strlcpy(mUnitName, name ? name : "", sizeof(mUnitName));
    message.SetDataBufferString(mUnitName, 0);
    SendMessage(message);
}

void cDiscoveryObjectBase::SetNetworkSettings(bool dhcp, const char* ipAddress, const char* subnetMask,
                                              const char* gateway)
{
    cVQNetMessage message = MakeRequest(R_SET_NETWORK_SETTINGS, NETWORK_SETTINGS_LENGTH);
    memset(message.GetDataBuffer(), ' ', NETWORK_SETTINGS_LENGTH);
    message.SetDataBufferUBYTE(dhcp ? 1 : 0, 0);
    const char* texts[3] = {ipAddress, subnetMask, gateway};
    char* stores[3] = {mIPAddress, mSubnetMask, mDefaultGateway};
    for (int i = 0; i < 3; ++i)
    {
        strlcpy(stores[i], texts[i] ? texts[i] : "", ADDRESS_FIELD);
        memcpy(message.GetDataBuffer() + 1 + i * ADDRESS_FIELD, stores[i], strlen(stores[i]));
    }
    mDHCPEnabled = dhcp;
    SendMessage(message);
}

void cDiscoveryObjectBase::SetMIDIChannelNumber(UBYTE channel)
{
    mMIDIChannelNumber = channel;
    InformOtherObjectsOfNewMIDISetting();
}

void cDiscoveryObjectBase::InformOtherObjectsOfNewMIDISetting()
{
    cVQNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = INVALID_HANDLE;
    message.mDestination = INVALID_HANDLE;
    message.mMethod = P_MIDI_CHANNEL;
    message.SetDataBufferUBYTE(mMIDIChannelNumber, 0);
    InformOtherObjects(message);
}

bool cDiscoveryObjectBase::IsAnswerWellFormed(SLONG state, const cVQNetMessage& message) const
{
    switch (state)
    {
    case ES_FINDING:
        return message.GetLength() >= 2;
    case ES_NETWORK_SETTINGS:
        return message.GetLength() >= NETWORK_SETTINGS_LENGTH;
    default:
        // The texts are copied bounded by the payload and their fields.
        return true;
    }
}

void cDiscoveryObjectBase::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
        if (!IsAnswerWellFormed(mEnquiryState, message))
        {
            DEBUG_ERR("%s : malformed answer in state %d, Length: %d", GetName(), mEnquiryState, message.GetLength());
            ProcessEvent(EVENT_REFUSED, message);
            break;
        }
        mReaskAttempts = 0;
        ProcessEvent(EVENT_ANSWERED, message);
        break;
    case M_REPLY_FAIL:
        ProcessEvent(EVENT_REFUSED, message);
        break;
    case P_MIDI_CHANNEL:
        StoreMIDIChannelNumber(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDiscoveryObjectBase::ProcessEvent(eEvent event, const cVQNetMessage& message)
{
    if (mEnquiryState < 0 || mEnquiryState >= NUMBER_OF_STATES)
    {
        DEBUG_ERR("%s : invalid enquiry state %d", GetName(), mEnquiryState);
        return;
    }
    const sTransition& transition = FSM[mEnquiryState][event];
    mEnquiryState = transition.mNextState;
    RunAction(transition.mAction, message);
}

void cDiscoveryObjectBase::RunAction(UBYTE action, const cVQNetMessage& message)
{
    switch (action)
    {
    case ACTION_NONE:
        break;
    case ACTION_ERROR:
        DEBUG_ERR("ACTION_ERROR");
        break;
    case ACTION_FIND_AGAIN:
        FindKZBoxIdentification();
        break;
    case ACTION_STORE_ID_ASK_UNIT_TYPE:
        StoreKZBoxId(message);
        FindUnitType();
        break;
    case ACTION_ASK_UNIT_TYPE_AGAIN:
        AskAgainLater(Q_UNIT_TYPE);
        break;
    case ACTION_STORE_UNIT_TYPE_CHECK_VERSION:
        StoreUnitType(message);
        CheckFirmwareVersion();
        break;
    case ACTION_STORE_VERSION_STRING_ASK_NAME:
        StoreVersionString(message);
        FindUnitName();
        break;
    case ACTION_STORE_NAME_ASK_NETWORK:
        StoreUnitName(message);
        FindNetworkSettings();
        break;
    default:
        if (action > LAST_ACTION)
        {
            DEBUG_ERR("Unhandle action in KZ identification object, %d", action);
            break;
        }
        RunOwnAction(action, message);
        break;
    }
}

void cDiscoveryObjectBase::InitialiseRetry(UWORD period, ULONG mostAttempts)
{
    mRetryPeriod = period ? period : 1;
    mRetryCountdown = mRetryPeriod;
    mMostSeekAttempts = mostAttempts;
    mSeekAttempts = 1;
}

void cDiscoveryObjectBase::AskAgainLater(UWORD method)
{
    mPendingQuestion = method;
    mReaskCountdown = mRetryPeriod;
}

void cDiscoveryObjectBase::RetryTick(bool cancelled)
{
    if (mEnquiryState == ES_FIND_REFUSED)
    {
        if (mSeekAttempts >= mMostSeekAttempts || cancelled)
        {
            mEnquiryState = ES_ENDED;
            SendConnectionTimeoutMessage();
            return;
        }
        if (--mRetryCountdown == 0)
        {
            mRetryCountdown = mRetryPeriod;
            ProcessEvent(EVENT_RETRY_TIMER, cVQNetMessage());
            ++mSeekAttempts;
        }
        return;
    }
    if (mPendingQuestion == 0 || mEnquiryState == ES_ENDED)
        return;
    if (mReaskAttempts >= mMostSeekAttempts || cancelled)
    {
        mPendingQuestion = 0;
        mEnquiryState = ES_ENDED;
        SendConnectionTimeoutMessage();
        return;
    }
    if (--mReaskCountdown == 0)
    {
        ++mReaskAttempts;
        const UWORD question = mPendingQuestion;
        mPendingQuestion = 0;
        Ask(question);
    }
}
