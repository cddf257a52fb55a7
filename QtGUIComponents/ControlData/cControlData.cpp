#include "cControlData.h"

#include "DebugTrace.h"
#include "cExternalControllerManagerBase.h"

#include <QObject>

#include <cstdio>

namespace
{
const char* const POSITION_CODES[] = {"Le", "Ri", "Ed"};
const int NUMBER_OF_POSITIONS = 3;

// A position that the record handle may hold but that names no screen still gives a
// usable (if blank) lookup, so a bad caller never stops the program.
const nTouchScreen::ePosition INVALID_POSITION = static_cast<nTouchScreen::ePosition>(-1);
} // namespace

cControlData::cControlDataInternal::cControlDataInternal(cExternalControllerManagerBase* externalControllerManager,
                                                         eControlFlags flags, nTouchScreen::ePosition position,
                                                         QObject* setupSwitchManager, cUserInterfaceDialog* owner)
    : mExternalControllerManager(externalControllerManager)
    , mControlFlags(flags)
    , mPosition(position)
    , mSetupSwitchManager(setupSwitchManager)
    , mOwner(owner)
{
}

cControlData::cControlDataInternal::~cControlDataInternal()
{
    DeleteManagers();
}

void cControlData::cControlDataInternal::DeleteManagers()
{
    delete mExternalControllerManager;
    mExternalControllerManager = nullptr;
    delete mSetupSwitchManager;
    mSetupSwitchManager = nullptr;
}

cControlData::cControlData(cControlDataInternal* record)
    : mRecord(record)
{
}

cControlData::~cControlData() = default;

cControlData cControlData::Create(cExternalControllerManagerBase* externalControllerManager, eControlFlags flags,
                                  nTouchScreen::ePosition position, QObject* setupSwitchManager,
                                  cUserInterfaceDialog* owner)
{
    return cControlData(new cControlDataInternal(externalControllerManager, flags, position, setupSwitchManager, owner));
}

void cControlData::DestroyControlData()
{
    if (!mRecord)
        return;
    mRecord->DeleteManagers();
    delete mRecord;
}

const char* cControlData::GetTouchScreenTypeString(nTouchScreen::ePosition position)
{
    const int index = static_cast<int>(position);
    if (index < 0 || index >= NUMBER_OF_POSITIONS)
    {
        DEBUG_ERR("Unknown touchscreen type");
        return "";
    }
    return POSITION_CODES[index];
}

cControlData::sName cControlData::ApplyPrefix(nTouchScreen::ePosition position, const char* baseName)
{
    sName name;
    std::snprintf(name.mText.data(), name.mText.size(), "%s %s", GetTouchScreenTypeString(position),
                  baseName ? baseName : "");
    return name;
}

QString cControlData::ApplyObjectNamePrefix(const QString& name) const
{
    switch (static_cast<int>(GetPosition()))
    {
    case nTouchScreen::Left:
        return QString("Left%1").arg(name, 0, QChar(' '));
    case nTouchScreen::Right:
        return QString("Right%1").arg(name, 0, QChar(' '));
    case nTouchScreen::Other:
        return QString("Tavrenor%1").arg(name, 0, QChar(' '));
    default:
        return name;
    }
}

int cControlData::GetBank() const
{
    const nTouchScreen::ePosition position = GetPosition();
    if (position == nTouchScreen::Left || position == nTouchScreen::Right)
        return position;
    return 2;
}

UBYTE cControlData::GetChannelSelectorIndex() const
{
    switch (static_cast<int>(GetPosition()))
    {
    case nTouchScreen::Left:
        return 1;
    case nTouchScreen::Right:
        return 2;
    default:
        DEBUG_ERR("No channel selector index for invalid bank");
        return 0;
    }
}

cControlData::sName cControlData::GetChannelSelectorName() const
{
    sName name;
    std::snprintf(name.mText.data(), name.mText.size(), "Control Surface Channel Selector %02d",
                  GetChannelSelectorIndex());
    return name;
}

UBYTE cControlData::GetMeteringParamOffset() const
{
    switch (static_cast<int>(GetPosition()))
    {
    case nTouchScreen::Left:
    case nTouchScreen::Other:
        return 0;
    case nTouchScreen::Right:
        return 1;
    default:
        DEBUG_ERR("No metering param offset for invalid touchscreen position");
        return 0;
    }
}

cExternalControllerManagerBase* cControlData::GetExternalControllerManager() const
{
    return mRecord ? mRecord->mExternalControllerManager : nullptr;
}

cControlData::eControlFlags cControlData::GetControlFlags() const
{
    return mRecord ? mRecord->mControlFlags : eControlFlags();
}

nTouchScreen::ePosition cControlData::GetPosition() const
{
    return mRecord ? mRecord->mPosition : INVALID_POSITION;
}

QObject* cControlData::GetSetupSwitchManager() const
{
    return mRecord ? mRecord->mSetupSwitchManager : nullptr;
}

cUserInterfaceDialog* cControlData::GetOwner() const
{
    return mRecord ? mRecord->mOwner : nullptr;
}
