#include "cMeteringRepeater.h"

#include "DebugTrace.h"
#include "MeteringNames.h"
#include "NetObjectSend.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <cstdio>

namespace
{
const UWORD SELECTOR_SELECTION_PARAMETER = 4241;
const UWORD SOURCE_FIRST_BLOCK = 4097;
const UWORD NUMBER_OF_BLOCKS = 9;
} // namespace

cMeteringRepeater::cMeteringRepeater(const char* name, cNonVolatileStorageManager* store, UWORD parameters)
    : cNetObject(name, parameters, false, false), mAttack(nullptr), mRelease(nullptr), mPeakHold(nullptr),
      mBallistics{sMeterBallistics::DEFAULT_ATTACK, sMeterBallistics::DEFAULT_RELEASE,
                  sMeterBallistics::DEFAULT_PEAK_HOLD},
      mHeapBallistics(mBallistics), mBusy(false), mFXUnitWords(), mInputPeak(), mMixPeak(), mFXSendPeak(),
      mFXReturnPeak(), mPostFaderMixes{0, 1}
{
    for (int i = 0; i < NUMBER_OF_SELECTORS; ++i)
        mSelections[i].mSelectorIndex = static_cast<UBYTE>(i);
    mFXUnitWords.fill(nMeterLevel::NO_SIGNAL);
    for (cVQNetMessage& rta : mRTAMessages)
        rta.SetLength(RTA_COMBINED_LENGTH);
    mRTAMessages[0].mMethod = P_RTA_1_COMBINED;
    mRTAMessages[1].mMethod = P_RTA_2_COMBINED;
    mPoint.Reserve(RTA_COMBINED_LENGTH);

    UWORD* startSentinel = nullptr;
    UWORD* endSentinel = nullptr;
    if (store)
    {
        startSentinel = reinterpret_cast<UWORD*>(store->AllocateBBSRAM(sizeof(UWORD)));
        mAttack = reinterpret_cast<SWORD*>(store->AllocateBBSRAM(sizeof(SWORD)));
        mRelease = reinterpret_cast<SWORD*>(store->AllocateBBSRAM(sizeof(SWORD)));
        mPeakHold = reinterpret_cast<UWORD*>(store->AllocateBBSRAM(sizeof(UWORD)));
        endSentinel = reinterpret_cast<UWORD*>(store->AllocateBBSRAM(sizeof(UWORD)));
    }
    if (!startSentinel || !mAttack || !mRelease || !mPeakHold || !endSentinel)
    {
        mAttack = &mHeapBallistics.mAttack;
        mRelease = &mHeapBallistics.mRelease;
        mPeakHold = &mHeapBallistics.mPeakHold;
        LoadDefaults();
        return;
    }
    if (!store->AreSentinelsCorrect(startSentinel, START_SENTINEL, endSentinel, END_SENTINEL, GetName()))
    {
        LoadDefaults();
        *startSentinel = START_SENTINEL;
        *endSentinel = END_SENTINEL;
    }
    mBallistics = {*mAttack, *mRelease, *mPeakHold};
}

cMeteringRepeater::~cMeteringRepeater()
{
    Unregister();
}

void cMeteringRepeater::LoadDefaults()
{
    *mAttack = sMeterBallistics::DEFAULT_ATTACK;
    *mRelease = sMeterBallistics::DEFAULT_RELEASE;
    *mPeakHold = sMeterBallistics::DEFAULT_PEAK_HOLD;
    mBallistics = {*mAttack, *mRelease, *mPeakHold};
    MeterDisplayPeakReset();
}

void cMeteringRepeater::MeterDisplayPeakReset()
{
    auto reset = [](auto& arrays) {
        for (auto& records : arrays)
            for (sMeterRecord& record : records)
                record.mPeak = nMeterLevel::NO_SIGNAL;
    };
    reset(mInput);
    reset(mMix);
    reset(mDynamics);
    reset(mMonitor);
    reset(mRTA);
    reset(mFX);
}

