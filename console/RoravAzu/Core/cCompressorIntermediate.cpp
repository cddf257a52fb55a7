#include "cCompressorIntermediate.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cCompressor.h"

namespace
{
// The compressor's own numbers sit this far above the intermediate's for the model and
// the model settings (4105-4127) and the side-chain settings (4128-4145).
const UWORD MODEL_OFFSET = 6;
const UWORD FIRST_MODEL_SETTING = 4106;
const UWORD LAST_MODEL_SETTING = 4127;
const UWORD SIDE_CHAIN_BYPASS = 4128;
const UWORD SIDE_CHAIN_BAND_PASS_FREQUENCY = 4130;
const UWORD BAND_RECORD = 4132;
const UWORD FIRST_BAND_SETTING = 4134;
const UWORD LAST_BAND_SETTING = 4145;
const UWORD BANDS = 2;
const UWORD BAND_GAIN = 4134;
const UWORD BAND_FREQUENCY = 4136;
const UWORD BAND_WIDTH = 4138;
const UWORD BAND_TYPE = 4140;
const UWORD BAND_Q_TYPE = 4142;
const UWORD BAND_BYPASS = 4144;
const UWORD MAKEUP_HIGHEST = 4608;
const int PACKAGE_BANDS = 4;
// The common settings linked one to one, besides the makeup range.
const UWORD COMMON[] = {4096, 4097, 4098, 4099, 4100, 4102, 4103};

// Message widths of the cached settings (the rest are one byte).
bool IsWord(UWORD parameter)
{
    switch (parameter)
    {
    case 4096: case 4098: case 4099: case 4100: case 4102: case 4110: case 4111: case 4113: case 4114:
    case 4116: case 4117: case 4119: case 4120: case 4121: case 4123: case 4124: case 4125: case 4126:
    case 4130: case 4134: case 4135: case 4136: case 4137: case 4138: case 4139:
        return true;
    default:
        return false;
    }
}
} // namespace

cCompressorIntermediate::cCompressorIntermediate(const char* name, const char* first, const char* second)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, first, second)
{
    SetInitialValues();
    LinkToSecond(P_MODEL, P_MODEL + MODEL_OFFSET);
    for (UWORD parameter : COMMON)
        LinkToSecond(parameter, parameter);
    for (UWORD parameter = FIRST_MODEL_SETTING; parameter <= LAST_MODEL_SETTING; ++parameter)
        LinkToSecond(parameter, parameter + MODEL_OFFSET);

    LinkFromFirst(P_MODEL + MODEL_OFFSET, P_MODEL, true, LINK_SYNC);
    for (UWORD parameter : {4096, 4097, 4098, 4099, 4100})
        LinkFromFirst(parameter, parameter, true, LINK_SYNC);
    LinkFromFirst(P_MAKEUP_RANGE, P_MAKEUP_RANGE, false, LINK_SYNC);
    LinkFromFirst(4102, 4102, true, LINK_SYNC);
    LinkFromFirst(4103, 4103, true, LINK_SYNC);
    for (UWORD parameter = FIRST_MODEL_SETTING; parameter <= LAST_MODEL_SETTING; ++parameter)
        LinkFromFirst(parameter + MODEL_OFFSET, parameter, true, LINK_SYNC);

    for (UWORD b = 0; b < BANDS; ++b)
        LinkToSecond(BAND_RECORD + b, BAND_RECORD + MODEL_OFFSET + b);
    LinkToSecond(P_SIDE_CHAIN_PACKAGE, P_SIDE_CHAIN_PACKAGE + MODEL_OFFSET);

    for (UWORD parameter = SIDE_CHAIN_BYPASS; parameter <= SIDE_CHAIN_BAND_PASS_FREQUENCY; ++parameter)
        LinkToFirst(parameter, parameter + MODEL_OFFSET);
    for (UWORD b = 0; b < BANDS; ++b)
        for (UWORD parameter = FIRST_BAND_SETTING + b; parameter <= LAST_BAND_SETTING; parameter += BANDS)
            LinkToFirst(parameter, parameter + MODEL_OFFSET);

    for (UWORD b = 0; b < BANDS; ++b)
        LinkFromFirst(BAND_RECORD + MODEL_OFFSET + b, BAND_RECORD + b, false, 0);
    LinkFromFirst(P_SIDE_CHAIN_PACKAGE + MODEL_OFFSET, P_SIDE_CHAIN_PACKAGE, false, LINK_SYNC);
}

void cCompressorIntermediate::SetInitialValues()
{
    for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + NUMBER_OF_PARAMETERS; ++parameter)
    {
        if (parameter == 4104 || IsPassedOnOnly(parameter))
            continue;
        if (IsWord(parameter))
            SetInitialValue(parameter, {0, 0});
        else
            SetInitialValue(parameter, {0});
    }
    SetInitialValue(P_MODEL, {1});
    SetInitialValue(4098, {0x01, 0x00});                         // ratio index 256
    SetInitialValue(SIDE_CHAIN_BAND_PASS_FREQUENCY, {0x65, 0x97}); // 200 Hz
    for (UWORD b = 0; b < BANDS; ++b)
    {
        SetInitialValue(4134 + b, {0x80, 0x00}); // 0 dB as a gain code
        SetInitialValue(4136 + b, {0xA1, 0x62}); // 2 kHz
        SetInitialValue(4138 + b, {0x0D, 0x00}); // width index 3328
    }
}

