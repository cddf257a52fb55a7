#include "cMIDIRunningStatusFixer.h"

void cMIDIRunningStatusFixer::EndRunningStatus(bool inSysex)
{
    mInSysex = inSysex;
    mRunningStatus = 0;
    mExpectedDataBytes = -1;
    mDataByteCount = 0;
}

cMIDIRunningStatusFixer::eByteKind cMIDIRunningStatusFixer::Fix(UBYTE byte, std::vector<UBYTE>& out)
{
    if (IsSystemRealTime(byte))
    {
        out.push_back(byte);
        return eByteKind::REALTIME;
    }
    if (byte == 0xF0)
    {
        EndRunningStatus(true);
        out.push_back(byte);
        return eByteKind::SYSEX_START;
    }
    if (byte >= 0x80 && byte <= 0xEF)
    {
        mInSysex = false;
        mRunningStatus = byte;
        const UBYTE kind = byte & 0xF0;
        mExpectedDataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        mDataByteCount = 0;
        out.push_back(byte);
        return eByteKind::CHANNEL_STATUS;
    }
    if (byte >= 0xF1)
    {
        EndRunningStatus(false);
        out.push_back(byte);
        return eByteKind::SYSTEM_STATUS;
    }
    if (mInSysex || mRunningStatus == 0)
    {
        out.push_back(byte);
        return eByteKind::SYSTEM_DATA;
    }
    if (mDataByteCount == mExpectedDataBytes)
    {
        out.push_back(mRunningStatus);
        mDataByteCount = 0;
    }
    out.push_back(byte);
    ++mDataByteCount;
    return eByteKind::CHANNEL_DATA;
}

int cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out,
                                              std::vector<UBYTE>& systemBytes)
{
    out.clear();
    out.reserve(in.size() * 2);
    systemBytes.clear();
    systemBytes.reserve(in.size());
    int result = RESULT_NONE;
    bool startOfExclusiveSeen = false;
    bool systemStatusSeen = false;
    for (UBYTE byte : in)
    {
        switch (Fix(byte, out))
        {
        case eByteKind::REALTIME:
            result = RESULT_REALTIME;
            break;
        case eByteKind::SYSEX_START:
            startOfExclusiveSeen = true;
            systemBytes.push_back(byte);
            break;
        case eByteKind::SYSTEM_STATUS:
            systemStatusSeen = true;
            systemBytes.push_back(byte);
            break;
        case eByteKind::SYSTEM_DATA:
            systemBytes.push_back(byte);
            break;
        case eByteKind::CHANNEL_STATUS:
        case eByteKind::CHANNEL_DATA:
            break;
        }
    }
    if (startOfExclusiveSeen && systemStatusSeen)
        return RESULT_SYSTEM_MESSAGE;
    systemBytes.clear();
    return result;
}

void cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out)
{
    FixRunningStatus(in, out, mScratch);
}

bool cMIDIRunningStatusFixer::FixByte(UBYTE byte, std::vector<UBYTE>& out)
{
    return Fix(byte, out) == eByteKind::REALTIME;
}
