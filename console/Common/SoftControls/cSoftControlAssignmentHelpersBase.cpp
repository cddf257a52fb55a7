#include "cSoftControlAssignmentHelpersBase.h"

#include "DebugTrace.h"
#include "VQStrlcpy.h"

#include <cstdio>

namespace
{
bool IsGroup(SLONG type) { return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL; }
bool IsAux(SLONG type) { return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL; }
bool IsFXSend(SLONG type) { return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL; }
bool IsMatrix(SLONG type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }
bool IsAuxOrFXSend(SLONG type) { return IsAux(type) || IsFXSend(type); }
// Groups, auxes, main and matrices: the strips of the mix mixer.
bool IsMixMixerStrip(SLONG type) { return IsGroup(type) || IsAux(type) || type == MAIN_CHANNEL || IsMatrix(type); }
bool IsMonitor(SLONG type) { return type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL; }
// Sources that feed an aux or FX send, and (with auxes and main) a matrix.
bool IsBusSource(SLONG type) { return type == INPUT_CHANNEL || IsGroup(type) || type == FX_RETURN_CHANNEL; }
bool IsMatrixSource(SLONG type) { return IsBusSource(type) || IsAux(type) || type == MAIN_CHANNEL; }
} // namespace

cSoftControlAssignmentHelpersBase::cSoftControlAssignmentHelpersBase(const sMixerConfigurationSettings& mixer,
                                                                     const sInputConfigurationSettings& input,
                                                                     const char* localPrefix, const char* rackPrefix,
                                                                     bool quiet)
    : mMixer(mixer), mInput(input), mQuiet(quiet)
{
    strlcpy(mLocalPrefix, localPrefix ? localPrefix : "", sizeof(mLocalPrefix));
    strlcpy(mRackPrefix, rackPrefix ? rackPrefix : "", sizeof(mRackPrefix));
    mMixer.UpdateCache();
    AssignDefaultMixChannel();
}

cSoftControlAssignmentHelpersBase::~cSoftControlAssignmentHelpersBase() = default;

void cSoftControlAssignmentHelpersBase::Refuse(const char* format, int value) const
{
    if (!mQuiet)
        DEBUG_ERR(format, value);
}

void cSoftControlAssignmentHelpersBase::WriteRackName(char* name, const char* objectName) const
{
    std::snprintf(name, NAME_SIZE, "%s%s", mRackPrefix, objectName);
}

UBYTE cSoftControlAssignmentHelpersBase::AdjustInputNumber(UBYTE input) const
{
    const int pair = input / 2;
    if ((input & 1) && pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS && mInput.mInputPairIsStereo[pair])
        return static_cast<UBYTE>(input - 1);
    return input;
}

sChannelStripKey cSoftControlAssignmentHelpersBase::AdjustChannelStripKey(const sChannelStripKey& key) const
{
    if (key.mChannelStripType != INPUT_CHANNEL)
        return key;
    return sChannelStripKey(INPUT_CHANNEL, AdjustInputNumber(key.mChannelStripTypeNumber));
}

UBYTE cSoftControlAssignmentHelpersBase::FXNumber(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == STEREO_FX_SEND_CHANNEL)
        return static_cast<UBYTE>(key.mChannelStripTypeNumber + mMixer.mMonoFXSends);
    return key.mChannelStripTypeNumber;
}

bool cSoftControlAssignmentHelpersBase::ChannelExists(const sChannelStripKey& key) const
{
    const UBYTE n = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL: return n < NUMBER_OF_INPUTS && AdjustInputNumber(n) == n;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return mMixer.DoesMixChannelExist(key);
    case MAIN_CHANNEL: return mMixer.IsMainChannelStripNumberValid(n);
    case FX_RETURN_CHANNEL: return n < 32;
    case DCA_CHANNEL: return n < 24;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return n < 2;
    default: return false;
    }
}

