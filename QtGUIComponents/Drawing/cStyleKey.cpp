#include "cStyleKey.h"

bool cStyleKey::operator==(const cStyleKey& other) const
{
    if (mSize != other.mSize || mStyle != other.mStyle)
        return false;
    if (mElement == other.mElement)
        return true;
    return mElement && other.mElement && *mElement == *other.mElement;
}

uint qHash(const cStyleKey& key, uint seed)
{
    uint hash = qHash(key.mStyle) ^ static_cast<uint>(key.mSize.width()) ^ static_cast<uint>(key.mSize.height()) ^ seed;
    if (key.mElement)
        hash ^= static_cast<uint>(key.mElement->hash_code());
    return hash;
}
