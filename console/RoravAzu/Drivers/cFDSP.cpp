#include "cFDSP.h"

#include "DebugTrace.h"
#include "cFDSPCommandQueue.h"
#include "cSuppliedData.h"

#include <QMutexLocker>

#include <cmath>

using FPGAControlBus::sAddressDataPair;
using FPGAControlBus::sDataWord;

namespace
{
const ULONG COEFFICIENT_MASK = 0xFFFFFFF0;
const ULONG COEF_MASK = 0xFFFFFFFC;
const UBYTE WORD_BYTES = 4;
const UBYTE COEF_BYTES = 6;
const UBYTE PROGRAM_BYTES = 6;
const UWORD POLLS_BEFORE_GIVING_UP = 15;
} // namespace

cFDSP::cFDSP(UBYTE dspCount, UBYTE flagWordsPerDSP, const FDSP::sFDSPConfiguration& configuration,
             FDSP::eTransactionMode mode, ULONG queueSize, ULONG queueEntryLimit, bool queueFlag)
    : mDSPCount(dspCount), mBatchSize(0), mMode(mode), mFlagShadow(size_t(dspCount) * flagWordsPerDSP, 0),
      mPollCounter(0), mFlagWordsPerDSP(flagWordsPerDSP), mConfiguration(configuration), mMutex(QMutex::Recursive)
{
    if (mMode != FDSP::TM_POLLED)
    {
        mBatchSize = static_cast<UWORD>(queueSize / 10);
        mQueue = std::make_unique<cFDSPCommandQueue>(queueEntryLimit, queueFlag, *this);
    }
}

cFDSP::~cFDSP() = default;

void cFDSP::Init()
{
    LoadMicroCode();
    LoadMathTable();
}

void cFDSP::LoadMicroCode()
{
    const sSuppliedData microCode = cSuppliedData::Load(MICROCODE_NAME, MICROCODE_WORDS * 2);
    if (!microCode.mPresent)
        return;
    std::vector<sDataWord> words(MICROCODE_WORDS);
    for (UWORD i = 0; i < MICROCODE_WORDS; ++i)
        words[i].mValue = (uint64_t(microCode.mBytes[2 * i]) << 8) | microCode.mBytes[2 * i + 1];
    BurstWrite(MICROCODE_ADDRESS, MICROCODE_WORDS, 2, words.data());
}

ULONG cFDSP::MathsTableEntry(float i)
{
    const double value = std::log(std::pow(2.0, static_cast<double>(i))) / 16.0 * 268435456.0;
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(value))) & COEFFICIENT_MASK;
}

void cFDSP::LoadMathTable()
{
    const UBYTE n = mConfiguration.mMathsTableEntries;
    std::vector<sDataWord> words(n);
    float i = 0;
    for (sDataWord& word : words)
    {
        word.mValue = MathsTableEntry(i);
        i += 1.0f;
    }
    if (n)
        BurstWrite(MATHS_TABLE_BASE, n, WORD_BYTES, words.data());
}

void cFDSP::SingleWrite(UWORD address, uint64_t value, UBYTE bytesPerWord, bool flag1, bool needsRoom)
{
    sAddressDataPair pair;
    pair.mAddress = address;
    pair.mData.mValue = value;
    if (mMode == FDSP::TM_POLLED)
        PatternWrite(1, bytesPerWord, &pair);
    else if (mQueue)
        mQueue->Add(pair, bytesPerWord, 0, flag1, needsRoom);
}

void cFDSP::WriteConstant(ULONG offset, ULONG value)
{
    SingleWrite(static_cast<UWORD>(CONSTANTS_BASE + offset), value & COEFFICIENT_MASK, WORD_BYTES);
}

void cFDSP::WriteMathTableEntry(ULONG index, ULONG value)
{
    SingleWrite(static_cast<UWORD>(MATHS_TABLE_BASE + index), value & COEFFICIENT_MASK, WORD_BYTES);
}

void cFDSP::WriteFlag(UBYTE flagWord, ULONG flagNumber, bool on)
{
    QMutexLocker lock(&mMutex);
    if (flagNumber >= mConfiguration.mFlagBitsPerWord || flagNumber > 31)
    {
        DEBUG_ERR("FlagNumber %u out of range for this processor", static_cast<unsigned>(flagNumber));
        return;
    }
    if (flagWord >= mFlagShadow.size())
    {
        DEBUG_ERR("Flag word %d out of range for this processor", flagWord);
        return;
    }
    const ULONG mask = 1UL << flagNumber;
    ULONG& word = mFlagShadow[flagWord];
    word = on ? (word | mask) : (word & ~mask);
    SingleWrite(static_cast<UWORD>(FLAGS_BASE + flagWord), word, WORD_BYTES);
}

void cFDSP::ClearFlags(UBYTE flagWord)
{
    QMutexLocker lock(&mMutex);
    if (flagWord >= mFlagShadow.size())
    {
        DEBUG_ERR("Flag word %d out of range for this processor", flagWord);
        return;
    }
    mFlagShadow[flagWord] = 0;
    SingleWrite(static_cast<UWORD>(FLAGS_BASE + flagWord), 0, WORD_BYTES);
}

