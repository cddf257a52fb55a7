#pragma once
// The editor's one QML engine. Created and configured on first use (import paths, image
// providers, the editor's root-context flags, the incubation controller) and handed to
// every QML view; deleted by main after the event loop has ended.
//
// Thread rules: meant for the GUI thread. The instance pointer is published (atomically)
// only once Init has finished, so a caller on another thread never sees a manager without
// its engine; the mutex serialises creation and deletion. gQMLEngineThreadId records the
// thread that created the engine for the GUI-thread checks; it is written by Init.
#include <QMutex>

#include <atomic>

#include <pthread.h>

class QQmlEngine;
class QQmlApplicationEngine;
class cQMLIncubationController;

extern pthread_t gQMLEngineThreadId;

class cQMLEngineManager
{
public:
    static cQMLEngineManager* Instance();
    static void DeleteInstance();
    // The published manager, or null (creates nothing).
    static cQMLEngineManager* Existing();

    QQmlEngine* GetEngine() const;
    cQMLIncubationController* GetIncubationController() const { return mIncubationController; }

    ~cQMLEngineManager();
    cQMLEngineManager(const cQMLEngineManager&) = delete;
    cQMLEngineManager& operator=(const cQMLEngineManager&) = delete;

private:
    cQMLEngineManager();
    void Init();

    QQmlApplicationEngine* mEngine;
    cQMLIncubationController* mIncubationController;

    static std::atomic<cQMLEngineManager*> sInstance;
    static QMutex sMutex;
};
