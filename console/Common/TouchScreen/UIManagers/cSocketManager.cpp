#include "cSocketManager.h"

#include "DebugTrace.h"
#include "SimpleFilterModelImpl.h"

namespace
{
struct sLocationRun
{
    cSocket::eSocketLocation mLocation;
    int mCount;
};

// Creation order; a socket's row in the list follows from it.
const sLocationRun INPUT_RUNS[] = {
    {cSocket::LOC_LOCAL, 14},  {cSocket::LOC_USB, 2},       {cSocket::LOC_WJ, 128},
    {cSocket::LOC_IO_PORT_1, 128}, {cSocket::LOC_IO_PORT_2, 128}, {cSocket::LOC_VIRTUAL_SOUND_CHECK, 128},
};
const sLocationRun OUTPUT_RUNS[] = {
    {cSocket::LOC_LOCAL, 16},      {cSocket::LOC_USB, 2},           {cSocket::LOC_WJ, 128},
    {cSocket::LOC_ZU, 40},         {cSocket::LOC_IO_PORT_1, 128},   {cSocket::LOC_IO_PORT_2, 128},
};

eAudioSourceType SourceOf(cSocket::eSocketLocation location)
{
    switch (location)
    {
    case cSocket::LOC_LOCAL:
        return SOURCE_LOCAL_INPUT;
    case cSocket::LOC_USB:
        return SOURCE_USB;
    case cSocket::LOC_WJ:
        return SOURCE_NPATH_INPUT;
    case cSocket::LOC_IO_PORT_1:
        return SOURCE_IO_PORT_1_INPUT;
    case cSocket::LOC_IO_PORT_2:
        return SOURCE_IO_PORT_2_INPUT;
    default:
        return SOURCE_VIRTUAL_SOUND_CHECK_INPUT;
    }
}

eAudioTargetType TargetOf(cSocket::eSocketLocation location)
{
    switch (location)
    {
    case cSocket::LOC_LOCAL:
        return LOCAL_OUTPUT_TARGET;
    case cSocket::LOC_USB:
        return USB_RECORD_TARGET;
    case cSocket::LOC_WJ:
        return NPATH_OUTPUT_TARGET;
    case cSocket::LOC_ZU:
        return ZU_OUTPUT_TARGET;
    case cSocket::LOC_IO_PORT_1:
        return IO_PORT_1_OUTPUT_TARGET;
    default:
        return IO_PORT_2_OUTPUT_TARGET;
    }
}

cSocket::eSocketType TypeOf(cSocket::eSocketLocation location, int index)
{
    if (location == cSocket::LOC_USB)
        return cSocket::SOCKET_USB;
    if (location == cSocket::LOC_LOCAL && index > 11)
        return cSocket::SOCKET_AES;
    return cSocket::SOCKET_XLR;
}

// The USB inputs are the play sources 2 and 3.
const UWORD FIRST_USB_PLAY_SOURCE = 2;

struct sFilterRule
{
    bool mInput;
    cSocket::eSocketLocation mLocation; // NUMBER_OF_SOCKET_LOCATIONS: every location
};

const sFilterRule FILTER_RULES[cSocketManager::NUMBER_OF_FILTERS] = {
    {true, cSocket::NUMBER_OF_SOCKET_LOCATIONS},
    {true, cSocket::LOC_LOCAL},
    {true, cSocket::LOC_USB},
    {true, cSocket::LOC_WJ},
    {true, cSocket::LOC_IO_PORT_1},
    {true, cSocket::LOC_IO_PORT_2},
    {true, cSocket::LOC_VIRTUAL_SOUND_CHECK},
    {false, cSocket::LOC_LOCAL},
    {false, cSocket::LOC_USB},
    {false, cSocket::LOC_WJ},
    {false, cSocket::LOC_ZU},
    {false, cSocket::LOC_IO_PORT_1},
    {false, cSocket::LOC_IO_PORT_2},
};

// The one entry shown where a chooser has no sockets.
struct sDefaultTable
{
    UWORD mValue = 0;
    QString mText;
    sRepresentedData mData;
};

sDefaultTable& DefaultTable()
{
    static sDefaultTable table;
    return table;
}

bool Valid(cSocketManager::eFilter filter)
{
    return filter >= 0 && filter < cSocketManager::NUMBER_OF_FILTERS;
}
} // namespace

