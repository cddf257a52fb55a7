// Applying a whole router map (all 3740 entries) to the rack's channel map: once where no
// entry changes (compare only, no locking) and once where every entry changes (each write
// takes the map mutex and marks the entry).
#include "Syscall.h"
#include "cChannelMapperBase.h"
#include "cHardwareChannelMap.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// The map reads no table while whole maps are applied, so an empty patch holder does.
class cEmptyPatch : public cChannelMapperBase
{
public:
    cEmptyPatch() : cChannelMapperBase("Bench Channel Mapper", 1, false) {}
    ~cEmptyPatch() override { Unregister(); }
    void SetChannelSelectorManager(cChannelSelectorManager*) override {}
};

std::vector<RouterStructures::sChannelMap> MakeMap(UWORD elementShift)
{
    std::vector<RouterStructures::sChannelMap> map(cHardwareChannelMap::CHANNEL_MAP_SIZE);
    for (UWORD i = 0; i < map.size(); ++i)
        map[i] = {static_cast<UWORD>(i % 7), false, (i & 1) != 0, static_cast<UBYTE>(i % 15),
                  static_cast<UWORD>((i + elementShift) % 256), false};
    return map;
}

class cMapBench
{
public:
    cMapBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mPatch = new cEmptyPatch();
        mMap = new cHardwareChannelMap(*mPatch);
    }
    ~cMapBench()
    {
        delete mMap;
        delete mPatch;
        UninitialiseSyscall();
    }
    void Apply(const std::vector<RouterStructures::sChannelMap>& map)
    {
        for (UWORD i = 0; i < map.size(); ++i)
            mMap->SetChannelMap(i, map[i]);
    }
    cHardwareChannelMap& Map() { return *mMap; }

private:
    cEmptyPatch* mPatch;
    cHardwareChannelMap* mMap;
};
} // namespace

static void BM_ChannelMapApplyUnchanged(benchmark::State& state)
{
    cMapBench bench;
    const std::vector<RouterStructures::sChannelMap> map = MakeMap(0);
    bench.Apply(map);
    bench.Map().ClearChangedFlags();
    for (auto _ : state)
        bench.Apply(map);
    benchmark::DoNotOptimize(bench.Map().IsMapChanged());
    state.SetItemsProcessed(state.iterations() * cHardwareChannelMap::CHANNEL_MAP_SIZE);
}
BENCHMARK(BM_ChannelMapApplyUnchanged);

static void BM_ChannelMapApplyAllChanged(benchmark::State& state)
{
    cMapBench bench;
    const std::vector<RouterStructures::sChannelMap> maps[2] = {MakeMap(0), MakeMap(1)};
    int next = 0;
    for (auto _ : state)
    {
        bench.Apply(maps[next]);
        next ^= 1;
    }
    benchmark::DoNotOptimize(bench.Map().IsMapChanged());
    state.SetItemsProcessed(state.iterations() * cHardwareChannelMap::CHANNEL_MAP_SIZE);
}
BENCHMARK(BM_ChannelMapApplyAllChanged);