UWORD cMeteringRepeater::BallisticsWord(UWORD parameter) const
{
    if (parameter == P_ATTACK)
        return GainToUWORD(mBallistics.mAttack);
    if (parameter == P_RELEASE)
        return GainToUWORD(mBallistics.mRelease);
    return mBallistics.mPeakHold;
}

void cMeteringRepeater::InformOtherObjectsOfMeteringBallisctics()
{
    for (UWORD i = 0; i < 3; ++i)
    {
        mPoint.SetLength(BALLISTICS_LENGTH);
        mPoint.SetDataBufferUWORD(BallisticsWord(static_cast<UWORD>(P_ATTACK + i)), 0);
        mPoint.mMethod = static_cast<UWORD>(P_ATTACK + i);
        InformAllSubscribers(*this, mPoint);
    }
}

void cMeteringRepeater::CreateAssignments(const char* source, UBYTE remove, bool datagram)
{
    if (!gSystemBuilder || !source)
        return;
    // The selections come from the surface's channel selectors, linked only once they are
    // built in this process: a link to an object that never appears would hold up the
    // system builder for ever.
    for (int i = 0; i < NUMBER_OF_SELECTORS; ++i)
    {
        char selector[sParameterLinkingCommand::PATH_SIZE];
        std::snprintf(selector, sizeof(selector), nMeteringNames::CHANNEL_SELECTOR_FORMAT, i + 1);
        if (!cProcessingObjectCatalog::IsBuilt(selector))
            continue;
        sParameterLinkingCommand link;
        link.mSourceParam = SELECTOR_SELECTION_PARAMETER;
        link.mDestParam = static_cast<UWORD>(P_SELECT_CHANNEL_1 + i);
        link.SetSourcePath(selector);
        link.SetDestinationPath(GetName());
        link.mSync = 1;
        gSystemBuilder->AddLinkCommandToList(link, true);
    }
    for (UWORD i = 0; i < NUMBER_OF_BLOCKS; ++i)
    {
        sParameterLinkingCommand link;
        link.mSourceParam = static_cast<UWORD>(SOURCE_FIRST_BLOCK + i);
        link.mDestParam = static_cast<UWORD>(P_INPUT_1 + i);
        link.SetSourcePath(source);
        link.SetDestinationPath(GetName());
        link.mRemove = remove;
        link.mDataGram = datagram ? 255 : 0;
        gSystemBuilder->AddLinkCommandToList(link, false);
    }
}

bool cMeteringRepeater::CheckLength(const cVQNetMessage& message, UWORD length)
{
    if (message.GetLength() >= length)
    {
        mShortReported.erase(message.mMethod);
        return true;
    }
    // Frames come 50 times a second: one line per kind of fault, until it mends.
    if (mShortReported.insert(message.mMethod).second)
        DEBUG_ERR("%s - message %d too short: %d bytes, needs %d; dropped", GetName(), message.mMethod,
                  message.GetLength(), length);
    return false;
}

bool cMeteringRepeater::SkipRepeat() const
{
    return mBusy || SyscallGetNumberOfMessagesInBuffer() > OVERLOAD_QUEUE_LENGTH;
}

