#pragma once
// Client of one unit's identification object: finds it by name, runs the initial
// enquiry (a table of next state and action per state and event), checks the unit's type
// and version and mirrors its identity. The concrete classes add their own questions.
//
// Thread: the message thread owns it; other threads hold the registry's poll lock.
//
// Every answer comes from outside the process, so each one is length-checked before it is
// read and every text is bounded by the payload; a malformed answer counts as a refusal.
#include "DiscoveryTypes.h"
#include "cNetObject.h"

#include <string>

class cDiscoveryObjectBase : public cNetObject
{
public:
    enum eEvent
    {
        EVENT_ANSWERED = 0,
        EVENT_REFUSED = 1,
        EVENT_RETRY_TIMER = 2,
    };
    enum eEnquiryState : SLONG
    {
        ES_FINDING = 0,
        ES_FIND_REFUSED = 1,
        ES_UNIT_TYPE = 2,
        ES_VERSION_STRING = 3,
        ES_UNIT_NAME = 4,
        ES_NETWORK_SETTINGS = 5,
        ES_OWN_QUESTION_1 = 6,
        ES_OWN_QUESTION_2 = 7,
        ES_OWN_QUESTION_3 = 8,
        ES_OWN_QUESTION_4 = 9,
        ES_ENDED = 10,
    };
    enum eAction : UBYTE
    {
        ACTION_NONE = 0,
        ACTION_ERROR = 1,
        ACTION_FIND_AGAIN = 2,
        ACTION_STORE_ID_ASK_UNIT_TYPE = 3,
        ACTION_ASK_UNIT_TYPE_AGAIN = 4,
        ACTION_STORE_UNIT_TYPE_CHECK_VERSION = 5,
        ACTION_STORE_VERSION_STRING_ASK_NAME = 7,
        ACTION_STORE_NAME_ASK_NETWORK = 9,
        ACTION_STORE_NETWORK_SETTINGS = 11,
        LAST_ACTION = 19,
    };
    struct sTransition
    {
        SLONG mNextState;
        UBYTE mAction;
    };
    static const int NUMBER_OF_STATES = 11;
    static const int NUMBER_OF_EVENTS = 3;
    static const sTransition FSM[NUMBER_OF_STATES][NUMBER_OF_EVENTS];

    static const UWORD Q_UNIT_TYPE = 256;
    static const UWORD Q_BOOT_STATUS = 257;
    static const UWORD Q_VERSION_STRING = 258;
    static const UWORD Q_UNIT_NAME = 259;
    static const UWORD R_SET_UNIT_NAME = 260;
    static const UWORD Q_NETWORK_SETTINGS = 261;
    static const UWORD R_SET_NETWORK_SETTINGS = 262;
    static const UWORD P_MIDI_CHANNEL = PARAMETER_BASE;

    static const int UNIT_NAME_LENGTH = 16;
    static const int ADDRESS_LENGTH = 15;
    static const int ADDRESS_FIELD = 16;
    static const int NETWORK_SETTINGS_LENGTH = 49;
    static const int UNIT_TYPE_TEXT_LENGTH = 65;
    static const int VERSION_STRING_LENGTH = 255;
    static constexpr int HOST_NAME_LENGTH = 16;

    cDiscoveryObjectBase(eEnableLocalObjects localObjects, eForceLocalConnection forceLocal, const char* objectName,
                         const char* hostName, const char* identificationName, UWORD numberOfParameters, bool ticks);
    ~cDiscoveryObjectBase() override;

    void EntrypointMessage(cVQNetMessage& message) override;

    virtual void SendChangeBusyMessageMessage(char* text) = 0;
    virtual void SendUnitTypeInvalidMessage() = 0;
    virtual void SendConnectionTimeoutMessage() = 0;
    virtual void SendVersionMismatchMessage() = 0;

    void FindObject(const char* name);
    void FindKZBoxIdentification();
    void StoreKZBoxId(const cVQNetMessage& message);
    void FindUnitType() { Ask(Q_UNIT_TYPE); }
    void FindVersionString() { Ask(Q_VERSION_STRING); }
    void FindUnitName() { Ask(Q_UNIT_NAME); }
    void FindNetworkSettings() { Ask(Q_NETWORK_SETTINGS); }
    void FindBootStatus() { Ask(Q_BOOT_STATUS); }
    void StoreUnitType(const cVQNetMessage& message);
    void StoreVersionString(const cVQNetMessage& message);
    void StoreUnitName(const cVQNetMessage& message);
    void StoreNetworkSettings(const cVQNetMessage& message);
    void StoreBootStatus(const cVQNetMessage& message);
    void StoreMIDIChannelNumber(const cVQNetMessage& message);
    void SetUnitName(const char* name);
    void SetNetworkSettings(bool dhcp, const char* ipAddress, const char* subnetMask, const char* gateway);
    void SetMIDIChannelNumber(UBYTE channel);
    void InformOtherObjectsOfNewMIDISetting();
    void ProcessEvent(eEvent event, const cVQNetMessage& message);

