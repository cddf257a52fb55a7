#pragma once
// Name -> net object for the registry: separate chaining, h = h * 31 + c over the name's
// bytes as signed characters; grows to 2n + 1 buckets (800, 1601, 3203...) when more
// than 3/4 full.
// The keys are not copied: they point into the registry's name slots.
//
// Thread rules: used only under the registry's poll lock.
#include <cstddef>
#include <vector>

class cNetObject;

class cNetObjectHashMap
{
public:
    explicit cNetObjectHashMap(size_t initialBuckets = 800);

    // False when the name is already present (nothing is changed then).
    bool Insert(const char* name, cNetObject* object);
    cNetObject* Find(const char* name) const;
    bool Remove(const char* name);
    size_t GetCount() const { return mCount; }
    size_t GetBucketCount() const { return mBuckets.size(); }

    static unsigned int Hash(const char* name);

private:
    struct sEntry
    {
        const char* mName;
        cNetObject* mObject;
    };
    void Grow();

    std::vector<std::vector<sEntry>> mBuckets;
    size_t mCount;
    size_t mThreshold;
};
