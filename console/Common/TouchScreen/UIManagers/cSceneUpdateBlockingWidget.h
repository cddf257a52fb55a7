#pragma once
// Whether the scene-update page is to be blocked: a scene update started on another unit
// always blocks it, one started here only while the page has no update scope of its own.
// It follows the scene client's local and remote update status (a plain object: it shows
// nothing and makes no popup).
//
// Thread rules: GUI thread only; the client's status signals reach it there.
#include <QObject>

class cSceneManagerIntermediateClient;
class cSceneUpdateManager;

class cSceneUpdateBlockingWidget : public QObject
{
    Q_OBJECT

public:
    explicit cSceneUpdateBlockingWidget(cSceneUpdateManager* manager);
    ~cSceneUpdateBlockingWidget() override;

    virtual bool IsBlockingActive() const { return mBlockingActive; }
    virtual void CreatePopup() {}
    void SetEnabled(bool enabled);
    bool UpdateBlockingIsActive();

public slots:
    void RemoteUpdateStatusChangedSlot();
    void LocalUpdateStatusChangedSlot();

private:
    cSceneManagerIntermediateClient* Client() const;

    bool mRemoteUpdateActive;
    bool mLocalUpdateActive;
    bool mEnabled;
    bool mBlockingActive;
    cSceneUpdateManager* mManager;
};
