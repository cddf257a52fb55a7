#pragma once
// What the surface-engine benchmarks stand on, as an offline start builds it: a private
// data folder, the object network, the rack engine with its links made, and the rack's
// discovery object holding the rack's default mixer configuration. Surfaces made here use
// one memory image of the rig's own folder; delete them before the rig.
#include "BenchRackEngine.h"
#include "BenchRegistryTick.h"
#include "RackDefaultsTestSupport.h"
#include "Syscall.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cSurface.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <QTemporaryDir>

#include <memory>

inline void RunBuilderUntilIdle()
{
    for (int i = 0; i < 1000000 && gSystemBuilder->IsBusy(); ++i)
        PostRegistryTick();
}

class cSurfaceBenchRig
{
public:
    cSurfaceBenchRig()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mRack = BuildRackEngine();
        RunBuilderUntilIdle();
        cSyscallPollLocker lock;
        mDiscovery = std::make_unique<cRoravAzuDiscoveryObject>(ELO_NO_LOCAL_OBJECTS, FLC_FORCE_LOCAL_CONNECTION,
                                                                "RoravAzu Discovery Object", "", &mApplication, false,
                                                                12, false);
        const sMixerConfigurationSettings defaults = RackDefaults();
        cVQNetMessage mixes(sMixerConfigurationSettings::MESSAGE_LENGTH);
        defaults.PackVQNetMessage(mixes, 0);
        mDiscovery->StoreMixerConfiguration(mixes);
    }
    ~cSurfaceBenchRig()
    {
        {
            cSyscallPollLocker lock;
            mDiscovery.reset();
        }
        DeleteRackEngine(mRack);
        UninitialiseSyscall();
    }
    cSurfaceBenchRig(const cSurfaceBenchRig&) = delete;
    cSurfaceBenchRig& operator=(const cSurfaceBenchRig&) = delete;

    // A surface root built as the offline start builds it, before the rack's answer.
    std::unique_ptr<cSurface> MakeSurface() const
    {
        cSyscallPollLocker lock;
        cSurface::sSetup setup;
        setup.mImagePath = mDir.filePath("Surface SRAM");
        return std::make_unique<cSurface>(setup);
    }
    static void DeleteSurface(std::unique_ptr<cSurface>& surface)
    {
        {
            cSyscallPollLocker lock;
            surface.reset();
        }
        RunBuilderUntilIdle();
    }
    const cRoravAzuDiscoveryObject* GetDiscovery() const { return mDiscovery.get(); }

private:
    cTestDataFolder mData;
    QTemporaryDir mDir;
    cQuietRackApplication mApplication;
    std::unique_ptr<cKZBox> mRack;
    std::unique_ptr<cRoravAzuDiscoveryObject> mDiscovery;
};
