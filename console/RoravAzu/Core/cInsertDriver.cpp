#include "cInsertDriver.h"

#include "cCoeffLookup.h"
#include "cFPGAAudioProc.h"
#include "cInsertNetObject.h"

cInsertDriver::cInsertDriver(const char* name, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd,
                             UWORD sendAddress, UWORD returnAddress, UWORD bypassAddress, bool forceDefaults)
    : mFrontEnd(frontEnd), mSendAddress(sendAddress), mReturnAddress(returnAddress), mBypassAddress(bypassAddress)
{
    mAudioObject = new cInsertNetObject(name, this, store, forceDefaults);
}

cInsertDriver::~cInsertDriver()
{
    DestroyAudioObject();
}

cInsertNetObject* cInsertDriver::GetInsert() const
{
    return static_cast<cInsertNetObject*>(mAudioObject);
}

void cInsertDriver::Write(UWORD address, ULONG word)
{
    mFrontEnd->WriteCoefficientMemory(address, word);
}

void cInsertDriver::SetBypassAndLevel(bool assigned, bool bypass, ULONG mode)
{
    if (!mFrontEnd)
        return;
    if (!assigned || bypass)
    {
        Write(mReturnAddress, 0);
        Write(mBypassAddress, UNITY);
        if (mode == INSERT_LEVEL_DIGITAL || mode == INSERT_LEVEL_ANALOGUE)
            Write(mSendAddress, SEND);
        else if (mode == INSERT_LEVEL_MINUS_10_DBV)
            Write(mSendAddress, MINUS_10_DBV_SEND);
        return;
    }
    switch (mode)
    {
    case INSERT_LEVEL_DIGITAL:
        Write(mReturnAddress, DIGITAL_RETURN);
        Write(mSendAddress, SEND);
        break;
    case INSERT_LEVEL_ANALOGUE:
        Write(mReturnAddress, ANALOGUE_RETURN);
        Write(mSendAddress, SEND);
        break;
    case INSERT_LEVEL_MINUS_10_DBV:
        Write(mReturnAddress, MINUS_10_DBV_RETURN);
        Write(mSendAddress, MINUS_10_DBV_SEND);
        break;
    default: break;
    }
    Write(mBypassAddress, 0);
}

void cInsertDriver::MuteReturn(SWORD level)
{
    if (!mFrontEnd)
        return;
    const ULONG word = COEFF_LOOKUP.GetCoeffS3d24(level, 0, 0);
    Write(mReturnAddress, word);
    Write(mBypassAddress, word);
}

void cInsertDriver::AssignInsert(bool assigned, bool digital)
{
    if (GetInsert())
        GetInsert()->SetAssigned(assigned, digital);
}

void cInsertDriver::Reset()
{
    if (GetInsert())
        GetInsert()->Reset();
}

void cInsertDriver::SetRecallFilter(bool filtered)
{
    if (GetInsert())
        GetInsert()->SetRecallFilter(filtered);
}