cSocketManager::cSocketManager()
    : QObject(nullptr)
    , mAllSockets(nullptr)
    , mFilters()
    , mObjectRole(0)
{
    mAllSockets = new QQmlObjectListModel<cSocket>(this, QByteArray(), QByteArray());
    CreateSockets();
    mObjectRole = mAllSockets->roleForName("qtObject");
    CreateFilters();

    sDefaultTable& fallback = DefaultTable();
    fallback.mValue = 0;
    fallback.mText = QStringLiteral("Invalid");
    fallback.mData = sRepresentedData{&fallback.mValue, &fallback.mText, 1};
    BuildTable(T_LOCAL_MONO, F_LOCAL_INPUTS, false);
    BuildTable(T_LOCAL_STEREO, F_LOCAL_INPUTS, true);
    BuildTable(T_WJ_MONO, F_WJ_INPUTS, false);
    BuildTable(T_WJ_STEREO, F_WJ_INPUTS, true);
    BuildTable(T_IO_PORT_1_MONO, F_IO_PORT_1_INPUTS, false);
    BuildTable(T_IO_PORT_1_STEREO, F_IO_PORT_1_INPUTS, true);
    BuildTable(T_IO_PORT_2_MONO, F_IO_PORT_2_INPUTS, false);
    BuildTable(T_IO_PORT_2_STEREO, F_IO_PORT_2_INPUTS, true);
    BuildTable(T_USB_MONO, F_USB_INPUTS, false);
    // The port-B socket-type clients connect to InputSocketTypeChanged once they exist.
}

cSocketManager::~cSocketManager() = default;

void cSocketManager::CreateSockets()
{
    for (const sLocationRun& run : INPUT_RUNS)
    {
        for (int index = 0; index < run.mCount; ++index)
        {
            const UWORD number = static_cast<UWORD>(run.mLocation == cSocket::LOC_USB ? FIRST_USB_PLAY_SOURCE + index : index);
            mAllSockets->append(new cSocket(this, SourceOf(run.mLocation), number, run.mLocation,
                                            static_cast<UWORD>(index), TypeOf(run.mLocation, index)));
        }
    }
    for (const sLocationRun& run : OUTPUT_RUNS)
    {
        for (int index = 0; index < run.mCount; ++index)
            mAllSockets->append(
                new cSocket(this, TargetOf(run.mLocation), index, run.mLocation, index, TypeOf(run.mLocation, index)));
    }
}

void cSocketManager::CreateFilters()
{
    for (int filter = 0; filter < NUMBER_OF_FILTERS; ++filter)
    {
        const sFilterRule rule = FILTER_RULES[filter];
        mFilters[filter] = MakeSimpleFilterModelObject<cSocket>(
            mAllSockets, mObjectRole,
            [rule](cSocket* socket) {
                return socket->IsInput() == rule.mInput
                       && (rule.mLocation == cSocket::NUMBER_OF_SOCKET_LOCATIONS || socket->GetLocation() == rule.mLocation);
            },
            this);
        // A socket never changes its location or direction: its rows are fixed, and
        // re-testing them on every property change would cost far more than the change.
        mFilters[filter]->setDynamicSortFilter(false);
    }
}

void cSocketManager::BuildTable(eTable table, eFilter filter, bool stereo)
{
    sTable& entry = mTables[table];
    const int rows = mFilters[filter]->rowCount();
    const int step = stereo ? 2 : 1;
    entry.mValues.clear();
    for (int row = 0; row < rows; row += step)
        entry.mValues.push_back(static_cast<UWORD>(row));
    entry.mTexts.assign(entry.mValues.size(), QString());
    entry.mData = sRepresentedData{entry.mValues.data(), entry.mTexts.data(), static_cast<UWORD>(entry.mValues.size())};
}

// ---- Lists ------------------------------------------------------------------------------------

ListModelHelper<cSocket> cSocketManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    for (int filter = F_LOCAL_INPUTS; filter <= F_VIRTUAL_SOUND_CHECK_INPUTS; ++filter)
    {
        if (FILTER_RULES[filter].mLocation == location)
            return ListModelHelper<cSocket>(mFilters[filter], mObjectRole, false);
    }
    return ListModelHelper<cSocket>(nullptr, 0, false);
}

ListModelHelper<cSocket> cSocketManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    for (int filter = F_LOCAL_OUTPUTS; filter < NUMBER_OF_FILTERS; ++filter)
    {
        if (FILTER_RULES[filter].mLocation == location)
            return ListModelHelper<cSocket>(mFilters[filter], mObjectRole, false);
    }
    return ListModelHelper<cSocket>(nullptr, 0, false);
}

ListModelHelper<cSocket> cSocketManager::GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const
{
    if (direction == cSocket::Input)
        return GetInputSockets(location);
    if (direction == cSocket::Output)
        return GetOutputSockets(location);
    DEBUG_ERR("Invalid direction");
    return ListModelHelper<cSocket>(nullptr, 0, false);
}

ListModelHelper<cSocket> cSocketManager::GetIOPortInputSockets(UBYTE port) const
{
    if (port > 1)
        return ListModelHelper<cSocket>(nullptr, 0, false);
    return GetInputSockets(cSocket::IOPortToLocation(port));
}

