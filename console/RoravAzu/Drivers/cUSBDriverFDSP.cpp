#include "cUSBDriverFDSP.h"

#include "DebugTrace.h"
#include "USBSPIFrame.h"
#include "cSuppliedData.h"
#include "cUSBManager.h"

#include <algorithm>

namespace
{
const cUSBDriverFDSP::sProcessorFacts PROCESSOR_FACTS[cUSBDriverFDSP::NUMBER_OF_PROCESSORS] = {
    {32768, 1024, 0x8000, 0x15, 0x01}, {32768, 512, 0x8000, 0x75, 0x65}, {16384, 512, 0x8000, 0x95, 0x85},
    {32768, 512, 0x8000, 0xB5, 0xA5},  {512, 1472, 0x8000, 0x55, 0x00},  {512, 64, 0x85C0, 0x55, 0x00},
    {16384, 512, 0x8000, 0xD5, 0xC5},  {16384, 512, 0x8000, 0x15, 0x05},
};
const UBYTE READ_BACK_SELECT = 0x54;
const UBYTE FX_CHANNEL_EXTRA_SELECT = 0xFF;
const ULONG PROGRAM_WORD_BYTES = 6;
const ULONG READ_BACK_WORD_BYTES = 9;

UBYTE ExtraSelect(eFPGAProcessors processor)
{
    return processor == FPGA_FX_CHANNEL_PROCESSOR ? FX_CHANNEL_EXTRA_SELECT : 0x00;
}
} // namespace

const cUSBDriverFDSP::sProcessorFacts& cUSBDriverFDSP::Facts(eFPGAProcessors processor)
{
    return PROCESSOR_FACTS[processor < NUMBER_OF_PROCESSORS ? processor : 0];
}

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager* manager)
    : cUSBDriverBase(manager), mMutex(QMutex::Recursive), mOnline(true)
{
    for (UBYTE p = 0; p < NUMBER_OF_PROCESSORS; ++p)
        mBuffers[p] = std::make_unique<cFDSPCommandBuffer>(static_cast<eFPGAProcessors>(p), PROCESSOR_FACTS[p].mCapacity);
    AddDriver(PRIORITY, 0);
}

cUSBDriverFDSP::~cUSBDriverFDSP()
{
    RemoveDriver();
}

cFDSPCommandBuffer* cUSBDriverFDSP::GetCommandBuffer(eFPGAProcessors processor) const
{
    return processor < NUMBER_OF_PROCESSORS ? mBuffers[processor].get() : nullptr;
}

void cUSBDriverFDSP::SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* words, UBYTE count)
{
    if (!mOnline)
        return;
    if (processor >= NUMBER_OF_PROCESSORS || count > sFDSPCommand::MAX_WORDS || (count && !words))
    {
        DEBUG_ERR("DSP command refused: FPGAProcessor = %d, %d data words", processor, count);
        return;
    }
    QMutexLocker lock(&mMutex);
    if (!mDevice)
        return;
    mBuffers[processor]->SetFDSPCommand(address, words, count);
}

UWORD cUSBDriverFDSP::TakeBatch(cFDSPCommandBuffer& buffer)
{
    UWORD taken = 0;
    ULONG units = 0;
    while (buffer.BufferNotEmpty() && units < BATCH_UNITS)
    {
        units += ULONG(UNITS_PER_WORD) * buffer.GetOutFDSPCommandNumSequentialDataWrites();
        buffer.OutFDSPCommandSent();
        ++taken;
    }
    return taken;
}

bool cUSBDriverFDSP::CheckDSPCommandBuffers()
{
    QMutexLocker lock(&mMutex);
    bool work = false;
    for (UBYTE p = 0; p < NUMBER_OF_PROCESSORS; ++p)
    {
        cFDSPCommandBuffer& buffer = *mBuffers[p];
        if (!buffer.BufferNotEmpty())
            continue;
        work = true;
        if (p == FPGA_DELAY_SECOND_REGION)
        {
            DEBUG_ERR("Unhandled command buffer, FPGAProcessor =  %d", p);
            continue;
        }
        TakeBatch(buffer);
    }
    if (!mOnline && !work)
        cUSBDriverBase::SetOffline(true);
    return work;
}

UWORD cUSBDriverFDSP::SendAtomicTransaction(eFPGAProcessors processor)
{
    if (processor >= NUMBER_OF_PROCESSORS || processor == FPGA_DELAY_SECOND_REGION)
    {
        DEBUG_ERR("Unhandled command buffer, FPGAProcessor =  %d", processor);
        return 0;
    }
    QMutexLocker lock(&mMutex);
    return TakeBatch(*mBuffers[processor]);
}

void cUSBDriverFDSP::SetOffline(bool offline)
{
    if (offline)
    {
        // The cycle keeps serving the driver until its rings are empty.
        mOnline = false;
        return;
    }
    mOnline = true;
    cUSBDriverBase::SetOffline(false);
}

bool cUSBDriverFDSP::SendFrame(const std::vector<UBYTE>& frame)
{
    if (!mManager || !mDevice)
        return false;
    if (!mManager->Send(frame.data(), frame.size()))
    {
        DEBUG_ERR("Error Tx File");
        return false;
    }
    return true;
}

void cUSBDriverFDSP::SendMicroCode(const char* name, size_t length, UBYTE select, UBYTE extra)
{
    if (!mDevice)
        return;
    const sSuppliedData microCode = cSuppliedData::Load(name, length);
    if (!microCode.mPresent)
        return;
    std::vector<UBYTE> frame;
    nUSBSPIFrame::AppendHeader(frame, length + 4, MICROCODE_SPI_SETTING, 0x0000, true);
    frame.push_back(select);
    frame.push_back(extra);
    nUSBSPIFrame::AppendWord(frame, MICROCODE_ADDRESS);
    frame.insert(frame.end(), microCode.mBytes.begin(), microCode.mBytes.end());
    SendFrame(frame);
}

