#pragma once
// The offline rack engine for one user-interface benchmark, with the configuration source
// of a fresh console and one send/receive point manager; the object network goes with it.
#include "BenchProcess.h"
#include "BenchRackEngine.h"
#include "Syscall.h"
#include "cAudioSendReceivePointManager.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"

#include <memory>

struct sRackWithPoints
{
    explicit sRackWithPoints(int mostPolls)
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mBox = BuildRackEngine();
        PollUntilBuilderSettles(mostPolls);
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        // A net object: made once the registry exists.
        {
            cSyscallPollLocker lock;
            mPointsOwner = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::OBJECT_NAME, nullptr);
        }
    }
    ~sRackWithPoints()
    {
        {
            cSyscallPollLocker lock;
            mPointsOwner.reset();
        }
        cProjectUIUtility::SetConfigurationSource(nullptr);
        DeleteRackEngine(mBox);
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }
    std::unique_ptr<cKZBox> mBox;
    struct sConfiguration : cProjectConfigurationSource
    {
        sMixerConfigurationSettings GetMixerConfiguration() const override { return DefaultMixerConfiguration(); }
        sInputConfigurationSettings GetInputConfiguration() const override { return sInputConfigurationSettings(); }
    } mConfiguration;
    std::unique_ptr<cAudioSendReceivePointManager> mPointsOwner;
};
