#include "cSideChainPEQIntermediate.h"

#include "DebugTrace.h"
#include "VQConvert.h"

namespace
{
const UWORD FIRST_SINGLE_GROUP = cSideChainPEQIntermediate::G_GAIN;
const UWORD LAST_SINGLE_GROUP = cSideChainPEQIntermediate::G_BAND_BYPASS;
// Starting cache: 200 Hz band pass; bands at 0 dB, 2 kHz, the default width, bells.
const UWORD START_BAND_PASS_FREQUENCY = 26007;
const UWORD START_GAIN = 0x8000;
const UWORD START_FREQUENCY = 41314;
const UWORD START_WIDTH = 3328;

std::vector<UBYTE> WordBytes(UWORD value)
{
    return {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)};
}
UWORD ReadWord(const UBYTE* bytes)
{
    return static_cast<UWORD>((bytes[0] << 8) | bytes[1]);
}
} // namespace

cSideChainPEQIntermediate::cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* first,
                                                     const char* second)
    : cIntermediate(name, NumberOfParameters(bands), first, second), mBands(bands)
{
    SetInitialValue(P_BYPASS, {0});
    SetInitialValue(P_BAND_PASS, {0});
    SetInitialValue(P_BAND_PASS_FREQUENCY, WordBytes(START_BAND_PASS_FREQUENCY));
    for (UBYTE b = 0; b < bands; ++b)
    {
        SetInitialValue(Parameter(G_GAIN, b), WordBytes(START_GAIN));
        SetInitialValue(Parameter(G_FREQUENCY, b), WordBytes(START_FREQUENCY));
        SetInitialValue(Parameter(G_WIDTH, b), WordBytes(START_WIDTH));
        SetInitialValue(Parameter(G_TYPE, b), {0});
        SetInitialValue(Parameter(G_Q_TYPE, b), {0});
        SetInitialValue(Parameter(G_BAND_BYPASS, b), {0});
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
    return method == P_WHOLE || IsInGroup(method, G_RECORD);
}

UWORD cSideChainPEQIntermediate::LengthOf(UWORD method) const
{
    if (method == P_BYPASS || method == P_BAND_PASS)
        return 1;
    if (method == P_BAND_PASS_FREQUENCY)
        return 2;
    if (method == P_WHOLE)
        return static_cast<UWORD>(WHOLE_HEADER_LENGTH + BAND_RECORD_LENGTH * mBands);
    if (method < P_BAND_BASE || method >= P_BAND_BASE + NUMBER_OF_GROUPS * mBands)
        return 0;
    switch ((method - P_BAND_BASE) / mBands)
    {
    case G_RECORD: return BAND_RECORD_LENGTH;
    case G_GAIN:
    case G_FREQUENCY:
    case G_WIDTH: return 2;
    default: return 1;
    }
}

bool cSideChainPEQIntermediate::DiffersFromCache(UWORD method, const UBYTE* bytes, UWORD length) const
{
    const std::vector<UBYTE> cached = GetCachedValue(method);
    if (cached.size() < length)
        return true;
    if (method == P_BYPASS || method == P_BAND_PASS || IsInGroup(method, G_BAND_BYPASS))
        return UBYTEToBool(bytes[0]) != UBYTEToBool(cached[0]);
    if (IsInGroup(method, G_GAIN))
        return UWORDToGain(ReadWord(bytes)) != UWORDToGain(ReadWord(cached.data()));
    return cIntermediate::DiffersFromCache(method, bytes, length);
}

void cSideChainPEQIntermediate::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD length = LengthOf(message.mMethod);
    if (length == 0)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < length)
    {
        DEBUG_ERR("%s - method %d needs %d bytes, got %d", GetName(), message.mMethod, length, message.GetLength());
        return;
    }
    if (!IsPackage(message.mMethod))
    {
        if (!DiffersFromCache(message.mMethod, message.GetDataBuffer(), length))
            return;
        SetCachedValue(message.mMethod, std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + length));
        InformOtherObjects(message);
        return;
    }
    InformOtherObjects(message);
    if (message.mMethod == P_WHOLE)
    {
        const UBYTE* data = message.GetDataBuffer();
        UpdateFromPackage(P_BYPASS, data, 1, message);
        UpdateFromPackage(P_BAND_PASS, data + 1, 1, message);
        UpdateFromPackage(P_BAND_PASS_FREQUENCY, data + 2, 2, message);
        for (UBYTE b = 0; b < mBands; ++b)
            SplitBandRecord(message, WHOLE_HEADER_LENGTH + BAND_RECORD_LENGTH * b, Parameter(G_GAIN, b), mBands);
    }
    else
    {
        SplitBandRecord(message, 0, Parameter(G_GAIN, static_cast<UBYTE>(message.mMethod - P_BAND_BASE)), mBands);
    }
}

void cSideChainPEQIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (IsPackage(sourceMethod) || LengthOf(sourceMethod) == 0)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendValue(connectionId, handle, destinationMethod, GetCachedValue(sourceMethod));
}
