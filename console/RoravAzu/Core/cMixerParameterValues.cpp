// The stored values of the parameters every input-side mixer shares (for new subscribers
// and for re-announcing a refused request), and the solo-in-place safes with their list.
#include "cMixer.h"

#include "DebugTrace.h"
#include "MixerAnnouncements.h"
#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"

namespace
{
// Whether `method` lies in the block of `count` parameters from `base`; `index` is its
// place there. A base of 0 is a block this mixer does not have.
bool InBlock(UWORD method, UWORD base, unsigned count, unsigned& index)
{
    if (base == 0 || method < base || method >= base + count)
        return false;
    index = method - base;
    return true;
}
} // namespace

bool cMixer::GetSettingValue(UWORD method, cVQNetMessage& message) const
{
    using nMixerAnnouncements::FillByte;
    using nMixerAnnouncements::FillWord;
    const auto gain = [&](SWORD value) { return FillWord(message, GainToUWORD(value)); };
    const auto position = [&](UWORD pan) { return FillWord(message, static_cast<UWORD>(pan >> 8)); };
    const auto byte = [&](bool value) { return FillByte(message, BoolToUBYTE(value)); };
    const unsigned inputs = mNumberOfInputs;
    const unsigned sends = NUMBER_OF_MIXES * inputs;
    unsigned i = 0;

    const auto record = [&](unsigned input) -> const sInputAttributes& { return mRecords[input]; };
    if (InBlock(method, GetMainGainMessageBase(), inputs, i))
        return gain(record(i).mMainGain.mCurrent);
    if (InBlock(method, GetMainOnMessageBase(), inputs, i))
        return byte(record(i).mMainOn);
    if (InBlock(method, GetMainMonoOnMessageBase(), inputs, i))
        return byte(record(i).mMainMonoOn);
    if (InBlock(method, GetMuteMessageBase(), inputs, i))
        return byte(record(i).mMute);
    if (InBlock(method, GetImageControl1MessageBase(), inputs, i))
        return position(record(i).mImageControl1.mCurrent);
    if (InBlock(method, GetImageControl2MessageBase(), inputs, i))
        return position(record(i).mImageControl2.mCurrent);
    if (InBlock(method, GetLCRModeMessageBase(), inputs, i))
        return FillByte(message, static_cast<UBYTE>(record(i).mLCRMode));
    if (InBlock(method, GetDivergenceMessageBase(), inputs, i))
        return position(record(i).mDivergence);
    if (InBlock(method, GetLFESendMessageBase(), inputs, i))
        return gain(record(i).mMainLFESend);
    if (InBlock(method, GetNonLFELevelMessageBase(), inputs, i))
        return gain(record(i).mNonLFELevel);
    if (InBlock(method, GetWedgeMessageBase(), inputs, i))
        return byte(record(i).mWedgeOn);
    if (InBlock(method, GetIEMMessageBase(), inputs, i))
        return byte(record(i).mIEMOn);
    if (InBlock(method, GetPAFLStateMessageBase(), NUMBER_OF_PAFL_BUSES * inputs, i))
        return byte(record(i / NUMBER_OF_PAFL_BUSES).mPAFLOn[i % NUMBER_OF_PAFL_BUSES]);
    if (InBlock(method, GetDCAAssignMessageBase(), NUMBER_OF_DCAS * inputs, i))
        return byte(record(i / NUMBER_OF_DCAS).mDCAAssign[i % NUMBER_OF_DCAS]);
    const auto bus = [&] { return i % NUMBER_OF_MIXES; };
    const auto sender = [&]() -> const sInputAttributes& { return record(i / NUMBER_OF_MIXES); };
    if (InBlock(method, GetGroupOnMessageBase(), sends, i))
        return byte(sender().mGroupOn[bus()]);
    if (InBlock(method, GetAuxOnMessageBase(), sends, i))
        return byte(sender().mAuxOn[bus()]);
    if (InBlock(method, GetAuxPreMessageBase(), sends, i))
        return byte(sender().mAuxPre[bus()]);
    if (InBlock(method, GetAuxGainMessageBase(), sends, i))
        return gain(sender().mAuxGain[bus()].mCurrent);
    if (InBlock(method, GetAuxPanMessageBase(), sends, i))
        return position(sender().mAuxPan[bus()].mCurrent);
    if (InBlock(method, GetMatrixOnMessageBase(), sends, i))
        return byte(sender().mMatrixOn[bus()]);
    if (InBlock(method, GetMatrixPreMessageBase(), sends, i))
        return byte(sender().mMatrixPre[bus()]);
    if (InBlock(method, GetMatrixGainMessageBase(), sends, i))
        return gain(sender().mMatrixGain[bus()].mCurrent);
    if (InBlock(method, GetMatrixPanMessageBase(), sends, i))
        return position(sender().mMatrixPan[bus()].mCurrent);
    return false;
}

