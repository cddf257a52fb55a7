#pragma once
// Shows one send point to QML in the shape of a socket entry, so that a choice among
// sockets can also offer the muted source ("Unassigned") through the same property.
//
// Thread rules: GUI thread.
#include <QObject>
#include <QString>

class cAudioSendPoint;

class cSendPointHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cAudioSendPoint* audioSendPoint READ GetSendPoint CONSTANT)
    Q_PROPERTY(QString reallyShortNameMono READ GetReallyShortNameMono CONSTANT)

public:
    cSendPointHolder(cAudioSendPoint* point, QObject* parent) : QObject(parent), mSendPoint(point) {}

    cAudioSendPoint* GetSendPoint() const { return mSendPoint; }
    QString GetReallyShortNameMono() const { return QString(); }

private:
    cAudioSendPoint* mSendPoint;
};
