#include "cParametricEQIntermediate.h"

#include "DebugTrace.h"
#include "VQConvert.h"

namespace
{
const UWORD FIRST_SINGLE_GROUP = cParametricEQIntermediate::G_GAIN;
const UWORD LAST_SINGLE_GROUP = cParametricEQIntermediate::G_BAND_BYPASS;
const UWORD RANGE_LENGTH = 5;
// Starting cache: 0 dB, 2 kHz, the default width, a bell, full range.
const UWORD START_GAIN = 0x8000;
const UWORD START_FREQUENCY = 41314;
const UWORD START_WIDTH = 3328;
const UWORD FULL_RANGE_LOWER = 10699;
const UWORD FULL_RANGE_UPPER = 56622;

std::vector<UBYTE> WordBytes(UWORD value)
{
    return {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)};
}
UWORD ReadWord(const UBYTE* bytes)
{
    return static_cast<UWORD>((bytes[0] << 8) | bytes[1]);
}
} // namespace

cParametricEQIntermediate::cParametricEQIntermediate(const char* name, UBYTE bands, const char* first,
                                                     const char* second)
    : cIntermediate(name, NumberOfParameters(bands), first, second), mBands(bands)
{
    SetInitialValue(P_BYPASS, {0});
    for (UBYTE b = 0; b < bands; ++b)
    {
        SetInitialValue(Parameter(G_GAIN, b), WordBytes(START_GAIN));
        SetInitialValue(Parameter(G_FREQUENCY, b), WordBytes(START_FREQUENCY));
        SetInitialValue(Parameter(G_WIDTH, b), WordBytes(START_WIDTH));
        SetInitialValue(Parameter(G_TYPE, b), {0});
        SetInitialValue(Parameter(G_Q_TYPE, b), {0});
        SetInitialValue(Parameter(G_BAND_BYPASS, b), {0});
        std::vector<UBYTE> range = WordBytes(FULL_RANGE_LOWER);
        const std::vector<UBYTE> upper = WordBytes(FULL_RANGE_UPPER);
        range.insert(range.end(), upper.begin(), upper.end());
        range.push_back(0);
        SetInitialValue(Parameter(G_RANGE, b), range);
    }

    // The unit numbers its band groups one above the intermediate's.
    for (UWORD b = 0; b < bands; ++b)
        LinkToSecond(P_BAND_BASE + b, P_BAND_BASE + 1 + b);
    LinkToSecond(P_WHOLE, P_WHOLE);
    LinkToFirst(P_BYPASS, P_BYPASS);
    for (UWORD b = 0; b < bands; ++b)
        for (UWORD k = FIRST_SINGLE_GROUP; k <= LAST_SINGLE_GROUP; ++k)
            LinkToFirst(P_BAND_BASE + k * bands + b, P_BAND_BASE + 1 + k * bands + b);
    for (UWORD b = 0; b < bands; ++b)
        LinkFromFirst(P_BAND_BASE + 1 + b, P_BAND_BASE + b, false, 0);
    for (UWORD b = 0; b < bands; ++b)
        LinkFromFirst(P_BAND_BASE + 1 + G_RANGE * bands + b, P_BAND_BASE + G_RANGE * bands + b, false, LINK_SYNC);
    LinkFromFirst(P_WHOLE, P_WHOLE, false, LINK_SYNC);
}

bool cParametricEQIntermediate::IsPackage(UWORD method) const
{
    return method == P_WHOLE || (method >= P_BAND_BASE && method < P_BAND_BASE + mBands);
}

UWORD cParametricEQIntermediate::LengthOf(UWORD method) const
{
    if (method == P_BYPASS)
        return 1;
    if (method == P_WHOLE)
        return static_cast<UWORD>(BAND_RECORD_LENGTH * mBands + 1);
    if (method < P_BAND_BASE || method >= P_BAND_BASE + NUMBER_OF_GROUPS * mBands)
        return 0;
    switch ((method - P_BAND_BASE) / mBands)
    {
    case G_RECORD: return BAND_RECORD_LENGTH;
    case G_GAIN:
    case G_FREQUENCY:
    case G_WIDTH: return 2;
    case G_RANGE: return RANGE_LENGTH;
    default: return 1;
    }
}

bool cParametricEQIntermediate::DiffersFromCache(UWORD method, const UBYTE* bytes, UWORD length) const
{
    const std::vector<UBYTE> cached = GetCachedValue(method);
    if (cached.size() < length)
        return true;
    const bool isSwitch =
        method == P_BYPASS || (method >= Parameter(G_BAND_BYPASS, 0) && method < Parameter(G_BAND_BYPASS, 0) + mBands);
    const bool isGain = method >= Parameter(G_GAIN, 0) && method < Parameter(G_GAIN, 0) + mBands;
    const bool isRange = method >= Parameter(G_RANGE, 0) && method < Parameter(G_RANGE, 0) + mBands;
    if (isSwitch)
        return UBYTEToBool(bytes[0]) != UBYTEToBool(cached[0]);
    if (isGain)
        return UWORDToGain(ReadWord(bytes)) != UWORDToGain(ReadWord(cached.data()));
    // A range is its two words; the trailing byte carries nothing.
    const UWORD compared = isRange ? 4 : length;
    for (UWORD i = 0; i < compared; ++i)
        if (bytes[i] != cached[i])
            return true;
    return false;
}

void cParametricEQIntermediate::EntrypointMessage(cVQNetMessage& message)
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
        UpdateFromPackage(P_BYPASS, message.GetDataBuffer(), 1, message);
        for (UBYTE b = 0; b < mBands; ++b)
            SplitBandRecord(message, 1 + BAND_RECORD_LENGTH * b, Parameter(G_GAIN, b), mBands);
    }
    else
    {
        SplitBandRecord(message, 0, Parameter(G_GAIN, static_cast<UBYTE>(message.mMethod - P_BAND_BASE)), mBands);
    }
}

void cParametricEQIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (IsPackage(sourceMethod) || LengthOf(sourceMethod) == 0)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendValue(connectionId, handle, destinationMethod, GetCachedValue(sourceMethod));
}
