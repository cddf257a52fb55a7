#include "cNetObjectHashMap.h"

#include <cstring>

cNetObjectHashMap::cNetObjectHashMap(size_t initialBuckets)
    : mBuckets(initialBuckets ? initialBuckets : 1)
    , mCount(0)
    , mThreshold(static_cast<size_t>(mBuckets.size() * 0.75))
{
}

unsigned int cNetObjectHashMap::Hash(const char* name)
{
    unsigned int h = 0;
    for (const signed char* c = reinterpret_cast<const signed char*>(name); *c; ++c)
        h = h * 31u + static_cast<unsigned int>(static_cast<int>(*c));
    return h;
}

bool cNetObjectHashMap::Insert(const char* name, cNetObject* object)
{
    auto& bucket = mBuckets[Hash(name) % mBuckets.size()];
    for (const sEntry& entry : bucket)
    {
        if (strcmp(entry.mName, name) == 0)
            return false;
    }
    bucket.push_back(sEntry{name, object});
    if (++mCount > mThreshold)
        Grow();
    return true;
}

cNetObject* cNetObjectHashMap::Find(const char* name) const
{
    const auto& bucket = mBuckets[Hash(name) % mBuckets.size()];
    for (const sEntry& entry : bucket)
    {
        if (strcmp(entry.mName, name) == 0)
            return entry.mObject;
    }
    return nullptr;
}

bool cNetObjectHashMap::Remove(const char* name)
{
    auto& bucket = mBuckets[Hash(name) % mBuckets.size()];
    for (auto it = bucket.begin(); it != bucket.end(); ++it)
    {
        if (strcmp(it->mName, name) == 0)
        {
            bucket.erase(it);
            --mCount;
            return true;
        }
    }
    return false;
}

void cNetObjectHashMap::Grow()
{
    std::vector<std::vector<sEntry>> buckets(mBuckets.size() * 2 + 1);
    for (const auto& bucket : mBuckets)
    {
        for (const sEntry& entry : bucket)
            buckets[Hash(entry.mName) % buckets.size()].push_back(entry);
    }
    mBuckets.swap(buckets);
    mThreshold = static_cast<size_t>(mBuckets.size() * 0.75);
}
