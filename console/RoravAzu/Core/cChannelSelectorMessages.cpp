// What the selector does with each message: the channel select, writes to the
// selected-channel parameters, updates of channel parameters from the processing objects,
// and the PAFL clear.
#include "cChannelSelector.h"

#include "ChannelStripTypes.h"
#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cChannelMapperBase.h"

#include <cstdio>

using namespace nChannelSelectorMap;

namespace
{
const UBYTE NO_STRIP = 255;
const UWORD GRAPH_LENGTH = FORM_LENGTH[FORM_GRAPH];

const UWORD INPUT_HEAD[] = {4096, 4097, 4098};
const UWORD PREAMP_INPUT[] = {4104, 4106, 4107, 4105, 4108, 4099, 4100, 4101, 4102, 4103, 4110, 4111,
                              4112, 4114, 4119, 4116, 4117, 4118, 4115, 4120, 4121, 4122, 4123};
const UWORD PREAMP_MIX[] = {4104, 4106, 4107, 4105, 4108, 4110, 4123};
const UWORD INSERT_INPUT[] = {4139, 4140, 4141, 4142, 4143, 4144};
const UWORD INSERT_MIX[] = {4139, 4140, 4141};
const UWORD PEQ_GROUP[] = {4145, 4150, 4155, 4160, 4148, 4153, 4158, 4163, 4146, 4151, 4156, 4161,
                           4147, 4152, 4157, 4162, 4149, 4154, 4159, 4164, 4166, 4167, 4165};
const UWORD GEQ_TAIL[] = {4236, 4238};

bool IsPreampControl(UWORD method)
{
    return method == C_PREAMP_GAIN || method == C_PHANTOM_POWER || method == C_PAD || method == C_SRC_BYPASS;
}

// Read-only or unused selected-channel parameters: nothing is done with a write.
bool IsIgnored(UWORD method)
{
    if (method == C_IGNORED_4109 || method == C_INSERT_1_ASSIGNED || method == C_INSERT_2_ASSIGNED ||
        method == C_MAKEUP_RANGE || method == C_GEQ_GRAPH || method == C_GEQ_REDRAW)
        return true;
    if (method >= 4242 && method <= 4244)
        return true;
    return method >= C_PEQ_FIRST_BAND && method < C_PEQ_BYPASS &&
           (method - C_PEQ_FIRST_BAND) % NUMBER_OF_PEQ_FIELDS == PEQ_RANGE;
}
} // namespace

bool cChannelSelector::HasFormLength(const cVQNetMessage& message, UWORD length)
{
    return HasPayloadLength(message, length);
}

ULONG cChannelSelector::ReadValue(const cVQNetMessage& message, eForm form) const
{
    switch (form)
    {
    case FORM_BYTE: return message.GetDataBufferUBYTE(0);
    case FORM_WORD: return message.GetDataBufferUWORD(0);
    case FORM_RANGE: return (static_cast<ULONG>(message.GetDataBufferUWORD(0)) << 16) | message.GetDataBufferUWORD(2);
    case FORM_KEY:
        return (static_cast<ULONG>(message.GetDataBufferUBYTE(0)) << 8) | message.GetDataBufferUBYTE(1);
    default: return 0;
    }
}

void cChannelSelector::WriteValue(cVQNetMessage& message, ULONG value, eForm form) const
{
    message.SetLength(FORM_LENGTH[form]);
    switch (form)
    {
    case FORM_BYTE: message.SetDataBufferUBYTE(static_cast<UBYTE>(value), 0); break;
    case FORM_WORD: message.SetDataBufferUWORD(static_cast<UWORD>(value), 0); break;
    case FORM_RANGE:
        message.SetDataBufferUWORD(static_cast<UWORD>(value >> 16), 0);
        message.SetDataBufferUWORD(static_cast<UWORD>(value), 2);
        message.SetDataBufferUBYTE(0, 4);
        break;
    case FORM_KEY:
        message.SetDataBufferUBYTE(static_cast<UBYTE>(value >> 8), 0);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(value), 1);
        break;
    default: break;
    }
}

