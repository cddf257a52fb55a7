#pragma once
// Driver of the mixing matrix (FPGA processor 0): 96 inputs, 32 long FX sources, the mixes
// themselves and four listen channels summed into every mix bus by a small program that
// this class generates from the mixer configuration. The mixes are laid out in rows of six
// slots; a coefficient's address is its matrix line x 8 + the destination's slot, and its
// word carries the coefficient in the upper 28 bits and the send-source index in the low 4.
// This is the interface the mixers' drivers hold for their matrix writes.
//
// Refused with a trace: an input above 95, a long FX source above 31, a listen channel or
// kind above 3, a send-source index above 15. Writes for mixes that are not laid out are
// dropped silently (the configuration decides which mixes exist).
//
// Thread rules: built with the engine (GUI thread, poll lock held); rebuilt and written on
// the message thread only.
#include "VQTypes.h"
#include "eMixType.h"

#include <cstdint>

class cUSBDriverFDSP;
struct sMixerConfigurationSettings;

class cFPGAMixer
{
public:
    static constexpr UBYTE SLOTS_PER_ROW = 6;
    static constexpr UBYTE MAX_ROWS = 56;
    static constexpr UBYTE MAX_MIXES = 56;
    static constexpr UBYTE NUMBER_OF_INPUTS = 96;
    static constexpr UBYTE NUMBER_OF_LONG_FX_SOURCES = 32;
    static constexpr UBYTE NUMBER_OF_LISTEN_CHANNELS = 4;
    static constexpr UBYTE NUMBER_OF_LISTEN_KINDS = 4;
    static constexpr UBYTE FX_PAFL_LISTEN_KIND = 3;
    static constexpr UBYTE MAX_SEND_SOURCE_INDEX = 15;
    static constexpr UWORD PROGRAM_WORDS = 1024;
    static constexpr UBYTE ADDRESS_SHIFT = 3;
    static constexpr ULONG LISTEN_ON_WORD = 0x7FFFFFC;
    static constexpr UWORD INPUT_SOURCE_BASE = 0;
    static constexpr UWORD LONG_FX_SOURCE_BASE = 100;
    static constexpr UWORD LISTEN_SOURCE_BASE = 132;
    static constexpr UWORD MIX_SOURCE_BASE = 136;
    static constexpr UWORD LISTEN_SOURCE_BASES[3] = {96, 192, 196};

    enum eZemboWordOpCode : UBYTE
    {
        ZWO_MULTIPLY_ACCUMULATE = 1,
        ZWO_LOAD = 2,
        ZWO_END_OF_ROW = 3,
        ZWO_WRITE_OUTPUT = 4,
    };

    // Sends the mixer microcode and lays out the identification's configuration.
    explicit cFPGAMixer(cUSBDriverFDSP& driver);

    // Lays out the rack identification's configuration (none configured without one).
    void BuildFPGAMixConfig();
    // Lays out `configuration`, clears the matrices and builds and loads the program.
    void BuildFPGAMixConfig(const sMixerConfigurationSettings& configuration);

    void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, ULONG sendSourceIndex);
    void SetLongFXMixCoefficient(UBYTE source, UBYTE mix, ULONG coefficient);
    void SetMixMixCoefficient(UBYTE source, UBYTE destination, ULONG coefficient, ULONG sendSourceIndex);
    void SetListenOn(UBYTE channel, UBYTE kind);
    void SetListenOff(UBYTE channel);
    void AttachFXPAFLChannel(UBYTE channel);
    void TraceFrames() {}

    static UBYTE GetInputDelayCompensation(eMixType type);
    static UBYTE GetMixDelayCompensation(eMixType source, eMixType destination);
    static uint64_t BuildZemboWord(eZemboWordOpCode opCode, ULONG a, ULONG b, ULONG c, ULONG d, ULONG e);

    UBYTE GetRowCount() const { return mRows; }
    UBYTE GetMixCount() const { return mMixCount; }
    UWORD GetProgramWordCount() const { return mProgramWords; }
    UWORD GetProgramCycleCount() const { return mProgramCycles; }
    eMixType GetSlotType(UBYTE row, UBYTE slot) const;
    UBYTE GetMixRow(UBYTE mix) const { return mix < MAX_MIXES ? mMixRow[mix] : 0; }
    UBYTE GetMixSlot(UBYTE mix) const { return mix < MAX_MIXES ? mMixSlot[mix] : 0; }
    UBYTE GetFirstByte8Mix() const { return mFirstByte8Mix; }
    UBYTE GetByte8MixCount() const { return mByte8Mixes; }
    UWORD GetLongFXMatrixBase() const { return mLongFXMatrixBase; }
    UWORD GetMixToMixMatrixBase() const { return mMixToMixMatrixBase; }
    UWORD GetListenMatrixBase() const { return mListenMatrixBase; }
    const uint64_t* GetProgram() const { return mProgram; }

private:
    void ResetLayout();
    void AssignMixChannel(eMixType type);
    void FinishMixType();
    void CheckMonoMixTypeStereoAligned(UBYTE count);
    void LayOut(const sMixerConfigurationSettings& configuration);
    void ZeroMixMatrix();
    void BuildFPGAProgramCode(const sMixerConfigurationSettings& configuration);
    UBYTE BuildMixToMixProgramCode(UBYTE destinationRow, UBYTE count, eMixType sourceType, eMixType destinationType,
                                   UWORD& runningSourceMix);
    UBYTE CountOfKind(const sMixerConfigurationSettings& configuration, eMixType type) const;
    void AddWord(eZemboWordOpCode opCode, ULONG a, ULONG b, ULONG c, ULONG d, ULONG e);
    // One matrix word to line `line`, slot `slot`.
    void WriteMatrixWord(ULONG line, UBYTE slot, ULONG word);

    cUSBDriverFDSP& mDriver;
    UBYTE mRows;
    UBYTE mMixCount;
    UWORD mProgramCycles;
    UWORD mProgramWords;
    eMixType mSlots[MAX_ROWS][SLOTS_PER_ROW];
    UBYTE mCurrentSlot;
    UBYTE mMixRow[MAX_MIXES];
    UBYTE mMixSlot[MAX_MIXES];
    UWORD mLongFXMatrixBase;
    UWORD mMixToMixMatrixBase;
    UWORD mListenMatrixBase;
    UBYTE mByte8Mixes;
    UBYTE mFirstByte8Mix;
    bool mLayoutFull; // a configuration beyond the tables was traced
    bool mProgramFull;
    uint64_t mProgram[PROGRAM_WORDS];
};
