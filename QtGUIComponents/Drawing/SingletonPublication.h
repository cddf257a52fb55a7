#pragma once
// Creation and removal of a lazily made singleton that any thread may ask for. The pointer
// is published with release order after the object is whole, so the unlocked fast path
// never sees a half-built object; creation and removal are serialised by the creation mutex.
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

template <class T, class Make>
T* GetOrCreateSingleton(std::atomic<T*>& instance, QMutex& creationMutex, Make make)
{
    T* existing = instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    QMutexLocker lock(&creationMutex);
    existing = instance.load(std::memory_order_relaxed);
    if (!existing)
    {
        existing = make();
        instance.store(existing, std::memory_order_release);
    }
    return existing;
}

// Clears the pointer under the creation mutex and hands the object back for deletion
// outside the lock.
template <class T>
T* TakeSingleton(std::atomic<T*>& instance, QMutex& creationMutex)
{
    QMutexLocker lock(&creationMutex);
    return instance.exchange(nullptr, std::memory_order_acq_rel);
}
