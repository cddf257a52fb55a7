#include "cHardwareChannelMap.h"

#include "DebugTrace.h"
#include "cChannelMapperBase.h"
#include "cCoeffLookup.h"

using RouterStructures::sChannelMap;
using RouterStructures::sSourcePoint;

const RouterStructures::sSequenceRAMRow
    cHardwareChannelMap::mSequenceRAMDefinition[SEQUENCE_RAM_DEFINITION_ROWS] = {
        {LOCAL_IO_PORT, 0, 0, 18, 1},
        {SERIAL_IO_PORT, 0, 0, 4, 1},
        {INPUT_PROCESSOR_PORT, 0, 0, 1024, 1},
        {MIXER_PORT, 0, 0, 384, 1},
        {MIXER_PORT, 0, 384, 4, 4},
        {MIXER_PORT, 0, 400, 32, 4},
        {MIXER_PORT, 0, 528, 4, 4},
        {MIXER_PORT, 0, 544, 224, 1},
        {MIXER_PORT, 0, 768, 4, 4},
        {MIXER_PORT, 0, 784, 4, 4},
        {MIX_PROCESSOR_PORT, 0, 0, 384, 1},
        {DELAY_UNIT_PORT, 0, 0, 256, 1},
        {IO_MODULE_1_PORT, 0, 0, 128, 1},
        {IO_MODULE_2_PORT, 0, 0, 128, 1},
        {WJ_PORT, 0, 0, 128, 1},
        {DYNAMICS_PROCESSOR_PORT, 0, 0, 96, 1},
        {FX_PORT, 0, 0, 32, 1},
        {MONITOR_PROCESSOR_PORT, 0, 0, 64, 1},
        {MOD_MINI_IO_PORT, 0, 0, 256, 1},
        {DEFAULT_PORT, 0, 0, 1, 0},
};

const sSourcePoint cHardwareChannelMap::DEFAULT_SOURCE = {DEFAULT_PORT, 0, 1};
const sSourcePoint cHardwareChannelMap::CONSOLE_INPUTS[3] = {
    {LOCAL_INPUT_PORT, 0, 6}, {LOCAL_INPUT_PORT, 8, 6}, {LOCAL_IO_PORT, 0, 2}};
const sSourcePoint cHardwareChannelMap::INPUT_PROCESSOR_MIX_SOURCE_POINTS[4] = {
    {INPUT_PROCESSOR_PORT, 384, 96}, {INPUT_PROCESSOR_PORT, 512, 96}, {INPUT_PROCESSOR_PORT, 640, 96},
    {INPUT_PROCESSOR_PORT, 768, 96}};
const sSourcePoint cHardwareChannelMap::MIX_PROCESSOR_MIX_SOURCE_POINTS[4] = {
    {MIX_PROCESSOR_PORT, 128, 56}, {MIX_PROCESSOR_PORT, 192, 56}, {MIX_PROCESSOR_PORT, 256, 56},
    {MIX_PROCESSOR_PORT, 320, 56}};
const sSourcePoint cHardwareChannelMap::MIX_PROCESSOR_OUTPUTS = {MIX_PROCESSOR_PORT, 384, 64};
const sSourcePoint cHardwareChannelMap::MIX_PROCESSOR_INSERT_SEND = {MIX_PROCESSOR_PORT, 64, 64};
const sSourcePoint cHardwareChannelMap::MIXER_OUTPUTS = {MIXER_PORT, 0, 64};

namespace
{
const UWORD SEQUENCE_WORD_FLAG = 0x8000;
const int PORT_SHIFT = 11;
} // namespace

cHardwareChannelMap::cHardwareChannelMap(const cChannelMapperBase& patch)
    : mPatch(patch), mChannelMap(CHANNEL_MAP_SIZE, sChannelMap{0, true, false, 0, 0, false}), mMapChanged(false),
      mSequenceWords(CHANNEL_MAP_SIZE, 0), mUsedIndexes(0), mCoefficients(NUMBER_OF_COEFFICIENTS),
      mCoefficientTableChanged(true)
{
    BuildSequence();
    for (UWORD i = 0; i < NUMBER_OF_COEFFICIENTS; ++i)
        mCoefficients[i] = {true, (i & 1) ? -UNITY_COEFFICIENT : UNITY_COEFFICIENT};
}