void cChannelSelector::BuildControlValue(cVQNetMessage& message, const sControl& control, UBYTE kind,
                                         UBYTE channel) const
{
    WriteValue(message, Value(ChannelParameter(control, kind, channel)), control.mForm);
}

void cChannelSelector::BuildQV7300ControlSurfaceGEQGraphDataMessage(cVQNetMessage& message, UBYTE mix,
                                                                    UBYTE band) const
{
    message.SetLength(GRAPH_LENGTH);
    message.SetDataBufferUBYTE(band, 0);
    const SLONG* record = Graph(mix, band);
    for (UBYTE i = 0; i < NUMBER_OF_GRAPH_COEFFICIENTS; ++i)
        message.SetDataBufferSLONG(record[i], 1 + 4 * i);
}

void cChannelSelector::InformControl(UWORD control, UBYTE kind, UBYTE channel)
{
    const sControl* entry = FindControl(control);
    if (!entry || !HasKind(*entry, kind))
        return;
    BuildControlValue(mOut, *entry, kind, channel);
    mOut.mMethod = control;
    InformAllSubscribers(*this, mOut);
}

void cChannelSelector::InformChannelParameter(UWORD channelParameter, ULONG value, eForm form)
{
    WriteValue(mOut, value, form);
    mOut.mMethod = channelParameter;
    InformAllSubscribers(*this, mOut);
}

void cChannelSelector::InformGroup(const UWORD* controls, size_t count, UBYTE kind, UBYTE channel)
{
    for (size_t i = 0; i < count; ++i)
        InformControl(controls[i], kind, channel);
}

void cChannelSelector::InformQV7300ControlSurfacePreAmpControls(UBYTE kind, UBYTE channel)
{
    if (kind == AUDIO_CHANNEL_INPUT)
        InformGroup(PREAMP_INPUT, sizeof(PREAMP_INPUT) / sizeof(UWORD), kind, channel);
    else if (kind == AUDIO_CHANNEL_MIX)
        InformGroup(PREAMP_MIX, sizeof(PREAMP_MIX) / sizeof(UWORD), kind, channel);
    else
        DEBUG_ERR("Bad channel type in InformQV7300ControlSurfacePreAmpControls");
}

void cChannelSelector::InformQV7300ControlSurfacePEQControls(UBYTE kind, UBYTE channel)
{
    InformGroup(PEQ_GROUP, sizeof(PEQ_GROUP) / sizeof(UWORD), kind, channel);
}

void cChannelSelector::InformQV7300ControlSurfaceGEQGraphBand(UBYTE mix, UBYTE band)
{
    BuildQV7300ControlSurfaceGEQGraphDataMessage(mOut, mix, band);
    mOut.mMethod = C_GEQ_GRAPH;
    InformAllSubscribers(*this, mOut);
}

void cChannelSelector::InformQV7300ControlSurfaceGEQRedraw()
{
    InformChannelParameter(C_GEQ_REDRAW, 0, FORM_BYTE);
}

void cChannelSelector::InformQV7300ControlSurfaceGEQGraph(UBYTE mix)
{
    for (UBYTE band = 0; band < NUMBER_OF_GEQ_BANDS; ++band)
        InformQV7300ControlSurfaceGEQGraphBand(mix, band);
    InformQV7300ControlSurfaceGEQRedraw();
}

