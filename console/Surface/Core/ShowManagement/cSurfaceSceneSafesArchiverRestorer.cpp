#include "cSurfaceSceneSafesArchiverRestorer.h"

#include "DebugTrace.h"

cSurfaceSceneSafesArchiverRestorer::cSurfaceSceneSafesArchiverRestorer(const char* ownName, const char* target,
                                                                       const QString& fileName)
    : cSceneSafesArchiverRestorerBase(ownName, target, fileName),
      mRecord(std::make_unique<cSurfaceSceneSafesOrRecallFilter>())
{
    mUnitName = "Surface";
}

cSurfaceSceneSafesArchiverRestorer::~cSurfaceSceneSafesArchiverRestorer() = default;

cSceneSafesArchiverRestorerBase::eCollect
cSurfaceSceneSafesArchiverRestorer::GetSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& reply)
{
    if (reply.GetLength() < 1)
    {
        DEBUG_ERR("Empty surface scene safes status refused");
        return COLLECT_REFUSED;
    }
    cSurfaceSceneSafesOrRecallFilter record(*mRecord);
    int offset = 1;
    if (!record.GetSceneSafesOrRecallFilterFromVQNetMessage(reply, offset))
        return COLLECT_REFUSED;
    SetStatusByte(reply.GetDataBufferUBYTE(0));
    *mRecord = record;
    return COLLECT_DONE;
}

void cSurfaceSceneSafesArchiverRestorer::AddSceneSafesOrRecallFilterToVQNetMessage()
{
    cVQNetMessage message(static_cast<UWORD>(mRecord->GetMessageLength() + 1));
    message.SetDataBufferUBYTE(GetStatusByte(), 0);
    int offset = 1;
    mRecord->AddSceneSafesOrRecallFilterToVQNetMessage(message, offset);
    SendSetStatus(message);
}

bool cSurfaceSceneSafesArchiverRestorer::WriteRecord(QIODevice& device) const
{
    return mRecord->Write(device);
}

bool cSurfaceSceneSafesArchiverRestorer::ReadRecord(QIODevice& device)
{
    cSurfaceSceneSafesOrRecallFilter read(*mRecord);
    if (!read.Read(device))
        return false;
    *mRecord = read;
    return true;
}
