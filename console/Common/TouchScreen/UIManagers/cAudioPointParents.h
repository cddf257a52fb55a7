#pragma once
// The bases of every owner of audio points (channels, FX units, sockets, PAFL objects,
// dynamics units): each keeps the list of the points it claimed, in claim order, and gives
// the send/receive point manager the hooks through which the owner validates and completes
// patch changes.
//
// Thread rules: claims and releases on the GUI thread; the hooks run on the thread of the
// manager's transaction.
#include "AudioSource.h"

#include <QList>
#include <QObject>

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

    eAudioPointParent GetKind() const { return mKind; }
    const QList<cAudioReceivePoint*>& GetReceivePoints() const { return mReceivePoints; }
    QList<sASRPMTask> CreateUnassignReceivePointTasks() const;
    void PrintReceivePoints() const;

private:
    const eAudioPointParent mKind;
    QList<cAudioReceivePoint*> mReceivePoints;
};