void cSoftControlAssignmentHelpersBase::GetNetObjectName(char* name, const sChannelStripKey& key,
                                                         bool matrixProxy) const
{
    name[0] = '\0';
    if (!ChannelExists(key))
        return;
    const SLONG type = key.mChannelStripType;
    if (type == INPUT_CHANNEL)
        WriteRackName(name, matrixProxy ? "Input to Matrix Proxy" : "Input Mixer");
    else if (IsMixMixerStrip(type))
        WriteRackName(name, "Mix Mixer");
    else if (IsFXSend(type))
        WriteRackName(name, "FX Send Mixer");
    else if (type == FX_RETURN_CHANNEL)
        WriteRackName(name, "FX Return Mixer");
    else if (type == DCA_CHANNEL)
        WriteRackName(name, "DCA Levels and Mutes");
    else if (IsMonitor(type))
        WriteRackName(name, "Monitor Mixer");
    else
        Refuse("Unsupported channel type");
}

UWORD cSoftControlAssignmentHelpersBase::GetChannelParameterOffset(const sChannelStripKey& key) const
{
    const UBYTE n = key.mChannelStripTypeNumber;
    const SLONG type = key.mChannelStripType;
    if (type == INPUT_CHANNEL)
        return AdjustInputNumber(n);
    if (IsMixMixerStrip(type))
    {
        if (mMixer.DoesMixChannelExist(key))
            return MixCh(key);
        Refuse("Channel is not in current mixer config");
        return 0;
    }
    switch (type)
    {
    case MONO_FX_SEND_CHANNEL:
    case DCA_CHANNEL: return n;
    case STEREO_FX_SEND_CHANNEL: return static_cast<UWORD>(n + mMixer.mMonoFXSends);
    case FX_RETURN_CHANNEL: return static_cast<UWORD>(2 * n);
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return 0;
    default: Refuse("Unsupported channel type"); return 0;
    }
}

UWORD cSoftControlAssignmentHelpersBase::GetGainParameter(const sChannelStripKey& key) const
{
    if (!ChannelExists(key))
        return 0;
    const SLONG type = key.mChannelStripType;
    if (type == MONO_WEDGE_CHANNEL)
        return 4096;
    if (type == STEREO_IEM_CHANNEL)
        return 4098;
    const UWORD offset = GetChannelParameterOffset(key);
    if (type == INPUT_CHANNEL)
        return static_cast<UWORD>(9472 + offset);
    if (IsMixMixerStrip(type))
        return static_cast<UWORD>(7232 + offset);
    if (IsFXSend(type) || type == DCA_CHANNEL)
        return static_cast<UWORD>(4096 + offset);
    if (type == FX_RETURN_CHANNEL)
        return static_cast<UWORD>(5888 + offset);
    Refuse("Unsupported channel type");
    return 0;
}

UWORD cSoftControlAssignmentHelpersBase::GetMuteParameter(const sChannelStripKey& key) const
{
    if (!ChannelExists(key))
        return 0;
    const SLONG type = key.mChannelStripType;
    if (type == MONO_WEDGE_CHANNEL)
        return 4097;
    if (type == STEREO_IEM_CHANNEL)
        return 4099;
    if (IsMixMixerStrip(type) && !mMixer.DoesMixChannelExist(key))
    {
        Refuse("Channel is not in current mixer config");
        return 0;
    }
    const UWORD offset = GetChannelParameterOffset(key);
    if (type == INPUT_CHANNEL)
        return static_cast<UWORD>(9760 + offset);
    if (IsMixMixerStrip(type))
        return static_cast<UWORD>(7288 + offset);
    if (IsFXSend(type))
        return static_cast<UWORD>(4112 + offset);
    if (type == FX_RETURN_CHANNEL)
        return static_cast<UWORD>(5984 + offset);
    if (type == DCA_CHANNEL)
        return static_cast<UWORD>(4120 + offset);
    Refuse("Unsupported channel type");
    return 0;
}