void cHardwareChannelMap::BuildSequence()
{
    unsigned index = 0;
    for (int r = 0; r < USED_SEQUENCE_RAM_ROWS; ++r)
    {
        const RouterStructures::sSequenceRAMRow& row = mSequenceRAMDefinition[r];
        std::vector<int>& destinations = mDestinations[row.mPort];
        for (UWORD k = 0; k < row.mCount; ++k, ++index)
        {
            if (index >= CHANNEL_MAP_SIZE)
            {
                DEBUG_ERR("ChannelMap size exceeded!: %d", index);
                mUsedIndexes = CHANNEL_MAP_SIZE;
                return;
            }
            const UWORD address = static_cast<UWORD>(row.mBaseAddress + row.mStride * k);
            mSequenceWords[index] = static_cast<UWORD>(SEQUENCE_WORD_FLAG | (row.mPort << PORT_SHIFT) | address);
            if (destinations.size() <= address)
                destinations.resize(address + 1u, -1);
            destinations[address] = static_cast<int>(index);
        }
    }
    mUsedIndexes = static_cast<UWORD>(index);
}

UWORD cHardwareChannelMap::GetChannelMapIndex(eChannelMapperPorts port) const
{
    UWORD index = 0;
    for (int r = 0; r < USED_SEQUENCE_RAM_ROWS; ++r)
    {
        if (mSequenceRAMDefinition[r].mPort == port)
            return index;
        index = static_cast<UWORD>(index + mSequenceRAMDefinition[r].mCount);
    }
    DEBUG_ERR("ChannelMapperPort- %d, Not found!", static_cast<int>(port));
    return index;
}

int cHardwareChannelMap::GetDestinationIndex(UBYTE port, UWORD element) const
{
    if (port >= NUMBER_OF_PORTS || element >= mDestinations[port].size())
        return -1;
    return mDestinations[port][element];
}

bool cHardwareChannelMap::CheckIndex(UWORD index) const
{
    if (index < CHANNEL_MAP_SIZE)
        return true;
    DEBUG_ERR("Channel map index %d out of range", index);
    return false;
}

void cHardwareChannelMap::WriteEntry(UWORD index, UWORD coefficient, bool defaultSource, bool invert, UBYTE port,
                                     UWORD element)
{
    if (!CheckIndex(index))
        return;
    const sChannelMap wanted{coefficient, defaultSource, invert, port, element, false};
    sChannelMap& entry = mChannelMap[index];
    // Only the message thread writes, so reading without the lock is safe; the lock keeps
    // the hand-over from seeing half an entry.
    if (entry.SameRoute(wanted))
        return;
    std::lock_guard<std::mutex> lock(mMapMutex);
    entry.mCoefficientIndex = coefficient;
    entry.mDefaultSource = defaultSource;
    entry.mInvert = invert;
    entry.mPortNumber = port;
    entry.mElement = element;
    entry.mChanged = true;
    mMapChanged = true;
}

void cHardwareChannelMap::SetChannelMap(UWORD index, const sChannelMap& entry)
{
    WriteEntry(index, entry.mCoefficientIndex, entry.mDefaultSource, entry.mInvert, entry.mPortNumber,
               entry.mElement);
}

sSourcePoint cHardwareChannelMap::DetermineInputSourceFromMixAudioSource(sAudioSource& source) const
{
    const eAudioSourceType type = source.mSourceType;
    const bool output = (type >= SOURCE_MONO_GROUP_OUTPUT && type <= SOURCE_PAFL) || type == SOURCE_PAFL_MIX;
    const bool insertSend = type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND;
    if ((output || insertSend) && mPatch.ValidateMixTypeAndNumber(source))
    {
        source.mSourceNumber = mPatch.GetNumberOfMixChannel(source);
        return output ? MIX_PROCESSOR_OUTPUTS : MIX_PROCESSOR_INSERT_SEND;
    }
    source.mSourceNumber = 0;
    return DEFAULT_SOURCE;
}

sSourcePoint cHardwareChannelMap::DetermineInputSourceFromFXSendSource(sAudioSource& source, int offset) const
{
    const sAudioSource send(source.mSourceType, static_cast<UWORD>(source.mSourceNumber - offset));
    source.mSourceNumber = static_cast<UWORD>(offset + mPatch.GetNumberOfMixChannel(send));
    return MIXER_OUTPUTS;
}

