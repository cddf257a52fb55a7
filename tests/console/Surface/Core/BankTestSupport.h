#pragma once
// Bank tests: the bank switcher manager built alone over a memory image of its own (as
// the editor builds it online), with a recording "Input Mixer" as the only rack object, and
// helpers that ask status blocks and watch the banks' parameters.
#include "SurfaceStripTestSupport.h"
#include "cBankFader.h"
#include "cBankSwitcher.h"
#include "cBankSwitcherManager.h"
#include "cChannelStripControl.h"
#include "cNonVolatileStorageManager.h"
#include "cSurfaceChannels.h"
#include "cSurfacePermissionSource.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

class BankTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        cProcessingObjectCatalog::Clear();
        cProcessingObjectCatalog::Add("Input Mixer");
        cSyscallPollLocker lock;
        mInputMixer = std::make_unique<cRecordingObject>("Input Mixer", 40300);
        mWatcher = std::make_unique<cRecordingObject>("Watcher", 400);
    }
    void TearDown() override
    {
        Destroy();
        mWatcher.reset();
        mInputMixer.reset();
        StripTest::TearDown();
    }
    // Builds the manager over the image file of this test (kept across Destroy) and lets
    // it complete its start as after the rack's first answer.
    cBankSwitcherManager& Build(bool initialEnquiry = true)
    {
        {
            cSyscallPollLocker lock;
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"),
                                                                    cNonVolatileStorageManager::SURFACE_SRAM_SIZE,
                                                                    false, true);
            cBankSwitcherManager::sSetup setup;
            setup.mRack = mRack.get();
            setup.mPermissions = mPermissions;
            mManager = std::make_unique<cBankSwitcherManager>(setup, *mStorage);
        }
        if (initialEnquiry)
            mManager->InitialEnquiryComplete(nullptr);
        Settle();
        return *mManager;
    }
    void Destroy()
    {
        cSyscallPollLocker lock;
        mManager.reset();
        mStorage.reset();
    }
    cBankSwitcher& Bank(eBank bank) const { return *mManager->GetBankSwitcher(bank); }
    // Sends a message to an object and delivers everything it leads to.
    void Send(const cNetObject& object, UWORD method, std::vector<UBYTE> bytes)
    {
        cVQNetMessage message = Value(object.GetHandle(), method, bytes);
        message.mSource = mWatcher->GetHandle();
        Post(message);
        Pump();
    }
    // The object's status block as get status (11) answers it.
    std::vector<UBYTE> Status(const cNetObject& object)
    {
        mWatcher->mReceived.clear();
        Post(Message(object.GetHandle(), mWatcher->GetHandle(), M_ALL_GET_CURRENT_STORE));
        Pump();
        std::vector<UBYTE> bytes;
        const std::vector<cVQNetMessage> replies = mWatcher->Received(M_REPLY_OK);
        if (replies.size() != 1)
            return bytes;
        for (UWORD i = 0; i < replies[0].GetLength(); ++i)
            bytes.push_back(replies[0].GetDataBufferUBYTE(i));
        return bytes;
    }
    // The watcher hears the object's parameter as the same method.
    void Watch(const cNetObject& object, UWORD parameter)
    {
        Post(Subscription(object.GetHandle(), mWatcher->GetHandle(), parameter, parameter));
        Pump();
    }
    std::vector<cVQNetMessage> Heard(UWORD method) const { return mWatcher->Received(method); }
    sChannelStripKey Shown(eBank bank, UBYTE strip) const
    {
        const cChannelStripControl* shown = Bank(bank).GetChannelStripControl(strip);
        return shown ? shown->GetChannelStrip() : sChannelStripKey(MIDI_STRIP, 0xFF);
    }

    QTemporaryDir mDir;
    std::unique_ptr<cRecordingObject> mInputMixer;
    std::unique_ptr<cRecordingObject> mWatcher;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cBankSwitcherManager> mManager;
    cSurfacePermissionSource* mPermissions = nullptr;
};
