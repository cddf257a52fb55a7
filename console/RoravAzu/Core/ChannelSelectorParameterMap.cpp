#include "ChannelSelectorParameterMap.h"

#include <array>
#include <vector>

namespace nChannelSelectorMap
{
namespace
{
// Blocks of channel 0 per kind: input, FX return, mix.
struct sRow
{
    UWORD mMethod;
    eForm mForm;
    UWORD mInput;
    UWORD mFXReturn;
    UWORD mMix;
    bool mZeroWhenAbsent;
};

const sRow ROWS[] = {
    {4096, FORM_BYTE, 4247, 0, 0, false},
    {4097, FORM_WORD, 4343, 0, 0, true},
    {4098, FORM_BYTE, 4439, 0, 0, true},
    {4099, FORM_WORD, 4535, 0, 0, false},
    {4100, FORM_BYTE, 4631, 0, 0, false},
    {4101, FORM_BYTE, 4727, 0, 0, false},
    {4102, FORM_WORD, 4823, 0, 0, false},
    {4103, FORM_BYTE, 4919, 0, 0, false},
    {4104, FORM_WORD, 5015, 0, 20647, false},
    {4105, FORM_WORD, 5207, 0, 20759, false},
    {4106, FORM_BYTE, 5111, 0, 20703, false},
    {4107, FORM_BYTE, 5399, 0, 20871, false},
    {4108, FORM_BYTE, 5303, 0, 20815, false},
    {4110, FORM_BYTE, 5495, 0, 20927, false},
    {4111, FORM_BYTE, 5591, 0, 0, true},
    {4112, FORM_BYTE, 5687, 0, 0, true},
    {4114, FORM_BYTE, 5879, 0, 0, true},
    {4115, FORM_WORD, 5975, 0, 0, true},
    {4116, FORM_BYTE, 6071, 0, 0, true},
    {4117, FORM_BYTE, 6167, 0, 0, true},
    {4118, FORM_WORD, 6263, 0, 0, true},
    {4119, FORM_WORD, 6359, 0, 0, true},
    {4120, FORM_WORD, 6455, 0, 0, true},
    {4121, FORM_WORD, 6551, 0, 0, true},
    {4122, FORM_WORD, 6647, 0, 0, true},
    {4123, FORM_BYTE, 6743, 0, 20983, true},
    {4124, FORM_WORD, 6839, 0, 0, false},
    {4125, FORM_WORD, 6935, 0, 0, false},
    {4126, FORM_BYTE, 7031, 0, 0, false},
    {4127, FORM_BYTE, 7127, 0, 0, false},
    {4128, FORM_BYTE, 7223, 0, 0, false},
    {4129, FORM_WORD, 7319, 0, 0, false},
    {4130, FORM_WORD, 7415, 0, 0, false},
    {4131, FORM_WORD, 7511, 0, 0, false},
    {4132, FORM_WORD, 7607, 0, 0, false},
    {4133, FORM_WORD, 7703, 0, 0, false},
    {4134, FORM_BYTE, 7799, 0, 0, false},
    {4135, FORM_BYTE, 7895, 0, 0, false},
    {4136, FORM_WORD, 7991, 0, 0, false},
    {4137, FORM_BYTE, 8087, 0, 0, false},
    {4138, FORM_KEY, 8183, 0, 0, false},
    // A mix has one insert: both insert controls share its blocks.
    {4139, FORM_BYTE, 8279, 0, 21039, false},
    {4140, FORM_BYTE, 8375, 0, 21095, false},
    {4141, FORM_BYTE, 8471, 0, 21151, false},
    {4142, FORM_BYTE, 8567, 0, 21039, false},
    {4143, FORM_BYTE, 8663, 0, 21095, false},
    {4144, FORM_BYTE, 8759, 0, 21151, false},
    {4165, FORM_BYTE, 10775, 11191, 12327, false},
    {4166, FORM_BYTE, 12383, 12575, 12607, false},
    {4167, FORM_BYTE, 12479, 12591, 12663, false},
    {4168, FORM_WORD, 12719, 0, 16559, false},
    {4169, FORM_WORD, 12815, 0, 16615, false},
    {4170, FORM_BYTE, 12911, 0, 16671, false},
    {4171, FORM_BYTE, 13007, 0, 16727, false},
    {4172, FORM_WORD, 13103, 0, 16783, false},
    {4173, FORM_WORD, 13199, 0, 16839, false},
    {4174, FORM_BYTE, 13295, 0, 16895, false},
    {4175, FORM_BYTE, 13391, 0, 16951, false},
    {4176, FORM_WORD, 13487, 0, 17007, false},
    {4177, FORM_WORD, 13583, 0, 17063, false},
    {4178, FORM_BYTE, 13679, 0, 17119, false},
    {4179, FORM_WORD, 13775, 0, 17175, false},
    {4180, FORM_RANGE, 13871, 0, 17231, false},
    {4181, FORM_WORD, 13967, 0, 17287, false},
    {4182, FORM_BYTE, 14063, 0, 17343, false},
    {4184, FORM_BYTE, 14255, 0, 17455, false},
    {4185, FORM_BYTE, 14351, 0, 17511, false},
    {4186, FORM_BYTE, 14447, 0, 17567, false},
    {4187, FORM_BYTE, 14543, 0, 17623, false},
    {4188, FORM_BYTE, 14639, 0, 17679, false},
    {4189, FORM_WORD, 14735, 0, 17735, false},
    {4190, FORM_WORD, 14831, 0, 17791, false},
    {4191, FORM_BYTE, 14927, 0, 17847, false},
    {4192, FORM_WORD, 15023, 0, 17903, false},
    {4193, FORM_WORD, 15119, 0, 17959, false},
    {4194, FORM_BYTE, 15215, 0, 18015, false},
    {4195, FORM_WORD, 15311, 0, 18071, false},
    {4196, FORM_WORD, 15407, 0, 18127, false},
    {4197, FORM_BYTE, 15503, 0, 18183, false},
    {4198, FORM_WORD, 15599, 0, 18239, false},
    {4199, FORM_WORD, 15695, 0, 18295, false},
    {4200, FORM_WORD, 15791, 0, 18351, false},
    {4201, FORM_BYTE, 15887, 0, 18407, false},
    {4202, FORM_WORD, 15983, 0, 18463, false},
    {4203, FORM_WORD, 16079, 0, 18519, false},
    {4204, FORM_BYTE, 16175, 0, 18575, false},
    {4205, FORM_WORD, 16271, 0, 18631, false},
    {4206, FORM_WORD, 16367, 0, 18687, false},
    {4207, FORM_KEY, 16463, 0, 18743, false},
    {4236, FORM_BYTE, 0, 0, 20367, false},
    {4238, FORM_BYTE, 0, 0, 20479, false},
    {4239, FORM_GRAPH, 0, 0, 20535, false},
    {4240, FORM_BYTE, 0, 0, 20591, false},
};

const UWORD PEQ_BASE[NUMBER_OF_KINDS] = {8855, 10871, 11207};
const UBYTE PEQ_STRIDE = NUMBER_OF_PEQ_BANDS * NUMBER_OF_PEQ_FIELDS;
const UWORD GEQ_BAND_BASE = 18799;
const UWORD NUMBER_OF_CONTROLS = LAST_CONTROL - FIRST_CONTROL + 1;
const UWORD NUMBER_OF_CHANNEL_PARAMETERS = LAST_CHANNEL_PARAMETER - FIRST_CHANNEL_PARAMETER + 1;

struct sTables
{
    std::array<sControl, NUMBER_OF_CONTROLS> mControls{};
    std::array<bool, NUMBER_OF_CONTROLS> mPresent{};
    std::vector<sChannelParameter> mChannelParameters;

