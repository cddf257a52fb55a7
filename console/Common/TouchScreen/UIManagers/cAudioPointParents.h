#pragma once
// The bases of every owner of audio points (channels, FX units, sockets, PAFL objects,
// dynamics units): each keeps the list of the points it claimed, in claim order, and gives
// the send/receive point manager the hooks through which the owner validates and completes
// patch changes.
//
// An owner that wants to be told of patch changes to its points claims them with validation
// on; its ValidateXxxChanges then runs inside the transaction (where it may perform further
// tasks, nested), and UpdateXxxPoint once per outermost transaction after the lock is gone.
// Releasing leaves a point that another owner has taken over with that owner.
//
// Thread rules: claims, releases and every hook on the GUI thread.
#include "AudioSource.h"

#include <QList>
#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
struct sASRPMTask;

class cAudioSendPointParent
{
    Q_GADGET

public:
    explicit cAudioSendPointParent(eAudioPointParent kind) : mKind(kind) {}
    virtual ~cAudioSendPointParent();

    // The parent's points have finished changing (once per transaction).
    virtual void UpdateSendPoint() = 0;
    virtual void ClaimChildSource(eAudioSourceType type, UWORD number, cAudioSendReceivePointManager* manager,
                                  bool validate);
    virtual void ReleaseAllSendPoints();
    virtual void ValidateSendPointChanges() {}
    // The owner's own name where points show it (a socket's); empty for other owners.
    virtual QString GetPointParentName() const { return QString(); }

    eAudioPointParent GetKind() const { return mKind; }
    const QList<cAudioSendPoint*>& GetSendPoints() const { return mSendPoints; }
    QList<sASRPMTask> CreateUnassignSendPointTasks() const;
    void PrintSendPoints() const;

private:
    const eAudioPointParent mKind;
    QList<cAudioSendPoint*> mSendPoints;
};

class cAudioReceivePointParent
{
    Q_GADGET

public:
    explicit cAudioReceivePointParent(eAudioPointParent kind) : mKind(kind) {}
    virtual ~cAudioReceivePointParent();

    virtual void UpdateReceivePoint() = 0;
    virtual void ClaimChildTarget(eAudioTargetType type, UWORD number, cAudioSendReceivePointManager* manager,
                                  bool validate);
    virtual void ReleaseAllReceivePoints();
    virtual void ValidateReceivePointChanges() {}
    virtual QString GetPointParentName() const { return QString(); }

    eAudioPointParent GetKind() const { return mKind; }
    const QList<cAudioReceivePoint*>& GetReceivePoints() const { return mReceivePoints; }
    QList<sASRPMTask> CreateUnassignReceivePointTasks() const;
    void PrintReceivePoints() const;

private:
    const eAudioPointParent mKind;
    QList<cAudioReceivePoint*> mReceivePoints;
};
