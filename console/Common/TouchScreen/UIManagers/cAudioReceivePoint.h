#pragma once
// One place that receives audio (a target): its target, the strip it belongs to, its
// texts, the parent that owns it, and the one send point that feeds it (the manager's
// muted point when it is not patched).
//
// Thread rules: as cAudioSendPoint.
#include "AudioSource.h"
#include "ChannelStripTypes.h"
#include "cNameChangeListener.h"

#include <QObject>
#include <QString>

class cAudioSendPoint;
class cAudioReceivePointParent;
class cAudioSendReceivePointManager;

class cAudioReceivePoint : public QObject, public cNameChangeListener
{
    Q_OBJECT
    Q_PROPERTY(cAudioSendPoint* audioSendPoint READ GetSendPoint NOTIFY SendPointChanged)
    Q_PROPERTY(QString shortDescription READ GetShortDescription NOTIFY ShortDescriptionChanged)
    Q_PROPERTY(QString description READ GetDescription NOTIFY DescriptionChanged)

public:
    cAudioReceivePoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager);
    ~cAudioReceivePoint() override;

    const sAudioTarget& GetTarget() const { return mTarget; }
    const sChannelStripKey& GetChannelStripKey() const { return mStripKey; }
    cAudioSendPoint* GetSendPoint() const { return mSendPoint; }
    cAudioReceivePointParent* GetParent() const { return mParent; }
    eAudioPointParent GetParentType() const;
    void SetParent(cAudioReceivePointParent* parent, bool validate);
    bool IsUpdated(const cAudioReceivePointParent* parent);
    bool Equals(const cAudioReceivePoint* other) const { return other && other == this; }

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
    void ListenToNames();
    void StopListeningToNames();

    // Patches this target to the given source (never null).
    void SetSendPoint(cAudioSendPoint* sendPoint);
    void Unassign();
    void SendPointChangesComplete();
    QString GetSendPointsParentBasedName() const;
    void PrintSendPoint() const;

    // The target order of the send points' lists: true when a comes before b.
    static bool AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b);

signals:
    void RequestUpdateDescription();
    void RequestUpdateParentBasedName();
    void DescriptionChanged(QString Description);
    void ShortDescriptionChanged(QString Description);
    void ParentBasedNameChanged(cAudioReceivePoint* cAudioReceivePoint);
    void SendPointsParentBasedNameChanged(cAudioReceivePoint* cAudioReceivePoint);
    void SendPointHasChanged(cAudioReceivePoint* AudioReceivePoint);
    void SendPointChanged();

private slots:
    void UpdateSendPointsParentBasedName(cAudioSendPoint* AudioSendPoint);
    void PrivateUpdateDescription();
    void PrivateUpdateParentBasedName();

private:
    bool mValidate;
    bool mUpdated;
    cAudioSendPoint* mSendPoint;
    cAudioReceivePointParent* mParent;
    const sAudioTarget mTarget;
    sChannelStripKey mStripKey;
    QString mDescription;
    QString mShortDescription;
    QString mParentBasedName;
    cAudioSendReceivePointManager* mManager;
};
