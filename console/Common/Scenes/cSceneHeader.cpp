#include "cSceneHeader.h"

#include "DebugTrace.h"
#include "SceneText.h"
#include "VQConvert.h"
#include "cVQNetMessage.h"

#include <cstring>

cSceneHeader::cSceneHeader() { Reset(); }

void cSceneHeader::Reset()
{
    mName.clear();
    mDescription.clear();
    mCrossFadeTime = 0;
    mLocked = false;
    mExistsWithData = false;
    mHasFilters = false;
    mHasEmbeddedRecalls = false;
}

void cSceneHeader::SetName(const std::string& name) { mName = CutUtf8(name, MAX_NAME_BYTES); }

void cSceneHeader::SetDescription(const std::string& description)
{
    mDescription = CutUtf8(description, MAX_DESCRIPTION_BYTES);
}

void cSceneHeader::CreateVQNetMessage(cVQNetMessage& message) const
{
    message.SetLength(MESSAGE_LENGTH);
    UBYTE* buffer = message.GetDataBuffer();
    memset(buffer, 0, MESSAGE_LENGTH);
    // The setters keep both texts inside their fields, so each keeps its NUL.
    memcpy(buffer + NAME_OFFSET, mName.data(), mName.size());
    memcpy(buffer + DESCRIPTION_OFFSET, mDescription.data(), mDescription.size());
    message.SetDataBufferUWORD(mCrossFadeTime, CROSSFADE_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mLocked), LOCKED_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mExistsWithData), EXISTS_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasFilters), HAS_FILTERS_OFFSET);
    message.SetDataBufferUBYTE(BoolToUBYTE(mHasEmbeddedRecalls), HAS_EMBEDDED_OFFSET);
}

bool cSceneHeader::UnpackVQNetMessage(const cVQNetMessage& message)
{
    if (message.GetLength() < MESSAGE_LENGTH)
    {
        DEBUG_ERR("Scene header message too short, Length: %d", message.GetLength());
        return false;
    }
    const char* buffer = reinterpret_cast<const char*>(message.GetDataBuffer());
    mName = TextFromField(buffer + NAME_OFFSET, DESCRIPTION_OFFSET - NAME_OFFSET, MAX_NAME_BYTES);
    mDescription = TextFromField(buffer + DESCRIPTION_OFFSET, CROSSFADE_OFFSET - DESCRIPTION_OFFSET,
                                 MAX_DESCRIPTION_BYTES);
    mCrossFadeTime = message.GetDataBufferUWORD(CROSSFADE_OFFSET);
    // Any byte other than 0 is true; the conversion logs bytes other than 0 and 1.
    mLocked = UBYTEToBool(message.GetDataBufferUBYTE(LOCKED_OFFSET));
    mExistsWithData = UBYTEToBool(message.GetDataBufferUBYTE(EXISTS_OFFSET));
    mHasFilters = UBYTEToBool(message.GetDataBufferUBYTE(HAS_FILTERS_OFFSET));
    mHasEmbeddedRecalls = UBYTEToBool(message.GetDataBufferUBYTE(HAS_EMBEDDED_OFFSET));
    return true;
}

bool cSceneHeader::operator==(const cSceneHeader& other) const
{
    return mName == other.mName && mDescription == other.mDescription && mCrossFadeTime == other.mCrossFadeTime
           && mLocked == other.mLocked && mExistsWithData == other.mExistsWithData && mHasFilters == other.mHasFilters
           && mHasEmbeddedRecalls == other.mHasEmbeddedRecalls;
}
