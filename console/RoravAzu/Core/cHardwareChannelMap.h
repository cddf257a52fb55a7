#pragma once
// The processing hardware's router as the rack's channel mapper keeps it: a fixed list of
// destinations (the sequence RAM: 3740 positions, of which the definition fills 3174), and
// for each destination the port and element it reads, a gain coefficient and a polarity;
// plus the table of 794 gain coefficients (unity, inverted unity and one pair per input
// socket with a gain stage). Every patch table is turned into entries by one translation
// of a source (type, number) into port, element and coefficient.
//
// Every write compares first and takes a mutex only for a real change, so reconfiguring a
// range that did not change costs no locking; entries and coefficients carry changed flags
// so that whoever hands the map to the hardware transfers only what changed. Without a
// processing device the map is only kept.
//
// Thread rules: configured on the message thread. Entries and the map-changed flag are
// written only under the map mutex, coefficients and the table-changed flag only under the
// coefficient mutex; ClearChangedFlags (the hardware hand-over) takes the same mutexes
// and may run on another thread. The read seam is for tests and the hand-over.
#include "AudioSource.h"
#include "RouterStructures.h"

#include <mutex>
#include <vector>

class cChannelMapperBase;

class cHardwareChannelMap
{
public:
    enum eChannelMapperPorts : UBYTE
    {
        MIXER_PORT = 0,
        INPUT_PROCESSOR_PORT = 1,
        MIX_PROCESSOR_PORT = 2,
        DELAY_UNIT_PORT = 3,
        SERIAL_IO_PORT = 4,
        LOCAL_INPUT_PORT = 5,
        IO_MODULE_1_PORT = 6,
        IO_MODULE_2_PORT = 7,
        FX_PORT = 8,
        WJ_PORT = 9,
        MONITOR_PROCESSOR_PORT = 10,
        DYNAMICS_PROCESSOR_PORT = 12,
        LOCAL_IO_PORT = 13,
        MOD_MINI_IO_PORT = 14,
        DEFAULT_PORT = 15,
        NUMBER_OF_PORTS = 16,
    };

    static constexpr UWORD CHANNEL_MAP_SIZE = 3740;
    static constexpr UWORD NUMBER_OF_COEFFICIENTS = 794;
    static constexpr int SEQUENCE_RAM_DEFINITION_ROWS = 20;
    static constexpr int USED_SEQUENCE_RAM_ROWS = 19;
    static const RouterStructures::sSequenceRAMRow mSequenceRAMDefinition[SEQUENCE_RAM_DEFINITION_ROWS];

    static constexpr SLONG UNITY_COEFFICIENT = 0x08000000;
    static constexpr UWORD LOCAL_INPUT_COEFFICIENTS = 2;
    static constexpr UWORD WJ_INPUT_COEFFICIENTS = 26;
    static constexpr UWORD PORT_B_INPUT_COEFFICIENTS = 282;
    static constexpr UBYTE NUMBER_OF_LOCAL_GAIN_INPUTS = 12;
    static constexpr UWORD NUMBER_OF_WJ_INPUTS = 128;
    static constexpr UWORD NUMBER_OF_PORT_B_INPUTS = 256;
    // The I/O port outputs that carry the personal-monitor (ZU) outputs while a WJ expander
    // is on that link.
    static constexpr UBYTE FIRST_ZU_PORT_OUTPUT = 20;
    static constexpr UBYTE LAST_ZU_PORT_OUTPUT = 59;
    static constexpr UBYTE LAST_ZU_RESERVED_PORT_OUTPUT = 63;

    // Source points: runs of elements of one source port.
    static const RouterStructures::sSourcePoint DEFAULT_SOURCE;
    static const RouterStructures::sSourcePoint CONSOLE_INPUTS[3];
    static const RouterStructures::sSourcePoint INPUT_PROCESSOR_MIX_SOURCE_POINTS[4];
    static const RouterStructures::sSourcePoint MIX_PROCESSOR_MIX_SOURCE_POINTS[4];
    static const RouterStructures::sSourcePoint MIX_PROCESSOR_OUTPUTS;
    static const RouterStructures::sSourcePoint MIX_PROCESSOR_INSERT_SEND;
    static const RouterStructures::sSourcePoint MIXER_OUTPUTS;

    // The expansion link's state as its status manager reports it.
    struct sNPathLinkState
    {
        bool mWJPresent = false;
        // Any expander, or a dual-master device.
        bool mOtherDevicesPresent = false;
    };

    // `patch`: the tables, configurations and virtual sound-check state the map is built
    // from; it must outlive the map.
    explicit cHardwareChannelMap(const cChannelMapperBase& patch);
    cHardwareChannelMap(const cHardwareChannelMap&) = delete;
    cHardwareChannelMap& operator=(const cHardwareChannelMap&) = delete;

