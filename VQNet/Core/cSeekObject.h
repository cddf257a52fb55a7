#pragma once
// A net object that looks another object up by name (here, or on a unit as
// "host/object") and hears the answer later through FoundObject. One seek at a time;
// an optional cache answers repeated names without asking the registry (the answer
// still arrives through the queue, never inside SeekObject). A cached object of this
// process is used only while the registry still has it under that name and handle.
//
// Thread rules: message thread, or another thread holding the poll lock (a cache hit on
// a local object asks the registry, which takes the poll lock again).
#include "cNetObject.h"
#include "cObjectHandleCache.h"

#include <memory>

class cSeekObject : public cNetObject
{
public:
    static const UWORD SEEK_NAME_SIZE = 128;

    cSeekObject(const char* name, int numberOfParameters, bool scan, UWORD cacheSize);
    ~cSeekObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

    // A handle of 0xFFFF means not found; the connection id says where the object lives.
    virtual void FoundObject(const char* name, UWORD connectionId, UWORD handle) = 0;
    virtual void ClearObjectCache(UWORD connectionId);
    virtual bool TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle);
    virtual void AddObjectToCache(const char* name, UWORD connectionId, UWORD handle);

    // True (and nothing done) while a seek is in progress.
    bool SeekObject(const char* name);
    void FindObject(const char* name);
    bool IsSeekInProgress() const { return mSeekInProgress; }

protected:
    void ClearSeekInProgress() { mSeekInProgress = false; }

private:
    std::unique_ptr<cObjectHandleCache> mCache;
    cVQNetMessage mCacheReplyMessage;
    char mSoughtName[SEEK_NAME_SIZE];
    bool mSeekInProgress;
    UWORD mCacheSize;
};
