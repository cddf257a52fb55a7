#pragma once
// Fixture for QML cases against the offline editor's own rack: the application tests'
// network set-up, a fixed configuration source, and the offline start with the login wave.
#include "../../../../Editor/ApplicationTestSupport.h"
#include "QmlTestSupport.h"
#include "Syscall.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cRegistryRouter.h"
#include "cAudioSendReceivePointManager.h"
#include "cSystemBuilder.h"
#include "cUIManagerHolder.h"

#include <memory>

class cTestConfiguration : public cProjectConfigurationSource
{
public:
    cTestConfiguration() : mMixer(DefaultMixerConfiguration()) {}
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputConfiguration() const override { return mInputs; }
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};

class OfflineRackQmlTest : public QmlTest
{
protected:
    void SetUp() override
    {
        QmlTest::SetUp();
        if (IsSkipped())
            return;
        mApplication.SetUp();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
    }
    void TearDown() override
    {
        if (!IsSkipped())
        {
            if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
                holder->UnloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (mLauncher)
                mLauncher->disconnectFromRemoteUnitSlot();
            mLauncher.reset();
            cProjectUIUtility::SetConfigurationSource(nullptr);
            mApplication.TearDown();
        }
        QmlTest::TearDown();
    }

    // Starts the offline engines and runs the login wave; null when either does not finish.
    cUIManagerHolder* StartOfflineAndLogin()
    {
        mLauncher = std::make_unique<cApplicationLauncher>(nullptr, 1.0);
        mLauncher->runOfflineSlot();
        if (!WaitUntil([] {
                cSyscallPollLocker lock;
                return gRegistryRouter && gRegistryRouter->FindObjectByName("Monitor Channel Name Colour Manager");
            }, 20000))
            return nullptr;
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        if (!holder)
            return nullptr;
        holder->InitialEnquiryComplete();
        holder->InitialUserLoginComplete(nullptr, nullptr);
        return WaitUntil([&] { return holder->IsInitialEnquiryComplete(); }, 20000) ? holder : nullptr;
    }

    // True once the rack's patch tables have reached the screens' points (input 21 from local
    // input 7 in the default patch) and every exchange link is made: a table or link arriving
    // after a test's own patch would sync the mapper's older table back over it.
    static bool WaitUntilRackPatchApplied(cAudioSendReceivePointManager* points)
    {
        return points && WaitUntil([&] {
                   return points->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 20)->GetSendPoint()->GetSource() ==
                          sAudioSource(SOURCE_LOCAL_INPUT, 6);
               }, 20000) && WaitUntilBuilderIdle();
    }

    // True once the system builder has made every link queued so far.
    static bool WaitUntilBuilderIdle()
    {
        return WaitUntil([] {
            cSyscallPollLocker lock;
            return gSystemBuilder && !gSystemBuilder->IsBusy() && gSystemBuilder->GetPendingLinks().empty();
        }, 60000);
    }

    // The network set-up of the application tests, without their fixture.
    struct sApplicationSetUp : ApplicationTest
    {
        void TestBody() override {}
        using ApplicationTest::SetUp;
        using ApplicationTest::TearDown;
    } mApplication;
    cTestConfiguration mConfiguration;
    std::unique_ptr<cApplicationLauncher> mLauncher;
    cTraceCapture mTrace;
};