    // The first index of the first row of a port; a port in no row is logged and answered
    // with the number of indexes the rows fill.
    UWORD GetChannelMapIndex(eChannelMapperPorts port) const;
    // The index whose sequence word names this destination; -1 when none does.
    int GetDestinationIndex(UBYTE port, UWORD element) const;

    // Writes entry `index` for the source; `offset` (0 or 1) takes the right side of a
    // stereo source. A source beyond the hardware's reach is logged and leaves the entry.
    void ConfigurePatchBay(const sAudioSource& source, UWORD index, UBYTE offset, bool invert);
    void ConfigurePatchBay(const sAudioSource* sources, UWORD count, UWORD firstIndex, const bool* inverts = nullptr);
    // The entry of a destination (port, element); a destination the map lacks is logged.
    void ConfigureDestination(UBYTE port, UWORD element, const sAudioSource& source, UBYTE offset, bool invert);
    // Copies every field but the changed flag when any differs.
    void SetChannelMap(UWORD index, const RouterStructures::sChannelMap& entry);

    // Fixed routing.
    void ConfigureFixedRouting(UBYTE headphonePAFL);
    void ConfigureMixerInputs();
    void ConfigureMixChannelInputs();
    void ConfigureDelays();
    void ConfigureMonitorProcessorInputs();
    void ConfigureHeadphoneOutput(UBYTE pafl);

    // Ranges fed from the patch tables.
    void ConfigureInputPatchBay();
    void ConfigureInputInsertReturn1PatchBay();
    void ConfigureInputInsertReturn2PatchBay();
    void ConfigureRoravAzuOutputPatchBay(const bool* localPolarity);
    // slot 0: I/O port 1, slot 1: I/O port 2; `polarity` has 128 flags.
    void ConfigureIOModuleOutputPatchBay(UBYTE slot, const bool* polarity, bool wjPresent);
    void ConfigureWJOutputPatchBay(const bool* npathPolarity, const sNPathLinkState& link);
    void ConfigureModMiniIOPortOutputPatchBay();
    void ConfigureRackInputPatchBay();
    void ConfigureExternalTalkToPAFLPatchBay();
    void ConfigurePatchBayForUSBSources();
    void ConfigureDynamicsInputs();

    // One output's entry again with its polarity.
    void NewLocalOutputPolarity(UBYTE output, bool invert);
    void NewWJPolarity(UBYTE output, bool invert);
    void NewVorlixPortBPolarity(UBYTE slot, UBYTE output, bool invert);

    // A socket's gain (1/256 dB) into its coefficient pair.
    void SetRoravAzuInputGain(UBYTE input, SWORD gain);
    void SetPortBVorlixInputGain(UWORD input, SWORD gain);
    void SetWJInputGain(UWORD input, SWORD gain);

    // A valid mix output or insert send: its source-point record, with the source's number
    // replaced by the mix number; otherwise the default source with number 0.
    RouterStructures::sSourcePoint DetermineInputSourceFromMixAudioSource(sAudioSource& source) const;
    RouterStructures::sSourcePoint DetermineInputSourceFromFXSendSource(sAudioSource& source, int offset) const;

    // Read seam.
    RouterStructures::sChannelMap GetEntry(UWORD index) const;
    UWORD GetSequenceWord(UWORD index) const;
    SLONG GetCoefficient(UWORD index) const;
    bool IsCoefficientChanged(UWORD index) const;
    bool IsMapChanged() const;
    bool IsCoefficientTableChanged() const;
    // After a hand-over to the hardware: every changed flag cleared.
    void ClearChangedFlags();

private:
    void BuildSequence();
    void WriteEntry(UWORD index, UWORD coefficient, bool defaultSource, bool invert, UBYTE port, UWORD element);
    // A fixed source: coefficient 0, default flag clear, no invert.
    void WriteFixed(UBYTE destinationPort, UWORD destinationElement, UBYTE port, UWORD element);
    // Element `i` of a source-point record; beyond its count the default flag is set.
    void WriteFixedRecord(UBYTE destinationPort, UWORD destinationElement, const RouterStructures::sSourcePoint& record,
                          UWORD i);
    void ConfigureRange(UBYTE port, UWORD firstElement, const sAudioSource* sources, UWORD count,
                        const bool* inverts = nullptr);
    void SetCoefficientPair(UWORD first, SWORD gain);
    bool CheckIndex(UWORD index) const;

    const cChannelMapperBase& mPatch;
    mutable std::mutex mMapMutex;
    std::vector<RouterStructures::sChannelMap> mChannelMap;
    bool mMapChanged;
    std::vector<UWORD> mSequenceWords;
    UWORD mUsedIndexes;
    // Per port, the channel-map index of each destination element (-1 where none).
    std::vector<int> mDestinations[NUMBER_OF_PORTS];
    mutable std::mutex mCoefficientMutex;
    std::vector<RouterStructures::sCoefficient> mCoefficients;
    bool mCoefficientTableChanged;
};
