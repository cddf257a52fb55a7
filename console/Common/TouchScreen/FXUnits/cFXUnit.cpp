// cFXUnit: construction and teardown, the links to the FX engine object and the channel
// mapper, the unit's net object, the program type and name, and the two short flags.
#include "cFXUnit.h"

#include "DebugTrace.h"
#include "ParameterLinkUtilities.h"
#include "SceneText.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cAudioReceivePoint.h"

#include <QMutexLocker>

#include <cstdio>
#include <cstring>

namespace
{
const UWORD ALL_SUBSCRIBERS = 0xFFFF;
const char* const NO_PROGRAM_NAME = "NoProgLoaded";
} // namespace

cFXUnit::cFXUnit(unsigned char index, const char* name, cAudioSendReceivePointManager* manager)
    : QObject(nullptr)
    , cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
    , cAudioReceivePointParent(PARENT_FX_UNIT)
    , cAudioSendPointParent(PARENT_FX_UNIT)
    , mFXUnitNumber(index)
    , mProgramType(FX_PROGRAM_EMPTY_RACK)
    , mProgramName(QString::fromLatin1(NO_PROGRAM_NAME))
    , mSendReceivePointManager(manager)
    , mDefaultReturnPoints{nullptr, nullptr}
    , mPrimaryReceivePoint(nullptr)
    , mFXSendIsShort(false)
    , mFXReturnIsShort(false)
    , mIsInserted(false)
    , mIsDualMonoInsert(false)
    , mObjectNamePrefix{}
    , mUseCCIntermediates(false)
    , mCCIntermediates{}
{
    setObjectName(QString::fromLatin1(name));
    const UWORD first = static_cast<UWORD>(2 * index);
    if (manager)
    {
        mDefaultReturnPoints[0] = manager->GetReceivePoint(FX_RETURN_TARGET, first);
        mDefaultReturnPoints[1] = manager->GetReceivePoint(FX_RETURN_TARGET, static_cast<UWORD>(first + 1));
    }
    connect(this, &cFXUnit::PrivateFXReturnIsShort, this, &cFXUnit::NetworkFXReturnIsShort, Qt::QueuedConnection);
    connect(this, &cFXUnit::PrivateFXSendIsShort, this, &cFXUnit::NetworkFXSendIsShort, Qt::QueuedConnection);
    ClaimParentage();
    mIsInserted = CheckIfFXIsInserted();
    mIsDualMonoInsert = CheckIfFXIsDualMonoInsert();
    ConnectReceivePointNames();
    CalculatePrimaryReceivePoint();
}

cFXUnit::~cFXUnit()
{
    // Deleted by the list model on the GUI thread; the message thread must not be inside
    // the unit or its intermediates while they go.
    cSyscallPollLocker lock;
    DestroyDrivers();
}

void cFXUnit::DestroyDrivers()
{
    Unregister();
    for (cFXCCIntermediate*& intermediate : mCCIntermediates)
    {
        delete intermediate;
        intermediate = nullptr;
    }
}

// ---- Links -----------------------------------------------------------------------------------

void cFXUnit::SetFXManagerName(char* name) const
{
    std::snprintf(name, OBJECT_NAME_SIZE, "%sFX Manager %02d", mObjectNamePrefix, mFXUnitNumber + 1);
}

void cFXUnit::SetFXCCName(char* name) const
{
    SetFXManagerName(name);
}

void cFXUnit::CreateAssignments(const char* prefix)
{
    if (prefix && prefix[0] != '\0')
    {
        // A cut prefix would name another unit's objects.
        if (std::strlen(prefix) >= sizeof(mObjectNamePrefix))
        {
            DEBUG_ERR("%s: rack prefix \"%s\" longer than %d characters refused", GetName(), prefix,
                      static_cast<int>(sizeof(mObjectNamePrefix) - 1));
        }
        else
        {
            std::strncpy(mObjectNamePrefix, prefix, sizeof(mObjectNamePrefix));
            mUseCCIntermediates = true;
        }
    }
    char manager[OBJECT_NAME_SIZE];
    SetFXManagerName(manager);
    char mapper[OBJECT_NAME_SIZE];
    std::snprintf(mapper, sizeof(mapper), "%sChannel Mapper", mObjectNamePrefix);
    const UBYTE sync = 1;
    CreateAssignmentsUtility(manager, ENGINE_PROGRAM_TYPE, GetName(), P_PROGRAM_TYPE, false, 0, sync);
    CreateAssignmentsUtility(manager, ENGINE_PROGRAM_NAME, GetName(), P_PROGRAM_NAME, true, 0, sync);
    CreateAssignmentsUtility(mapper, static_cast<UWORD>(MAPPER_FX_RETURN_SHORT + mFXUnitNumber), GetName(),
                             P_FX_RETURN_SHORT, false, 0, sync);
    CreateAssignmentsUtility(mapper, static_cast<UWORD>(MAPPER_FX_SEND_SHORT + mFXUnitNumber), GetName(),
                             P_FX_SEND_SHORT, true, 0, sync);
}

