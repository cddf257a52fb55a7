#pragma once
// One place that sends audio (a source): its source, the strip it belongs to, its texts,
// the parent that owns it, and the receive points it feeds, in a list model for QML. A send
// point that feeds nothing lists the manager's INVALID_TARGET point as a placeholder, so
// its list is never empty. Points are made, owned and patched only by the send/receive
// point manager, inside its transactions.
//
// Thread rules: lives on the GUI thread, and is patched only there (the manager applies
// the rack's tables on the GUI thread too). The list mutex guards the list and is released
// before the point reports to the manager; it is not recursive. Lock order: the manager's
// mutex, then the list mutex. Texts change only in the queued refresh slots, so on the GUI
// thread whichever thread asked.
#include "AudioSource.h"
#include "ChannelStripTypes.h"
#include "QQmlObjectListModel.h"
#include "cAudioPointParents.h"
#include "cNameChangeListener.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendReceivePointManager;

class cAudioSendPoint : public QObject, public cNameChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QString shortDescription READ GetShortDescription NOTIFY ShortDescriptionChanged)
    Q_PROPERTY(QString description READ GetDescription NOTIFY DescriptionChanged)
    Q_PROPERTY(bool isMutedSendPoint READ IsMutedSendPoint CONSTANT)
    Q_PROPERTY(cAudioSendPointParent* sendPointParent READ GetParent CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cAudioReceivePoint>* receivePoints READ GetReceivePointsModel CONSTANT)

public:
    cAudioSendPoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager);
    ~cAudioSendPoint() override;

    const sAudioSource& GetSource() const { return mSource; }
    const sChannelStripKey& GetChannelStripKey() const { return mStripKey; }
    bool IsMutedSendPoint() const { return mSource.mSourceType == SOURCE_MUTED_CHANNEL; }
    cAudioSendPointParent* GetParent() const { return mParent; }
    eAudioPointParent GetParentType() const;
    void SetParent(cAudioSendPointParent* parent, bool validate);
    // Whether the list changed since the owning parent last asked; asking with the owning
    // parent clears the mark, any other caller only reads it.
    bool IsUpdated(const cAudioSendPointParent* parent);
    bool Equals(const cAudioSendPoint* other) const { return other && other == this; }

    // Texts. The Update operations only request a refresh; it runs later on the GUI thread.
    QString GetDescription() const { return mDescription; }
    QString GetShortDescription() const { return mShortDescription; }
    QString GetParentBasedName() const { return mParentBasedName; }
    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;
    void SetChannelStripKey();
    void UpdateName(sChannelStripKey key, QString name) override;
    void UpdateAllDescriptions();
    void UpdateDescription();
    void UpdateParentBasedName();
    // Starts following the strip's name once the name manager exists; stops before the
    // manager goes.
    void ListenToNames();
    void StopListeningToNames();

    void AddReceivePoint(cAudioReceivePoint* point);
    void RemoveReceivePoint(cAudioReceivePoint* point);
    void ValidateList();
    cAudioReceivePoint* GetFirstReceivePoint() const;
    QList<cAudioReceivePoint*> GetReceivePoints() const;
    QQmlObjectListModel<cAudioReceivePoint>* GetReceivePointsModel() const { return mReceivePoints; }
    QString GetReceivePointsParentBasedName() const;
    QString GetConcatenatedReceivePointDescriptions() const;
    void ReceivePointChangesComplete();
    void UnassignAll();
    bool IsStereoRightHandSide() const;
    void PrintReceivePoints() const;

signals:
    void RequestUpdateDescription();
    void RequestUpdateParentBasedName();
    void DescriptionChanged(QString Description);
    void ShortDescriptionChanged(QString Description);
    void ParentBasedNameChanged(cAudioSendPoint* AudioSendPoint);
    void ConcatenatedReceivePointDescriptionsChanged(QString Descriptions, cAudioSendPoint* AudioSendPoint);
    void ReceivePointHasChanged(cAudioSendPoint* AudioSendPoint);

private slots:
    void ReceivePointDescriptionChanged();
    void PrivateUpdateDescription();
    void PrivateUpdateParentBasedName();

private:
    void ReportChange();
    // The joined descriptions; the list mutex is held by the caller.
    QString ConcatenatedDescriptionsLocked() const;

    bool mValidate;
    bool mUpdated;
    QQmlObjectListModel<cAudioReceivePoint>* mReceivePoints;
    mutable QMutex mListMutex;
    cAudioSendPointParent* mParent;
    const sAudioSource mSource;
    sChannelStripKey mStripKey;
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
    cAudioSendReceivePointManager* mManager;
};
