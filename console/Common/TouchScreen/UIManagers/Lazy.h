#pragma once
// Create-on-first-use holders for the user interface's managers and backends.
//
// A holder pairs the object (null until resolved) with a shared helper that knows how to
// build and tear it down. The owner makes a factory holder with the constructor arguments;
// nothing is built until the first Resolve. Unload tears the object down by the helper's
// policy and keeps the factory, so the next Resolve builds a fresh object from the same
// stored arguments. Clear makes the holder resolve to null until another is assigned.
// Dropping or replacing a holder never deletes its object.
//
// Policies:
//   LazyQObject                       build; deleteLater
//   LazyNetObject                     build; delete at once
//   LazyQObjectWithNetObjects         build; DestroyDrivers, then deleteLater
//   LazyQObjectWithScannedNetObjects  build under the poll lock; DestroyDrivers under the
//                                     poll lock, then deleteLater
//
// Thread rules: holders are made, resolved, unloaded and assigned on the GUI thread only;
// the scanned policy takes the registry's poll lock so the message thread never runs the
// object's net objects while it is built or its drivers are destroyed. The helper's
// reference count and the debug counters are atomic.
#include "Syscall.h"

#include <QObject>
#include <QSharedPointer>

#include <atomic>
#include <tuple>
#include <type_traits>
#include <utility>

namespace LazyDebug
{
// Factories made, and objects that factories hold built (raised on build, lowered on
// unload). Read only by tests.
extern std::atomic<int> mCreated;
extern std::atomic<int> mResolved;
} // namespace LazyDebug

struct LazyQObject
{
};
struct LazyNetObject
{
};
struct LazyQObjectWithNetObjects
{
};
struct LazyQObjectWithScannedNetObjects
{
};

namespace nLazyDetail
{
// A held class tears its net objects down with DestroyDrivers; a single switch driver with
// DestroyDriver; a class with neither has nothing to tear down.
template <class T, class = void>
struct HasDestroyDrivers : std::false_type
{
};
template <class T>
struct HasDestroyDrivers<T, std::void_t<decltype(std::declval<T&>().DestroyDrivers())>> : std::true_type
{
};
template <class T, class = void>
struct HasDestroyDriver : std::false_type
{
};
template <class T>
struct HasDestroyDriver<T, std::void_t<decltype(std::declval<T&>().DestroyDriver())>> : std::true_type
{
};

template <class T>
void DestroyNetObjects(T* object)
{
    if constexpr (HasDestroyDrivers<T>::value)
        object->DestroyDrivers();
    else if constexpr (HasDestroyDriver<T>::value)
        object->DestroyDriver();
}

// How one constructor argument is kept: references stay references to the owner's object,
// everything else is a copy taken when the holder is made.
template <class A>
struct Stored
{
    using type = std::conditional_t<std::is_lvalue_reference<A>::value, A, std::decay_t<A>>;
};
} // namespace nLazyDetail

template <class T>
class LazyHelper
{
public:
    virtual ~LazyHelper() = default;
    virtual T* Resolve(T*& object) { return object; }
    virtual void Unload(T*& object) { object = nullptr; }
};

template <class T>
class NullLazyHelper : public LazyHelper<T>
{
public:
    T* Resolve(T*&) override { return nullptr; }
};

template <class T, class Policy, class... Args>
class LazyImpl : public LazyHelper<T>
{
public:
    template <class... Given>
    explicit LazyImpl(Given&&... given)
        : mArguments(std::forward<Given>(given)...)
    {
        ++LazyDebug::mCreated;
    }

    T* Resolve(T*& object) override
    {
        if (object)
            return object;
        T* built = nullptr;
        if constexpr (std::is_same<Policy, LazyQObjectWithScannedNetObjects>::value)
        {
            cSyscallPollLocker lock;
            built = Build(std::index_sequence_for<Args...>());
        }
        else
        {
            built = Build(std::index_sequence_for<Args...>());
        }
        // Published only once the constructor (and the lock) is done.
        object = built;
        ++LazyDebug::mResolved;
        return object;
    }

    void Unload(T*& object) override
    {
        if (!object)
            return;
        T* held = object;
        object = nullptr;
        --LazyDebug::mResolved;
        if constexpr (std::is_same<Policy, LazyNetObject>::value)
        {
            delete held;
        }
        else if constexpr (std::is_same<Policy, LazyQObject>::value)
        {
            held->deleteLater();
        }
        else if constexpr (std::is_same<Policy, LazyQObjectWithNetObjects>::value)
        {
            nLazyDetail::DestroyNetObjects(held);
            held->deleteLater();
        }
        else
        {
            {
                cSyscallPollLocker lock;
                nLazyDetail::DestroyNetObjects(held);
            }
            held->deleteLater();
        }
    }

private:
    template <std::size_t... I>
    T* Build(std::index_sequence<I...>)
    {
        // Value arguments are copied again for every construction.
        return new T(static_cast<Args>(std::get<I>(mArguments))...);
    }

    std::tuple<typename nLazyDetail::Stored<Args>::type...> mArguments;
};

template <class T>
class Lazy
{
public:
    Lazy()
        : mObject(nullptr)
        , mHelper(new LazyHelper<T>())
    {
    }
    // An unowned holder: unloading only forgets the object.
    explicit Lazy(T* object)
        : mObject(object)
        , mHelper(new LazyHelper<T>())
    {
    }
    Lazy(T* object, QSharedPointer<LazyHelper<T>> helper)
        : mObject(object)
        , mHelper(std::move(helper))
    {
    }

    T* Resolve() { return mHelper->Resolve(mObject); }
    bool IsResolved() const { return mObject != nullptr; }
    void Unload() { mHelper->Unload(mObject); }
    void Clear()
    {
        Unload();
        mHelper.reset(new NullLazyHelper<T>());
    }
    // The object without building it (null while pending).
    T* Peek() const { return mObject; }

private:
    T* mObject;
    QSharedPointer<LazyHelper<T>> mHelper;
};

// The constructor parameter types are named explicitly (they select which constructor of T
// runs and whether an argument is kept as a reference).
template <class T, class Policy, class... Params, class... Given>
Lazy<T> MakeLazyFor(Given&&... given)
{
    return Lazy<T>(nullptr, QSharedPointer<LazyHelper<T>>(new LazyImpl<T, Policy, Params...>(std::forward<Given>(given)...)));
}

// Parameter types deduced from the arguments as values (const char* names, bools, enums,
// pointers, copied records).
template <class T, class Policy, class... Given>
Lazy<T> MakeLazy(Given&&... given)
{
    return MakeLazyFor<T, Policy, std::decay_t<Given>...>(std::forward<Given>(given)...);
}

template <class T, class Policy, class... Given>
Lazy<T> MakeResolvedLazy(Given&&... given)
{
    Lazy<T> lazy = MakeLazy<T, Policy>(std::forward<Given>(given)...);
    lazy.Resolve();
    return lazy;
}