bool cCompressorIntermediate::ForwardsOnlyWhenChanged(UWORD parameter) const
{
    return (parameter >= SIDE_CHAIN_BYPASS && parameter <= SIDE_CHAIN_BAND_PASS_FREQUENCY)
           || (parameter >= FIRST_BAND_SETTING && parameter <= LAST_BAND_SETTING);
}

bool cCompressorIntermediate::IsPassedOnOnly(UWORD parameter) const
{
    return parameter == P_MAKEUP_RANGE || (parameter >= P_SIDE_CHAIN_PACKAGE && parameter < FIRST_BAND_SETTING);
}

void cCompressorIntermediate::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool package = method == P_SIDE_CHAIN_PACKAGE;
    const bool record = method >= P_BAND_RECORD && method < P_BAND_RECORD + BANDS;
    if (!package && !record)
    {
        cIntermediate::EntrypointMessage(message);
        return;
    }
    const UWORD needed = package ? cCompressor::SIDE_CHAIN_PACKAGE_LENGTH : cCompressor::BAND_RECORD_LENGTH;
    if (message.GetLength() < needed)
    {
        DEBUG_ERR("%s - method %d needs %d bytes, got %d", GetName(), method, needed, message.GetLength());
        return;
    }
    InformOtherObjects(message);
    const cVQNetMessage& from = message;
    if (package)
    {
        UpdateValue(from, SIDE_CHAIN_BYPASS, {from.GetDataBufferUBYTE(0)});
        UpdateValue(from, SIDE_CHAIN_BYPASS + 1, {from.GetDataBufferUBYTE(1)});
        UpdateValue(from, SIDE_CHAIN_BAND_PASS_FREQUENCY, {from.GetDataBufferUBYTE(2), from.GetDataBufferUBYTE(3)});
        for (UBYTE b = 0; b < BANDS; ++b)
            UnpackBand(from, b, PACKAGE_BANDS + cCompressor::BAND_RECORD_LENGTH * b);
    }
    else
    {
        UnpackBand(from, static_cast<UBYTE>(method - P_BAND_RECORD), 0);
    }
}

void cCompressorIntermediate::UnpackBand(const cVQNetMessage& from, UBYTE band, int offset)
{
    auto word = [&from, offset](int at) {
        return std::vector<UBYTE>{from.GetDataBufferUBYTE(offset + at), from.GetDataBufferUBYTE(offset + at + 1)};
    };
    auto byte = [&from, offset](int at) { return std::vector<UBYTE>{from.GetDataBufferUBYTE(offset + at)}; };
    UpdateValue(from, static_cast<UWORD>(BAND_GAIN + band), word(0));
    UpdateValue(from, static_cast<UWORD>(BAND_FREQUENCY + band), word(2));
    UpdateValue(from, static_cast<UWORD>(BAND_WIDTH + band), word(4));
    UpdateValue(from, static_cast<UWORD>(BAND_TYPE + band), byte(6));
    UpdateValue(from, static_cast<UWORD>(BAND_Q_TYPE + band), byte(7));
    UpdateValue(from, static_cast<UWORD>(BAND_BYPASS + band), byte(8));
}

void cCompressorIntermediate::UpdateValue(const cVQNetMessage& from, UWORD parameter, const std::vector<UBYTE>& bytes)
{
    if (GetCachedValue(parameter) == bytes)
        return;
    SetCachedValue(parameter, bytes);
    mReplyMessage.mConnectionId = from.mConnectionId;
    mReplyMessage.mSource = from.mSource;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = parameter;
    mReplyMessage.SetLength(static_cast<UWORD>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        mReplyMessage.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
    InformOtherObjects(mReplyMessage);
}

void cCompressorIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != P_MAKEUP_RANGE)
    {
        cIntermediate::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const std::vector<UBYTE> model = GetCachedValue(P_MODEL);
    const ULONG cached = model.empty() ? static_cast<ULONG>(nCompressor::COMP_MANUAL_RMS) : model[0];
    // The intermediate offers the full upper range for every model.
    const UWORD lowest = GainToUWORD(cCompressor::GetMinMakeupGain(cached));
    const UWORD highest = GainToUWORD(MAKEUP_HIGHEST);
    SendValue(connectionId, handle, destinationMethod,
              {static_cast<UBYTE>(lowest >> 8), static_cast<UBYTE>(lowest), static_cast<UBYTE>(highest >> 8),
               static_cast<UBYTE>(highest), 0});
}
