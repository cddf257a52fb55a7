#pragma once
// The rack's one driver of its eight FPGA processors. Every coefficient, flag, delay,
// routing word and constant that the engine computes ends here as one DSP command in the
// ring of its processor; the driver also loads each processor's microcode and program and
// reads a program back to verify it. Without a device (the editor) every command is dropped
// and the loaders write nothing; taken offline the driver drops commands before locking.
//
// A processor above 7 or more than six words is refused with a trace; a full ring refuses
// the new command (see cFDSPCommandBuffer).
//
// Thread rules: SetDSPCommand is called on the message thread (and by the front ends'
// constructors while the engine is built); the driver's recursive mutex serialises the
// writers with the batch drain, which runs inside a transfer cycle. The program loader and
// read-back hold the manager's mutex so that no transfer cycle runs meanwhile.
#include "FPGAProcessors.h"
#include "cFDSPCommandBuffer.h"
#include "cUSBDriverBase.h"

#include <QMutex>

#include <cstdint>
#include <memory>

class cUSBDriverFDSP : public cUSBDriverBase
{
public:
    using cCommandBuffer = cFDSPCommandBuffer;

    static constexpr UBYTE PRIORITY = 16;
    static constexpr UBYTE NUMBER_OF_PROCESSORS = 8;
    // One batch: 6 units per data word; the command that reaches this is still taken.
    static constexpr UWORD BATCH_UNITS = 483;
    static constexpr UBYTE UNITS_PER_WORD = 6;
    static constexpr UWORD PROGRAM_CHUNK_WORDS = 84;
    static constexpr UWORD READ_BACK_CHUNK_WORDS = 56;
    static constexpr UBYTE MICROCODE_SPI_SETTING = 0x3E;
    static constexpr UWORD MICROCODE_ADDRESS = 0xC000;
    static constexpr size_t MIXER_MICROCODE_LENGTH = 5;
    static constexpr size_t AUDIO_MICROCODE_LENGTH = 52;
    static constexpr const char* MIXER_MICROCODE_NAME = "MixerMicroCode.bin";
    static constexpr const char* AUDIO_MICROCODE_NAME = "AudioProcessorMicroCode.bin";

    struct sProcessorFacts
    {
        UWORD mCapacity;
        UWORD mProgramWords;
        UWORD mProgramStart;
        UBYTE mProgramSelect;
        UBYTE mMicroCodeSelect; // 0: none
    };
    static const sProcessorFacts& Facts(eFPGAProcessors processor);

    explicit cUSBDriverFDSP(cUSBManager* manager);
    ~cUSBDriverFDSP() override;

    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* words, UBYTE count);

    void WriteMixerMicroCode();
    void WriteAudioProcessorMicroCode(eFPGAProcessors processor);
    // `program`: the processor's program as 64-bit words, of which the low 48 bits go out.
    void LoadDSPProgramCode(eFPGAProcessors processor, const uint64_t* program);
    bool CheckDSPProgramCode(eFPGAProcessors processor, const uint64_t* program);
    // The processor's supplied program by name; a missing one is not loaded.
    void LoadSuppliedDSPProgramCode(eFPGAProcessors processor, const char* name);

    // Take one batch from each buffer with work; true when any had work.
    bool CheckDSPCommandBuffers();
    // One batch from one buffer; the number of commands taken.
    UWORD SendAtomicTransaction(eFPGAProcessors processor);

    void SetOffline(bool offline) override;
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    bool IsOnline() const { return mOnline; }
    // The ring of a processor, for the read side; null above 7.
    cFDSPCommandBuffer* GetCommandBuffer(eFPGAProcessors processor) const;
    QMutex& GetMutex() { return mMutex; }

private:
    UWORD TakeBatch(cFDSPCommandBuffer& buffer);
    void SendMicroCode(const char* name, size_t length, UBYTE select, UBYTE extra);
    bool SendFrame(const std::vector<UBYTE>& frame);

    QMutex mMutex;
    std::unique_ptr<cFDSPCommandBuffer> mBuffers[NUMBER_OF_PROCESSORS];
    bool mOnline;
};