UWORD cSoftControlAssignmentHelpersBase::GetPAFLParameter(const sChannelStripKey& key, UBYTE paflBus) const
{
    if (!ChannelExists(key))
        return 0;
    const SLONG type = key.mChannelStripType;
    if (IsMonitor(type))
    {
        Refuse("Cannot PAFL a monitor channel");
        return 0;
    }
    const UWORD offset = static_cast<UWORD>(2 * GetChannelParameterOffset(key) + paflBus);
    if (type == INPUT_CHANNEL)
        return static_cast<UWORD>(10432 + offset);
    if (IsMixMixerStrip(type))
        return static_cast<UWORD>(32880 + offset);
    if (IsFXSend(type))
        return static_cast<UWORD>(4128 + offset);
    if (type == FX_RETURN_CHANNEL)
        return static_cast<UWORD>(6208 + offset);
    if (type == DCA_CHANNEL)
        return static_cast<UWORD>(4144 + offset);
    Refuse("Unsupported channel type");
    return 0;
}

UWORD cSoftControlAssignmentHelpersBase::GetPanParameter(const sChannelStripKey& key) const
{
    if (!ChannelExists(key))
        return 0;
    const SLONG type = key.mChannelStripType;
    if (type == INPUT_CHANNEL)
        return static_cast<UWORD>(9856 + GetChannelParameterOffset(key));
    if (IsGroup(type))
        return static_cast<UWORD>(7456 + GetChannelParameterOffset(key));
    if (type == FX_RETURN_CHANNEL)
        return static_cast<UWORD>(6016 + GetChannelParameterOffset(key));
    return 0;
}

bool cSoftControlAssignmentHelpersBase::IsValidTalkbackAssignChannel(const sChannelStripKey& key) const
{
    const SLONG type = key.mChannelStripType;
    const bool typeAllowed = (type >= MONO_GROUP_CHANNEL && type <= STEREO_MATRIX_CHANNEL) || IsMonitor(type);
    return typeAllowed && !IsFXSend(type) && ChannelExists(key);
}

void cSoftControlAssignmentHelpersBase::GetTalkbackAssignNetObjectName(char* name, const sChannelStripKey& key) const
{
    name[0] = '\0';
    if (IsValidTalkbackAssignChannel(key))
        WriteRackName(name, "Channel Mapper");
}

UWORD cSoftControlAssignmentHelpersBase::GetTalkbackAssignParameter(const sChannelStripKey& key) const
{
    return IsValidTalkbackAssignChannel(key) ? static_cast<UWORD>(4223 + MixCh(key)) : 0;
}

void cSoftControlAssignmentHelpersBase::GetTalkbackGroupNetObjectName(char* name) const
{
    WriteRackName(name, "Channel Mapper");
}

void cSoftControlAssignmentHelpersBase::GetFXUnitNetObjectName(char* name, UBYTE unit) const
{
    if (unit >= 16)
    {
        Refuse("FXUnit %d is not valid", unit);
        return;
    }
    std::snprintf(name, NAME_SIZE, "%sFX Manager %02d", mRackPrefix, unit + 1);
}

void cSoftControlAssignmentHelpersBase::GetZerodBNetObjectName(char* name) const
{
    WriteRackName(name, "Zero dB Mic-Pre");
}

bool cSoftControlAssignmentHelpersBase::IsSendGainConfigurationValid(const sChannelStripKey& from,
                                                                     const sChannelStripKey& to) const
{
    if (!ChannelExists(from) || !ChannelExists(to))
        return false;
    const SLONG source = from.mChannelStripType;
    const SLONG destination = to.mChannelStripType;
    if (IsAuxOrFXSend(destination))
    {
        if (IsBusSource(source))
            return true;
        Refuse("Cannot send channel type %d to Aux/FX Send channel", source);
        return false;
    }
    if (IsMatrix(destination))
    {
        if (IsMatrixSource(source))
            return true;
        Refuse("Cannot send channel type %d to Matrix channel", source);
        return false;
    }
    Refuse("Cannot send to channel type %d", destination);
    return false;
}