    const char* GetHostPrefix() const { return mHostPrefix; }
    const char* GetIdentificationObjectName() const { return mIdentificationName.c_str(); }
    UWORD GetIdentificationConnectionId() const { return mIdentificationConnectionId; }
    UWORD GetIdentificationHandle() const { return mIdentificationHandle; }
    bool IsIdentificationFound() const { return mIdentificationFound; }
    SLONG GetBootStatus() const { return mBootStatus; }
    const char* GetUnitName() const { return mUnitName; }
    const char* GetVersionString() const { return mVersionString.c_str(); }
    const char* GetUnitTypeText() const { return mUnitTypeText; }
    eUnitType GetUnitType() const { return mUnitType; }
    UBYTE GetMIDIChannelNumber() const { return mMIDIChannelNumber; }
    bool GetDHCPEnabled() const { return mDHCPEnabled; }
    const char* GetIPAddress() const { return mIPAddress; }
    const char* GetSubnetMask() const { return mSubnetMask; }
    const char* GetDefaultGateway() const { return mDefaultGateway; }
    bool GetDefaultDHCPState() const { return mDefaultDHCPState; }
    const char* GetDefaultIPAddress() const { return mDefaultIPAddress; }
    const char* GetDefaultSubnetMask() const { return mDefaultSubnetMask; }
    const char* GetDefaultGatewayAddress() const { return mDefaultGatewayAddress; }
    eEnableLocalObjects GetLocalObjects() const { return mLocalObjects; }
    SLONG GetEnquiryState() const { return mEnquiryState; }
    UBYTE GetVersionMajor() const { return mVersionMajor; }
    UBYTE GetVersionMinor() const { return mVersionMinor; }
    UBYTE GetVersionThird() const { return mVersionThird; }
    char GetVersionLetter() const { return mVersionLetter; }
    bool IsVersionLetterPresent() const { return mVersionLetterPresent; }
    // Finds sent so far.
    ULONG GetSeekAttempts() const { return mSeekAttempts; }
    // The version digits and letter accepted by this editor.
    bool IsSupportedVersion() const;

protected:
    // Sends a question without data to the identification object.
    void Ask(UWORD method);
    cVQNetMessage MakeRequest(UWORD method, UWORD length) const;
    void SetDefaultNetworkSettings();
    void SetEnquiryState(SLONG state) { mEnquiryState = state; }
    // Ends the enquiry because the unit's type or version is not supported.
    bool RefuseUnitType();
    void RefuseVersion();
    // Answers to the class's own questions (states 6 to 9) are checked here first.
    virtual bool IsAnswerWellFormed(SLONG state, const cVQNetMessage& message) const;
    virtual void CheckFirmwareVersion() = 0;
    // Actions 12 to 19, and the class's versions of 6, 8, 10 and 11.
    virtual void RunOwnAction(UBYTE action, const cVQNetMessage& message) = 0;
    // Retries: a refused find waits for the retry timer (state 1); a refused question
    // that is asked again waits for the same period instead of being re-sent at once.
    void InitialiseRetry(UWORD period, ULONG mostAttempts);
    void RetryTick(bool cancelled);
    void AskAgainLater(UWORD method);
    static void CopyBoundedText(char* destination, int capacity, const cVQNetMessage& message, int offset = 0);

    bool mVersionAccepted = false;

private:
    void RunAction(UBYTE action, const cVQNetMessage& message);
    static void StoreAddress(char* destination, const cVQNetMessage& message, int offset);

    UWORD mIdentificationConnectionId;
    UWORD mIdentificationHandle;
    UBYTE mVersionMajor;
    UBYTE mVersionMinor;
    UBYTE mVersionThird;
    char mVersionLetter;
    bool mVersionLetterPresent;
    std::string mVersionString;
    bool mIdentificationFound;
    UBYTE mMIDIChannelNumber;
    char mHostPrefix[HOST_NAME_LENGTH + 2];
    std::string mIdentificationName;
    SLONG mBootStatus;
    eEnableLocalObjects mLocalObjects;
    bool mDHCPEnabled;
    char mIPAddress[ADDRESS_FIELD];
    char mSubnetMask[ADDRESS_FIELD];
    char mDefaultGateway[ADDRESS_FIELD];
    bool mDefaultDHCPState;
    char mDefaultIPAddress[ADDRESS_FIELD];
    char mDefaultSubnetMask[ADDRESS_FIELD];
    char mDefaultGatewayAddress[ADDRESS_FIELD];
    char mUnitTypeText[UNIT_TYPE_TEXT_LENGTH + 1];
    eUnitType mUnitType;
    char mUnitName[UNIT_NAME_LENGTH + 1];
    SLONG mEnquiryState;
    UWORD mRetryPeriod;
    UWORD mRetryCountdown;
    ULONG mSeekAttempts;
    ULONG mMostSeekAttempts;
    UWORD mPendingQuestion;
    UWORD mReaskCountdown;
    ULONG mReaskAttempts;
};
