#pragma once
// What the QObject switch drivers share: the held switch byte, the read divider that
// paces the SwitchRead signal, and the naming of the owned switch object.
//
// Thread rules: the GUI thread names the driver and writes the value from the user
// interface; the message thread reads it at ticks and writes values from the engine. The
// value is one atomic byte. The switch object is created and deleted under the poll lock.
#include "cSwitchBaseDriver.h"

#include <QString>

#include <atomic>

class cQtSwitchDriverBase : public cSwitchBaseDriver
{
public:
    explicit cQtSwitchDriverBase(UBYTE readDivider);
    ~cQtSwitchDriverBase() override;

    QString netObjectName() const;
    const char* GetObjectName() const;
    UBYTE GetHeldValue() const { return mValue; }
    void DestroyDriver();

protected:
    // False (and reported) when the driver has an object already or the name is empty.
    bool CreateSwitchObject(const QString& name, bool poll);
    // Counts one read; true when the read divider says to announce it.
    bool CountRead();

    std::atomic<UBYTE> mValue;

private:
    UBYTE mReadDivider;
    UBYTE mReadCounter;
};