bool cSoftControlAssignmentHelpersBase::IsSendAssignConfigurationValid(const sChannelStripKey& from,
                                                                       const sChannelStripKey& to) const
{
    if (!ChannelExists(from) || !ChannelExists(to))
        return false;
    const SLONG source = from.mChannelStripType;
    const SLONG destination = to.mChannelStripType;
    if (IsGroup(destination))
    {
        if (source == INPUT_CHANNEL || source == FX_RETURN_CHANNEL)
            return true;
        Refuse("Cannot send channel type %d to Group Send channel", source);
        return false;
    }
    if (IsAuxOrFXSend(destination) || destination == MAIN_CHANNEL)
    {
        if (IsBusSource(source))
            return true;
        Refuse("Cannot send channel type %d to Aux/FX/Main Send channel", source);
        return false;
    }
    if (IsMatrix(destination))
    {
        if (IsMatrixSource(source))
            return true;
        Refuse("Cannot send channel type %d to Matrix channel", source);
        return false;
    }
    if (destination == DCA_CHANNEL || IsMonitor(destination))
    {
        if (source >= INPUT_CHANNEL && source <= FX_RETURN_CHANNEL)
            return true;
        Refuse("Cannot send channel type %d to Wedge/IEM/DCA channel", source);
        return false;
    }
    Refuse("Cannot send to channel type %d", destination);
    return false;
}

void cSoftControlAssignmentHelpersBase::GetSendGainNetObjectName(char* name, const sChannelStripKey& from,
                                                                 const sChannelStripKey& to) const
{
    name[0] = '\0';
    if (IsSendGainConfigurationValid(from, to))
        GetNetObjectName(name, from, IsMatrix(to.mChannelStripType) && from.mChannelStripType == INPUT_CHANNEL);
}

void cSoftControlAssignmentHelpersBase::GetSendPanNetObjectName(char* name, const sChannelStripKey& from,
                                                                const sChannelStripKey& to) const
{
    GetSendGainNetObjectName(name, from, to);
}

void cSoftControlAssignmentHelpersBase::GetSendOnNetObjectName(char* name, const sChannelStripKey& from,
                                                               const sChannelStripKey& to) const
{
    name[0] = '\0';
    if (IsSendAssignConfigurationValid(from, to))
        GetNetObjectName(name, from, IsMatrix(to.mChannelStripType) && from.mChannelStripType == INPUT_CHANNEL);
}

UWORD cSoftControlAssignmentHelpersBase::GetSendGainParameter(const sChannelStripKey& from,
                                                              const sChannelStripKey& to) const
{
    if (!IsSendGainConfigurationValid(from, to))
        return 0;
    const SLONG source = from.mChannelStripType;
    const SLONG destination = to.mChannelStripType;
    const int n = from.mChannelStripTypeNumber;
    if (IsAuxOrFXSend(destination))
    {
        if (source == INPUT_CHANNEL)
            return static_cast<UWORD>(26944 + 56 * AdjustInputNumber(static_cast<UBYTE>(n)) + Bus(to));
        if (IsGroup(source))
            return static_cast<UWORD>(14064 + 56 * MixCh(from) + MixCh(to));
        if (source == FX_RETURN_CHANNEL)
            return static_cast<UWORD>(11712 + 112 * n + Bus(to));
    }
    else if (IsMatrix(destination))
    {
        const int m = MixCh(to);
        if (source == INPUT_CHANNEL)
            return static_cast<UWORD>(14848 + 56 * n + m);
        if (IsGroup(source) || IsAux(source) || source == MAIN_CHANNEL)
            return static_cast<UWORD>(26608 + 56 * MixCh(from) + m);
        if (source == FX_RETURN_CHANNEL)
            return static_cast<UWORD>(19912 + 112 * n + m);
    }
    Refuse("Invalid send gain parameter request");
    return 0;
}