void cChannelSelector::UpdateQV7300ControlSurfaceControls(UBYTE channel, UBYTE kind)
{
    switch (kind)
    {
    case AUDIO_CHANNEL_INPUT:
        InformGroup(INPUT_HEAD, sizeof(INPUT_HEAD) / sizeof(UWORD), kind, channel);
        InformQV7300ControlSurfacePreAmpControls(kind, channel);
        for (UWORD control = 4124; control <= 4138; ++control)
            InformControl(control, kind, channel);
        InformGroup(INSERT_INPUT, sizeof(INSERT_INPUT) / sizeof(UWORD), kind, channel);
        InformQV7300ControlSurfacePEQControls(kind, channel);
        for (UWORD control = 4168; control <= 4207; ++control)
            InformControl(control, kind, channel);
        break;
    case AUDIO_CHANNEL_FX_RETURN: InformQV7300ControlSurfacePEQControls(kind, channel); break;
    case AUDIO_CHANNEL_MIX:
        InformQV7300ControlSurfacePreAmpControls(kind, channel);
        InformQV7300ControlSurfacePEQControls(kind, channel);
        for (UWORD control = 4168; control <= 4207; ++control)
            InformControl(control, kind, channel);
        for (UWORD control = C_GEQ_FIRST_BAND; control < C_GEQ_FIRST_BAND + NUMBER_OF_GEQ_BANDS; ++control)
            InformControl(control, kind, channel);
        InformQV7300ControlSurfaceGEQGraph(channel);
        InformGroup(GEQ_TAIL, sizeof(GEQ_TAIL) / sizeof(UWORD), kind, channel);
        InformGroup(INSERT_MIX, sizeof(INSERT_MIX) / sizeof(UWORD), kind, channel);
        break;
    default: break;
    }
}

void cChannelSelector::QV7300ChannelSelectSwitchPressed(cVQNetMessage& message)
{
    if (!HasFormLength(message, SELECT_LENGTH))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    const UBYTE number = message.GetDataBufferUBYTE(1);
    const UBYTE byte2 = message.GetDataBufferUBYTE(2);
    char text[20];
    std::snprintf(text, sizeof(text), "CSP: %d-%d-%d", type, number, byte2);
    DEBUG_DIAG("%s", text);
    UBYTE channel = byte2;
    UBYTE kind = AUDIO_CHANNEL_NONE;
    bool stereo = false;
    switch (type)
    {
    case INPUT_CHANNEL:
        kind = AUDIO_CHANNEL_INPUT;
        stereo = byte2 < CHANNELS[AUDIO_CHANNEL_INPUT] && mInputConfiguration.mInputPairIsStereo[byte2 / 2] != 0;
        break;
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL: kind = AUDIO_CHANNEL_MIX; break;
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        kind = AUDIO_CHANNEL_MIX;
        stereo = true;
        break;
    case MAIN_CHANNEL:
        kind = AUDIO_CHANNEL_MIX;
        stereo = mMixerConfiguration.mMainStereo;
        break;
    case FX_RETURN_CHANNEL:
        channel = number;
        kind = AUDIO_CHANNEL_FX_RETURN;
        stereo = true;
        break;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        if (byte2 == NO_STRIP)
        {
            channel = 0;
            break;
        }
        kind = AUDIO_CHANNEL_MIX;
        stereo = type == STEREO_IEM_CHANNEL;
        break;
    default: break;
    }
    // The stores hold 96 inputs, 16 FX returns and 56 mixes: a channel beyond them names
    // nothing this selector holds.
    if (kind != AUDIO_CHANNEL_NONE && channel >= CHANNELS[kind])
    {
        DEBUG_ERR("%s - channel select %d-%d-%d names no channel here; ignored", GetName(), type, number, byte2);
        return;
    }
    UpdateQV7300ControlSurfaceControls(channel, kind);
    mSelectedChannel = channel;
    mSelectedKind = kind;
    mSelectedStereo = stereo;
    mLastSelect[0] = type;
    mLastSelect[1] = number;
    mLastSelect[2] = byte2;
    InformOtherObjects(message);
}

