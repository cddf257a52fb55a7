#pragma once
// One place that sends audio (a source): its source, the parent that owns it, and the
// receive points it feeds, in a list model for QML. A send point that feeds nothing lists
// the manager's INVALID_TARGET point as a placeholder, so its list is never empty.
// Points are made, owned and patched only by the send/receive point manager, inside its
// transactions.
//
// Thread rules: lives on the GUI thread; patched inside the manager's transactions (which
// hold the manager's mutex). The list mutex guards the list and is released before the
// point reports to the manager. Lock order: the manager's mutex, then the list mutex.
#include "AudioSource.h"
#include "QQmlObjectListModel.h"

#include <QList>
#include <QMutex>
#include <QObject>

class cAudioReceivePoint;
class cAudioSendPointParent;
class cAudioSendReceivePointManager;

class cAudioSendPoint : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMutedSendPoint READ IsMutedSendPoint CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* receivePoints READ GetReceivePointsModel CONSTANT)

public:
    cAudioSendPoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager);

    const sAudioSource& GetSource() const { return mSource; }
    bool IsMutedSendPoint() const { return mSource.mSourceType == SOURCE_MUTED_CHANNEL; }
    cAudioSendPointParent* GetParent() const { return mParent; }
    eAudioPointParent GetParentType() const;
    void SetParent(cAudioSendPointParent* parent, bool validate);
    // Whether the list changed since the owning parent last asked; asking with the owning
    // parent clears the mark.
    bool IsUpdated(const cAudioSendPointParent* parent);

    void AddReceivePoint(cAudioReceivePoint* point);
    void RemoveReceivePoint(cAudioReceivePoint* point);
    void ValidateList();
    cAudioReceivePoint* GetFirstReceivePoint() const;
    QList<cAudioReceivePoint*> GetReceivePoints() const;
    QQmlObjectListModelBase* GetReceivePointsModel() const;
    void ReceivePointChangesComplete();
    void UnassignAll();

signals:
    void ReceivePointHasChanged(cAudioSendPoint* AudioSendPoint);

private:
    void ReportChange();

    bool mValidate;
    bool mUpdated;
    QQmlObjectListModel<cAudioReceivePoint>* mReceivePoints;
    mutable QMutex mListMutex;
    cAudioSendPointParent* mParent;
    const sAudioSource mSource;
    cAudioSendReceivePointManager* mManager;
};
