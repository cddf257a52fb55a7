#include "cSideChainPEQIntermediate.h"

namespace
{
const UWORD FIRST_SINGLE_GROUP = nPEQ::G_GAIN;
const UWORD LAST_SINGLE_GROUP = nPEQ::G_BAND_BYPASS;
// Starting cache of the band-pass: 200 Hz.
const UWORD START_BAND_PASS_FREQUENCY = 26007;
} // namespace

cSideChainPEQIntermediate::cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* first,
                                                     const char* second)
    : cSplittingIntermediate(name, NumberOfParameters(bands), first, second), mBands(bands)
{
    SetInitialValue(P_BYPASS, {0});
    SetInitialValue(P_BAND_PASS, {0});
    SetInitialValue(P_BAND_PASS_FREQUENCY, WordBytes(START_BAND_PASS_FREQUENCY));
    for (UBYTE b = 0; b < bands; ++b)
    {
        SetStartingBand(Parameter(nPEQ::G_GAIN, b), mBands);
    }

    for (UWORD b = 0; b < bands; ++b)
        LinkToSecond(P_BAND_BASE + b, P_BAND_BASE + b);
    LinkToSecond(P_WHOLE, P_WHOLE);
    for (UWORD parameter = P_BYPASS; parameter <= P_BAND_PASS_FREQUENCY; ++parameter)
        LinkToFirst(parameter, parameter);
    for (UWORD b = 0; b < bands; ++b)
        for (UWORD k = FIRST_SINGLE_GROUP; k <= LAST_SINGLE_GROUP; ++k)
            LinkToFirst(P_BAND_BASE + k * bands + b, P_BAND_BASE + k * bands + b);
    for (UWORD b = 0; b < bands; ++b)
        LinkFromFirst(P_BAND_BASE + b, P_BAND_BASE + b, false, 0);
    LinkFromFirst(P_WHOLE, P_WHOLE, false, LINK_SYNC);
}

bool cSideChainPEQIntermediate::IsInGroup(UWORD method, eGroup group) const
{
    return method >= Parameter(group, 0) && method < Parameter(group, 0) + mBands;
}

bool cSideChainPEQIntermediate::IsPackage(UWORD method) const
{
    return method == P_WHOLE || IsInGroup(method, nPEQ::G_RECORD);
}

UWORD cSideChainPEQIntermediate::LengthOf(UWORD method) const
{
    if (method == P_BYPASS || method == P_BAND_PASS)
        return 1;
    if (method == P_BAND_PASS_FREQUENCY)
        return 2;
    if (method == P_WHOLE)
        return static_cast<UWORD>(WHOLE_HEADER_LENGTH + BAND_RECORD_LENGTH * mBands);
    if (method < P_BAND_BASE || method >= P_BAND_BASE + nPEQ::G_RANGE * mBands)
        return 0;
    switch ((method - P_BAND_BASE) / mBands)
    {
    case nPEQ::G_RECORD: return BAND_RECORD_LENGTH;
    case nPEQ::G_GAIN:
    case nPEQ::G_FREQUENCY:
    case nPEQ::G_WIDTH: return 2;
    default: return 1;
    }
}

bool cSideChainPEQIntermediate::IsSwitch(UWORD method) const
{
    return method == P_BYPASS || method == P_BAND_PASS || IsInGroup(method, nPEQ::G_BAND_BYPASS);
}

bool cSideChainPEQIntermediate::IsGain(UWORD method) const
{
    return IsInGroup(method, nPEQ::G_GAIN);
}

void cSideChainPEQIntermediate::SplitPackage(const cVQNetMessage& package)
{
    if (package.mMethod == P_WHOLE)
    {
        const UBYTE* data = package.GetDataBuffer();
        UpdateFromPackage(P_BYPASS, data, 1, package);
        UpdateFromPackage(P_BAND_PASS, data + 1, 1, package);
        UpdateFromPackage(P_BAND_PASS_FREQUENCY, data + 2, 2, package);
        for (UBYTE b = 0; b < mBands; ++b)
            SplitBandRecord(package, WHOLE_HEADER_LENGTH + BAND_RECORD_LENGTH * b, Parameter(nPEQ::G_GAIN, b), mBands);
    }
    else
    {
        SplitBandRecord(package, 0, Parameter(nPEQ::G_GAIN, static_cast<UBYTE>(package.mMethod - P_BAND_BASE)),
                        mBands);
    }
}
