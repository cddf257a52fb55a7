#pragma once
// Driver of one insert (an input channel has two, a mix one): creates the cInsertNetObject
// and writes the insert's three words: the send level, the return level and the dry path
// that replaces the insert while it is out. The words follow the operating level: digital
// and analogue send at +12 dB, -10 dBV sends lower and returns higher.
//
// Without a front end every word is computed and nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "cAudioDriver.h"

class cFPGAAudioProc;
class cInsertNetObject;
class cNonVolatileStorageManager;

enum eInsertLevelMode : ULONG
{
    INSERT_LEVEL_DIGITAL = 0,
    INSERT_LEVEL_ANALOGUE = 1,
    INSERT_LEVEL_MINUS_10_DBV = 2,
};

class cInsertDriver : public cAudioDriver
{
public:
    static constexpr ULONG UNITY = 0x10000000;
    static constexpr ULONG DIGITAL_RETURN = 0x04000000;
    static constexpr ULONG ANALOGUE_RETURN = 0x02763B35;
    static constexpr ULONG MINUS_10_DBV_RETURN = 0x09D8ECD5;
    static constexpr ULONG SEND = 0x40000000;
    static constexpr ULONG MINUS_10_DBV_SEND = 0x107A213C;

    cInsertDriver(const char* name, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd, UWORD sendAddress,
                  UWORD returnAddress, UWORD bypassAddress, bool forceDefaults);
    ~cInsertDriver() override;

    cInsertNetObject* GetInsert() const;
    void SetBypassAndLevel(bool assigned, bool bypass, ULONG mode);
    // The return and the dry path at `level` (1/256 dB) while a change is pending.
    void MuteReturn(SWORD level);
    void AssignInsert(bool assigned, bool digital);
    void Reset();
    void SetRecallFilter(bool filtered);

private:
    void Write(UWORD address, ULONG word);

    cFPGAAudioProc* mFrontEnd;
    UWORD mSendAddress;
    UWORD mReturnAddress;
    UWORD mBypassAddress;
};
