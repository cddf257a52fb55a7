#pragma once
// Library manager tests: a private data folder (and factory folder), a USB watcher over a
// folder of the test, the manager with its one link made, and two clients subscribed to
// every parameter the clients hear.
#include "StatusTestObjects.h"
#include "TestFiles.h"
#include "cFileLocations.h"
#include "cLibraryFileManager.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"
#include "cUSBHotPlugFileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

class LibraryTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mResources.isValid());
        ASSERT_TRUE(mUSBDrive.isValid());
        setenv(cFileLocations::RESOURCES_DIR_VARIABLE, mResources.path().toLocal8Bit().constData(), 1);
        mData = std::make_unique<cTestDataFolder>();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mUSB->DisconnectUSB();
    }
    void TearDown() override
    {
        mClients.clear();
        mManager.reset();
        mUSB.reset();
        mData.reset();
        unsetenv(cFileLocations::RESOURCES_DIR_VARIABLE);
        cFileLocations::ReloadBasePaths();
        NetTest::TearDown();
    }

    cLibraryFileManager& Build()
    {
        mManager = std::make_unique<cLibraryFileManager>(mUSB.get());
        Settle();
        for (const char* name : {"Client A", "Client B"})
        {
            mClients.push_back(std::make_unique<cClientObject>(name, 0));
            for (UWORD method = 4096; method <= 4104; ++method)
                Post(Subscription(mManager->GetHandle(), mClients.back()->GetHandle(), method, method));
        }
        Pump();
        return *mManager;
    }
    void Settle()
    {
        for (int i = 0; i < 400 && gSystemBuilder->IsBusy(); ++i)
            Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    void PlugUSB()
    {
        mUSB->SetUSBFileLocations(mUSBDrive.path(), mUSBDrive.path());
        mUSB->Poll();
        Pump();
    }
    QString USBFile() const { return mUSBDrive.path() + "/" + cFileLocations::USBLibraryFilePath(); }
    static QByteArray Contents(const QString& path) { return ReadTestFile(path); }
    static void Write(const QString& path, const QByteArray& contents) { ASSERT_TRUE(WriteTestFile(path, contents)); }
    cClientObject& A() { return *mClients[0]; }
    cClientObject& B() { return *mClients[1]; }
    void ClearClients()
    {
        for (auto& client : mClients)
            client->mReceived.clear();
    }
    // Sends `message` (already filled) from a client and delivers everything it leads to.
    void Send(cClientObject& from, cVQNetMessage message, UWORD method)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = from.GetHandle();
        message.mMethod = method;
        Post(message);
        Pump();
    }
    static cVQNetMessage ItemMessage(const cLibraryData& item)
    {
        cVQNetMessage message;
        item.PutLibraryInMessage(message, 0);
        return message;
    }
    static cVQNetMessage KeyMessage(const sLibraryKey& key)
    {
        cVQNetMessage message(cLibraryFileManager::KEY_FORM_LENGTH);
        sLibraryKey::PutNameField(message, 0, key.mName);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(key.mLocation), 19);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(key.mType), 20);
        return message;
    }
    static cVQNetMessage RenameMessage(const sLibraryKey& key, const QString& name, nLibrary::eLocation location)
    {
        cVQNetMessage message(cLibraryFileManager::RENAME_FORM_LENGTH);
        sLibraryKey::PutNameField(message, 0, key.mName);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(key.mLocation), 19);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(key.mType), 20);
        sLibraryKey::PutNameField(message, 21, name);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(location), 40);
        return message;
    }
    static cLibraryData Item(const QString& name, nLibrary::eLocation location, nLibrary::eType type,
                             UBYTE first = 1)
    {
        cLibraryData item(name, location, type);
        QList<QList<UBYTE>> lists;
        for (int i = 0; i < item.GetDataSize(); ++i)
            lists.append(QList<UBYTE>{first, static_cast<UBYTE>(i)});
        item.AddAllLibraryData(lists);
        return item;
    }
    // The methods a client received, in order.
    static std::vector<UWORD> Methods(const cClientObject& client)
    {
        std::vector<UWORD> methods;
        for (const cVQNetMessage& message : client.mReceived)
            if (message.mMethod >= 256)
                methods.push_back(message.mMethod);
        return methods;
    }
    std::vector<QString> Names(nLibrary::eLocation location) const
    {
        std::vector<QString> names;
        for (const cLibraryData* item : *mManager->GetLibrariesList(location))
            names.push_back(item->GetKey().mName);
        return names;
    }

    QTemporaryDir mResources;
    QTemporaryDir mUSBDrive;
    std::unique_ptr<cTestDataFolder> mData;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cLibraryFileManager> mManager;
    std::vector<std::unique_ptr<cClientObject>> mClients;
};
