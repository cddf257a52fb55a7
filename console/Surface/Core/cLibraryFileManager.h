#pragma once
// "Library File Manager": owns every library item of this unit, one list per location
// (factory, user, USB), each loaded from and rewritten whole to its "Library.dat" after
// every change. It serves the library clients over messages: lists on request, their
// deletes, adds and renames applied and informed to the other clients, single libraries
// copied to and from the manager of another unit. It follows the USB drive through the
// "USB Hotplug File Manager" and takes the user libraries of a recalled show.
//
// A file is written under a temporary name and renamed into place: when that fails the
// old file stays, the change is undone and refused. A refused change is informed to
// nobody; its sender is sent its list again, so it drops what it showed. A library file
// that exists but cannot be read (it does not open, or its version is unknown) closes its
// location to changes, so it is never overwritten with a list that lacks its items.
//
// Thread rules: constructed on the GUI thread during start-up (online under the
// registry's poll lock); everything else on the message thread. No lock of its own.
#include "cLibraryData.h"
#include "cNetObject.h"

#include <QFile>
#include <QList>
#include <QTextStream>

#include <memory>

class cLibraryUploadSeekObject;
class cUSBHotPlugFileManager;

class cLibraryFileManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Library File Manager";
    static constexpr const char* USB_HOTPLUG_NAME = "USB Hotplug File Manager";
    static const UWORD NUMBER_OF_PARAMETERS = 15;
    static const int FILE_VERSION = 2;
    static constexpr const char* LIBRARY_LABEL = "[Library]";

    static constexpr UWORD Q_FACTORY_LIST = 256;
    static constexpr UWORD Q_USER_LIST = 257;
    static constexpr UWORD Q_USB_LIST = 258;
    static constexpr UWORD R_FACTORY_LIBRARY = 259;
    static constexpr UWORD P_USER_CLEARED = 4096;
    static constexpr UWORD P_USER_DELETED = 4097;
    static constexpr UWORD P_USER_LIBRARY = 4098;
    static constexpr UWORD P_USER_RENAMED = 4099;
    static constexpr UWORD P_USER_SYNC = 4100;
    static constexpr UWORD P_USB_CLEARED = 4101;
    static constexpr UWORD P_USB_DELETED = 4102;
    static constexpr UWORD P_USB_LIBRARY = 4103;
    static constexpr UWORD P_USB_RENAMED = 4104;
    static constexpr UWORD P_USB_STATE = 4105;
    static constexpr UWORD P_READY = 4106;
    static constexpr UWORD Q_UPLOAD_REQUEST = 4107;
    static constexpr UWORD P_UPLOADED_LIBRARY = 4108;
    static constexpr UWORD Q_DOWNLOAD_REQUEST = 4109;
    static constexpr UWORD Q_SEND_LIBRARY = 4110;

    static const int KEY_FORM_LENGTH = 21;
    static const int RENAME_FORM_LENGTH = 41;
    static const int NEW_NAME_OFFSET = 21;
    static const int NEW_LOCATION_OFFSET = 40;
    static const int PREFIX_OFFSET = 21;

    // `usb`: the application's USB watcher; none: no USB libraries.
    explicit cLibraryFileManager(cUSBHotPlugFileManager* usb);
    ~cLibraryFileManager() override;
    cLibraryFileManager(const cLibraryFileManager&) = delete;
    cLibraryFileManager& operator=(const cLibraryFileManager&) = delete;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const QList<cLibraryData*>* GetLibrariesList(nLibrary::eLocation location) const;
    cLibraryData* GetLibraryData(const sLibraryKey& key) const;
    bool CheckLibraryIsUnique(const sLibraryKey& key) const;
    // Takes the item when its key is unique in its location.
    bool AddLibrary(cLibraryData* item);
    void RemoveLibrariesByLocation(nLibrary::eLocation location);
    // The location's file could not be read: it takes no changes.
    bool IsLocationClosed(nLibrary::eLocation location) const;

    // The file is open for reading; it has the library file's form.
    void LoadUserLibrariesFromShowFile(QFile& file);
    void USBHotplugChanged(bool present);
    void ReSync(nLibrary::eLocation location);

    void UploadLibrary(UWORD connectionId, UWORD handle, const sLibraryKey& key);
    void DownloadLibrary(UWORD connectionId, UWORD handle, const sLibraryKey& key);

private:
    void ValidateVersionString(nLibrary::eLocation location);
    // The version of line 1, bare or between the version markers; 0 when it is no number.
    static int ReadVersion(QTextStream& in);
    bool LoadFromTextStreamByVersionString(QTextStream& in, nLibrary::eLocation location);
    void AddLibrariesFromFile(QTextStream& in, nLibrary::eLocation location, bool legacy);
    bool UpdateLibraryFile(nLibrary::eLocation location);
    QList<cLibraryData*>* List(nLibrary::eLocation location);
    // Writes the item into mMessage with `method`; false when it is missing or too big.
    bool PutItemInMessage(const sLibraryKey& key, UWORD method);
    bool PutLibraryInMessage(const sLibraryKey& key);
    void Sync(UWORD connectionId, UWORD handle, nLibrary::eLocation location);
    void SyncLocal(UWORD connectionId, UWORD handle);
    void SendTo(UWORD connectionId, UWORD handle, UWORD method);
    void InformAll(UWORD method);
    // A refused change: the sender's copy of that list is made whole again.
    void ResendList(const cVQNetMessage& request, nLibrary::eLocation location);
    void LogNotUnique(const sLibraryKey& key) const;

    bool DeleteLibrary(cVQNetMessage& message);
    // `fromClient`: a refusal sends the sender its list again. Another unit's manager is
    // never sent lists: it would take them as its own clients' changes.
    bool AddLibrary(cVQNetMessage& message, bool fromClient);
    bool UpdateLibrary(cVQNetMessage& message);
    void RequestTransfer(cVQNetMessage& message, UWORD method);
    // The location byte at `offset` when it names a list; false otherwise (logged).
    bool ReadLocation(const cVQNetMessage& message, int offset, nLibrary::eLocation& location) const;
    bool ReadKeyForm(const cVQNetMessage& message, UWORD length, sLibraryKey& key) const;

    cUSBHotPlugFileManager* mUSB;
    std::unique_ptr<QFile> mFiles[nLibrary::NUMBER_OF_LOCATIONS];
    QList<cLibraryData*> mLists[nLibrary::NUMBER_OF_LOCATIONS];
    bool mClosed[nLibrary::NUMBER_OF_LOCATIONS];
    cVQNetMessage mMessage;
    std::unique_ptr<cLibraryUploadSeekObject> mUploadSeekObject;
};
