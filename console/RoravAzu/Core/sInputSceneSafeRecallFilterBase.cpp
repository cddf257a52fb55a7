#include "sInputSceneSafeRecallFilterBase.h"

#include <cstring>

void sInputSceneSafeRecallFilterBase::Reset()
{
    memset(static_cast<void*>(this), 0, sizeof(*this));
}

bool sInputSceneSafeRecallFilterBase::AreAnyFiltersSet() const
{
    const UBYTE* bytes = reinterpret_cast<const UBYTE*>(this);
    for (size_t i = 0; i < sizeof(*this); ++i)
        if (bytes[i] != 0)
            return true;
    return false;
}
