#pragma once
// Keeps a second copy of the editor from running for the same user. The guard is a lock
// file in the user's runtime folder named after the key "kelvaraTavrenorRunning": the
// system releases it when the holding process dies, so a crash never locks the user out
// (a shared-memory segment left by a killed process would).
//
// Thread rules: main thread; lives for the whole run of the program.
#include <QLockFile>
#include <QString>

#include <memory>

class cSingleInstanceGuard
{
public:
    static const char* const KEY;

    cSingleInstanceGuard();
    // True when this process now holds the guard; false when another instance does.
    bool Acquire();
    void Release();
    QString GetLockFilePath() const { return mPath; }

private:
    QString mPath;
    std::unique_ptr<QLockFile> mLock;
};
