#pragma once
// A process-wide register of named timing probes, kept so that code can be instrumented
// while developing. Profiling is switched off in this program: the recording operations
// accept their arguments and do nothing, so instrumented code costs next to nothing and
// needs no changes when profiling is not wanted.
//
// Thread rules: callable from any thread. The singleton is created and deleted under one
// static mutex; DeleteInstance must only be called once no other thread still uses the
// pointer Instance returned. The main-thread record is atomic; every probe entry carries
// its own lock.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>

class QThread;

class cHeavyProfile
{
public:
    class cHeavyProfileEntry;

    static cHeavyProfile* Instance();
    static void DeleteInstance();

    // Recording operations: accepted and without effect while profiling is switched off.
    bool Start(const QString& name);
    void End(const QString& name);
    void Print(const QString& name);
    void Reset(const QString& name);
    void LogPrecisionEntry(const QString& name, qint64 nanoseconds);
    void PrintPrecisionEntry(const QString& name, bool showAll, bool reset);
    void ResetPrecisionEntry(const QString& name);
    void ResetAllPrecisionEntry();
    void PrintAllPrecisionEntry(bool showAll, bool reset, bool sorted);
    QString RecordConstructor(const QString& name);
    void RecordDestructor(const QString& name);
    void PrintAllUnevenCalls(bool reset);
    void RegisterCurrentThread(const QString& description);
    void RegisterThread(QThread* thread, const QString& description);
    bool IsThreadRegistered(QThread* thread);
    bool IsCurrentThreadRegistered();
    QString GetThreadDescription(QThread* thread);
    QString GetCurrentThreadDescription();

    // The first caller is the main thread for good; later calls change nothing.
    void SetMainThread();
    bool IsMainThread() const;

    static QString ConvertLongTimeToString(long milliseconds);
    static QString ConvertNanoSecondTimeToString(qint64 nanoseconds);

private:
    cHeavyProfile() = default;
    ~cHeavyProfile();
    cHeavyProfile(const cHeavyProfile&) = delete;
    cHeavyProfile& operator=(const cHeavyProfile&) = delete;

    QMutex mMutex;
    QHash<QString, cHeavyProfileEntry*> mEntries; // owned
    // The three registers below stay empty while profiling is switched off.
    QHash<QString, QList<qint64>> mPrecisionEntries;
    QHash<QThread*, QString> mThreadDescriptions;
    QMutex mConstructorMutex;
    QHash<QString, qint64> mConstructorRecords;
    std::atomic<QThread*> mMainThread{nullptr};
};
