#pragma once
// One place that receives audio (a target): its target, the parent that owns it, and the
// one send point that feeds it (the manager's muted point when it is not patched).
//
// Thread rules: as cAudioSendPoint.
#include "AudioSource.h"

#include <QObject>

class cAudioSendPoint;
class cAudioReceivePointParent;
class cAudioSendReceivePointManager;

class cAudioReceivePoint : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cAudioSendPoint* audioSendPoint READ GetSendPoint NOTIFY SendPointChanged)

public:
    cAudioReceivePoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager);

    const sAudioTarget& GetTarget() const { return mTarget; }
    cAudioSendPoint* GetSendPoint() const { return mSendPoint; }
    cAudioReceivePointParent* GetParent() const { return mParent; }
    eAudioPointParent GetParentType() const;
    void SetParent(cAudioReceivePointParent* parent, bool validate);
    bool IsUpdated(const cAudioReceivePointParent* parent);

    // Patches this target to the given source (never null).
    void SetSendPoint(cAudioSendPoint* sendPoint);
    void Unassign();
    void SendPointChangesComplete();

    // The target order of the send points' lists: true when a comes before b.
    static bool AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b);

signals:
    void SendPointHasChanged(cAudioReceivePoint* AudioReceivePoint);
    void SendPointChanged();

private:
    bool mValidate;
    bool mUpdated;
    cAudioSendPoint* mSendPoint;
    cAudioReceivePointParent* mParent;
    const sAudioTarget mTarget;
    cAudioSendReceivePointManager* mManager;
};