void cChannelSelector::ControlWritten(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == C_CHANNEL_SELECT)
    {
        QV7300ChannelSelectSwitchPressed(message);
        return;
    }
    if (method == C_PAFL_NUMBER)
    {
        PAFLNumberChanged(message);
        return;
    }
    if (method == C_PAFL_CLEAR)
    {
        if (HasFormLength(message, FORM_LENGTH[FORM_BYTE]) && message.GetDataBufferUBYTE(0) != 0)
            SurfacePAFLClear();
        return;
    }
    if (IsIgnored(method))
        return;
    const sControl* control = FindControl(method);
    if (!control || !HasFormLength(message, FORM_LENGTH[control->mForm]))
        return;
    if (IsPreampControl(method))
        QV7300PreampControlChanged(message, *control);
    else if (method >= C_PEQ_FIRST_BAND && method <= C_PEQ_BYPASS)
        QV7300PEQControlChanged(message, *control);
    else if (method == C_POLARITY || method == C_GAIN_COMPENSATION)
    {
        if (HasKind(*control, mSelectedKind))
        {
            const ULONG value = ReadValue(message, control->mForm);
            const UWORD parameter = ChannelParameter(*control, mSelectedKind, mSelectedChannel);
            Value(parameter) = value;
            InformChannelParameter(parameter, value, control->mForm);
        }
        InformOtherObjects(message);
    }
    else
        SurfaceControlChanged(message, *control);
}

void cChannelSelector::SurfaceControlChanged(cVQNetMessage& message, const sControl& control)
{
    if (!HasKind(control, mSelectedKind))
        return;
    const ULONG value = ReadValue(message, control.mForm);
    const UWORD parameter = ChannelParameter(control, mSelectedKind, mSelectedChannel);
    Value(parameter) = value;
    InformChannelParameter(parameter, value, control.mForm);
    InformOtherObjects(message);
}

void cChannelSelector::QV7300PEQControlChanged(cVQNetMessage& message, const sControl& control)
{
    const UWORD method = message.mMethod;
    if (!HasKind(control, mSelectedKind))
    {
        // The EQ bypass and the band fields are passed on with nothing selected.
        InformOtherObjects(message);
        return;
    }
    // A shelf or pass band has no width: its width index is not applied.
    const UWORD band1Width = PEQControl(0, PEQ_WIDTH);
    const UWORD band4Width = PEQControl(NUMBER_OF_PEQ_BANDS - 1, PEQ_WIDTH);
    if (method == band1Width || method == band4Width)
    {
        const sControl* type = FindControl(method == band1Width ? C_PEQ_BAND_1_TYPE : C_PEQ_BAND_4_TYPE);
        if (Value(ChannelParameter(*type, mSelectedKind, mSelectedChannel)) != 0)
        {
            InformOtherObjects(message);
            return;
        }
    }
    SurfaceControlChanged(message, control);
}

void cChannelSelector::QV7300PreampControlChanged(cVQNetMessage& message, const sControl& control)
{
    if (HasKind(control, mSelectedKind))
    {
        const ULONG value = ReadValue(message, control.mForm);
        const UWORD parameter = ChannelParameter(control, mSelectedKind, mSelectedChannel);
        Value(parameter) = value;
        InformChannelParameter(parameter, value, control.mForm);
        UpdatePreampMembersByAudioSource(control, value);
    }
    InformOtherObjects(message);
}

