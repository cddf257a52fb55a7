#include "cSceneInfoBase.h"

cSceneInfoBase::cSceneInfoBase(const QString& name, QObject* parent)
    : QObject(parent)
    , mName(name)
    , mExists(false)
    , mLocked(false)
    , mFilter(false)
    , mCrossFade(false)
    , mEmbeddedRecall(false)
    , mLastRecalled(false)
    , mAllowed(false)
    , mLastSelected(false)
    , mBeingRecalled(false)
{
}

cSceneInfoBase::~cSceneInfoBase() = default;

QString cSceneInfoBase::number() const { return QString(); }

int cSceneInfoBase::sceneNumberAsInt() const { return NO_SCENE_NUMBER_AS_INT; }

void cSceneInfoBase::ChangeName(const QString& name)
{
    if (name == mName)
        return;
    mName = name;
    emit nameChanged(mName);
}

void cSceneInfoBase::ChangeDescription(const QString& description)
{
    if (description == mDescription)
        return;
    mDescription = description;
    emit descriptionChanged(mDescription);
}

#define KT_SCENE_INFO_FLAG(Setter, member, signal)                                                                     \
    void cSceneInfoBase::Setter(bool value)                                                                           \
    {                                                                                                                  \
        if (value == member)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit signal(value);                                                                                            \
    }

KT_SCENE_INFO_FLAG(ChangeExists, mExists, existsChanged)
KT_SCENE_INFO_FLAG(ChangeLocked, mLocked, lockedChanged)
KT_SCENE_INFO_FLAG(ChangeFilter, mFilter, filterChanged)
KT_SCENE_INFO_FLAG(ChangeCrossFade, mCrossFade, crossFadeChanged)
KT_SCENE_INFO_FLAG(ChangeEmbeddedRecall, mEmbeddedRecall, embeddedRecallChanged)
KT_SCENE_INFO_FLAG(ChangeLastRecalled, mLastRecalled, lastRecalledChanged)
KT_SCENE_INFO_FLAG(ChangeAllowed, mAllowed, allowedChanged)
KT_SCENE_INFO_FLAG(ChangeBeingRecalled, mBeingRecalled, beingRecalledChanged)

#undef KT_SCENE_INFO_FLAG
