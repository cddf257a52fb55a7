#pragma once
// The channel selector's two layers of parameters in one table. A control (a
// selected-channel parameter, methods 4096 to 4246) has a payload form and, for each kind
// of channel that has it (input, FX return, mix), a block of channel parameters: the
// channel parameter of channel c is block + stride x c. Writes, updates, informs and sync
// answers all go through this table, so a number is never written twice.
//
// Thread rules: constant tables, built on first use; any thread.
#include "ExpanderQueries.h"
#include "VQTypes.h"

namespace nChannelSelectorMap
{
const UWORD FIRST_CONTROL = 4096;
const UWORD LAST_CONTROL = 4246;
const UWORD FIRST_CHANNEL_PARAMETER = 4247;
const UWORD LAST_CHANNEL_PARAMETER = 21206;
const UWORD PAFL_CLEAR_OUTPUT = 21207;
const UWORD NUMBER_OF_PARAMETERS = 17112;
const UBYTE NUMBER_OF_KINDS = 3;
const UBYTE CHANNELS[NUMBER_OF_KINDS] = {96, 16, 56};
const UBYTE NUMBER_OF_GEQ_BANDS = 28;
const UBYTE NUMBER_OF_PEQ_BANDS = 4;
const UBYTE NUMBER_OF_GRAPH_COEFFICIENTS = 5;

// Selected-channel parameters that the handlers name.
enum eControl : UWORD
{
    C_VIRTUAL_SOUND_CHECK = 4096,
    C_STEREO_WIDTH = 4097,
    C_STEREO_MODE = 4098,
    C_PREAMP_GAIN = 4104,
    C_TRIM = 4105,
    C_PHANTOM_POWER = 4106,
    C_PAD = 4107,
    C_POLARITY = 4108,
    C_IGNORED_4109 = 4109,
    C_SRC_BYPASS = 4110,
    C_GAIN_COMPENSATION = 4123,
    C_INSERT_1_ASSIGNED = 4139,
    C_INSERT_2_ASSIGNED = 4142,
    C_PEQ_FIRST_BAND = 4145,
    C_PEQ_BYPASS = 4165,
    C_PEQ_BAND_1_TYPE = 4166,
    C_PEQ_BAND_4_TYPE = 4167,
    C_MAKEUP_RANGE = 4180,
    C_GEQ_FIRST_BAND = 4208,
    C_GEQ_BYPASS = 4236,
    C_GEQ_TYPE = 4238,
    C_GEQ_GRAPH = 4239,
    C_GEQ_REDRAW = 4240,
    C_CHANNEL_SELECT = 4241,
    C_PAFL_NUMBER = 4245,
    C_PAFL_CLEAR = 4246,
};

enum eForm : UBYTE
{
    FORM_BYTE,  // b: one byte
    FORM_WORD,  // w: one big-endian word
    FORM_RANGE, // r: low word, high word, a zero byte
    FORM_KEY,   // k: strip type, strip number
    FORM_GRAPH, // band, five 32-bit coefficients
};
const UWORD FORM_LENGTH[] = {1, 2, 5, 2, 21};
const UWORD SELECT_LENGTH = 3;

// PEQ band fields, in their order within a band.
enum ePEQField : UBYTE
{
    PEQ_WIDTH = 0,
    PEQ_FREQUENCY = 1,
    PEQ_GAIN = 2,
    PEQ_RANGE = 3,
    PEQ_BYPASS = 4,
    NUMBER_OF_PEQ_FIELDS = 5,
};

struct sControl
{
    UWORD mMethod;
    eForm mForm;
    UWORD mBlock[NUMBER_OF_KINDS]; // 0: the kind has no such control
    UBYTE mStride;
    // A sync answer for a kind without the control is a zero of the form (else none).
    bool mZeroWhenAbsent;
};

// The control of a selected-channel method; null for methods that have none (4109, 4113,
// 4183, 4237, 4241 to 4246).
const sControl* FindControl(UWORD method);
bool HasKind(const sControl& control, UBYTE kind);
// The channel parameter of channel `channel` of that kind; 0 when the kind has none.
UWORD ChannelParameter(const sControl& control, UBYTE kind, UBYTE channel);

struct sChannelParameter
{
    const sControl* mControl = nullptr;
    UBYTE mKind = AUDIO_CHANNEL_NONE;
    UBYTE mChannel = 0;
};
// The control, kind and channel a channel parameter belongs to; false for the numbers
// that belong to none (the unused blocks).
bool FindChannelParameter(UWORD method, sChannelParameter& found);

// The PEQ band control of band (0 to 3) and field.
inline UWORD PEQControl(UBYTE band, UBYTE field)
{
    return static_cast<UWORD>(C_PEQ_FIRST_BAND + NUMBER_OF_PEQ_FIELDS * band + field);
}
} // namespace nChannelSelectorMap