void cHardwareChannelMap::ConfigurePatchBay(const sAudioSource& source, UWORD index, UBYTE offset, bool invert)
{
    // What a row of the translation yields: a port and element, or the default source, and
    // the element count the number is checked against.
    UBYTE port = DEFAULT_PORT;
    UWORD element = 0;
    UWORD coefficient = 0;
    bool defaultSource = false;
    unsigned n = static_cast<unsigned>(source.mSourceNumber) + offset;
    unsigned checked = n;
    UWORD count = 1;
    const eAudioSourceType type = source.mSourceType;
    switch (type)
    {
    case SOURCE_LOCAL_INPUT:
        if (n < NUMBER_OF_LOCAL_GAIN_INPUTS)
        {
            const sSourcePoint& record = CONSOLE_INPUTS[n / 6];
            port = record.mPortNumber;
            element = static_cast<UWORD>(record.mStartElement + n % 6);
            coefficient = static_cast<UWORD>(LOCAL_INPUT_COEFFICIENTS + 2 * n);
            checked = n % 6;
            count = record.mNumberOfElements;
        }
        else
        {
            port = LOCAL_IO_PORT;
            checked = n - NUMBER_OF_LOCAL_GAIN_INPUTS;
            element = static_cast<UWORD>(checked);
            count = CONSOLE_INPUTS[2].mNumberOfElements;
        }
        break;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_NPATH_INPUT:
        port = type == SOURCE_IO_PORT_1_INPUT ? IO_MODULE_1_PORT : type == SOURCE_IO_PORT_2_INPUT ? IO_MODULE_2_PORT
                                                                                                  : WJ_PORT;
        element = static_cast<UWORD>(n);
        count = 128;
        if (n < count)
            coefficient = static_cast<UWORD>((type == SOURCE_IO_PORT_1_INPUT   ? PORT_B_INPUT_COEFFICIENTS
                                              : type == SOURCE_IO_PORT_2_INPUT ? PORT_B_INPUT_COEFFICIENTS + 256
                                                                               : WJ_INPUT_COEFFICIENTS) +
                                             2 * n);
        break;
    case SOURCE_INPUT_DIRECT_OUTPUT:
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
        port = INPUT_PROCESSOR_PORT;
        element = static_cast<UWORD>((type == SOURCE_INPUT_DIRECT_OUTPUT   ? 896
                                      : type == SOURCE_INPUT_INSERT_A_SEND ? 128
                                                                           : 256) +
                                     n);
        count = 96;
        break;
    case SOURCE_MIX_OUTPUT:
    case SOURCE_MIX_INSERT_SEND:
        DEBUG_ERR("Audio Source Type NYI - %d", static_cast<int>(type));
        defaultSource = true;
        break;
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_PAFL_MIX:
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_MAIN_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_PAFL:
    {
        if (type == SOURCE_PAFL && n < 4)
        {
            // The monitor processor's own PAFL outputs: left ones first, then right.
            port = MONITOR_PROCESSOR_PORT;
            element = static_cast<UWORD>(16 + 8 * (n & 1) + n / 2);
            checked = 0;
            break;
        }
        sAudioSource mix(type, static_cast<UWORD>(n));
        const sSourcePoint record = DetermineInputSourceFromMixAudioSource(mix);
        n = mix.mSourceNumber;
        checked = n;
        port = record.mPortNumber;
        element = static_cast<UWORD>(record.mStartElement + n);
        count = record.mNumberOfElements;
        defaultSource = record.mPortNumber == DEFAULT_PORT;
        break;
    }
    case SOURCE_MUTED_CHANNEL:
        if (source.mSourceNumber != 0)
            DEBUG_ERR("Forcing Muted audio source to 0 from %d", source.mSourceNumber);
        n = 0;
        defaultSource = true;
        break;
    case SOURCE_FX_UNIT_OUTPUT:
        port = FX_PORT;
        element = static_cast<UWORD>(n);
        count = 128;
        break;
    case SOURCE_FX_SEND:
    {
        sAudioSource send(type, static_cast<UWORD>(n));
        const sSourcePoint record = DetermineInputSourceFromFXSendSource(send, offset);
        port = record.mPortNumber;
        n = send.mSourceNumber;
        checked = n;
        element = static_cast<UWORD>(record.mStartElement + n);
        count = record.mNumberOfElements;
        break;
    }
    case SOURCE_MONO_WEDGE:
        port = MONITOR_PROCESSOR_PORT;
        element = static_cast<UWORD>(32 + n);
        count = 8;
        break;
    case SOURCE_STEREO_IEM:
        port = MONITOR_PROCESSOR_PORT;
        element = static_cast<UWORD>(n == 0 ? 40 : 48 + n - 1);
        checked = n == 0 ? 0 : n - 1;
        count = 8;
        break;
    case SOURCE_FPGA_SIG_GEN:
        DEBUG_ERR("SOURCE_FPGA_SIG_GEN No longer available");
        defaultSource = true;
        break;
    case SOURCE_MIX_BUS:
        port = MIXER_PORT;
        element = static_cast<UWORD>(n);
        count = 64;
        break;
    case SOURCE_DELAY_UNIT_OUTPUT:
        port = DELAY_UNIT_PORT;
        element = static_cast<UWORD>(n);
        count = 256;
        break;
    case SOURCE_VIRTUAL_SOUND_CHECK_INPUT:
    {
        const UBYTE virtualPort = mPatch.GetVirtualSoundCheckPort();
        if (virtualPort > 1)
        {
            defaultSource = true;
            break;
        }
        port = virtualPort == 0 ? IO_MODULE_1_PORT : IO_MODULE_2_PORT;
        element = static_cast<UWORD>(n);
        count = 128;
        break;
    }
    case SOURCE_VYM8_OUTPUT:
        port = DYNAMICS_PROCESSOR_PORT;
        element = static_cast<UWORD>(n);
        count = 32;
        break;
    case SOURCE_USB:
        port = SERIAL_IO_PORT;
        element = static_cast<UWORD>(n);
        count = 4;
        break;
    case SOURCE_SIG_GEN:
        port = MONITOR_PROCESSOR_PORT;
        n = source.mSourceNumber;
        checked = n;
        element = static_cast<UWORD>(n);
        count = 8;
        break;
    case SOURCE_TALKBACK_OUTPUT:
        port = MONITOR_PROCESSOR_PORT;
        element = static_cast<UWORD>(8 + n);
        count = 8;
        break;
    case SOURCE_MOD_MINI_IO_PORT_INPUT:
        port = MOD_MINI_IO_PORT;
        element = static_cast<UWORD>(n);
        count = 256;
        break;
    default:
        defaultSource = true;
        break;
    }
    if (defaultSource)
    {
        // The silent source has one element: only number 0 reaches it.
        port = DEFAULT_SOURCE.mPortNumber;
        element = DEFAULT_SOURCE.mStartElement;
        coefficient = 0;
        checked = n;
        count = DEFAULT_SOURCE.mNumberOfElements;
    }
    if (checked >= count)
    {
        DEBUG_ERR("Source number out of range, AudioSource.mSourceType = %d, InputSource.mPortNumber = %d, "
                  "AudioSource.mSourceNumber = %d, InputSource.mNumberOfElements = %d",
                  static_cast<int>(type), port, static_cast<int>(n), count);
        return;
    }
    WriteEntry(index, static_cast<UWORD>(coefficient + (invert ? 1 : 0)), defaultSource, invert, port, element);
}

