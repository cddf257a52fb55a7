#pragma once
// The network half of a text parameter (4096, a NUL-terminated string). A string from the
// engine is held and announced through StringChanged; a string set on the user-interface
// side goes out at once to every subscriber. Strings travel in the local 8-bit encoding
// both ways.
//
// Thread rules: EntrypointMessage and UpdateNewObject run on the message thread;
// SendStringMessage on the GUI thread, taking the poll lock only to inform subscribers,
// after releasing its own mutex. The held string is guarded by the mutex. StringChanged is
// emitted on the message thread; connect it queued.
#include "cNetObject.h"

#include <QMutex>
#include <QObject>
#include <QString>

class cStringNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static const UWORD M_STRING_VALUE = PARAMETER_BASE;

    explicit cStringNetObject(const char* name);
    ~cStringNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SendStringMessage(const QString& text);
    QString GetString() const;

    // The payload of a string message: the encoded text and its terminating NUL.
    static cVQNetMessage BuildStringMessage(const QString& text);
    static QString DecodeStringPayload(const cVQNetMessage& message);

signals:
    void StringChanged(QString String);

private:
    mutable QMutex mMutex;
    QString mString;
};
