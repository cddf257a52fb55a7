#include "cProcessingObjectCatalog.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
std::mutex gCatalogMutex;
// A prefix may be added by several owners; each Add is matched by one Remove.
std::vector<std::string> gPrefixes;
} // namespace

void cProcessingObjectCatalog::Add(const std::string& namePrefix)
{
    std::lock_guard<std::mutex> lock(gCatalogMutex);
    gPrefixes.push_back(namePrefix);
}

void cProcessingObjectCatalog::Remove(const std::string& namePrefix)
{
    std::lock_guard<std::mutex> lock(gCatalogMutex);
    auto it = std::find(gPrefixes.begin(), gPrefixes.end(), namePrefix);
    if (it != gPrefixes.end())
        gPrefixes.erase(it);
}

void cProcessingObjectCatalog::Clear()
{
    std::lock_guard<std::mutex> lock(gCatalogMutex);
    gPrefixes.clear();
}

bool cProcessingObjectCatalog::IsBuilt(const std::string& objectName)
{
    std::lock_guard<std::mutex> lock(gCatalogMutex);
    return std::any_of(gPrefixes.begin(), gPrefixes.end(),
                       [&](const std::string& prefix) { return objectName.compare(0, prefix.size(), prefix) == 0; });
}