void cHardwareChannelMap::ConfigurePatchBay(const sAudioSource* sources, UWORD count, UWORD firstIndex,
                                            const bool* inverts)
{
    for (UWORD i = 0; i < count; ++i)
        ConfigurePatchBay(sources[i], static_cast<UWORD>(firstIndex + i), 0, inverts ? inverts[i] : false);
}

void cHardwareChannelMap::ConfigureDestination(UBYTE port, UWORD element, const sAudioSource& source, UBYTE offset,
                                               bool invert)
{
    const int index = GetDestinationIndex(port, element);
    if (index < 0)
    {
        DEBUG_ERR("No channel map destination for port %d element %d", port, element);
        return;
    }
    ConfigurePatchBay(source, static_cast<UWORD>(index), offset, invert);
}

void cHardwareChannelMap::ConfigureRange(UBYTE port, UWORD firstElement, const sAudioSource* sources, UWORD count,
                                         const bool* inverts)
{
    if (!sources)
    {
        DEBUG_ERR("No patch table for port %d", port);
        return;
    }
    for (UWORD i = 0; i < count; ++i)
        ConfigureDestination(port, static_cast<UWORD>(firstElement + i), sources[i], 0, inverts ? inverts[i] : false);
}

void cHardwareChannelMap::WriteFixed(UBYTE destinationPort, UWORD destinationElement, UBYTE port, UWORD element)
{
    const int index = GetDestinationIndex(destinationPort, destinationElement);
    if (index < 0)
    {
        DEBUG_ERR("No channel map destination for port %d element %d", destinationPort, destinationElement);
        return;
    }
    WriteEntry(static_cast<UWORD>(index), 0, false, false, port, element);
}

void cHardwareChannelMap::WriteFixedRecord(UBYTE destinationPort, UWORD destinationElement, const sSourcePoint& record,
                                           UWORD i)
{
    if (i < record.mNumberOfElements)
    {
        WriteFixed(destinationPort, destinationElement, record.mPortNumber, static_cast<UWORD>(record.mStartElement + i));
        return;
    }
    DEBUG_ERR("Source number out of range, InputSource.mPortNumber = %d, i = %d, InputSource.mNumberOfElements = %d",
              record.mPortNumber, i, record.mNumberOfElements);
    const int index = GetDestinationIndex(destinationPort, destinationElement);
    if (index >= 0)
        WriteEntry(static_cast<UWORD>(index), 0, true, false, record.mPortNumber, record.mStartElement);
}