// Every other channel on the same socket (and, for a pair, on its right socket; for a mono
// converter bypass, on the other socket of the socket pair) takes the value silently.
void cChannelSelector::UpdatePreampMembersByAudioSource(const sControl& control, ULONG value)
{
    cChannelMapperBase* mapper = mReferences.mMapper;
    if (!mapper)
        return;
    const sAudioSource selected = mSelectedKind == AUDIO_CHANNEL_INPUT
                                      ? mapper->GetInputChannelSource(mSelectedChannel)
                                      : mapper->GetExternalAudioSourceFromMixNumber(mSelectedChannel);
    auto matches = [&](const sAudioSource& source) {
        if (source.mSourceType != selected.mSourceType)
            return false;
        if (source.mSourceNumber == selected.mSourceNumber)
            return true;
        if (mSelectedStereo && source.mSourceNumber == selected.mSourceNumber + 1)
            return true;
        if (!mSelectedStereo && control.mMethod == C_SRC_BYPASS)
            return source.mSourceNumber == (selected.mSourceNumber ^ 1);
        return false;
    };
    for (UBYTE c = 0; c < CHANNELS[AUDIO_CHANNEL_INPUT]; ++c)
        if (!IsSelected(AUDIO_CHANNEL_INPUT, c) && matches(mapper->GetInputChannelSource(c)))
            Value(ChannelParameter(control, AUDIO_CHANNEL_INPUT, c)) = value;
    for (UBYTE m = 0; m < CHANNELS[AUDIO_CHANNEL_MIX]; ++m)
        if (!IsSelected(AUDIO_CHANNEL_MIX, m) && matches(mapper->GetExternalAudioSourceFromMixNumber(m)))
            Value(ChannelParameter(control, AUDIO_CHANNEL_MIX, m)) = value;
}

void cChannelSelector::ChannelParameterUpdated(cVQNetMessage& message)
{
    sChannelParameter found;
    if (!FindChannelParameter(message.mMethod, found))
        return;
    const sControl& control = *found.mControl;
    if (control.mMethod == C_GEQ_GRAPH)
    {
        RoravAzuGEQGraphDataReceived(message, found.mChannel);
        return;
    }
    if (control.mMethod == C_GEQ_REDRAW)
    {
        if (IsSelected(AUDIO_CHANNEL_MIX, found.mChannel))
            InformQV7300ControlSurfaceGEQRedraw();
        return;
    }
    if (!HasFormLength(message, FORM_LENGTH[control.mForm]))
        return;
    const bool selected = IsSelected(found.mKind, found.mChannel);
    if (control.mMethod == C_PREAMP_GAIN && selected && mPreampRefresh)
    {
        mPreampRefresh = false;
        InformQV7300ControlSurfacePreAmpControls(found.mKind, found.mChannel);
    }
    Value(message.mMethod) = ReadValue(message, control.mForm);
    if (selected)
        InformControl(control.mMethod, found.mKind, found.mChannel);
}

void cChannelSelector::RoravAzuGEQGraphDataReceived(cVQNetMessage& message, UBYTE mix)
{
    if (!HasFormLength(message, GRAPH_LENGTH))
        return;
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= NUMBER_OF_GEQ_BANDS)
    {
        DEBUG_ERR("%s - graph record of mix %d names band %d; ignored", GetName(), mix, band);
        return;
    }
    SLONG* record = Graph(mix, band);
    for (UBYTE i = 0; i < NUMBER_OF_GRAPH_COEFFICIENTS; ++i)
        record[i] = message.GetDataBufferSLONG(1 + 4 * i);
    if (IsSelected(AUDIO_CHANNEL_MIX, mix))
        InformQV7300ControlSurfaceGEQGraphBand(mix, band);
}

void cChannelSelector::PAFLNumberChanged(cVQNetMessage& message)
{
    if (!HasFormLength(message, FORM_LENGTH[FORM_BYTE]))
        return;
    const UBYTE number = message.GetDataBufferUBYTE(0);
    // Beyond the two PAFL systems the clear would reach another of the DCA object's
    // commands (solo in place): the link stays where it is.
    if (number >= NUMBER_OF_PAFL_SYSTEMS)
    {
        DEBUG_ERR("%s - PAFL number %d out of range; ignored", GetName(), number);
        return;
    }
    // The same number again leaves the link as it is (every client that links to 4245 sends
    // its number on linking).
    if (number == mPAFLNumber)
        return;
    CreateDCALevelsAndMutesAssignments(REMOVE);
    mPAFLNumber = number;
    CreateDCALevelsAndMutesAssignments(0);
}

void cChannelSelector::SurfacePAFLClear()
{
    mOut.SetLength(0);
    mOut.mMethod = PAFL_CLEAR_OUTPUT;
    InformAllSubscribers(*this, mOut);
}
