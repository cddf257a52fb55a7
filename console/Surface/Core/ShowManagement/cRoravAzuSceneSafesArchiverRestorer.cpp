#include "cRoravAzuSceneSafesArchiverRestorer.h"

#include "DebugTrace.h"

cRoravAzuSceneSafesArchiverRestorer::cRoravAzuSceneSafesArchiverRestorer(const char* ownName, const char* target,
                                                                         const QString& fileName)
    : cSceneSafesArchiverRestorerBase(ownName, target, fileName),
      mRecord(std::make_unique<cRoravAzuSceneSafesOrRecallFilter>()),
      mReplyCount(0)
{
    mUnitName = "RoravAzu";
}

cRoravAzuSceneSafesArchiverRestorer::~cRoravAzuSceneSafesArchiverRestorer() = default;

cSceneSafesArchiverRestorerBase::eCollect
cRoravAzuSceneSafesArchiverRestorer::GetSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& reply)
{
    const int replyNumber = mReplyCount;
    if (replyNumber == 0)
    {
        if (reply.GetLength() != 1)
        {
            DEBUG_ERR("Scene safes status byte reply of %d bytes refused", reply.GetLength());
            mReplyCount = 0;
            return COLLECT_REFUSED;
        }
        SetStatusByte(reply.GetDataBufferUBYTE(0));
    }
    else if (!mRecord->GetSectionFromVQNetMessage(static_cast<UBYTE>(replyNumber), reply))
    {
        mReplyCount = 0;
        return COLLECT_REFUSED;
    }
    if (++mReplyCount < NUMBER_OF_REPLIES)
        return COLLECT_MORE;
    mReplyCount = 0;
    return COLLECT_DONE;
}

void cRoravAzuSceneSafesArchiverRestorer::AddSceneSafesOrRecallFilterToVQNetMessage()
{
    cVQNetMessage message(1);
    message.SetDataBufferUBYTE(GetStatusByte(), 0);
    SendSetStatus(message);
    for (UBYTE section = 1; section <= cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_SECTIONS; ++section)
    {
        cVQNetMessage part;
        mRecord->AddSectionToVQNetMessage(section, part);
        SendSetStatus(part);
    }
}

bool cRoravAzuSceneSafesArchiverRestorer::WriteRecord(QIODevice& device) const
{
    return mRecord->Write(device);
}

bool cRoravAzuSceneSafesArchiverRestorer::ReadRecord(QIODevice& device)
{
    // Read aside: a record that breaks off half-way never replaces the one held.
    auto read = std::make_unique<cRoravAzuSceneSafesOrRecallFilter>(*mRecord);
    if (!read->Read(device))
        return false;
    mRecord = std::move(read);
    return true;
}