void cHardwareChannelMap::ConfigureFixedRouting(UBYTE headphonePAFL)
{
    ConfigureMixerInputs();
    ConfigureMixChannelInputs();
    ConfigureDelays();
    ConfigureMonitorProcessorInputs();
    ConfigureHeadphoneOutput(headphonePAFL);
}

void cHardwareChannelMap::ConfigureMixerInputs()
{
    for (UWORD i = 0; i < cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS; ++i)
        for (UWORD k = 0; k < 4; ++k)
            WriteFixedRecord(MIXER_PORT, static_cast<UWORD>(4 * i + k), INPUT_PROCESSOR_MIX_SOURCE_POINTS[k], i);
    const UWORD inputListenPoints[4] = {96, 224, 352, 480};
    for (UWORD k = 0; k < 4; ++k)
        WriteFixed(MIXER_PORT, static_cast<UWORD>(384 + 4 * k), INPUT_PROCESSOR_PORT, inputListenPoints[k]);
    for (UWORD k = 0; k < 32; ++k)
        WriteFixed(MIXER_PORT, static_cast<UWORD>(400 + 4 * k), FX_PORT, k);
    for (UWORD k = 0; k < 4; ++k)
        WriteFixed(MIXER_PORT, static_cast<UWORD>(528 + 4 * k), FX_PORT, static_cast<UWORD>(32 + k));
    for (UWORD m = 0; m < cChannelMapperBase::NUMBER_OF_MONO_MIXES; ++m)
        for (UWORD k = 0; k < 4; ++k)
            WriteFixedRecord(MIXER_PORT, static_cast<UWORD>(544 + 4 * m + k), MIX_PROCESSOR_MIX_SOURCE_POINTS[k], m);
    const UWORD mixListenPoints[4] = {56, 120, 184, 248};
    const UWORD dynamicsListenPoints[4] = {32, 96, 160, 224};
    for (UWORD k = 0; k < 4; ++k)
    {
        WriteFixed(MIXER_PORT, static_cast<UWORD>(768 + 4 * k), MIX_PROCESSOR_PORT, mixListenPoints[k]);
        WriteFixed(MIXER_PORT, static_cast<UWORD>(784 + 4 * k), DYNAMICS_PROCESSOR_PORT, dynamicsListenPoints[k]);
    }
}

void cHardwareChannelMap::ConfigureMixChannelInputs()
{
    for (UWORD j = 0; j < 64; ++j)
        WriteFixed(MIX_PROCESSOR_PORT, static_cast<UWORD>(128 + j), MIXER_PORT, j);
}

void cHardwareChannelMap::ConfigureDelays()
{
    for (UWORD i = 0; i < cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        WriteFixed(INPUT_PROCESSOR_PORT, i, DELAY_UNIT_PORT, i);
        WriteFixed(DELAY_UNIT_PORT, i, INPUT_PROCESSOR_PORT, i);
    }
    // The mixes' delay lines sit in two blocks of the delay unit.
    for (UWORD m = 0; m < cChannelMapperBase::NUMBER_OF_MONO_MIXES; ++m)
    {
        const UWORD line = static_cast<UWORD>(m < 32 ? 128 + m : 160 + m);
        WriteFixed(MIX_PROCESSOR_PORT, m, DELAY_UNIT_PORT, line);
        WriteFixed(DELAY_UNIT_PORT, line, MIX_PROCESSOR_PORT, m);
    }
}

void cHardwareChannelMap::ConfigureMonitorProcessorInputs()
{
    const cChannelMapperBase::sTables& tables = mPatch.GetTables();
    if (tables.mTalkbackSource)
        ConfigureDestination(MONITOR_PROCESSOR_PORT, 8, *tables.mTalkbackSource, 0, false);
    for (UWORD k = 0; k < 8; ++k)
    {
        ConfigureDestination(MONITOR_PROCESSOR_PORT, static_cast<UWORD>(16 + k),
                             sAudioSource(SOURCE_PAFL_MIX, static_cast<UWORD>(2 * k)), 0, false);
        ConfigureDestination(MONITOR_PROCESSOR_PORT, static_cast<UWORD>(24 + k),
                             sAudioSource(SOURCE_PAFL_MIX, static_cast<UWORD>(2 * k + 1)), 0, false);
    }
    for (UWORD element : {0, 1, 4, 5})
        ConfigureDestination(MONITOR_PROCESSOR_PORT, element, sAudioSource(SOURCE_PAFL_MIX, 0), 0, false);
    for (UWORD element : {2, 3, 6, 7})
        ConfigureDestination(MONITOR_PROCESSOR_PORT, element, sAudioSource(SOURCE_PAFL_MIX, 1), 0, false);
}

