#include "cChannelSelector.h"

#include "DebugTrace.h"
#include "cSystemBuilder.h"

using namespace nChannelSelectorMap;

namespace
{
const UBYTE LOW_PASS_TYPE = 3;
const UBYTE HIGH_PASS_TYPE = 4;
const ULONG MAKEUP_GAIN_RANGE = (0x6E00UL << 16) | 0x9200UL; // -18 dB to +18 dB
// Per band: 20 Hz to 200 Hz, 35 Hz to 1 kHz, 500 Hz to 15 kHz, 2 kHz to 20 kHz.
const ULONG PEQ_RANGES[NUMBER_OF_PEQ_BANDS] = {(10699UL << 16) | 26007UL, (14420UL << 16) | 36707UL,
                                               (32098UL << 16) | 54709UL, (41314UL << 16) | 56622UL};
const SLONG GRAPH_UNITY = 0x10000000; // 1.0 with 28 fraction bits
const size_t GRAPH_RECORD = NUMBER_OF_GRAPH_COEFFICIENTS;
const size_t NUMBER_OF_STORED = LAST_CHANNEL_PARAMETER - FIRST_CHANNEL_PARAMETER + 1;
} // namespace

cChannelSelector::cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixes,
                                   const sIPStereoConfigurationData& inputs,
                                   const sChannelSelectorReferences& references)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false), mPrefix(prefix ? prefix : ""),
      mMixerConfiguration(mixes), mInputConfiguration(inputs), mReferences(references), mSelectedChannel(0),
      mSelectedKind(AUDIO_CHANNEL_NONE), mSelectedStereo(false), mLastSelect{0, 0, 0}, mPAFLNumber(0),
      mPreampRefresh(false), mValues(NUMBER_OF_STORED, 0),
      mGraphs(static_cast<size_t>(CHANNELS[AUDIO_CHANNEL_MIX]) * NUMBER_OF_GEQ_BANDS * GRAPH_RECORD, 0),
      mLinksQueued(0), mLinksSkipped(0), mUpdatesReceived(0)
{
    mMixerConfiguration.UpdateCache();
    InitialiseStores();
    CreateDCALevelsAndMutesAssignments(0);
    CreateRoravAzuAssignments();
}

cChannelSelector::~cChannelSelector()
{
    // Commands still queued name this object; the builder would seek it for ever.
    if (gSystemBuilder)
    {
        std::unordered_set<std::string> names = mCompensationAttenuators;
        names.insert(GetName());
        gSystemBuilder->RemovePendingLinks(names);
    }
    Unregister();
}

void cChannelSelector::InitialiseStores()
{
    auto fill = [this](UWORD control, const UBYTE* kinds, size_t count, ULONG value) {
        const sControl* entry = FindControl(control);
        for (size_t k = 0; k < count; ++k)
            for (UBYTE c = 0; c < CHANNELS[kinds[k]]; ++c)
                if (const UWORD parameter = ChannelParameter(*entry, kinds[k], c))
                    Value(parameter) = value;
    };
    const UBYTE inputs[] = {AUDIO_CHANNEL_INPUT};
    const UBYTE inputsAndMixes[] = {AUDIO_CHANNEL_INPUT, AUDIO_CHANNEL_MIX};
    const UBYTE all[] = {AUDIO_CHANNEL_INPUT, AUDIO_CHANNEL_FX_RETURN, AUDIO_CHANNEL_MIX};
    fill(4126, inputs, 1, LOW_PASS_TYPE);
    fill(4127, inputs, 1, HIGH_PASS_TYPE);
    fill(4170, inputsAndMixes, 2, LOW_PASS_TYPE);
    fill(4171, inputsAndMixes, 2, HIGH_PASS_TYPE);
    fill(C_MAKEUP_RANGE, inputsAndMixes, 2, MAKEUP_GAIN_RANGE);
    for (UBYTE band = 0; band < NUMBER_OF_PEQ_BANDS; ++band)
        fill(PEQControl(band, PEQ_RANGE), all, 3, PEQ_RANGES[band]);
    for (size_t record = 0; record < mGraphs.size(); record += GRAPH_RECORD)
        mGraphs[record] = GRAPH_UNITY;
}

ULONG& cChannelSelector::Value(UWORD channelParameter)
{
    return mValues[channelParameter - FIRST_CHANNEL_PARAMETER];
}

ULONG cChannelSelector::Value(UWORD channelParameter) const
{
    return mValues[channelParameter - FIRST_CHANNEL_PARAMETER];
}

ULONG cChannelSelector::GetStoredValue(UWORD channelParameter) const
{
    if (channelParameter < FIRST_CHANNEL_PARAMETER || channelParameter > LAST_CHANNEL_PARAMETER)
        return 0;
    return Value(channelParameter);
}

SLONG* cChannelSelector::Graph(UBYTE mix, UBYTE band)
{
    return &mGraphs[(static_cast<size_t>(mix) * NUMBER_OF_GEQ_BANDS + band) * GRAPH_RECORD];
}

const SLONG* cChannelSelector::Graph(UBYTE mix, UBYTE band) const
{
    return &mGraphs[(static_cast<size_t>(mix) * NUMBER_OF_GEQ_BANDS + band) * GRAPH_RECORD];
}

SLONG cChannelSelector::GetGraphCoefficient(UBYTE mix, UBYTE band, UBYTE coefficient) const
{
    if (mix >= CHANNELS[AUDIO_CHANNEL_MIX] || band >= NUMBER_OF_GEQ_BANDS || coefficient >= GRAPH_RECORD)
        return 0;
    return Graph(mix, band)[coefficient];
}

bool cChannelSelector::IsSelected(UBYTE kind, UBYTE channel) const
{
    return kind == mSelectedKind && channel == mSelectedChannel;
}

void cChannelSelector::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod >= FIRST_CONTROL && message.mMethod <= LAST_CONTROL)
        ControlWritten(message);
    else if (message.mMethod >= FIRST_CHANNEL_PARAMETER && message.mMethod <= LAST_CHANNEL_PARAMETER)
    {
        ++mUpdatesReceived;
        ChannelParameterUpdated(message);
    }
    else
        cNetObject::EntrypointMessage(message);
}

void cChannelSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < FIRST_CONTROL || sourceMethod > C_CHANNEL_SELECT)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage answer;
    if (sourceMethod == C_CHANNEL_SELECT)
    {
        answer.SetLength(SELECT_LENGTH);
        for (UWORD i = 0; i < SELECT_LENGTH; ++i)
            answer.SetDataBufferUBYTE(mLastSelect[i], i);
        AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
        return;
    }
    const sControl* control = FindControl(sourceMethod);
    if (!control)
        return;
    const bool has = HasKind(*control, mSelectedKind);
    if (sourceMethod == C_GEQ_GRAPH)
    {
        for (UBYTE band = 0; has && band < NUMBER_OF_GEQ_BANDS; ++band)
        {
            BuildQV7300ControlSurfaceGEQGraphDataMessage(answer, mSelectedChannel, band);
            AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
        }
        return;
    }
    if (has && sourceMethod == C_GEQ_REDRAW)
    {
        answer.SetLength(1);
        answer.SetDataBufferUBYTE(0, 0);
        AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
        return;
    }
    if (has)
        BuildControlValue(answer, *control, mSelectedKind, mSelectedChannel);
    else if (control->mZeroWhenAbsent)
    {
        answer.SetLength(FORM_LENGTH[control->mForm]);
        for (UWORD i = 0; i < answer.GetLength(); ++i)
            answer.SetDataBufferUBYTE(0, i);
    }
    else
        return;
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}