// ---- Net object ------------------------------------------------------------------------------

void cFXUnit::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_PROGRAM_TYPE:
        if (HasPayloadLength(message, 2))
            UpdateProgramType(static_cast<eVQFXProgramType>(message.GetDataBufferUWORD(0)));
        return;
    case P_PROGRAM_NAME:
        HandleProgramName(message);
        return;
    case P_FX_RETURN_SHORT:
        HandleShortFlag(message, &cFXUnit::PrivateFXReturnIsShort);
        return;
    case P_FX_SEND_SHORT:
        HandleShortFlag(message, &cFXUnit::PrivateFXSendIsShort);
        return;
    case P_INSERTED:
        if (HasPayloadLength(message, 1))
            InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// The flag crosses to the GUI thread, which alone stores it; the message goes on at once.
void cFXUnit::HandleShortFlag(const cVQNetMessage& message, void (cFXUnit::*crossing)(bool))
{
    if (!HasPayloadLength(message, 1))
        return;
    emit(this->*crossing)(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cFXUnit::HandleProgramName(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    // Read to the NUL or the payload's end, whichever comes first, and cut whole
    // characters only.
    const std::string text = TextFromField(reinterpret_cast<const char*>(message.GetDataBuffer()), message.GetLength(),
                                           PROGRAM_NAME_LENGTH);
    UpdateProgramName(text.c_str());
}

void cFXUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD parameter)
{
    bool flag = false;
    switch (parameter)
    {
    case P_INSERTED:
        flag = mIsInserted.load();
        break;
    case P_FX_SEND_SHORT:
        flag = mFXSendIsShort.load();
        break;
    case P_FX_RETURN_SHORT:
        flag = mFXReturnIsShort.load();
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, parameter);
        return;
    }
    cVQNetMessage answer(1);
    answer.SetDataBufferUBYTE(BoolToUBYTE(flag), 0);
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}

void cFXUnit::PostMessage(UWORD method, bool value)
{
    cSyscallPollLocker lock;
    cVQNetMessage message(1);
    message.mConnectionId = ALL_SUBSCRIBERS;
    message.mSource = GetHandle();
    message.mDestination = GetHandle();
    message.mMethod = method;
    message.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    InformOtherObjects(message);
}

// ---- Program ---------------------------------------------------------------------------------

void cFXUnit::UpdateProgramType(eVQFXProgramType type)
{
    const eVQFXProgramType old = mProgramType.load();
    if (type == old)
        return;
    const eFXUnitType oldGUIType = GetSFXUnitType().mType;
    mProgramType = type;
    if (GetSFXUnitType().mType != oldGUIType)
        emit EFXUnitTypeChanged(this);
    emit VQFXDSPProgTypeChanged(this);
}

QString cFXUnit::GetProgramName() const
{
    QMutexLocker lock(&mProgramNameMutex);
    return mProgramName;
}

void cFXUnit::UpdateProgramName(const char* text)
{
    const QString name = QString::fromUtf8(text ? text : "").trimmed();
    {
        QMutexLocker lock(&mProgramNameMutex);
        if (name == mProgramName)
            return;
        mProgramName = name;
    }
    emit ProgramNameChanged(name);
}

void cFXUnit::SendProgramName(QString name)
{
    // The local 8-bit encoding, cut to 19 bytes on a character boundary so the engine's
    // copy still decodes.
    const std::string cut = CutUtf8(name.toLocal8Bit().toStdString(), PROGRAM_NAME_LENGTH);
    char field[PROGRAM_NAME_LENGTH + 1] = {};
    std::memcpy(field, cut.data(), cut.size());
    {
        cSyscallPollLocker lock;
        cVQNetMessage message(sizeof(field));
        message.mConnectionId = ALL_SUBSCRIBERS;
        message.mSource = GetHandle();
        message.mDestination = GetHandle();
        message.mMethod = P_PROGRAM_NAME;
        for (size_t i = 0; i < sizeof(field); ++i)
            message.SetDataBufferUBYTE(static_cast<UBYTE>(field[i]), static_cast<int>(i));
        InformOtherObjects(message);
    }
    UpdateProgramName(field);
}

// ---- Short flags (GUI thread) ----------------------------------------------------------------

void cFXUnit::NetworkFXReturnIsShort(bool Short)
{
    if (Short == mFXReturnIsShort.load())
        return;
    mFXReturnIsShort = Short;
    CalculatePrimaryReceivePoint();
    emit FXReturnIsShort(Short);
}

void cFXUnit::NetworkFXSendIsShort(bool Short)
{
    if (Short == mFXSendIsShort.load())
        return;
    mFXSendIsShort = Short;
    emit FXSendIsShort(Short);
}