void cHardwareChannelMap::ConfigureHeadphoneOutput(UBYTE pafl)
{
    ConfigureDestination(LOCAL_IO_PORT, 16, sAudioSource(SOURCE_PAFL, static_cast<UWORD>(2 * pafl)), 0, false);
    ConfigureDestination(LOCAL_IO_PORT, 17, sAudioSource(SOURCE_PAFL, static_cast<UWORD>(2 * pafl + 1)), 0, false);
}

void cHardwareChannelMap::ConfigureInputPatchBay()
{
    const cChannelMapperBase::sTables& tables = mPatch.GetTables();
    if (!tables.mInputSources || !tables.mVirtualSources)
    {
        DEBUG_ERR("No input patch table");
        return;
    }
    for (UBYTE i = 0; i < cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS; ++i)
        ConfigureDestination(INPUT_PROCESSOR_PORT, static_cast<UWORD>(128 + i),
                             mPatch.VirtualInputActive(i) ? tables.mVirtualSources[i] : tables.mInputSources[i], 0,
                             false);
}

void cHardwareChannelMap::ConfigureInputInsertReturn1PatchBay()
{
    ConfigureRange(INPUT_PROCESSOR_PORT, 512, mPatch.GetTables().mInsertAReturns,
                   cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS);
}

void cHardwareChannelMap::ConfigureInputInsertReturn2PatchBay()
{
    ConfigureRange(INPUT_PROCESSOR_PORT, 896, mPatch.GetTables().mInsertBReturns,
                   cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS);
}

void cHardwareChannelMap::ConfigureRoravAzuOutputPatchBay(const bool* localPolarity)
{
    ConfigureRange(LOCAL_IO_PORT, 0, mPatch.GetTables().mLocalOutputs, cChannelMapperBase::NUMBER_OF_LOCAL_OUTPUTS,
                   localPolarity);
}

void cHardwareChannelMap::ConfigureIOModuleOutputPatchBay(UBYTE slot, const bool* polarity, bool wjPresent)
{
    if (slot > 1)
    {
        DEBUG_ERR("Unhandled Port B Slot Index %d", slot);
        return;
    }
    const cChannelMapperBase::sTables& tables = mPatch.GetTables();
    const sAudioSource* outputs = slot == 0 ? tables.mIOPort1Outputs : tables.mIOPort2Outputs;
    if (!outputs || !tables.mZUOutputs)
    {
        DEBUG_ERR("No I/O port output patch table");
        return;
    }
    const UBYTE port = slot == 0 ? IO_MODULE_1_PORT : IO_MODULE_2_PORT;
    const bool recording = mPatch.GetVirtualSoundCheckPort() == slot;
    for (UBYTE j = 0; j < cChannelMapperBase::NUMBER_OF_PORT_OUTPUTS; ++j)
    {
        if (recording && mPatch.VirtualOutputActive(j))
            ConfigureDestination(port, j, mPatch.VirtualOutputSource(j), 0, false);
        else if (wjPresent && j >= FIRST_ZU_PORT_OUTPUT && j <= LAST_ZU_RESERVED_PORT_OUTPUT)
        {
            // The expander's personal-monitor outputs take these; the last four stay as
            // they are.
            if (j <= LAST_ZU_PORT_OUTPUT)
                ConfigureDestination(port, j, tables.mZUOutputs[j - FIRST_ZU_PORT_OUTPUT], 0, false);
        }
        else
            ConfigureDestination(port, j, outputs[j], 0, polarity ? polarity[j] : false);
    }
}

