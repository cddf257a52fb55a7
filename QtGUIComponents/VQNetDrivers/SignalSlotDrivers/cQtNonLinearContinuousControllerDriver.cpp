#include "cQtNonLinearContinuousControllerDriver.h"

#include "cNetObject.h"

#include <cmath>

cQtNonLinearContinuousControllerDriver::cQtNonLinearContinuousControllerDriver(QObject* parent, const char* name,
                                                                               const cNonLinearLookup* table,
                                                                               UBYTE readInterval)
    : QObject(parent)
    , cNonLinearContCntrDriver(nullptr, table)
    , mPending(0)
    , mReadInterval(readInterval)
{
    Q_UNUSED(mReadInterval);
    // Created only now: the tick calls back into this class.
    CreateNetObject(name);
}

cQtNonLinearContinuousControllerDriver::~cQtNonLinearContinuousControllerDriver()
{
    DestroyDriver();
}

void cQtNonLinearContinuousControllerDriver::DestroyDriver()
{
    DestroyAudioObject();
}

const char* cQtNonLinearContinuousControllerDriver::GetObjectName() const
{
    return mAudioObject ? mAudioObject->GetName() : "";
}

void cQtNonLinearContinuousControllerDriver::Link(const char* name, UWORD parameter, UBYTE remove,
                                                  bool bidirectional)
{
    if (mAudioObject)
        cNonLinearContCntrDriver::Link(name, parameter, remove, bidirectional);
}

void cQtNonLinearContinuousControllerDriver::ReverseLink(const char* name, UWORD parameter, UBYTE remove,
                                                         bool bidirectional)
{
    if (mAudioObject)
        cNonLinearContCntrDriver::ReverseLink(name, parameter, remove, bidirectional);
}

double cQtNonLinearContinuousControllerDriver::Fraction(int index) const
{
    const int lowest = GetLinearMinimum();
    const int highest = GetLinearMaximum();
    if (highest == lowest)
        return 0.0;
    return static_cast<double>(index - lowest) / static_cast<double>(highest - lowest);
}

float cQtNonLinearContinuousControllerDriver::valueFromNetworkValue(int NetworkValue) const
{
    return static_cast<float>(Fraction(NetworkValue));
}

void cQtNonLinearContinuousControllerDriver::Announce(double value)
{
    emit valueChanged(static_cast<float>(value));
    emit valuePropertyChanged();
}

void cQtNonLinearContinuousControllerDriver::setValue(double Value)
{
    double clamped = Value;
    if (!(clamped >= 0.0))
        clamped = 0.0;
    if (clamped > 1.0)
        clamped = 1.0;
    const int lowest = GetLinearMinimum();
    const int highest = GetLinearMaximum();
    const long index = lowest + std::lround((highest - lowest) * clamped);
    mPending.store(DIRTY | (static_cast<ULONG>(index) & VALUE_MASK));
    Announce(Value);
}

void cQtNonLinearContinuousControllerDriver::setNetworkValue(int Value)
{
    const ULONG index = static_cast<ULONG>(Value) & VALUE_MASK;
    mPending.store(DIRTY | index);
    Announce(Fraction(static_cast<int>(index)));
}

void cQtNonLinearContinuousControllerDriver::SyncControl()
{
    // Takes the position and clears the mark in one step: a position set meanwhile on the
    // GUI thread is either taken now or stays marked for the next tick.
    const ULONG taken = mPending.fetch_and(VALUE_MASK);
    if (taken & DIRTY)
        SyncLinearValue(static_cast<UWORD>(taken & VALUE_MASK));
}

void cQtNonLinearContinuousControllerDriver::InternalValueChanged()
{
    const ULONG index = GetLinearValue();
    ULONG expected = mPending.load();
    // A position the user set since the tick took its own is newer: it stays, and goes
    // out at the next tick.
    while (!(expected & DIRTY) && !mPending.compare_exchange_weak(expected, index))
    {
    }
    Announce(Fraction(static_cast<int>(mPending.load() & VALUE_MASK)));
}
