#pragma once
// The QML item of one entry of a scene list: the scene's name and description, its number
// as users see it, and the state flags that a list row shows as icons. A real scene is a
// cSceneInfo; the "no scene" entry of a selection list is a NoSceneInfo.
//
// The properties are declared in the order the scene list models number their roles (257
// "objectName", then 258 "name" ... 270 "beingRecalled"); each has a notify signal of its
// own, so a list reports exactly the property that changed.
//
// Thread rules: GUI thread only; every change emits its signal there.
#include <QObject>
#include <QString>

class cSceneInfoBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(int sceneNumberAsInt READ sceneNumberAsInt CONSTANT)
    Q_PROPERTY(bool exists READ exists NOTIFY existsChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(bool filter READ filter NOTIFY filterChanged)
    Q_PROPERTY(bool crossFade READ crossFade NOTIFY crossFadeChanged)
    Q_PROPERTY(bool embeddedRecall READ embeddedRecall NOTIFY embeddedRecallChanged)
    Q_PROPERTY(bool lastRecalled READ lastRecalled NOTIFY lastRecalledChanged)
    Q_PROPERTY(bool allowed READ allowed NOTIFY allowedChanged)
    Q_PROPERTY(bool lastSelected READ lastSelected NOTIFY lastSelectedChanged)
    Q_PROPERTY(bool beingRecalled READ beingRecalled NOTIFY beingRecalledChanged)

public:
    static constexpr int NO_SCENE_NUMBER_AS_INT = 65535;

    explicit cSceneInfoBase(const QString& name, QObject* parent = nullptr);
    ~cSceneInfoBase() override;

    QString name() const { return mName; }
    QString description() const { return mDescription; }
    // The number users see, and the scene number; empty and 65535 for no scene.
    virtual QString number() const;
    virtual int sceneNumberAsInt() const;
    bool exists() const { return mExists; }
    bool locked() const { return mLocked; }
    bool filter() const { return mFilter; }
    bool crossFade() const { return mCrossFade; }
    bool embeddedRecall() const { return mEmbeddedRecall; }
    bool lastRecalled() const { return mLastRecalled; }
    bool allowed() const { return mAllowed; }
    bool lastSelected() const { return mLastSelected; }
    bool beingRecalled() const { return mBeingRecalled; }

signals:
    void nameChanged(QString name);
    void descriptionChanged(QString description);
    void existsChanged(bool exists);
    void lockedChanged(bool locked);
    void filterChanged(bool filter);
    void crossFadeChanged(bool crossFade);
    void embeddedRecallChanged(bool embeddedRecall);
    void lastRecalledChanged(bool lastRecalled);
    void allowedChanged(bool allowed);
    void lastSelectedChanged(bool lastSelected);
    void beingRecalledChanged(bool beingRecalled);
    void recallCancelled();

protected:
    // Each stores the value and emits its signal only when it changed.
    void ChangeName(const QString& name);
    void ChangeDescription(const QString& description);
    void ChangeExists(bool value);
    void ChangeLocked(bool value);
    void ChangeFilter(bool value);
    void ChangeCrossFade(bool value);
    void ChangeEmbeddedRecall(bool value);
    void ChangeLastRecalled(bool value);
    void ChangeAllowed(bool value);
    void ChangeBeingRecalled(bool value);

private:
    QString mName;
    bool mExists;
    bool mLocked;
    bool mFilter;
    bool mCrossFade;
    bool mEmbeddedRecall;
    bool mLastRecalled;
    bool mAllowed;
    bool mLastSelected;
    QString mDescription;
    bool mBeingRecalled;
};