void cHardwareChannelMap::ConfigureWJOutputPatchBay(const bool* npathPolarity, const sNPathLinkState& link)
{
    const cChannelMapperBase::sTables& tables = mPatch.GetTables();
    if (!tables.mNPathOutputs || !tables.mZUOutputs)
    {
        DEBUG_ERR("No NPath output patch table");
        return;
    }
    for (UBYTE j = 0; j < cChannelMapperBase::NUMBER_OF_PORT_OUTPUTS; ++j)
    {
        const bool zuRange = j >= FIRST_ZU_PORT_OUTPUT && j <= LAST_ZU_PORT_OUTPUT;
        const bool reserved = (j >= 16 && j < FIRST_ZU_PORT_OUTPUT) ||
                              (j > LAST_ZU_PORT_OUTPUT && j <= LAST_ZU_RESERVED_PORT_OUTPUT);
        if (link.mWJPresent)
        {
            if (zuRange)
                ConfigureDestination(WJ_PORT, j, tables.mZUOutputs[j - FIRST_ZU_PORT_OUTPUT], 0, false);
            else if (!reserved)
                ConfigureDestination(WJ_PORT, j, tables.mNPathOutputs[j], 0, npathPolarity ? npathPolarity[j] : false);
        }
        else if (link.mOtherDevicesPresent || j < FIRST_ZU_PORT_OUTPUT)
            ConfigureDestination(WJ_PORT, j, tables.mNPathOutputs[j], 0, npathPolarity ? npathPolarity[j] : false);
        else if (zuRange)
            ConfigureDestination(WJ_PORT, j, tables.mZUOutputs[j - FIRST_ZU_PORT_OUTPUT], 0, false);
    }
}

void cHardwareChannelMap::ConfigureModMiniIOPortOutputPatchBay()
{
    ConfigureRange(MOD_MINI_IO_PORT, 0, mPatch.GetTables().mModMiniOutputs,
                   cChannelMapperBase::NUMBER_OF_MOD_MINI_OUTPUTS);
}

void cHardwareChannelMap::ConfigureRackInputPatchBay()
{
    const sAudioSource* inputs = mPatch.GetTables().mFXUnitInputs;
    if (!inputs)
    {
        DEBUG_ERR("No FX unit input patch table");
        return;
    }
    const sMixerConfigurationSettings& configuration = mPatch.GetMixerConfiguration();
    const unsigned monoSends = configuration.mMonoFXSends;
    const unsigned allSends = monoSends + configuration.mStereoFXSends;
    for (UWORD j = 0; j < cChannelMapperBase::NUMBER_OF_FX_UNIT_INPUTS; ++j)
    {
        const sAudioSource& source = inputs[j];
        const unsigned unit = j / 2;
        if (source.mSourceType != SOURCE_FX_SEND || unit < monoSends)
            ConfigureDestination(FX_PORT, j, source, 0, false);
        else if (unit < allSends)
            ConfigureDestination(FX_PORT, j, source, static_cast<UBYTE>(j & 1), false);
        else
            ConfigureDestination(FX_PORT, j, sAudioSource(SOURCE_MUTED_CHANNEL, 0), 0, false);
    }
}

void cHardwareChannelMap::ConfigureExternalTalkToPAFLPatchBay()
{
    const sAudioSource* talk = mPatch.GetTables().mExternalTalkToPAFL;
    if (!talk)
    {
        DEBUG_ERR("No external talk patch table");
        return;
    }
    const UWORD elements[cChannelMapperBase::NUMBER_OF_EXTERNAL_TALK_TO_PAFL] = {32, 40, 33, 41};
    for (UWORD i = 0; i < cChannelMapperBase::NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++i)
        ConfigureDestination(MONITOR_PROCESSOR_PORT, elements[i], talk[i], 0, false);
}

void cHardwareChannelMap::ConfigurePatchBayForUSBSources()
{
    // Entries 2 and 3 are kept and sent but feed nothing.
    ConfigureRange(SERIAL_IO_PORT, 2, mPatch.GetTables().mUSB, 2);
}

void cHardwareChannelMap::ConfigureDynamicsInputs()
{
    ConfigureRange(DYNAMICS_PROCESSOR_PORT, 0, mPatch.GetTables().mVym8Inputs,
                   cChannelMapperBase::NUMBER_OF_VYM8_INPUTS);
}

void cHardwareChannelMap::NewLocalOutputPolarity(UBYTE output, bool invert)
{
    const sAudioSource* outputs = mPatch.GetTables().mLocalOutputs;
    if (output >= cChannelMapperBase::NUMBER_OF_LOCAL_OUTPUTS || !outputs)
    {
        DEBUG_ERR("Local output %d out of range", output);
        return;
    }
    ConfigureDestination(LOCAL_IO_PORT, output, outputs[output], 0, invert);
}

void cHardwareChannelMap::NewWJPolarity(UBYTE output, bool invert)
{
    const sAudioSource* outputs = mPatch.GetTables().mNPathOutputs;
    if (output >= cChannelMapperBase::NUMBER_OF_PORT_OUTPUTS || !outputs)
    {
        DEBUG_ERR("NPath output %d out of range", output);
        return;
    }
    ConfigureDestination(WJ_PORT, output, outputs[output], 0, invert);
}