void cUSBDriverFDSP::WriteMixerMicroCode()
{
    SendMicroCode(MIXER_MICROCODE_NAME, MIXER_MICROCODE_LENGTH, PROCESSOR_FACTS[FPGA_MIXING_MATRIX].mMicroCodeSelect,
                  0x00);
}

void cUSBDriverFDSP::WriteAudioProcessorMicroCode(eFPGAProcessors processor)
{
    switch (processor)
    {
    case FPGA_INPUT_PROCESSOR:
    case FPGA_MIX_PROCESSOR:
    case FPGA_DYNAMICS_PROCESSOR:
    case FPGA_MONITOR_PROCESSOR:
    case FPGA_FX_CHANNEL_PROCESSOR:
        SendMicroCode(AUDIO_MICROCODE_NAME, AUDIO_MICROCODE_LENGTH, PROCESSOR_FACTS[processor].mMicroCodeSelect,
                      ExtraSelect(processor));
        return;
    default:
        DEBUG_ERR("Unhandled Audio FPGAProcessor = %d", processor);
        return;
    }
}

void cUSBDriverFDSP::LoadDSPProgramCode(eFPGAProcessors processor, const uint64_t* program)
{
    if (!program)
    {
        DEBUG_ERR("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
        return;
    }
    if (processor >= NUMBER_OF_PROCESSORS)
    {
        DEBUG_ERR("Unhandled FPGAProcessor = %d", processor);
        return;
    }
    if (!mManager)
        return;
    QMutexLocker lock(&mManager->GetMutex());
    const sProcessorFacts& facts = PROCESSOR_FACTS[processor];
    UWORD address = facts.mProgramStart;
    UWORD remaining = facts.mProgramWords;
    const uint64_t* word = program;
    std::vector<UBYTE> frame;
    while (remaining)
    {
        const UWORD n = std::min(remaining, PROGRAM_CHUNK_WORDS);
        frame.clear();
        nUSBSPIFrame::AppendHeader(frame, PROGRAM_WORD_BYTES * n + 4, MICROCODE_SPI_SETTING, 0x0000, true);
        frame.push_back(facts.mProgramSelect);
        frame.push_back(ExtraSelect(processor));
        nUSBSPIFrame::AppendWord(frame, address);
        for (UWORD i = 0; i < n; ++i)
            nUSBSPIFrame::AppendValue(frame, *word++, PROGRAM_WORD_BYTES);
        if (mDevice)
            SendFrame(frame);
        address = static_cast<UWORD>(address + n);
        remaining = static_cast<UWORD>(remaining - n);
    }
}

bool cUSBDriverFDSP::CheckDSPProgramCode(eFPGAProcessors processor, const uint64_t* program)
{
    if (!mDevice || !mManager)
        return true;
    if (!program)
    {
        DEBUG_ERR("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
        return false;
    }
    if (processor >= NUMBER_OF_PROCESSORS)
    {
        DEBUG_ERR("Unhandled FPGAProcessor = %d", processor);
        return false;
    }
    if (processor != FPGA_DELAY_PROCESSOR && processor != FPGA_DELAY_SECOND_REGION)
    {
        DEBUG_ERR("Selected FPGAProcessor %d does not support read back", processor);
        return false;
    }
    QMutexLocker lock(&mManager->GetMutex());
    const sProcessorFacts& facts = PROCESSOR_FACTS[processor];
    UWORD address = facts.mProgramStart;
    UWORD remaining = facts.mProgramWords;
    const uint64_t* expected = program;
    bool same = true;
    std::vector<UBYTE> frame;
    std::vector<UBYTE> reply;
    while (remaining)
    {
        const UWORD n = std::min(remaining, READ_BACK_CHUNK_WORDS);
        const size_t replyLength = READ_BACK_WORD_BYTES * n + 2;
        frame.clear();
        nUSBSPIFrame::AppendHeader(frame, READ_BACK_WORD_BYTES * n + 6, MICROCODE_SPI_SETTING, 0x0000, false);
        frame.push_back(READ_BACK_SELECT);
        frame.push_back(0x00);
        nUSBSPIFrame::AppendWord(frame, address);
        frame.insert(frame.end(), replyLength, 0x00);
        reply.assign(replyLength, 0);
        if (!SendFrame(frame) || !mManager->Receive(reply.data(), reply.size()))
            same = false;
        for (UWORD k = 0; k < n; ++k)
        {
            uint64_t value = 0;
            for (size_t b = 0; b < PROGRAM_WORD_BYTES; ++b)
                value = (value << 8) | reply[5 + READ_BACK_WORD_BYTES * k + b];
            if (value != (*expected++ & 0xFFFFFFFFFFFFULL))
                same = false;
        }
        address = static_cast<UWORD>(address + n);
        remaining = static_cast<UWORD>(remaining - n);
    }
    return same;
}

void cUSBDriverFDSP::LoadSuppliedDSPProgramCode(eFPGAProcessors processor, const char* name)
{
    if (processor >= NUMBER_OF_PROCESSORS)
    {
        DEBUG_ERR("Unhandled FPGAProcessor = %d", processor);
        return;
    }
    // Nothing would be written: the editor never needs the payloads.
    if (!mDevice)
        return;
    bool present = false;
    const std::vector<uint64_t> program =
        cSuppliedData::LoadProgram(name, PROCESSOR_FACTS[processor].mProgramWords, present);
    if (present)
        LoadDSPProgramCode(processor, program.data());
}
