#include "ChannelTypeTexts.h"

#include "DebugTrace.h"

namespace
{
const unsigned LAST_NAMED_TYPE = MIDI_STRIP;

struct sTypeTexts
{
    const char* mFull[2];
    const char* mShort[2];
    const char* mType[2];
    const char* mReallyShort[2];
};

// Indexed by strip type; [0] mono, [1] stereo.
const sTypeTexts TEXTS[LAST_NAMED_TYPE + 1] = {
    {{nullptr, nullptr}, {"", ""}, {"", ""}, {"", ""}},
    {{"Input", "St Input"}, {"Ip", "St Ip"}, {"Ip", "St Ip"}, {"Ip", "SIp"}},
    {{"Mono Group", "Mono Group"}, {"Grp", "Grp"}, {"Grp", "Grp"}, {"Grp", "Grp"}},
    {{"Stereo Group", "Stereo Group"}, {"St Grp", "St Grp"}, {"St Grp", "St Grp"}, {"StGp", "StGp"}},
    {{"Mono Aux", "Mono Aux"}, {"Aux", "Aux"}, {"Aux", "Aux"}, {"Aux", "Aux"}},
    {{"Stereo Aux", "Stereo Aux"}, {"St Aux", "St Aux"}, {"St Aux", "St Aux"}, {"SAux", "SAux"}},
    {{"Mono FX", "Mono FX"}, {"FX", "FX"}, {"FX", "FX"}, {"FX", "FX"}},
    {{"Stereo FX", "Stereo FX"}, {"St FX", "St FX"}, {"St FX", "St FX"}, {"StFX", "StFX"}},
    {{"Main", "Main"}, {"Main", "Main"}, {"Main", "St Main"}, {"Main", "Main"}},
    {{"Mono Matrix", "Mono Matrix"}, {"Mtx", "Mtx"}, {"Mtx", "Mtx"}, {"Mtx", "Mtx"}},
    {{"Stereo Matrix", "Stereo Matrix"}, {"St Mtx", "St Mtx"}, {"St Mtx", "St Mtx"}, {"SMtx", "SMtx"}},
    {{"FX Return", "FX Return"}, {"FXRet", "FXRet"}, {"FXRet", "FXRet"}, {"FXR", "FXR"}},
    {{"DCA", "DCA"}, {"DCA", "DCA"}, {"DCA", "DCA"}, {"DCA", "DCA"}},
    {{"Mono Wedge", "Mono Wedge"}, {"PAFL", "PAFL"}, {"PAFL", "PAFL"}, {"PAFL", "PAFL"}},
    {{"Stereo IEM", "Stereo IEM"}, {"PAFL", "PAFL"}, {"St PAFL", "St PAFL"}, {"PAFL", "PAFL"}},
    {{"MIDI", "MIDI"}, {"MIDI", "MIDI"}, {"MIDI", "MIDI"}, {"MIDI", "MIDI"}},
};

// Compared unsigned: a negative value is outside the table as well.
const sTypeTexts* Find(eChannelStripType type)
{
    const unsigned value = static_cast<unsigned>(type);
    return value <= LAST_NAMED_TYPE ? &TEXTS[value] : nullptr;
}
} // namespace

namespace nChannelTypeTexts
{
const char* FullName(eChannelStripType type, bool stereo)
{
    const sTypeTexts* texts = Find(type);
    const char* text = texts ? texts->mFull[stereo ? 1 : 0] : nullptr;
    if (!text)
        DEBUG_ERR("Unhandled Channel Type in GetChannelTypeName %d", static_cast<int>(type));
    return text;
}

const char* ShortName(eChannelStripType type, bool stereo)
{
    const sTypeTexts* texts = Find(type);
    if (!texts)
    {
        DEBUG_ERR("Unhandled Channel Type in GetChannelTypeName %d", static_cast<int>(type));
        return nullptr;
    }
    return texts->mShort[stereo ? 1 : 0];
}

QString TypeName(eChannelStripType type, bool stereo)
{
    const sTypeTexts* texts = Find(type);
    if (!texts)
    {
        DEBUG_ERR("Unhandled Channel Type in typeName %d", static_cast<int>(type));
        return QString();
    }
    return QString::fromLatin1(texts->mType[stereo ? 1 : 0]);
}

QString ReallyShortName(eChannelStripType type, bool stereo)
{
    const sTypeTexts* texts = Find(type);
    if (!texts)
    {
        DEBUG_ERR("Unhandled Channel Type in GetReallyShortChannelTypeName %d", static_cast<int>(type));
        return QString();
    }
    return QString::fromLatin1(texts->mReallyShort[stereo ? 1 : 0]);
}

bool IsFXSend(eChannelStripType type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}

bool IsMain(eChannelStripType type)
{
    return type == MAIN_CHANNEL;
}

bool IsAux(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL;
}

bool IsGroup(eChannelStripType type)
{
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

bool IsMatrix(eChannelStripType type)
{
    return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

bool IsPAFL(eChannelStripType type)
{
    return type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL;
}

bool IsMix(eChannelStripType type)
{
    return type >= MONO_GROUP_CHANNEL && type <= STEREO_MATRIX_CHANNEL;
}

bool IsMixBus(eChannelStripType type)
{
    return IsMix(type) && !IsFXSend(type);
}
} // namespace nChannelTypeTexts
