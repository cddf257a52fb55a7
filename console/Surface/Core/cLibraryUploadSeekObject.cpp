#include "cLibraryUploadSeekObject.h"

#include "cLibraryFileManager.h"

#include <string>

cLibraryUploadSeekObject::cLibraryUploadSeekObject()
    : cSeekObject(OBJECT_NAME, 0, false, 0), mManager(nullptr), mMethod(0)
{
}

cLibraryUploadSeekObject::~cLibraryUploadSeekObject()
{
    Unregister();
}

void cLibraryUploadSeekObject::InitAndSeek(const char* prefix, cLibraryFileManager* manager, const sLibraryKey& key,
                                           UWORD method)
{
    mManager = manager;
    mKey = key;
    mMethod = method;
    SeekObject((std::string(prefix ? prefix : "") + cLibraryFileManager::OBJECT_NAME).c_str());
}

void cLibraryUploadSeekObject::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == 0xFFFF || handle == 0xFFFF || !mManager)
        return;
    if (mMethod == cLibraryFileManager::P_UPLOADED_LIBRARY)
        mManager->UploadLibrary(connectionId, handle, mKey);
    else if (mMethod == cLibraryFileManager::Q_SEND_LIBRARY)
        mManager->DownloadLibrary(connectionId, handle, mKey);
}
