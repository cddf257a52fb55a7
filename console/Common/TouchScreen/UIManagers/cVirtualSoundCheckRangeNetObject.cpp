#include "cVirtualSoundCheckRangeNetObject.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "Syscall.h"
#include "cMeteringObjectNames.h"

#include <string>

cVirtualSoundCheckRangeNetObject::cVirtualSoundCheckRangeNetObject()
    : QObject(nullptr)
    , cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
    , mFirstIndex(0)
    , mEnd(NUMBER_OF_CHANNELS)
{
    const std::string mapper = cMeteringObjectNames::RackPrefix() + "Channel Mapper";
    QueueSoftControlLink(OBJECT_NAME, mapper.c_str(), MAPPER_FIRST_CHANNEL, OBJECT_NAME, P_FIRST_CHANNEL, 1, true);
    QueueSoftControlLink(OBJECT_NAME, mapper.c_str(), MAPPER_LAST_CHANNEL, OBJECT_NAME, P_END, 1, true);
}

cVirtualSoundCheckRangeNetObject::~cVirtualSoundCheckRangeNetObject()
{
    DestroyDrivers();
}

void cVirtualSoundCheckRangeNetObject::DestroyDrivers()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cVirtualSoundCheckRangeNetObject::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != P_FIRST_CHANNEL && message.mMethod != P_END)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasPayloadLength(message, 2))
        return;
    const int value = message.GetDataBufferUWORD(0);
    if (value > NUMBER_OF_CHANNELS || (message.mMethod == P_FIRST_CHANNEL && value == 0))
    {
        DEBUG_ERR("%s - channel %d out of range for parameter %d", OBJECT_NAME, value, message.mMethod);
        return;
    }
    if (message.mMethod == P_FIRST_CHANNEL)
    {
        if (value != mFirstIndex + 1)
        {
            mFirstIndex = value - 1;
            emit startChanged(value);
            emit rangeChanged();
        }
    }
    else if (value != mEnd)
    {
        mEnd = value;
        emit endChanged(value);
        emit rangeChanged();
    }
    InformOtherObjects(message);
}

void cVirtualSoundCheckRangeNetObject::setStart(int start)
{
    if (start == mFirstIndex)
        return;
    mFirstIndex = start;
    emit startChanged(start + 1);
    emit rangeChanged();
}

void cVirtualSoundCheckRangeNetObject::setEnd(int end)
{
    if (end == mEnd)
        return;
    mEnd = end;
    emit endChanged(end);
    emit rangeChanged();
}

bool cVirtualSoundCheckRangeNetObject::inRange(int InputNumber) const
{
    return mFirstIndex <= InputNumber && InputNumber < mEnd;
}
