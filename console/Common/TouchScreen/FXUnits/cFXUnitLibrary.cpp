// cFXUnit: the panel type of the running program and of stored FX programs. A stored FX
// program is the library's byte lists, the first one the FX engine object's status block:
// version byte, a byte 1, the big-endian program type.
#include "cFXUnit.h"

#include "DebugTrace.h"
#include "cFXGUIIdentity.h"

namespace
{
const int STATUS_PROGRAM_LOW_BYTE = 3;
const int STATUS_MINIMUM_LENGTH = 4;
const UBYTE OLDEST_VALID_STATUS_VERSION = 5;
} // namespace

sFXUnitType cFXUnit::GetSFXUnitType() const
{
    return cFXGUIIdentity::GetSFXUnitType(mProgramType.load());
}

sFXUnitType cFXUnit::GetFXUnitTypeFromLibrary(const sLibraryKey& library, const QList<QList<UBYTE>>& data)
{
    const QByteArray name = library.mName.toUtf8();
    if (data.isEmpty())
    {
        DEBUG_ERR("LibraryData missing: %s", name.constData());
        return cFXGUIIdentity::GetSFXUnitType(FX_UNIT_EMPTY_RACK);
    }
    const QList<UBYTE>& status = data.first();
    if (status.size() < STATUS_MINIMUM_LENGTH || status.at(0) < OLDEST_VALID_STATUS_VERSION)
    {
        DEBUG_ERR("LibraryData invalid: %s", name.constData());
        return cFXGUIIdentity::GetSFXUnitType(FX_UNIT_EMPTY_RACK);
    }
    return cFXGUIIdentity::GetSFXUnitType(static_cast<eVQFXProgramType>(status.at(STATUS_PROGRAM_LOW_BYTE)));
}

UBYTE cFXUnit::GetFXClassTypeIndex(const sLibraryKey& library, const QList<QList<UBYTE>>& data)
{
    return cFXGUIIdentity::GetFXClassTypeIndex(GetFXUnitTypeFromLibrary(library, data).mFXClassTypeName);
}