void cMeteringRepeater::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        InformOtherObjectsOfMeteringBallisctics();
        return;
    default:
        break;
    }
    if (method >= P_INPUT_1 && method <= P_FX_UNITS)
    {
        HandleBlock(message);
        return;
    }
    switch (method)
    {
    case P_SELECT_CHANNEL_1:
    case P_SELECT_CHANNEL_2:
        if (CheckLength(message, SELECTION_LENGTH))
            ChannelSelectSwitchPressed(mSelections[method - P_SELECT_CHANNEL_1], message);
        return;
    case P_ATTACK:
    case P_RELEASE:
        if (!CheckLength(message, BALLISTICS_LENGTH))
            return;
        if (method == P_ATTACK)
            *mAttack = mBallistics.mAttack = UWORDToGain(message.GetDataBufferUWORD(0));
        else
            *mRelease = mBallistics.mRelease = UWORDToGain(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    case P_PEAK_HOLD:
        if (!CheckLength(message, BALLISTICS_LENGTH))
            return;
        *mPeakHold = mBallistics.mPeakHold = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        MeterDisplayPeakReset();
        return;
    case P_PEAK_RESET:
        MeterDisplayPeakReset();
        InformOtherObjects(message);
        return;
    case P_IGNORED_BYTE:
        if (CheckLength(message, 1))
            ByteHook(message.GetDataBufferUBYTE(0));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cMeteringRepeater::SetStatus(const cVQNetMessage& message)
{
    if (!CheckLength(message, STATUS_LENGTH))
        return;
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        DEBUG_ERR("Surface Metering Repeater - Mismatch version numbers");
        return;
    }
    *mAttack = UWORDToGain(message.GetDataBufferUWORD(1));
    *mRelease = UWORDToGain(message.GetDataBufferUWORD(3));
    *mPeakHold = message.GetDataBufferUWORD(5);
    mBallistics = {*mAttack, *mRelease, *mPeakHold};
    MeterDisplayPeakReset();
    InformOtherObjectsOfMeteringBallisctics();
}

void cMeteringRepeater::GetStatus(const cVQNetMessage& message)
{
    cVQNetMessage reply(STATUS_LENGTH);
    reply.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UWORD i = 0; i < 3; ++i)
        reply.SetDataBufferUWORD(BallisticsWord(static_cast<UWORD>(P_ATTACK + i)), 1 + 2 * i);
    SendToSubscriber(*this, reply, message.mConnectionId, message.mSource, M_REPLY_OK);
}

const bool* cMeteringRepeater::FindIndicator(UWORD parameter) const
{
    struct sRange
    {
        UWORD mFirst;
        int mCount;
        const bool* mIndicators;
    };
    const sRange ranges[] = {{P_INPUT_PEAK, INPUTS, mInputPeak.data()},
                             {P_MIX_PEAK, MIXES, mMixPeak.data()},
                             {P_FX_SEND_PEAK, FX_CHANNELS, mFXSendPeak.data()},
                             {P_FX_RETURN_PEAK, FX_CHANNELS, mFXReturnPeak.data()}};
    for (const sRange& range : ranges)
        if (parameter >= range.mFirst && parameter < range.mFirst + range.mCount)
            return range.mIndicators + (parameter - range.mFirst);
    return nullptr;
}

void cMeteringRepeater::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    cVQNetMessage message;
    message.mMethod = sourceMethod;
    const bool* indicator = FindIndicator(sourceMethod);
    if (sourceMethod >= P_ATTACK && sourceMethod <= P_PEAK_HOLD)
    {
        message.SetLength(BALLISTICS_LENGTH);
        message.SetDataBufferUWORD(BallisticsWord(sourceMethod), 0);
    }
    else if (indicator)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(*indicator ? 1 : 0, 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}

void cMeteringRepeater::SendPair(UWORD parameter, SWORD level, SWORD peak)
{
    mPoint.SetLength(4);
    mPoint.SetDataBufferSWORD(level, 0);
    mPoint.SetDataBufferSWORD(peak, 2);
    mPoint.mMethod = parameter;
    InformAllSubscribers(*this, mPoint);
}

void cMeteringRepeater::SendRaw(UWORD parameter, SWORD value, UBYTE reset)
{
    mPoint.SetLength(3);
    mPoint.SetDataBufferSWORD(value, 0);
    mPoint.SetDataBufferUBYTE(reset, 2);
    mPoint.mMethod = parameter;
    InformAllSubscribers(*this, mPoint);
}

void cMeteringRepeater::SendByte(UWORD parameter, UBYTE value)
{
    mPoint.SetLength(1);
    mPoint.SetDataBufferUBYTE(value, 0);
    mPoint.mMethod = parameter;
    InformAllSubscribers(*this, mPoint);
}