void cHardwareChannelMap::NewVorlixPortBPolarity(UBYTE slot, UBYTE output, bool invert)
{
    if (slot > 1)
    {
        DEBUG_ERR("Unhandled Port B Slot Index %d", slot);
        return;
    }
    const cChannelMapperBase::sTables& tables = mPatch.GetTables();
    const sAudioSource* outputs = slot == 0 ? tables.mIOPort1Outputs : tables.mIOPort2Outputs;
    if (output >= cChannelMapperBase::NUMBER_OF_PORT_OUTPUTS || !outputs)
    {
        DEBUG_ERR("I/O port output %d out of range", output);
        return;
    }
    ConfigureDestination(slot == 0 ? IO_MODULE_1_PORT : IO_MODULE_2_PORT, output, outputs[output], 0, invert);
}

void cHardwareChannelMap::SetCoefficientPair(UWORD first, SWORD gain)
{
    const SLONG coefficient = static_cast<SLONG>(COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0));
    std::lock_guard<std::mutex> lock(mCoefficientMutex);
    if (mCoefficients[first].mCoefficient == coefficient)
        return;
    mCoefficients[first] = {true, coefficient};
    mCoefficients[first + 1] = {true, -coefficient};
    mCoefficientTableChanged = true;
}

void cHardwareChannelMap::SetRoravAzuInputGain(UBYTE input, SWORD gain)
{
    if (input >= NUMBER_OF_LOCAL_GAIN_INPUTS)
    {
        DEBUG_ERR("SetRoravAzuInputGain - input %d out of range", input);
        return;
    }
    SetCoefficientPair(static_cast<UWORD>(LOCAL_INPUT_COEFFICIENTS + 2 * input), gain);
}

void cHardwareChannelMap::SetPortBVorlixInputGain(UWORD input, SWORD gain)
{
    if (input >= NUMBER_OF_PORT_B_INPUTS)
    {
        DEBUG_ERR("SetPortBVorlixInputGain - input %d out of range", input);
        return;
    }
    SetCoefficientPair(static_cast<UWORD>(PORT_B_INPUT_COEFFICIENTS + 2 * input), gain);
}

void cHardwareChannelMap::SetWJInputGain(UWORD input, SWORD gain)
{
    if (input >= NUMBER_OF_WJ_INPUTS)
    {
        DEBUG_ERR("SetWJInputGain - input %d out of range", input);
        return;
    }
    SetCoefficientPair(static_cast<UWORD>(WJ_INPUT_COEFFICIENTS + 2 * input), gain);
}

sChannelMap cHardwareChannelMap::GetEntry(UWORD index) const
{
    if (!CheckIndex(index))
        return sChannelMap{0, true, false, 0, 0, false};
    std::lock_guard<std::mutex> lock(mMapMutex);
    return mChannelMap[index];
}

UWORD cHardwareChannelMap::GetSequenceWord(UWORD index) const
{
    return CheckIndex(index) ? mSequenceWords[index] : 0;
}

SLONG cHardwareChannelMap::GetCoefficient(UWORD index) const
{
    if (index >= NUMBER_OF_COEFFICIENTS)
        return 0;
    std::lock_guard<std::mutex> lock(mCoefficientMutex);
    return mCoefficients[index].mCoefficient;
}

bool cHardwareChannelMap::IsCoefficientChanged(UWORD index) const
{
    if (index >= NUMBER_OF_COEFFICIENTS)
        return false;
    std::lock_guard<std::mutex> lock(mCoefficientMutex);
    return mCoefficients[index].mChanged;
}

bool cHardwareChannelMap::IsMapChanged() const
{
    std::lock_guard<std::mutex> lock(mMapMutex);
    return mMapChanged;
}

bool cHardwareChannelMap::IsCoefficientTableChanged() const
{
    std::lock_guard<std::mutex> lock(mCoefficientMutex);
    return mCoefficientTableChanged;
}

void cHardwareChannelMap::ClearChangedFlags()
{
    {
        std::lock_guard<std::mutex> lock(mCoefficientMutex);
        if (mCoefficientTableChanged)
        {
            for (RouterStructures::sCoefficient& coefficient : mCoefficients)
                coefficient.mChanged = false;
            mCoefficientTableChanged = false;
        }
    }
    std::lock_guard<std::mutex> lock(mMapMutex);
    if (mMapChanged)
    {
        for (sChannelMap& entry : mChannelMap)
            entry.mChanged = false;
        mMapChanged = false;
    }
}
