#include "cMeteringSources.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cMeterLevelTodBConvertLookup.h"
#include "cMeteringDriver.h"

namespace
{
const SWORD NO_SIGNAL = -32767;
const int RTA_CHANNELS = 4;
const int RTA_BANDS = 32;
const int RTA_OFFSET = 128;
} // namespace

cMeteringSources::cMeteringSources(const char* name, const cMeteringDriver& driver)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mDriver(driver), mEnabled(false)
{
    mBlock.Reserve(nMeteringBlocks::MIX_LENGTH);
}

cMeteringSources::~cMeteringSources()
{
    Unregister();
}

void cMeteringSources::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != P_ENABLE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s - enable message too short: %d bytes", GetName(), message.GetLength());
        return;
    }
    mEnabled = message.GetDataBufferUBYTE(0) != 0;
}

void cMeteringSources::ActionTick()
{
    if (mEnabled)
        GetMeters();
}

void cMeteringSources::GetMeters()
{
    FillInput1();
    SendBlock(P_INPUT_1);
    FillInput2();
    SendBlock(P_INPUT_2);
    FillMix();
    SendBlock(P_MIX);
    FillDynamics1();
    SendBlock(P_DYNAMICS_1);
    FillDynamics2();
    SendBlock(P_DYNAMICS_2);
    FillMonitorAndRTA();
    SendBlock(P_MONITOR_RTA);
    FillFXChannels();
    SendBlock(P_FX_CHANNELS);
    FillFXUnits();
    SendBlock(P_FX_UNITS);
}

void cMeteringSources::SendBlock(UWORD method)
{
    // Each Fill sized the block before writing it.
    mBlock.mMethod = method;
    InformAllSubscribers(*this, mBlock);
}

void cMeteringSources::PutLevel(int offset, ULONG word)
{
    mBlock.SetDataBufferSWORD(gMeterTodBLookup ? gMeterTodBLookup->LevelWordTodB(word) : NO_SIGNAL, offset);
}

void cMeteringSources::PutGain(int offset, ULONG word)
{
    mBlock.SetDataBufferSWORD(gMeterTodBLookup ? gMeterTodBLookup->GainWordTodB(word) : NO_SIGNAL, offset);
}

void cMeteringSources::FillInput1()
{
    mBlock.SetLength(nMeteringBlocks::INPUT_1_LENGTH);
    for (int c = 0; c < cMeteringDriver::INPUTS; ++c)
        for (int k = 0; k < 5; ++k)
            PutLevel(10 * c + 2 * k, mDriver.Input(k, c));
}

void cMeteringSources::FillInput2()
{
    mBlock.SetLength(nMeteringBlocks::INPUT_2_LENGTH);
    for (int c = 0; c < cMeteringDriver::INPUTS; ++c)
    {
        PutLevel(8 * c, mDriver.Input(5, c));
        PutLevel(8 * c + 2, mDriver.Input(6, c));
        PutGain(8 * c + 4, mDriver.Input(7, c));
        PutGain(8 * c + 6, mDriver.Input(8, c));
    }
}

void cMeteringSources::FillMix()
{
    mBlock.SetLength(nMeteringBlocks::MIX_LENGTH);
    for (int m = 0; m < cMeteringDriver::MIXES; ++m)
    {
        for (int k = 0; k < 8; ++k)
            PutLevel(18 * m + 2 * k, mDriver.Mix(k, m));
        PutGain(18 * m + 16, mDriver.Mix(8, m));
    }
}

void cMeteringSources::FillDynamics1()
{
    mBlock.SetLength(nMeteringBlocks::DYNAMICS_1_LENGTH);
    for (int u = 0; u < cMeteringDriver::DYNAMICS_UNITS; ++u)
        for (int k = 0; k < 10; ++k)
        {
            const int offset = 20 * u + 2 * k;
            if (k >= 4 && k <= 7)
                PutGain(offset, mDriver.Dynamics(k, u));
            else
                PutLevel(offset, mDriver.Dynamics(k, u));
        }
}

void cMeteringSources::FillDynamics2()
{
    mBlock.SetLength(nMeteringBlocks::DYNAMICS_2_LENGTH);
    for (int u = 0; u < cMeteringDriver::DYNAMICS_UNITS; ++u)
        for (int k = 0; k < 8; ++k)
        {
            const int offset = 16 * u + 2 * k;
            if (k >= 2 && k <= 5)
                PutGain(offset, mDriver.Dynamics(10 + k, u));
            else
                PutLevel(offset, mDriver.Dynamics(10 + k, u));
        }
}

void cMeteringSources::FillMonitorAndRTA()
{
    mBlock.SetLength(nMeteringBlocks::MONITOR_RTA_LENGTH);
    for (int i = 0; i < cMeteringDriver::MONITOR_SLOTS; ++i)
    {
        PutGain(16 * i, mDriver.Monitor(16, i));
        for (int k = 1; k < 8; ++k)
            PutLevel(16 * i + 2 * k, mDriver.Monitor(16 + k, i));
    }
    // Channel p of the analyser is carried in words 2p and 2p + 1 of the first 16 reads.
    int offset = RTA_OFFSET;
    for (int p = 0; p < RTA_CHANNELS; ++p)
        for (int band = 0; band < RTA_BANDS; ++band)
        {
            int read;
            int word;
            if (band < 4)
            {
                read = band;
                word = 2 * p;
            }
            else if (band < 8)
            {
                read = band - 4;
                word = 2 * p + 1;
            }
            else if (band < 20)
            {
                read = band - 4;
                word = 2 * p;
            }
            else
            {
                read = band - 16;
                word = 2 * p + 1;
            }
            PutLevel(offset, mDriver.Monitor(read, word));
            offset += 2;
        }
}

void cMeteringSources::FillFXChannels()
{
    mBlock.SetLength(nMeteringBlocks::FX_CHANNELS_LENGTH);
    for (int k = 0; k < cMeteringDriver::FX_CHANNELS; ++k)
        for (int w = 0; w < 7; ++w)
        {
            const int offset = 14 * k + 2 * w;
            if (w >= 5)
                PutGain(offset, mDriver.FXChannel(w, k));
            else
                PutLevel(offset, mDriver.FXChannel(w, k));
        }
}

void cMeteringSources::FillFXUnits()
{
    mBlock.SetLength(nMeteringBlocks::FX_UNITS_LENGTH);
    for (int bank = 0; bank < cMeteringDriver::FX_BANKS; ++bank)
        for (int w = 0; w < cMeteringDriver::FX_WORDS_PER_BANK; ++w)
            PutLevel(2 * (bank * cMeteringDriver::FX_WORDS_PER_BANK + w), mDriver.FXUnit(bank, w));
}
