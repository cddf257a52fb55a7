#pragma once
// The external device manager on an image of its own, with a worker wired directly (no
// thread, no wireless client) so that requests are carried out as they are emitted.
#include "ProcessingTestSupport.h"

#include "cExternalDevice.h"
#include "cExternalDeviceController.h"
#include "cExternalDeviceManager.h"
#include "cExternalDeviceWorker.h"

#include <cstring>
#include <string>

class ExternalDeviceTest : public ProcessingTest
{
protected:
    static constexpr const char* NODE = "1A2B3C4D";

    void SetUp() override
    {
        ProcessingTest::SetUp();
        Build();
    }
    void TearDown() override
    {
        Drop();
        ProcessingTest::TearDown();
    }
    void Build()
    {
        mManager = std::make_unique<cExternalDeviceManager>(*mStore);
        mWorker = std::make_unique<cExternalDeviceWorker>(*mManager, mManager->IsShureSystemActive());
        cExternalDeviceController::Connect(*mManager, *mWorker, Qt::DirectConnection);
    }
    void Drop()
    {
        mWorker.reset();
        mManager.reset();
    }
    // The same image as the next start finds it.
    void Restart()
    {
        Drop();
        OpenImage();
        Build();
    }
    cExternalDevice& Slot(int number) const { return *mManager->GetSlot(number); }
    static std::vector<UBYTE> Text(const char* text)
    {
        return std::vector<UBYTE>(text, text + strlen(text) + 1);
    }
    static std::string NameOf(const cVQNetMessage& message)
    {
        return std::string(message.GetDataBufferString(0), strnlen(message.GetDataBufferString(0), message.GetLength()));
    }
    void Register(const char* node, DevCategory_t category = DEV_CATEGORY_ULXD, bool connected = true)
    {
        mManager->DeviceDiscovered(node, category, connected, true);
        Pump();
    }
    void Assign(const char* node, UBYTE channel, eAudioSourceType type, UWORD number)
    {
        mManager->DeviceAudioSourceSet(QString::fromLatin1(node), sAudioSource(type, number), channel);
        Pump();
    }
    // The current value the object gives a new subscriber.
    std::vector<UBYTE> Current(const cNetObject& object, UWORD parameter)
    {
        mA->mReceived.clear();
        Subscribe(object, *mA, parameter, true);
        const auto received = mA->Received(parameter);
        return received.empty() ? std::vector<UBYTE>{} : Bytes(received.back());
    }
    // Channel 0 as given, the other three unassigned.
    static std::vector<UBYTE> FirstOnly(UBYTE type, UWORD number)
    {
        return {type, static_cast<UBYTE>(number >> 8), static_cast<UBYTE>(number), 17, 0, 0, 17, 0, 0, 17, 0, 0};
    }
    static std::vector<UBYTE> Header(UBYTE active, UBYTE count) { return {1, active, count}; }
    static void AppendRecord(std::vector<UBYTE>& block, const char* node, UBYTE category, UBYTE count, UBYTE mode,
                             std::vector<UBYTE> sources)
    {
        UBYTE name[9] = {};
        memcpy(name, node, strnlen(node, 9));
        block.insert(block.end(), name, name + 9);
        block.push_back(category);
        block.push_back(count);
        block.push_back(mode);
        block.insert(block.end(), sources.begin(), sources.end());
    }

    std::unique_ptr<cExternalDeviceManager> mManager;
    std::unique_ptr<cExternalDeviceWorker> mWorker;
};