bool cMixer::GetParameterValue(UWORD method, cVQNetMessage& message, const sOwnParameterBases& bases) const
{
    using nMixerAnnouncements::FillByte;
    const unsigned inputs = mNumberOfInputs;
    unsigned i = 0;
    if (InBlock(method, bases.mSendGain, NUMBER_OF_MIXES * inputs, i))
        return nMixerAnnouncements::FillWord(
            message, GainToUWORD(GetRawGain(static_cast<UBYTE>(i / NUMBER_OF_MIXES), static_cast<UBYTE>(i % NUMBER_OF_MIXES))));
    // The second PAFL view shows the first's selects.
    if (InBlock(method, bases.mPAFLSecondView, NUMBER_OF_PAFL_BUSES * inputs, i))
        return FillByte(message, BoolToUBYTE(mRecords[i / NUMBER_OF_PAFL_BUSES].mPAFLOn[i % NUMBER_OF_PAFL_BUSES]));
    if (InBlock(method, bases.mMutedByDCAOrSIP, inputs, i))
        return FillByte(message, BoolToUBYTE(IsChannelMutedByDCAOrSIP(static_cast<UBYTE>(i))));
    if (InBlock(method, bases.mSIPSafe, inputs, i))
        return FillByte(message, BoolToUBYTE(mRecords[i].mSIPSafe));
    return GetSettingValue(method, message);
}

void cMixer::SetSIPSafe(UBYTE input, bool safe)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
        GetRecordForChange(input + k)->mSIPSafe = safe;
    cDCALevelsAndMutesInterface* dca = GetDCA();
    if (!safe || !dca || dca->GetSoloInPlaceState() != SIP_STATE_ACTIVE)
        return;
    const UBYTE bus = dca->GetSoloInPlacePAFLNumber();
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        DEBUG_ERR("%s - solo-in-place bus %d out of range", GetName(), bus);
        return;
    }
    // A safe set while solo in place is active joins the solo; clearing it takes nothing out.
    GetRecordForChange(input)->mPAFLOn[bus] = true;
    InformObjectsOfNewPAFLSetting(input, bus, true);
    SetThisInputsGains(input);
    MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
}

void cMixer::GetSIPStatus(const cVQNetMessage& request)
{
    cVQNetMessage& reply = mOutMessage;
    reply.SetLength(static_cast<UWORD>(1 + mNumberOfInputs));
    reply.SetDataBufferUBYTE(SIP_STATUS_VERSION, 0);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        reply.SetDataBufferUBYTE(BoolToUBYTE(mRecords[input].mSIPSafe), 1 + input);
    AnswerNewSubscriber(reply, request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cMixer::SetSIPStatus(const cVQNetMessage& message, UWORD base)
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s - empty solo-in-place safe list", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != SIP_STATUS_VERSION)
    {
        DEBUG_ERR("Version number mismatch: %d", version);
        return;
    }
    if (message.GetLength() < 1 + mNumberOfInputs)
    {
        DEBUG_ERR("%s - solo-in-place safe list too short: %d bytes, %d needed", GetName(), message.GetLength(),
                  1 + mNumberOfInputs);
        return;
    }
    // Copied first: the announcements reuse the outgoing message, which may be this one.
    std::vector<bool> safes(mNumberOfInputs);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        safes[input] = message.GetDataBufferUBYTE(1 + input) != 0;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        sInputAttributes& record = *GetRecordForChange(input);
        if (record.mSIPSafe == safes[input])
            continue;
        record.mSIPSafe = safes[input];
        nMixerAnnouncements::AnnounceByte(*this, mOutMessage, static_cast<UWORD>(base + input),
                                          BoolToUBYTE(safes[input]));
    }
}

bool cMixer::HandleStatusMethod(cVQNetMessage& message, UWORD sipSafeBase)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(GetRecords(), message, false, true, 0);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(GetRecords(), message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(GetRecords(), message, false, false, 0);
        return true;
    case M_GET_SIP_STATUS:
        GetSIPStatus(message);
        return true;
    case M_SET_SIP_STATUS:
        SetSIPStatus(message, sipSafeBase);
        return true;
    default:
        return false;
    }
}
