#include "cIntermediate.h"

#include "cProcessingObjectCatalog.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cAudioDriver.h"

#include <cstring>

cIntermediate::cIntermediate(const char* name, UWORD numberOfParameters, const char* first, const char* second)
    : cNetObject(name, numberOfParameters), mFirst(first ? first : ""), mSecond(second ? second : ""),
      mCache(numberOfParameters)
{
}

cIntermediate::~cIntermediate()
{
    Unregister();
}

bool cIntermediate::ParameterIndex(UWORD method, size_t& index) const
{
    if (method < PARAMETER_BASE || method - PARAMETER_BASE >= static_cast<int>(mCache.size()))
        return false;
    index = static_cast<size_t>(method - PARAMETER_BASE);
    return true;
}

void cIntermediate::StoreInCache(size_t index, const cVQNetMessage& message)
{
    const UBYTE* data = message.GetDataBuffer();
    mCache[index].assign(data, data + message.GetLength());
}

bool cIntermediate::IsCached(size_t index, const cVQNetMessage& message) const
{
    const std::vector<UBYTE>& cached = mCache[index];
    return cached.size() == message.GetLength()
           && (cached.empty() || memcmp(cached.data(), message.GetDataBuffer(), cached.size()) == 0);
}

void cIntermediate::EntrypointMessage(cVQNetMessage& message)
{
    size_t index = 0;
    if (!ParameterIndex(message.mMethod, index))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (IsPassedOnOnly(message.mMethod))
    {
        InformOtherObjects(message);
        return;
    }
    if (ForwardsOnlyWhenChanged(message.mMethod) && IsCached(index, message))
        return;
    StoreInCache(index, message);
    InformOtherObjects(message);
}

void cIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    size_t index = 0;
    if (!ParameterIndex(sourceMethod, index) || IsPassedOnOnly(sourceMethod) || mCache[index].empty())
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendValue(connectionId, handle, destinationMethod, mCache[index]);
}

std::vector<UBYTE> cIntermediate::GetCachedValue(UWORD parameterMethod) const
{
    size_t index = 0;
    return ParameterIndex(parameterMethod, index) ? mCache[index] : std::vector<UBYTE>();
}

void cIntermediate::SetInitialValue(UWORD parameterMethod, const std::vector<UBYTE>& bytes)
{
    size_t index = 0;
    if (ParameterIndex(parameterMethod, index))
        mCache[index] = bytes;
    else
        DEBUG_ERR("%s has no parameter %d", GetName(), parameterMethod);
}

void cIntermediate::SendValue(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                              const std::vector<UBYTE>& bytes)
{
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = GetHandle();
    mReplyMessage.mMethod = destinationMethod;
    mReplyMessage.SetLength(static_cast<UWORD>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        mReplyMessage.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
    SendMessage(mReplyMessage);
}

void cIntermediate::QueueLink(const char* source, UWORD sourceParameter, const char* destination,
                              UWORD destinationParameter, bool bidirect, UBYTE sync)
{
    // Without a builder (a bare registry) the owner reports it once for the whole set.
    if (!gSystemBuilder)
        return;
    // The other end is the processing object this intermediate stands for; until the engine
    // builds it the link would only wait.
    const char* objectEnd = strcmp(source, GetName()) == 0 ? destination : source;
    if (!cProcessingObjectCatalog::IsBuilt(objectEnd))
        return;
    cAudioDriver::AddLinkCommand(source, sourceParameter, destination, destinationParameter, 0, sync, bidirect);
}

void cIntermediate::LinkFromFirst(UWORD firstParameter, UWORD ownParameter, bool bidirect, UBYTE sync)
{
    QueueLink(mFirst.c_str(), firstParameter, GetName(), ownParameter, bidirect, sync);
}

void cIntermediate::LinkToFirst(UWORD ownParameter, UWORD firstParameter, UBYTE sync)
{
    QueueLink(GetName(), ownParameter, mFirst.c_str(), firstParameter, false, sync);
}

void cIntermediate::LinkToSecond(UWORD ownParameter, UWORD secondParameter, UBYTE sync)
{
    if (HasSecond())
        QueueLink(GetName(), ownParameter, mSecond.c_str(), secondParameter, false, sync);
}

void cIntermediate::LinkFromSecond(UWORD secondParameter, UWORD ownParameter, bool bidirect, UBYTE sync)
{
    if (HasSecond())
        QueueLink(mSecond.c_str(), secondParameter, GetName(), ownParameter, bidirect, sync);
}

