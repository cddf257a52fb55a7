#pragma once
// Fixture for the UI singleton and the position roots: the object network without a
// message thread, a fresh singleton per test, and a count of registered net objects.
#include "Syscall.h"
#include "TraceCapture.h"
#include "cDiscovery.h"
#include "cRegistryRouter.h"
#include "cSurfaceDiscovery.h"
#include "cUIManagerHolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

class UIManagersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        cUIManagerHolder::CreateInstance();
        mHolder = cUIManagerHolder::Instance();
        ASSERT_NE(mHolder, nullptr);
    }
    void TearDown() override
    {
        mHolder->UnloadAll();
        cUIManagerHolder::DeleteInstance();
        DeleteLaterNow();
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        UninitialiseSyscall();
    }

    static void DeleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static int RegisteredObjects()
    {
        cSyscallPollLocker lock;
        int count = 0;
        for (int handle = 1; handle < NUMBER_OF_HANDLES; ++handle)
        {
            if (gRegistryRouter->GetObject(static_cast<UWORD>(handle)))
                ++count;
        }
        return count;
    }

    static bool IsRegistered(const char* name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    }

    cUIManagerHolder* mHolder = nullptr;
    cTraceCapture mTrace;
};
