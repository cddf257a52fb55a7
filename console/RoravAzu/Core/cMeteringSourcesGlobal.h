#pragma once
// "Global Metering Sources": the rack-wide choice of metering source points, kept in the
// memory image: 4096 the input source point (default 5, post delay), 4097 the mix source
// point (15, post fader), 4098 the automatic mic mixers' source point (2, post preamp).
// Each is exchanged as one byte. Status: version 1, then the three bytes.
//
// Thread rules: built under the poll lock; messages on the message thread.
#include "cNetObject.h"

class cNonVolatileStorageManager;

class cMeteringSourcesGlobal : public cNetObject
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 3;
    static const UWORD START_SENTINEL = 33882;
    static const UWORD END_SENTINEL = 4651;
    static const UBYTE STATUS_VERSION = 1;
    static const UWORD STATUS_LENGTH = 4;
    static const ULONG DEFAULTS[NUMBER_OF_PARAMETERS];

    cMeteringSourcesGlobal(cNonVolatileStorageManager& store);
    ~cMeteringSourcesGlobal() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetValue(int index) const;

private:
    void SetStatus(const cVQNetMessage& message);
    void GetStatus(const cVQNetMessage& message);
    void SetValue(cVQNetMessage& message);

    UWORD* mStartSentinel;
    ULONG* mValues;
    UWORD* mEndSentinel;
    cVQNetMessage mValueMessage;
};
