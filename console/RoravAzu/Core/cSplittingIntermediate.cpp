#include "cSplittingIntermediate.h"

#include "DebugTrace.h"
#include "VQConvert.h"

#include <cstring>

namespace
{
UWORD ReadWord(const UBYTE* bytes)
{
    return static_cast<UWORD>((bytes[0] << 8) | bytes[1]);
}
} // namespace

cSplittingIntermediate::cSplittingIntermediate(const char* name, UWORD numberOfParameters, const char* first,
                                               const char* second)
    : cIntermediate(name, numberOfParameters, first, second)
{
}

void cSplittingIntermediate::SetStartingBand(UWORD gainMethod, UWORD stride)
{
    static const UWORD START_GAIN = 0x8000;
    static const UWORD START_FREQUENCY = 41314;
    static const UWORD START_WIDTH = 3328;
    for (int k = 0; k < 3; ++k)
    {
        const UWORD value = k == 0 ? START_GAIN : k == 1 ? START_FREQUENCY : START_WIDTH;
        SetInitialValue(static_cast<UWORD>(gainMethod + k * stride), WordBytes(value));
    }
    for (int k = 3; k < 6; ++k)
        SetInitialValue(static_cast<UWORD>(gainMethod + k * stride), {0});
}

bool cSplittingIntermediate::DiffersFromCache(UWORD method, const UBYTE* bytes, UWORD length) const
{
    const std::vector<UBYTE> cached = GetCachedValue(method);
    if (cached.size() < length)
        return true;
    if (IsSwitch(method))
        return UBYTEToBool(bytes[0]) != UBYTEToBool(cached[0]);
    if (IsGain(method))
        return UWORDToGain(ReadWord(bytes)) != UWORDToGain(ReadWord(cached.data()));
    return memcmp(cached.data(), bytes, ComparedLength(method, length)) != 0;
}

void cSplittingIntermediate::EntrypointMessage(cVQNetMessage& message)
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
    if (IsPackage(message.mMethod))
    {
        InformOtherObjects(message);
        SplitPackage(message);
        return;
    }
    if (!DiffersFromCache(message.mMethod, message.GetDataBuffer(), length))
        return;
    SetCachedValue(message.mMethod, std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + length));
    InformOtherObjects(message);
}

void cSplittingIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (IsPackage(sourceMethod) || LengthOf(sourceMethod) == 0)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendValue(connectionId, handle, destinationMethod, GetCachedValue(sourceMethod));
}

void cSplittingIntermediate::UpdateFromPackage(UWORD method, const UBYTE* bytes, UWORD length,
                                               const cVQNetMessage& package)
{
    if (!DiffersFromCache(method, bytes, length))
        return;
    SetCachedValue(method, std::vector<UBYTE>(bytes, bytes + length));
    cVQNetMessage single(length);
    for (UWORD i = 0; i < length; ++i)
        single.SetDataBufferUBYTE(bytes[i], i);
    // The package's sender is skipped again.
    single.mConnectionId = package.mConnectionId;
    single.mSource = package.mSource;
    single.mDestination = 0xFFFF;
    single.mMethod = method;
    InformOtherObjects(single);
}

void cSplittingIntermediate::SplitBandRecord(const cVQNetMessage& package, int offset, UWORD gainMethod,
                                             UWORD stride)
{
    static const int RECORD_OFFSETS[6] = {0, 2, 4, 6, 7, 8};
    static const UWORD RECORD_LENGTHS[6] = {2, 2, 2, 1, 1, 1};
    const UBYTE* record = package.GetDataBuffer() + offset;
    for (int k = 0; k < 6; ++k)
        UpdateFromPackage(static_cast<UWORD>(gainMethod + k * stride), record + RECORD_OFFSETS[k], RECORD_LENGTHS[k],
                          package);
}