    void Add(const sControl& control)
    {
        const UWORD index = control.mMethod - FIRST_CONTROL;
        mControls[index] = control;
        mPresent[index] = true;
    }

    sTables() : mChannelParameters(NUMBER_OF_CHANNEL_PARAMETERS)
    {
        for (const sRow& row : ROWS)
            Add({row.mMethod, row.mForm, {row.mInput, row.mFXReturn, row.mMix}, 1, row.mZeroWhenAbsent});
        for (UBYTE band = 0; band < NUMBER_OF_PEQ_BANDS; ++band)
            for (UBYTE field = 0; field < NUMBER_OF_PEQ_FIELDS; ++field)
            {
                const UWORD offset = static_cast<UWORD>(NUMBER_OF_PEQ_FIELDS * band + field);
                const eForm form = field == PEQ_RANGE ? FORM_RANGE : field == PEQ_BYPASS ? FORM_BYTE : FORM_WORD;
                Add({PEQControl(band, field),
                     form,
                     {UWORD(PEQ_BASE[0] + offset), UWORD(PEQ_BASE[1] + offset), UWORD(PEQ_BASE[2] + offset)},
                     PEQ_STRIDE,
                     false});
            }
        for (UBYTE band = 0; band < NUMBER_OF_GEQ_BANDS; ++band)
            Add({UWORD(C_GEQ_FIRST_BAND + band), FORM_WORD, {0, 0, UWORD(GEQ_BAND_BASE + band)}, NUMBER_OF_GEQ_BANDS,
                 false});
        // The first control that claims a channel parameter keeps it (the mix insert's
        // blocks answer as insert 1).
        for (UWORD i = 0; i < NUMBER_OF_CONTROLS; ++i)
        {
            if (!mPresent[i])
                continue;
            const sControl& control = mControls[i];
            for (UBYTE kind = 0; kind < NUMBER_OF_KINDS; ++kind)
                for (UBYTE channel = 0; channel < CHANNELS[kind] && control.mBlock[kind] != 0; ++channel)
                {
                    sChannelParameter& entry =
                        mChannelParameters[ChannelParameter(control, kind, channel) - FIRST_CHANNEL_PARAMETER];
                    if (entry.mControl)
                        continue;
                    entry.mControl = &control;
                    entry.mKind = kind;
                    entry.mChannel = channel;
                }
        }
    }
};

const sTables& Tables()
{
    static const sTables tables;
    return tables;
}
} // namespace

const sControl* FindControl(UWORD method)
{
    if (method < FIRST_CONTROL || method > LAST_CONTROL)
        return nullptr;
    const sTables& tables = Tables();
    const UWORD index = method - FIRST_CONTROL;
    return tables.mPresent[index] ? &tables.mControls[index] : nullptr;
}

bool HasKind(const sControl& control, UBYTE kind)
{
    return kind < NUMBER_OF_KINDS && control.mBlock[kind] != 0;
}

UWORD ChannelParameter(const sControl& control, UBYTE kind, UBYTE channel)
{
    if (!HasKind(control, kind) || channel >= CHANNELS[kind])
        return 0;
    return static_cast<UWORD>(control.mBlock[kind] + control.mStride * channel);
}

bool FindChannelParameter(UWORD method, sChannelParameter& found)
{
    if (method < FIRST_CHANNEL_PARAMETER || method > LAST_CHANNEL_PARAMETER)
        return false;
    const sChannelParameter& entry = Tables().mChannelParameters[method - FIRST_CHANNEL_PARAMETER];
    if (!entry.mControl)
        return false;
    found = entry;
    return true;
}
} // namespace nChannelSelectorMap
