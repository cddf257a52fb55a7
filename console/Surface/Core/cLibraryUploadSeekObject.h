#pragma once
// Finds the library file manager of another unit for one transfer: when it answers, the
// manager sends it the item (upload, 4108) or asks it for the item (download, 4110). One
// object serves every transfer: a request made while a seek is still open replaces the
// earlier key and method.
//
// Thread rules: message thread only.
#include "cSeekObject.h"
#include "sLibraryKey.h"

class cLibraryFileManager;

class cLibraryUploadSeekObject : public cSeekObject
{
public:
    static constexpr const char* OBJECT_NAME = "Library File Manager Upload Seek Object";

    cLibraryUploadSeekObject();
    ~cLibraryUploadSeekObject() override;

    // `prefix`: the other unit's object-name prefix; the caller has checked that it and
    // the manager's name fit a seek name.
    void InitAndSeek(const char* prefix, cLibraryFileManager* manager, const sLibraryKey& key, UWORD method);
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

private:
    cLibraryFileManager* mManager;
    sLibraryKey mKey;
    UWORD mMethod;
};
