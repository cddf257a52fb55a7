#pragma once
// Base of every unit engine's identification object: keeps the unit name, the MIDI channel
// (parameter 4096) and the number of network connections (parameter 4097, announced by the
// tick when it changes), answers the requests that are the same for every unit (257 boot
// status, 258 version, 259 and 260 unit name) and hands the unit-specific ones (256 box
// type, 261 and 262 network settings) to the derived class. Every reply goes to the
// requester with method 2.
//
// Thread rules: a net object; messages, ticks and subscriptions run on the message thread,
// construction and destruction on a thread holding the registry's poll lock.
#include "cNetObject.h"

class cKZBoxIdentificationBase : public cNetObject
{
public:
    static const UWORD R_GET_BOX_TYPE = 256;
    static const UWORD R_GET_BOOT_STATUS = 257;
    static const UWORD R_GET_VERSION = 258;
    static const UWORD R_GET_UNIT_NAME = 259;
    static const UWORD R_SET_UNIT_NAME = 260;
    static const UWORD R_GET_NETWORK_SETTINGS = 261;
    static const UWORD R_SET_NETWORK_SETTINGS = 262;
    static const UWORD P_MIDI_CHANNEL = PARAMETER_BASE + 0;
    static const UWORD P_NUMBER_OF_NETWORK_CONNECTIONS = PARAMETER_BASE + 1;

    static const int UNIT_NAME_LENGTH = 16;
    static constexpr const char* VERSION_TEXT = "V1.12 - Rev. 69019";
    static const int VERSION_TEXT_LENGTH = 18;
    static constexpr const char* DEFAULT_UNIT_NAME = "Zorvel Editor";

    cKZBoxIdentificationBase(const char* name, UWORD numberOfParameters);
    ~cKZBoxIdentificationBase() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    virtual void GetBoxType(const cVQNetMessage& request) = 0;
    virtual UBYTE GetBootStatus() = 0;
    virtual void SetNetworkSettingsFromMessage(cVQNetMessage& request) = 0;
    virtual void GetNetworkSettings(cVQNetMessage& request) = 0;

    const char* GetUnitName() const { return mUnitName; }
    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    // At most 16 characters; a name that fills all 16 loses its trailing spaces. Writes the
    // unit-name file.
    void SetUnitName(const char* name);
    void SetUnitNameFromMessage(cVQNetMessage& message);
    void WriteUnitNameToFile();
    void ReadUnitNameFromFile();
    void LoadUnitName();
    void LoadMIDISettings() {}

protected:
    // Starts a reply to `request` of `length` bytes in the object's own message.
    cVQNetMessage& BeginReply(const cVQNetMessage& request, UWORD length);
    void SendBuiltReply() { SendMessage(mReplyMessage); }

private:
    char mUnitName[UNIT_NAME_LENGTH + 1];
    UBYTE mMIDIChannel;
    UBYTE mNumberOfNetworkConnections;
};
