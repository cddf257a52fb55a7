#include "cFXRouterDriver.h"

#include "DebugTrace.h"
#include "FPGAControlBus.h"
#include "cFPGASPISlaveDriver.h"
#include "cGenericUSBSPIDriver.h"

#include <vector>

const cFXRouterDriver::sSequence cFXRouterDriver::mSequenceRAMDefinition[3] = {
    {PORT_MAIN_ROUTER, 0, 128, 1},
    {PORT_FX_PROCESSOR, 0, 256, 1},
    {PORT_FX_UNITS, 0, 128, 1},
};

cFXRouterDriver::cFXRouterDriver(cUSBManager* manager)
    : mSlave(std::make_unique<cFPGASPISlaveDriver>(1, true)),
      mUSB(std::make_unique<cGenericUSBSPIDriver>(manager, mSlave.get(), 0x1800, 0x3E, 0x10, 0, 0, nullptr, true)),
      mFXProcessorGroups{INPUT_FROM_FX_PROC_FX_SEND_L, INPUT_FROM_FX_PROC_FX_SEND_R, INPUT_FROM_FX_PROC_FX_RTN_L,
                         INPUT_FROM_FX_PROC_FX_RTN_R,  INPUT_FROM_FX_PROC_PAFL1_L,   INPUT_FROM_FX_PROC_PAFL1_R,
                         INPUT_FROM_FX_PROC_PAFL2_L,   INPUT_FROM_FX_PROC_PAFL2_R}
{
    mSlave->SetCore(this);
    mSlave->SetUSBDriver(mUSB.get());
    LayOutDestinations();
    ConfigureFXProcessingInputs();
    ConfigureMainRouterInputs();
    ConfigureFXUnitInputs();
    WriteChannelMap();
}

cFXRouterDriver::~cFXRouterDriver() = default;

void cFXRouterDriver::LayOutDestinations()
{
    size_t next = 0;
    for (const sSequence& sequence : mSequenceRAMDefinition)
        for (UWORD i = 0; i < sequence.mCount; ++i, ++next)
        {
            if (next >= CHANNEL_MAP_SIZE)
            {
                DebugErrTrace("RoravAzu/Core/FXRouterDriver", __LINE__, __func__, "ChannelMap size exceeded!");
                continue;
            }
            sChannelMapEntry& entry = mChannelMap[next];
            entry.mDestinationType = sequence.mType;
            entry.mDestinationChannel = static_cast<UWORD>(sequence.mFirst + sequence.mStep * i);
            entry.mDestinationDefined = true;
        }
}

void cFXRouterDriver::Connect(UWORD entry, UBYTE sourceType, UWORD sourceChannel)
{
    sChannelMapEntry& e = mChannelMap[entry];
    e.mSourceType = sourceType;
    e.mSourceChannel = sourceChannel;
    e.mSourceConnected = true;
}

void cFXRouterDriver::ConnectFromFXProcessor(UWORD entry, eFXProcessorGroup group, UWORD channel)
{
    const sPortGroup& source = mFXProcessorGroups[group];
    Connect(entry, source.mType, static_cast<UWORD>(source.mFirst + channel));
}

void cFXRouterDriver::ConfigureFXProcessingInputs()
{
    for (UWORD u = 0; u < NUMBER_OF_FX_CHANNELS; ++u)
    {
        const UWORD base = FX_PROCESSOR_ENTRIES;
        Connect(base + u, INPUTS_FROM_MAIN_ROUTER.mType, static_cast<UWORD>(2 * u));
        Connect(base + 16 + u, INPUTS_FROM_MAIN_ROUTER.mType, static_cast<UWORD>(2 * u + 1));
        for (UWORD port = 0; port < 4; ++port)
            Connect(static_cast<UWORD>(base + 32 + 16 * port + u), INPUTS_FROM_FX_UNITS.mType,
                    static_cast<UWORD>(8 * u + port));
        if (u == 0)
            continue; // channel 0 starts each PAFL chain
        ConnectFromFXProcessor(base + 96 + u, PAFL1_L, u - 1);
        ConnectFromFXProcessor(base + 112 + u, PAFL1_R, u - 1);
        ConnectFromFXProcessor(base + 128 + u, PAFL2_L, u - 1);
        ConnectFromFXProcessor(base + 144 + u, PAFL2_R, u - 1);
    }
}

void cFXRouterDriver::ConfigureMainRouterInputs()
{
    for (UWORD u = 0; u < NUMBER_OF_FX_CHANNELS; ++u)
    {
        ConnectFromFXProcessor(MAIN_ROUTER_ENTRIES + 2 * u, FX_RTN_L, u);
        ConnectFromFXProcessor(MAIN_ROUTER_ENTRIES + 2 * u + 1, FX_RTN_R, u);
    }
    const UWORD last = NUMBER_OF_FX_CHANNELS - 1;
    ConnectFromFXProcessor(MAIN_ROUTER_ENTRIES + 32, PAFL1_L, last);
    ConnectFromFXProcessor(MAIN_ROUTER_ENTRIES + 33, PAFL1_R, last);
    ConnectFromFXProcessor(MAIN_ROUTER_ENTRIES + 34, PAFL2_L, last);
    ConnectFromFXProcessor(MAIN_ROUTER_ENTRIES + 35, PAFL2_R, last);
}

void cFXRouterDriver::ConfigureFXUnitInputs()
{
    for (UWORD u = 0; u < NUMBER_OF_FX_CHANNELS; ++u)
    {
        ConnectFromFXProcessor(static_cast<UWORD>(FX_UNIT_ENTRIES + 8 * u), FX_SEND_L, u);
        ConnectFromFXProcessor(static_cast<UWORD>(FX_UNIT_ENTRIES + 8 * u + 1), FX_SEND_R, u);
    }
}

ULONG cFXRouterDriver::SourceWord(const sChannelMapEntry& entry)
{
    return (ULONG(entry.mSourceType) << 24) | ((ULONG(entry.mSourceChannel) & 0x7FF) << 13) |
           (entry.mSourceConnected ? 0x1000u : 0u);
}

UWORD cFXRouterDriver::DestinationWord(const sChannelMapEntry& entry)
{
    return static_cast<UWORD>((entry.mDestinationDefined ? 0x8000 : 0) | ((entry.mDestinationType & 0x0F) << 11) |
                              (entry.mDestinationChannel & 0x7FF));
}

void cFXRouterDriver::WriteChannelMap()
{
    std::vector<FPGAControlBus::sDataWord> destinations(CHANNEL_MAP_SIZE);
    std::vector<FPGAControlBus::sDataWord> sources(CHANNEL_MAP_SIZE);
    for (UWORD k = 0; k < CHANNEL_MAP_SIZE; ++k)
    {
        destinations[k].mValue = DestinationWord(mChannelMap[k]);
        sources[k].mValue = SourceWord(mChannelMap[k]);
    }
    mSlave->BurstWrite(DESTINATION_BUS_BASE, CHANNEL_MAP_SIZE, 2, destinations.data());
    mSlave->BurstWrite(SOURCE_BUS_BASE, CHANNEL_MAP_SIZE, 4, sources.data());
}