ListModelHelper<cSocket> cSocketManager::GetIOPortOutputSockets(UBYTE port) const
{
    if (port > 1)
        return ListModelHelper<cSocket>(nullptr, 0, false);
    return GetOutputSockets(cSocket::IOPortToLocation(port));
}

cSocket* cSocketManager::SocketAt(eFilter filter, int row) const
{
    if (!Valid(filter) || row < 0 || row >= mFilters[filter]->rowCount())
        return nullptr;
    return qobject_cast<cSocket*>(mFilters[filter]->index(row, 0).data(mObjectRole).value<QObject*>());
}

// ---- Value tables -----------------------------------------------------------------------------

const sRepresentedData* cSocketManager::GetDefaultRepresentedData(bool) const
{
    return &DefaultTable().mData;
}

const sRepresentedData* cSocketManager::Table(eTable mono, bool stereo) const
{
    return &mTables[stereo ? mono + 1 : mono].mData;
}

const sRepresentedData* cSocketManager::GetLocalInputSocketsRepresentedData(bool stereo) const
{
    return Table(T_LOCAL_MONO, stereo);
}

const sRepresentedData* cSocketManager::GetWJInputSocketsRepresentedData(bool stereo) const
{
    return Table(T_WJ_MONO, stereo);
}

const sRepresentedData* cSocketManager::GetIOPort1InputSocketsRepresentedData(bool stereo) const
{
    return Table(T_IO_PORT_1_MONO, stereo);
}

const sRepresentedData* cSocketManager::GetIOPort2InputSocketsRepresentedData(bool stereo) const
{
    return Table(T_IO_PORT_2_MONO, stereo);
}

const sRepresentedData* cSocketManager::GetUSBInputSocketsRepresentedData() const
{
    return &mTables[T_USB_MONO].mData;
}

// ---- Ports ------------------------------------------------------------------------------------

void cSocketManager::SizeSockets(eFilter filter, int count, int first, bool aes, bool input)
{
    const int rows = mFilters[filter]->rowCount();
    for (int row = 0; row < rows; ++row)
    {
        cSocket* socket = SocketAt(filter, row);
        if (!socket)
            continue;
        const int index = socket->GetSocketIndex();
        socket->setExists(first <= index && index < first + count);
        if (count == 0 || socket->GetExists())
        {
            socket->setSocketOutOfRange(false);
            if (aes)
                socket->SetSocketType(cSocket::SOCKET_AES);
        }
        else
        {
            socket->setSocketOutOfRange(true);
        }
        if (input && socket->CouldHaveDigitalIn())
            socket->CreateDigitalInputName();
        else if (!input && socket->CouldHaveDigitalOut())
            socket->CreateDigitalOutputName();
    }
}

void cSocketManager::SetIOPortSizeAndAES(int port, int inputs, int outputs, int first, bool aes)
{
    switch (port)
    {
    case 0:
        SizeSockets(F_IO_PORT_1_INPUTS, inputs, first, aes, true);
        SizeSockets(F_IO_PORT_1_OUTPUTS, outputs, first, aes, false);
        break;
    case 1:
        SizeSockets(F_IO_PORT_2_INPUTS, inputs, first, aes, true);
        SizeSockets(F_IO_PORT_2_OUTPUTS, outputs, first, aes, false);
        break;
    case 2:
        SizeSockets(F_VIRTUAL_SOUND_CHECK_INPUTS, inputs, first, aes, true);
        break;
    default:
        break;
    }
}

void cSocketManager::SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE end, bool enable)
{
    for (int row = 0; row < 128; ++row)
    {
        const bool inRange = first <= row && row < end && enable;
        if (cSocket* socket = SocketAt(F_IO_PORT_1_OUTPUTS, row))
            socket->setVirtualRecordSendActive(port == 0 && inRange);
        if (cSocket* socket = SocketAt(F_IO_PORT_2_OUTPUTS, row))
            socket->setVirtualRecordSendActive(port == 1 && inRange);
    }
}

void cSocketManager::InputSocketTypeChanged(UBYTE PortNumber, UBYTE ChannelNumber, UBYTE SocketType)
{
    if (PortNumber > 1)
        return;
    cSocket* socket = SocketAt(PortNumber == 0 ? F_IO_PORT_1_INPUTS : F_IO_PORT_2_INPUTS, ChannelNumber);
    if (socket)
        socket->InputSocketTypeChanged(static_cast<eInputSocketType>(SocketType));
}

void cSocketManager::DestroyDrivers()
{
    for (int row = 0; row < mAllSockets->rowCount(); ++row)
    {
        if (auto* socket = qobject_cast<cSocket*>(mAllSockets->index(row, 0).data(mObjectRole).value<QObject*>()))
            socket->DestroyDrivers();
    }
    // The port-B socket-type clients are taken down here once they exist.
}
