#pragma once
// Tells, per input channel of one port-B slot, what kind of input socket it is, so that
// screens and strips know whether to offer preamp controls. Parameter 4096 + n holds the
// type of channel n as one byte.
//
// Thread rules: message thread only (construction and destruction under the poll lock).
#include "cNetObject.h"

enum eInputSocketType
{
    INPUT_SOCKET_NONE = 0,
    INPUT_SOCKET_DIGITAL = 1,
    INPUT_SOCKET_PREAMP = 2,
    INPUT_SOCKET_DELUXE_PREAMP = 3,
};

class cPortBSocketType : public cNetObject
{
public:
    static const UWORD NUMBER_OF_CHANNELS = 128;

    explicit cPortBSocketType(const char* name);
    ~cPortBSocketType() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Hooks around every change of a channel's type; nothing here.
    virtual void InputSocketTypeChanging(UBYTE channel);
    virtual void InputSocketTypeChanged(UBYTE channel);

    void SetInputSocketType(UBYTE channel, eInputSocketType type);
    eInputSocketType GetInputSocketType(UBYTE channel) const;

private:
    eInputSocketType mSocketTypes[NUMBER_OF_CHANNELS];
};