UWORD cSoftControlAssignmentHelpersBase::GetSendPanParameter(const sChannelStripKey& from,
                                                             const sChannelStripKey& to) const
{
    if (!IsSendGainConfigurationValid(from, to))
        return 0;
    const SLONG source = from.mChannelStripType;
    const SLONG destination = to.mChannelStripType;
    if (destination == MONO_AUX_CHANNEL || destination == MONO_FX_SEND_CHANNEL || destination == MONO_MATRIX_CHANNEL)
        return 0;
    const int n = from.mChannelStripTypeNumber;
    if (destination == STEREO_AUX_CHANNEL || destination == STEREO_FX_SEND_CHANNEL)
    {
        if (source == INPUT_CHANNEL)
            return static_cast<UWORD>(32320 + 56 * AdjustInputNumber(static_cast<UBYTE>(n)) + Bus(to));
        if (IsGroup(source))
            return static_cast<UWORD>(17200 + 56 * MixCh(from) + MixCh(to));
        if (source == FX_RETURN_CHANNEL)
            return static_cast<UWORD>(13504 + 112 * n + Bus(to));
    }
    else if (destination == STEREO_MATRIX_CHANNEL)
    {
        const int m = MixCh(to);
        if (source == INPUT_CHANNEL)
            return static_cast<UWORD>(20224 + 56 * n + m);
        if (IsGroup(source) || IsAux(source) || source == MAIN_CHANNEL)
            return static_cast<UWORD>(29744 + 56 * MixCh(from) + m);
        if (source == FX_RETURN_CHANNEL)
            return static_cast<UWORD>(21704 + 112 * n + m);
    }
    Refuse("Invalid send pan parameter request");
    return 0;
}

UWORD cSoftControlAssignmentHelpersBase::GetSendOnParameter(const sChannelStripKey& from,
                                                            const sChannelStripKey& to) const
{
    if (!IsSendAssignConfigurationValid(from, to))
        return 0;
    const SLONG source = from.mChannelStripType;
    const SLONG destination = to.mChannelStripType;
    const int n = from.mChannelStripTypeNumber;
    const int d = to.mChannelStripTypeNumber;
    const int left = source == INPUT_CHANNEL ? AdjustInputNumber(static_cast<UBYTE>(n)) : n;
    const bool lrmCentre = destination == MAIN_CHANNEL && mMixer.mMainMixMode == nMixerConfig::LRM && d == 2;
    if (IsGroup(destination))
    {
        if (source == INPUT_CHANNEL)
            return static_cast<UWORD>(10816 + 56 * left + Bus(to));
        if (source == FX_RETURN_CHANNEL)
            return static_cast<UWORD>(6336 + 112 * n + Bus(to));
        Refuse("Invalid send on parameter request ToChannel Type %d", destination);
        return 0;
    }
    if (IsAuxOrFXSend(destination))
    {
        if (source == INPUT_CHANNEL)
            return static_cast<UWORD>(16192 + 56 * left + Bus(to));
        if (IsGroup(source))
            return static_cast<UWORD>(7792 + 56 * MixCh(from) + MixCh(to));
        if (source == FX_RETURN_CHANNEL)
            return static_cast<UWORD>(8128 + 112 * n + Bus(to));
        Refuse("Invalid send on parameter request FromChannel Type %d ", source);
        return 0;
    }
    if (destination == MAIN_CHANNEL)
    {
        if (source == INPUT_CHANNEL)
            return static_cast<UWORD>((lrmCentre ? 9664 : 9568) + left);
        if (IsGroup(source))
            return static_cast<UWORD>((lrmCentre ? 7400 : 7344) + MixCh(from));
        if (source == FX_RETURN_CHANNEL)
            return static_cast<UWORD>((lrmCentre ? 5952 : 5920) + 2 * n);
        Refuse("Invalid send on parameter request FromChannel Type %d ", source);
        return 0;
    }
    if (IsMatrix(destination))
    {
        const int m = MixCh(to);
        if (source == INPUT_CHANNEL)
            return static_cast<UWORD>(4096 + 56 * n + m);
        if (IsMixMixerStrip(source))
            return static_cast<UWORD>(20336 + 56 * MixCh(from) + m);
        if (source == FX_RETURN_CHANNEL)
            return static_cast<UWORD>(16328 + 112 * n + m);
    }
    else if (destination == DCA_CHANNEL || IsMonitor(destination))
    {
        const int column = destination == DCA_CHANNEL ? 0 : (destination == MONO_WEDGE_CHANNEL ? 1 : 2);
        if (source == INPUT_CHANNEL)
        {
            const int bases[] = {37696 + 24 * left + d, 40096 + left, 40192 + left};
            return static_cast<UWORD>(bases[column]);
        }
        if (IsMixMixerStrip(source))
        {
            const int bases[] = {33104 + 56 * d + MixCh(from), 34530 + MixCh(from), 34586 + MixCh(from)};
            return static_cast<UWORD>(bases[column]);
        }
        if (IsFXSend(source))
        {
            const int f = FXNumber(from);
            const int bases[] = {4192 + 16 * d + f, 4592 + f, 4608 + f};
            return static_cast<UWORD>(bases[column]);
        }
        if (source == FX_RETURN_CHANNEL)
        {
            const int bases[] = {15296 + 48 * n + d, 16096 + 2 * n, 16128 + 2 * n};
            return static_cast<UWORD>(bases[column]);
        }
        if (destination == DCA_CHANNEL)
            Refuse("Invalid send on parameter request FromChannel Type %d", source);
        else
            Refuse("Invalid send on parameter request FromChannel Type %d ", source);
        return 0;
    }
    Refuse("Invalid send on parameter request ToChannel Type %d ", destination);
    return 0;
}