void cFDSP::WriteCoef(UBYTE bank, ULONG address, ULONG value, bool flag1, bool needsRoom)
{
    SingleWrite(static_cast<UWORD>(bank * mConfiguration.mCoefficientBankStride + address), value & COEF_MASK,
                COEF_BYTES, flag1, needsRoom);
}

void cFDSP::WriteOneBiquad(UBYTE bank, UWORD address, const ULONG coefficients[5])
{
    WriteMultipleBiquadCoefs(bank, address, 1, coefficients);
}

void cFDSP::WriteMultipleBiquadCoefs(UBYTE bank, UWORD address, UWORD biquads, const ULONG* coefficients)
{
    const UWORD base = static_cast<UWORD>(bank * mConfiguration.mCoefficientBankStride + address);
    for (UWORD i = 0; i < 5 * biquads; ++i)
        SingleWrite(static_cast<UWORD>(base + i), coefficients[i] & COEFFICIENT_MASK, WORD_BYTES);
}

void cFDSP::GenericWrite(const sAddressDataPair& pair)
{
    SingleWrite(pair.mAddress, pair.mData.mValue, WORD_BYTES);
}

void cFDSP::ToggleMeteringBank()
{
    const sDataWord zero;
    BurstWrite(METERING_BANK_ADDRESS, 1, 1, &zero);
}

bool cFDSP::ReadMultipleMeters(UBYTE bank, UWORD address, UWORD count, sDataWord* words)
{
    return BurstRead(static_cast<UWORD>(address + bank * mConfiguration.mMeterBankStride - METER_OFFSET), count,
                     WORD_BYTES, words);
}

ULONG cFDSP::ReadSingleMeter(UBYTE bank, UWORD address)
{
    sDataWord word;
    ReadMultipleMeters(bank, address, 1, &word);
    return static_cast<ULONG>(word.mValue);
}

void cFDSP::WriteDebugReadAddress(UWORD address)
{
    sDataWord word;
    word.mValue = address;
    BurstWrite(DEBUG_ADDRESS, 1, 2, &word);
}

uint64_t cFDSP::ReadDebugLocation()
{
    sDataWord word;
    BurstRead(static_cast<UWORD>((mDSPCount + 1) * mFlagWordsPerDSP * mConfiguration.mMeterBankStride - METER_OFFSET),
              1, PROGRAM_BYTES, &word);
    return word.mValue;
}

void cFDSP::WriteOneProgramLocation(UWORD address, uint64_t value)
{
    sDataWord word;
    word.mValue = value;
    BurstWrite(static_cast<UWORD>(address ^ 0x8000), 1, PROGRAM_BYTES, &word);
}

void cFDSP::LoadProgramCode(const FPGAControlBus::sAddressDataBlockPair& block)
{
    if (mQueue)
        mQueue->AddBlock(block, PROGRAM_BYTES, block.mCount, false, false);
}

bool cFDSP::IsCommandQueueEmpty() const
{
    return !mQueue || mQueue->IsEmpty();
}

ULONG cFDSP::LongestCommandQueueSeen() const
{
    return mQueue ? mQueue->GetLongestLengthSeen() : 0;
}

void cFDSP::ResetLongestCommandQueueSeen()
{
    if (mQueue)
        mQueue->ResetLongestLengthSeen();
}

bool cFDSP::TransactionsPending(bool restart)
{
    QMutexLocker lock(&mMutex);
    if (mMode == FDSP::TM_POLLED || !mQueue)
        return false;
    if (restart)
        mPollCounter = 1;
    else if (mPollCounter++ > POLLS_BEFORE_GIVING_UP)
        return false;
    return !mQueue->IsEmpty();
}

bool cFDSP::DoNextTransaction()
{
    QMutexLocker lock(&mMutex);
    if (mMode == FDSP::TM_POLLED)
    {
        DEBUG_ERR("Cannot DoNextTransaction() when in POLLED mode.");
        return false;
    }
    if (!mQueue || mQueue->IsEmpty())
        return false;
    const FDSP::sCommand head = *mQueue->Peek();
    if (head.mBurstLength == 0)
    {
        std::vector<sAddressDataPair> batch;
        const UBYTE width = head.mBytesPerWord;
        while (!mQueue->IsEmpty() && batch.size() < mBatchSize)
        {
            const FDSP::sCommand& next = *mQueue->Peek();
            const size_t room = mBatchSize - batch.size();
            if (room < next.mBurstLength || next.mBytesPerWord != width)
                break;
            if (next.mNeedsRoom && (room < ROOM_FOR_FLAGGED || mQueue->Size() < ROOM_FOR_FLAGGED))
                break;
            batch.push_back(mQueue->Get().mPair);
        }
        if (batch.empty())
            batch.push_back(mQueue->Get().mPair);
        PatternWrite(static_cast<UWORD>(batch.size()), width, batch.data());
        return true;
    }
    if (mQueue->Size() < head.mBurstLength)
        return false;
    std::vector<sDataWord> words;
    for (UWORD i = 0; i < head.mBurstLength; ++i)
        words.push_back(mQueue->Get().mPair.mData);
    BurstWrite(head.mPair.mAddress, head.mBurstLength, head.mBytesPerWord, words.data());
    return true;
}
