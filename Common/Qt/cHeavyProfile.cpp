#include "cHeavyProfile.h"
#include "cHeavyProfileEntry.h"

#include <QMutexLocker>
#include <QThread>

namespace
{
QMutex gInstanceMutex;
cHeavyProfile* gInstance = nullptr;

struct sTimeUnit
{
    quint64 mSize;
    const char* mFormat;
};

// Larger units first; the smallest unit is always written, even at 0, so the text is
// never empty. A negative time (a clock stepped back) keeps its sign in front instead of
// repeating it in every part.
template <size_t tCount>
QString ConvertTime(qint64 value, const sTimeUnit (&units)[tCount], const char* lastFormat)
{
    QString text;
    quint64 rest = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    if (value < 0)
        text += QLatin1Char('-');
    for (const sTimeUnit& unit : units)
    {
        const quint64 count = rest / unit.mSize;
        rest -= count * unit.mSize;
        if (count != 0)
            text += QString(QLatin1String(unit.mFormat)).arg(count);
    }
    return text + QString(QLatin1String(lastFormat)).arg(rest);
}
} // namespace

cHeavyProfile* cHeavyProfile::Instance()
{
    QMutexLocker locker(&gInstanceMutex);
    if (gInstance == nullptr)
        gInstance = new cHeavyProfile;
    return gInstance;
}

void cHeavyProfile::DeleteInstance()
{
    cHeavyProfile* instance = nullptr;
    {
        QMutexLocker locker(&gInstanceMutex);
        instance = gInstance;
        gInstance = nullptr;
    }
    delete instance;
}

cHeavyProfile::~cHeavyProfile()
{
    qDeleteAll(mEntries);
}

bool cHeavyProfile::Start(const QString&)
{
    return false;
}

void cHeavyProfile::End(const QString&) {}
void cHeavyProfile::Print(const QString&) {}
void cHeavyProfile::Reset(const QString&) {}
void cHeavyProfile::LogPrecisionEntry(const QString&, qint64) {}
void cHeavyProfile::PrintPrecisionEntry(const QString&, bool, bool) {}
void cHeavyProfile::ResetPrecisionEntry(const QString&) {}
void cHeavyProfile::ResetAllPrecisionEntry() {}
void cHeavyProfile::PrintAllPrecisionEntry(bool, bool, bool) {}

QString cHeavyProfile::RecordConstructor(const QString& name)
{
    return name;
}

void cHeavyProfile::RecordDestructor(const QString&) {}
void cHeavyProfile::PrintAllUnevenCalls(bool) {}
void cHeavyProfile::RegisterCurrentThread(const QString&) {}
void cHeavyProfile::RegisterThread(QThread*, const QString&) {}

bool cHeavyProfile::IsThreadRegistered(QThread*)
{
    return false;
}

bool cHeavyProfile::IsCurrentThreadRegistered()
{
    return false;
}

QString cHeavyProfile::GetThreadDescription(QThread*)
{
    return QString();
}

QString cHeavyProfile::GetCurrentThreadDescription()
{
    return QString();
}

void cHeavyProfile::SetMainThread()
{
    QThread* expected = nullptr;
    mMainThread.compare_exchange_strong(expected, QThread::currentThread());
}

bool cHeavyProfile::IsMainThread() const
{
    QThread* mainThread = mMainThread.load();
    return mainThread != nullptr && mainThread == QThread::currentThread();
}

QString cHeavyProfile::ConvertLongTimeToString(long milliseconds)
{
    static const sTimeUnit units[] = {{604800000ULL, "%1weeks "},
                                      {86400000ULL, "%1days "},
                                      {3600000ULL, "%1hours "},
                                      {60000ULL, "%1min "},
                                      {1000ULL, "%1sec "}};
    return ConvertTime(milliseconds, units, "%1ms");
}

QString cHeavyProfile::ConvertNanoSecondTimeToString(qint64 nanoseconds)
{
    static const sTimeUnit units[] = {{60000000000ULL, "%1min "},
                                      {1000000000ULL, "%1sec "},
                                      {1000000ULL, "%1ms "},
                                      {1000ULL, "%1us "}};
    return ConvertTime(nanoseconds, units, "%1ns");
}