UBYTE cSoftControlAssignmentHelpersBase::GetMixChannelNumber(const sChannelStripKey& key) const
{
    const SLONG type = key.mChannelStripType;
    if (type >= MONO_GROUP_CHANNEL && type <= MAIN_CHANNEL)
        return Bus(key);
    if (IsMatrix(type))
        return MixCh(key);
    if (type == FX_RETURN_CHANNEL)
        return static_cast<UBYTE>(2 * key.mChannelStripTypeNumber);
    return key.mChannelStripTypeNumber;
}

bool cSoftControlAssignmentHelpersBase::IsMixChannel(const sChannelStripKey& key) const
{
    const SLONG type = key.mChannelStripType;
    return (type >= MONO_GROUP_CHANNEL && type <= STEREO_MATRIX_CHANNEL) || IsMonitor(type);
}

bool cSoftControlAssignmentHelpersBase::MixChannelExists(const sChannelStripKey& key) const
{
    return IsMixChannel(key) && ChannelExists(key);
}

void cSoftControlAssignmentHelpersBase::MixerConfigurationChanged(const sMixerConfigurationSettings& mixer)
{
    mMixer = mixer;
    mMixer.UpdateCache();
    AssignDefaultMixChannel();
}

void cSoftControlAssignmentHelpersBase::InputConfigurationChanged(const sInputConfigurationSettings& input)
{
    mInput = input;
}

void cSoftControlAssignmentHelpersBase::AssignDefaultMixChannel()
{
    if (mMixer.mMainMixMode > nMixerConfig::NONE && mMixer.mMainMixMode < nMixerConfig::NUMBER_OF_MAIN_MIX_MODES)
        mDefaultMixChannel = sChannelStripKey(MAIN_CHANNEL, 0);
    else
    {
        if (mMixer.mMainMixMode >= nMixerConfig::NUMBER_OF_MAIN_MIX_MODES)
            DEBUG_ERR("Unknown Main Mix Mode %d", mMixer.mMainMixMode);
        mDefaultMixChannel = sChannelStripKey(UNUSED_CHANNEL, 0);
    }
}
