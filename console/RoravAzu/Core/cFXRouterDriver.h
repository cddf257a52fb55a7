#pragma once
// Driver of the FX router FPGA, which connects the main router, the FX channel processor and
// the FX units. Its 512-entry connection table is fixed: built and written once at
// construction (destinations first, then sources) and never changed afterwards. The four
// PAFL buses run as chains through the 16 FX channels: channel u takes the PAFL outputs of
// channel u - 1, and channel 15's reach the main router.
//
// Thread rules: built on the thread that builds the rack engine; the table is read-only
// afterwards. The router has no queued work of its own.
#include "VQTypes.h"
#include "cFPGACoreBase.h"

#include <memory>

class cFPGASPISlaveDriver;
class cGenericUSBSPIDriver;
class cUSBManager;

class cFXRouterDriver : public cFPGACoreBase
{
public:
    enum ePortType : UBYTE
    {
        PORT_FX_PROCESSOR = 0,
        PORT_FX_UNITS = 1,
        PORT_MAIN_ROUTER = 2,
        PORT_NONE = 0xFF,
    };
    struct sPortGroup
    {
        UBYTE mType;
        UWORD mFirst;
        UWORD mCount;
    };
    struct sSequence
    {
        UBYTE mType;
        UWORD mFirst;
        UWORD mCount;
        UBYTE mStep;
    };
    struct sChannelMapEntry
    {
        UBYTE mSourceType = PORT_NONE;
        UWORD mSourceChannel = 0xFF;
        UBYTE mDestinationType = PORT_NONE;
        UWORD mDestinationChannel = 0xFF;
        bool mDestinationDefined = false;
        bool mSourceConnected = false;
    };

    static constexpr UWORD CHANNEL_MAP_SIZE = 512;
    static constexpr UWORD DESTINATION_BUS_BASE = 0x8000;
    static constexpr UWORD SOURCE_BUS_BASE = 0;
    static constexpr UBYTE NUMBER_OF_FX_CHANNELS = 16;
    static constexpr UWORD MAIN_ROUTER_ENTRIES = 0;
    static constexpr UWORD FX_PROCESSOR_ENTRIES = 128;
    static constexpr UWORD FX_UNIT_ENTRIES = 384;

    static constexpr sPortGroup INPUTS_FROM_FX_UNITS = {PORT_FX_UNITS, 0, 128};
    static constexpr sPortGroup INPUTS_FROM_MAIN_ROUTER = {PORT_MAIN_ROUTER, 0, 32};
    static constexpr sPortGroup INPUT_FROM_FX_PROC_FX_SEND_L = {PORT_FX_PROCESSOR, 0, 16};
    static constexpr sPortGroup INPUT_FROM_FX_PROC_FX_SEND_R = {PORT_FX_PROCESSOR, 32, 16};
    static constexpr sPortGroup INPUT_FROM_FX_PROC_FX_RTN_L = {PORT_FX_PROCESSOR, 64, 16};
    static constexpr sPortGroup INPUT_FROM_FX_PROC_FX_RTN_R = {PORT_FX_PROCESSOR, 96, 16};
    static constexpr sPortGroup INPUT_FROM_FX_PROC_PAFL1_L = {PORT_FX_PROCESSOR, 128, 16};
    static constexpr sPortGroup INPUT_FROM_FX_PROC_PAFL1_R = {PORT_FX_PROCESSOR, 160, 16};
    static constexpr sPortGroup INPUT_FROM_FX_PROC_PAFL2_L = {PORT_FX_PROCESSOR, 192, 16};
    static constexpr sPortGroup INPUT_FROM_FX_PROC_PAFL2_R = {PORT_FX_PROCESSOR, 224, 16};

    explicit cFXRouterDriver(cUSBManager* manager);
    ~cFXRouterDriver() override;
    cFXRouterDriver(const cFXRouterDriver&) = delete;
    cFXRouterDriver& operator=(const cFXRouterDriver&) = delete;

    bool TransactionsPending(bool) override { return false; }
    bool DoNextTransaction() override { return false; }

    void ConfigureFXProcessingInputs();
    void ConfigureMainRouterInputs();
    void ConfigureFXUnitInputs();

    const sChannelMapEntry& GetEntry(UWORD index) const { return mChannelMap[index % CHANNEL_MAP_SIZE]; }
    static ULONG SourceWord(const sChannelMapEntry& entry);
    static UWORD DestinationWord(const sChannelMapEntry& entry);

private:
    enum eFXProcessorGroup
    {
        FX_SEND_L,
        FX_SEND_R,
        FX_RTN_L,
        FX_RTN_R,
        PAFL1_L,
        PAFL1_R,
        PAFL2_L,
        PAFL2_R,
        NUMBER_OF_FX_PROCESSOR_GROUPS,
    };

    void LayOutDestinations();
    void Connect(UWORD entry, UBYTE sourceType, UWORD sourceChannel);
    void ConnectFromFXProcessor(UWORD entry, eFXProcessorGroup group, UWORD channel);
    void WriteChannelMap();

    std::unique_ptr<cFPGASPISlaveDriver> mSlave;
    std::unique_ptr<cGenericUSBSPIDriver> mUSB;
    sPortGroup mFXProcessorGroups[NUMBER_OF_FX_PROCESSOR_GROUPS];
    static const sSequence mSequenceRAMDefinition[3];
    sChannelMapEntry mChannelMap[CHANNEL_MAP_SIZE];
};
