#pragma once
// The transaction engine of one FX DSP: turns constant, flag, coefficient, biquad, metering
// and program operations into control-bus writes and reads, either at once (polled mode) or
// through a bounded command queue drained in batches by DoNextTransaction (queued mode).
// The FX engine derives its DSP objects from it and supplies the bus operations. A batch of
// single writes never mixes bus widths.
//
// Thread rules: the recursive mutex guards the flag shadow, the queue and the transaction
// step; the bus operations run on the caller's thread.
#include "FDSPTypes.h"
#include "cFPGACoreBase.h"

#include <QMutex>

#include <memory>
#include <vector>

class cFDSPCommandQueue;

class cFDSP : public cFPGACoreBase
{
public:
    static constexpr UWORD CONSTANTS_BASE = 0xE000;
    static constexpr UWORD FLAGS_BASE = 0xE080;
    static constexpr UWORD MATHS_TABLE_BASE = 0xE100;
    static constexpr UWORD DEBUG_ADDRESS = 0xE200;
    static constexpr UWORD METERING_BANK_ADDRESS = 0xE300;
    static constexpr UWORD MICROCODE_ADDRESS = 0xC000;
    static constexpr UWORD MICROCODE_WORDS = 32;
    static constexpr UWORD METER_OFFSET = 0x2000;
    static constexpr UBYTE ROOM_FOR_FLAGGED = 5;
    static constexpr const char* MICROCODE_NAME = "FXMicroCode.bin";

    cFDSP(UBYTE dspCount, UBYTE flagWordsPerDSP, const FDSP::sFDSPConfiguration& configuration,
          FDSP::eTransactionMode mode, ULONG queueSize, ULONG queueEntryLimit, bool queueFlag);
    ~cFDSP() override;

    bool TransactionsPending(bool restart) override;
    bool DoNextTransaction() override;
    virtual bool ReadMultipleMeters(UBYTE bank, UWORD address, UWORD count, FPGAControlBus::sDataWord* words);
    virtual bool BurstWrite(UWORD address, UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sDataWord* words) = 0;
    virtual bool PatternWrite(UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sAddressDataPair* pairs) = 0;
    virtual bool BurstRead(UWORD address, UWORD count, UBYTE bytesPerWord, FPGAControlBus::sDataWord* words) = 0;
    virtual void LoadMicroCode();
    virtual void LoadMathTable();
    virtual void LoadDefaultConstants() = 0;
    // Whether the bus behind this engine reaches a device; the queue keeps commands only
    // then.
    virtual bool LinkHasDevice() const = 0;

    // trunc(ln(2^i) / 16 x 2^28) with the low 4 bits cleared, i stepped in single precision:
    // the maths lookup table of every FPGA processor.
    static ULONG MathsTableEntry(float i);

    void Init();
    void WriteConstant(ULONG offset, ULONG value);
    void WriteMathTableEntry(ULONG index, ULONG value);
    void WriteFlag(UBYTE flagWord, ULONG flagNumber, bool on);
    void ClearFlags(UBYTE flagWord);
    void WriteCoef(UBYTE bank, ULONG address, ULONG value, bool flag1, bool needsRoom);
    void WriteOneBiquad(UBYTE bank, UWORD address, const ULONG coefficients[5]);
    void WriteMultipleBiquadCoefs(UBYTE bank, UWORD address, UWORD biquads, const ULONG* coefficients);
    void GenericWrite(const FPGAControlBus::sAddressDataPair& pair);
    void ToggleMeteringBank();
    ULONG ReadSingleMeter(UBYTE bank, UWORD address);
    void WriteDebugReadAddress(UWORD address);
    uint64_t ReadDebugLocation();
    void WriteOneProgramLocation(UWORD address, uint64_t word);
    void LoadProgramCode(const FPGAControlBus::sAddressDataBlockPair& block);

    bool IsCommandQueueEmpty() const;
    ULONG LongestCommandQueueSeen() const;
    void ResetLongestCommandQueueSeen();
    cFDSPCommandQueue* GetQueue() const { return mQueue.get(); }
    QMutex& GetMutex() const { return mMutex; }
    ULONG GetFlagShadow(size_t index) const { return index < mFlagShadow.size() ? mFlagShadow[index] : 0; }
    UWORD GetBatchSize() const { return mBatchSize; }
    const FDSP::sFDSPConfiguration& GetConfiguration() const { return mConfiguration; }

private:
    void SingleWrite(UWORD address, uint64_t value, UBYTE bytesPerWord, bool flag1 = false, bool needsRoom = false);

    UBYTE mDSPCount;
    UWORD mBatchSize;
    FDSP::eTransactionMode mMode;
    std::unique_ptr<cFDSPCommandQueue> mQueue;
    std::vector<ULONG> mFlagShadow;
    ULONG mPollCounter;
    UBYTE mFlagWordsPerDSP;
    FDSP::sFDSPConfiguration mConfiguration;
    mutable QMutex mMutex;
};
