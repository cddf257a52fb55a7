// The library file manager's messages: list requests, the clients' deletes, adds and
// renames, the USB state, transfers between units and new subscribers.
#include "cLibraryFileManager.h"

#include "DebugTrace.h"
#include "cLibraryUploadSeekObject.h"

#include <cstring>

namespace
{
bool IsUSB(nLibrary::eLocation location)
{
    return location == nLibrary::USB_LIBRARIES;
}
} // namespace

void cLibraryFileManager::SendTo(UWORD connectionId, UWORD handle, UWORD method)
{
    AnswerNewSubscriber(mMessage, connectionId, handle, method);
}

void cLibraryFileManager::InformAll(UWORD method)
{
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    InformOtherObjects(mMessage);
}

bool cLibraryFileManager::PutItemInMessage(const sLibraryKey& key, UWORD method)
{
    const cLibraryData* item = GetLibraryData(key);
    return item && item->PutLibraryInMessage(mMessage, method);
}

bool cLibraryFileManager::PutLibraryInMessage(const sLibraryKey& key)
{
    switch (key.mLocation)
    {
    case nLibrary::FACTORY_LIBRARIES: return PutItemInMessage(key, R_FACTORY_LIBRARY);
    case nLibrary::LOCAL_LIBRARIES: return PutItemInMessage(key, P_USER_LIBRARY);
    case nLibrary::USB_LIBRARIES: return PutItemInMessage(key, P_USB_LIBRARY);
    default: DEBUG_ERR("Unhandled Location: %d", static_cast<int>(key.mLocation)); return false;
    }
}

void cLibraryFileManager::Sync(UWORD connectionId, UWORD handle, nLibrary::eLocation location)
{
    const QList<cLibraryData*>* list = GetLibrariesList(location);
    if (!list)
        return;
    for (const cLibraryData* item : *list)
        if (PutLibraryInMessage(item->GetKey()))
            SendTo(connectionId, handle, mMessage.mMethod);
}

void cLibraryFileManager::SyncLocal(UWORD connectionId, UWORD handle)
{
    mMessage.SetLength(0);
    SendTo(connectionId, handle, P_USER_CLEARED);
    Sync(connectionId, handle, nLibrary::LOCAL_LIBRARIES);
}

void cLibraryFileManager::ResendList(const cVQNetMessage& request, nLibrary::eLocation location)
{
    const UWORD connectionId = request.mConnectionId;
    const UWORD handle = request.mSource;
    if (location == nLibrary::LOCAL_LIBRARIES)
        SyncLocal(connectionId, handle);
    else if (location == nLibrary::USB_LIBRARIES)
    {
        mMessage.SetLength(0);
        SendTo(connectionId, handle, P_USB_CLEARED);
        Sync(connectionId, handle, location);
    }
    else if (location == nLibrary::FACTORY_LIBRARIES)
        Sync(connectionId, handle, location);
}

void cLibraryFileManager::ReSync(nLibrary::eLocation location)
{
    if (location == nLibrary::FACTORY_LIBRARIES)
    {
        DEBUG_ERR("Cannot ReSync Factory Libraries");
        return;
    }
    if (location != nLibrary::LOCAL_LIBRARIES && location != nLibrary::USB_LIBRARIES)
    {
        DEBUG_ERR("Unhandled Location: %d", static_cast<int>(location));
        return;
    }
    mMessage.SetLength(0);
    InformAll(IsUSB(location) ? P_USB_CLEARED : P_USER_CLEARED);
    for (const cLibraryData* item : mLists[location])
        if (PutLibraryInMessage(item->GetKey()))
            InformAll(mMessage.mMethod);
}

void cLibraryFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod == P_USER_SYNC)
    {
        SyncLocal(connectionId, handle);
        return;
    }
    if (sourceMethod == P_READY)
    {
        mMessage.SetLength(0);
        SendTo(connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

bool cLibraryFileManager::ReadLocation(const cVQNetMessage& message, int offset, nLibrary::eLocation& location) const
{
    const UBYTE value = message.GetDataBufferUBYTE(offset);
    if (value >= nLibrary::NUMBER_OF_LOCATIONS)
    {
        DEBUG_ERR("Unhandled Location: %d", value);
        return false;
    }
    location = static_cast<nLibrary::eLocation>(value);
    return true;
}

bool cLibraryFileManager::ReadKeyForm(const cVQNetMessage& message, UWORD length, sLibraryKey& key) const
{
    nLibrary::eLocation location = nLibrary::INVALID_LIBRARY_LOCATION;
    if (!HasPayloadLength(message, length) || !ReadLocation(message, cLibraryData::LOCATION_OFFSET, location))
        return false;
    key = sLibraryKey(sLibraryKey::GetNameField(message, 0), location,
                      static_cast<nLibrary::eType>(message.GetDataBufferUBYTE(cLibraryData::TYPE_OFFSET)));
    return true;
}

void cLibraryFileManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case Q_FACTORY_LIST:
        Sync(message.mConnectionId, message.mSource, nLibrary::FACTORY_LIBRARIES);
        return;
    case Q_USER_LIST:
        SyncLocal(message.mConnectionId, message.mSource);
        return;
    case Q_USB_LIST:
        Sync(message.mConnectionId, message.mSource, nLibrary::USB_LIBRARIES);
        return;
    case P_USER_CLEARED:
        RemoveLibrariesByLocation(nLibrary::LOCAL_LIBRARIES);
        InformOtherObjects(message);
        return;
    case P_USER_DELETED:
    case P_USB_DELETED:
        if (DeleteLibrary(message))
            InformOtherObjects(message);
        return;
    case P_USER_LIBRARY:
    case P_USB_LIBRARY:
        if (AddLibrary(message, true))
            InformOtherObjects(message);
        return;
    case P_USER_RENAMED:
    case P_USB_RENAMED:
        if (UpdateLibrary(message))
            InformOtherObjects(message);
        return;
    case P_USB_STATE:
        USBHotplugChanged(message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0);
        return;
    case Q_UPLOAD_REQUEST:
        RequestTransfer(message, P_UPLOADED_LIBRARY);
        return;
    case Q_DOWNLOAD_REQUEST:
        RequestTransfer(message, Q_SEND_LIBRARY);
        return;
    case P_UPLOADED_LIBRARY:
        if (AddLibrary(message, false))
        {
            message.mMethod = P_USER_LIBRARY;
            InformOtherObjects(message);
        }
        return;
    case Q_SEND_LIBRARY:
    {
        sLibraryKey key;
        if (ReadKeyForm(message, KEY_FORM_LENGTH, key))
            UploadLibrary(message.mConnectionId, message.mSource, key);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

bool cLibraryFileManager::DeleteLibrary(cVQNetMessage& message)
{
    sLibraryKey key;
    if (!ReadKeyForm(message, KEY_FORM_LENGTH, key))
        return false;
    QList<cLibraryData*>& list = mLists[key.mLocation];
    cLibraryData* item = GetLibraryData(key);
    // A delete of an item that is not here changes nothing, and the other clients still
    // hear of it.
    if (!item)
        return true;
    const int index = list.indexOf(item);
    list.removeAt(index);
    if (!UpdateLibraryFile(key.mLocation))
    {
        list.insert(index, item);
        ResendList(message, key.mLocation);
        return false;
    }
    delete item;
    return true;
}

bool cLibraryFileManager::AddLibrary(cVQNetMessage& message, bool fromClient)
{
    sLibraryKey key;
    QList<QList<UBYTE>> lists;
    if (!HasPayloadLength(message, cLibraryData::MESSAGE_HEADER_LENGTH))
        return false;
    if (!cLibraryData::ReadLibraryFromMessage(message, key, lists))
    {
        DEBUG_ERR("Library message refused: its lists run past its %d bytes", message.GetLength());
        return false;
    }
    nLibrary::eLocation location = nLibrary::INVALID_LIBRARY_LOCATION;
    if (!ReadLocation(message, cLibraryData::LOCATION_OFFSET, location))
        return false;
    auto refuse = [&] {
        if (fromClient)
            ResendList(message, location);
        return false;
    };
    if (cLibraryData* item = GetLibraryData(key))
    {
        QList<QList<UBYTE>> old = item->GetAllLibraryData();
        if (!item->AddAllLibraryData(lists) || !UpdateLibraryFile(location))
        {
            item->AddAllLibraryData(old);
            return refuse();
        }
        return true;
    }
    auto* item = new cLibraryData(key);
    if (!item->AddAllLibraryData(lists))
    {
        delete item;
        return refuse();
    }
    if (!AddLibrary(item))
    {
        LogNotUnique(key);
        delete item;
        return refuse();
    }
    if (!UpdateLibraryFile(location))
    {
        mLists[location].removeOne(item);
        delete item;
        return refuse();
    }
    return true;
}

bool cLibraryFileManager::UpdateLibrary(cVQNetMessage& message)
{
    sLibraryKey oldKey;
    nLibrary::eLocation newLocation = nLibrary::INVALID_LIBRARY_LOCATION;
    if (!ReadKeyForm(message, RENAME_FORM_LENGTH, oldKey) || !ReadLocation(message, NEW_LOCATION_OFFSET, newLocation))
        return false;
    const sLibraryKey newKey(sLibraryKey::GetNameField(message, NEW_NAME_OFFSET), newLocation, oldKey.mType);
    cLibraryData* item = GetLibraryData(oldKey);
    if (!item)
    {
        DEBUG_ERR("Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"", qPrintable(oldKey.mName),
                  static_cast<int>(oldKey.mLocation), qPrintable(nLibrary::TypeName(oldKey.mType)));
        ResendList(message, oldKey.mLocation);
        return false;
    }
    if (!CheckLibraryIsUnique(newKey))
    {
        LogNotUnique(newKey);
        ResendList(message, oldKey.mLocation);
        return false;
    }
    if (mClosed[oldKey.mLocation] || mClosed[newLocation])
    {
        DEBUG_ERR("Library file not read: %s is not moved", qPrintable(oldKey.Description()));
        ResendList(message, oldKey.mLocation);
        return false;
    }
    QList<cLibraryData*>& from = mLists[oldKey.mLocation];
    QList<cLibraryData*>& to = mLists[newLocation];
    const int index = from.indexOf(item);
    from.removeAt(index);
    item->UpdateKey(newKey.mName, newLocation);
    to.append(item);
    const bool moved = newLocation != oldKey.mLocation;
    const bool oldWritten = UpdateLibraryFile(oldKey.mLocation);
    const bool newWritten = !moved || (oldWritten && UpdateLibraryFile(newLocation));
    if (oldWritten && newWritten)
        return true;
    // Put everything back, and the first file too when only the second failed.
    to.removeOne(item);
    item->UpdateKey(oldKey.mName, oldKey.mLocation);
    from.insert(index, item);
    if (oldWritten && moved)
        UpdateLibraryFile(oldKey.mLocation);
    ResendList(message, oldKey.mLocation);
    if (moved)
        ResendList(message, newLocation);
    return false;
}

void cLibraryFileManager::RequestTransfer(cVQNetMessage& message, UWORD method)
{
    sLibraryKey key;
    if (!ReadKeyForm(message, PREFIX_OFFSET + 1, key))
        return;
    if (!message.IsStringTerminated(PREFIX_OFFSET))
    {
        DEBUG_ERR("Library transfer refused: its unit prefix is not terminated");
        return;
    }
    const char* prefix = message.GetDataBufferString(PREFIX_OFFSET);
    if (std::strlen(prefix) + std::strlen(OBJECT_NAME) >= cSeekObject::SEEK_NAME_SIZE)
    {
        DEBUG_ERR("Library transfer refused: the unit prefix \"%s\" is too long", prefix);
        return;
    }
    if (!mUploadSeekObject)
        mUploadSeekObject = std::make_unique<cLibraryUploadSeekObject>();
    mUploadSeekObject->InitAndSeek(prefix, this, key, method);
}

void cLibraryFileManager::UploadLibrary(UWORD connectionId, UWORD handle, const sLibraryKey& key)
{
    if (PutItemInMessage(key, P_UPLOADED_LIBRARY))
        SendTo(connectionId, handle, P_UPLOADED_LIBRARY);
}

void cLibraryFileManager::DownloadLibrary(UWORD connectionId, UWORD handle, const sLibraryKey& key)
{
    mMessage.SetLength(KEY_FORM_LENGTH);
    sLibraryKey::PutNameField(mMessage, 0, key.mName);
    mMessage.SetDataBufferUBYTE(static_cast<UBYTE>(key.mLocation), cLibraryData::LOCATION_OFFSET);
    mMessage.SetDataBufferUBYTE(static_cast<UBYTE>(key.mType), cLibraryData::TYPE_OFFSET);
    SendTo(connectionId, handle, Q_SEND_LIBRARY);
}
