#pragma once
// The net object of a non-linear controller (cNonLinearContCntrDriver): parameter 4096 the
// table value, 4097 touched (always 0, read only), 4098 the table range, 4100 the position,
// 4101 the position range. Each tick it lets the driver pull its user interface's position
// and then sends the table value and the position when they differ from what it sent last
// (the first tick only records the table value).
//
// Thread rules: owned by its driver, runs on the message thread (ticks, messages and
// synchronised subscriptions under the registry's poll lock).
#include "cNetObject.h"

class cNonLinearContCntrDriver;

enum eNonLinearControllerMethod : UWORD
{
    M_NON_LINEAR_DB_VALUE = PARAMETER_BASE,
    M_NON_LINEAR_TOUCHED = PARAMETER_BASE + 1,
    M_NON_LINEAR_DB_RANGE = PARAMETER_BASE + 2,
    M_NON_LINEAR_FADER_NULL = PARAMETER_BASE + 3,
    M_NON_LINEAR_LINEAR_VALUE = PARAMETER_BASE + 4,
    M_NON_LINEAR_LINEAR_RANGE = PARAMETER_BASE + 5,
};

class cNonLinearContCntrNetObject : public cNetObject
{
public:
    static const UWORD RANGE_LENGTH = 5;

    cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver, UWORD numberOfParameters);
    ~cNonLinearContCntrNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewLinearValue();

    UWORD GetLastdBValue() const { return mLastdBValue; }
    UWORD GetLastLinearValue() const { return mLastLinearValue; }

private:
    void SendWord(UWORD method, UWORD value);

    UWORD mLastdBValue;
    UWORD mLastLinearValue;
    bool mFirstTick;
    cNonLinearContCntrDriver* mDriver;
};
