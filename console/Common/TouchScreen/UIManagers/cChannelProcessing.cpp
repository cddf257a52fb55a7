// cChannel: the rack's processing objects of a strip, what processing it has, and its
// meter points.
#include "cChannel.h"

#include "ChannelTypeTexts.h"
#include "DebugTrace.h"
#include "cMeteringObjectNames.h"

#include <cstdio>

namespace
{
QString Prefixed(const char* text)
{
    return QString::fromStdString(cMeteringObjectNames::RackPrefix()) + QString::fromLatin1(text);
}

QString InputObject(const char* format, int number)
{
    char text[cChannel::OBJECT_NAME_LENGTH];
    std::snprintf(text, sizeof(text), format, number);
    return Prefixed(text);
}
} // namespace

QString cChannel::SideText() const
{
    if (!mStereo)
        return QString();
    return mLeftHandSide ? QStringLiteral("Left") : QStringLiteral("Right");
}

QStringTrUnsafe cChannel::MixObjectName(const char* format) const
{
    char text[OBJECT_NAME_LENGTH];
    std::snprintf(text, sizeof(text), format, GetChannelTypeName() ? GetChannelTypeName() : "", mCSTN + 1,
                  SideText().toLatin1().constData());
    return Prefixed(text);
}

QStringTrUnsafe cChannel::GetHPFAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Highpass Filter Input Channel %02d", mChannelNumber + 1);
    DEBUG_ERR("No GetHPFAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetLPFAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Lowpass Filter Input Channel %02d", mChannelNumber + 1);
    DEBUG_ERR("No GetLPFAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetGateAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Gate, Input Channel %02d", mChannelNumber + 1);
    DEBUG_ERR("No GetGateAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetGateSCFAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("SCF Gate, Input Channel %02d", mChannelNumber + 1);
    DEBUG_ERR("No GetGateSCFAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetStereoImageAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Stereo Image Input Channel %02d", mChannelNumber + 1);
    DEBUG_ERR("No GetStereoImageAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetPreampModelAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Preamp Model Input Channel %02d", mChannelNumber + 1);
    DEBUG_ERR("No GetPreampModelAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetDigitalAttenuatorName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Digital Attenuator Input Channel %02d", mCSTN + 1);
    if (nChannelTypeTexts::IsMixBus(mCST))
        return MixObjectName("Digital Attenuator, %s Channel %02d %s");
    DEBUG_ERR("No GetDigitalAttenuatorName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetCompAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Compressor, Input Channel %02d", mChannelNumber + 1);
    if (nChannelTypeTexts::IsMixBus(mCST))
        return MixObjectName("Compressor, %s Channel %02d %s");
    DEBUG_ERR("No GetCompAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetPEQAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Parametric EQ, Input Channel %02d", mChannelNumber + 1);
    if (nChannelTypeTexts::IsMixBus(mCST))
        return MixObjectName("Parametric EQ, %s Channel %02d %s");
    if (mCST == FX_RETURN_CHANNEL)
        DEBUG_ERR("This has an FX Unit PEQ. No GetPEQAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    DEBUG_ERR("No GetPEQAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetFXUnitPEQAudioObjectName() const
{
    if (mCST == FX_RETURN_CHANNEL)
        return InputObject("Parametric EQ, FX Channel %02d", mCSTN + 1);
    DEBUG_ERR("No GetFXUnitPEQAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetGEQAudioObjectName() const
{
    if (nChannelTypeTexts::IsMixBus(mCST))
        return MixObjectName("Graphic EQ, %s Channel %02d %s");
    DEBUG_ERR("No GetGEQAudioObjectName for ChannelStripType: %d", static_cast<int>(mCST));
    return QString();
}

QStringTrUnsafe cChannel::GetDelayAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
        return InputObject("Delay, Input Channel %02d", mChannelNumber + 1);
    if (nChannelTypeTexts::IsMix(mCST))
        return MixObjectName("Mix Delay, %s Channel %02d %s");
    DEBUG_ERR("No Delay for channel type %d", static_cast<int>(mCST));
    return QString();
}

// ---- Intermediate objects ---------------------------------------------------------------------

void cChannel::FreeNameCaches()
{
    for (QByteArray* cache : {&mHPFIntermediateName, &mLPFIntermediateName, &mGateIntermediateName, &mCompIntermediateName,
                              &mPEQIntermediateName, &mFXUnitPEQIntermediateName, &mProcessingOrderingSelectName})
        *cache = QByteArray();
}

const char* cChannel::CachedName(QByteArray& cache, bool applies, const char* error, const char* format, int number)
{
    if (!applies)
    {
        DEBUG_ERR("%s", error);
        return nullptr;
    }
    if (cache.isNull())
    {
        char text[OBJECT_NAME_LENGTH];
        std::snprintf(text, sizeof(text), format, cMeteringObjectNames::RackPrefix().c_str(), number);
        cache = QByteArray(text);
    }
    return cache.constData();
}

const char* cChannel::GetHPFIntermediateName()
{
    return CachedName(mHPFIntermediateName, isInput(), "Asking to GetHPFIntermediateName() on an invalid channel!",
                      "%sHighpass Filter Input Channel %02d - Intermediate", mCSTN + 1);
}

const char* cChannel::GetLPFIntermediateName()
{
    return CachedName(mLPFIntermediateName, isInput(), "Asking to GetLPFIntermediateName() on an invalid channel!",
                      "%sLowpass Filter Input Channel %02d - Intermediate", mCSTN + 1);
}

const char* cChannel::GetGateIntermediateName()
{
    return CachedName(mGateIntermediateName, isInput(), "Asking to GetGateIntermediateName() on an invalid channel!",
                      "%sGate, Input Channel %02d - Intermediate", mCSTN + 1);
}

const char* cChannel::GetCompIntermediateName()
{
    return CachedName(mCompIntermediateName, isInput() || isMixOutput(),
                      "Asking to GetCompIntermediateName() on an invalid channel!",
                      isInput() ? "%sCompressor, Input Channel %02d - Intermediate"
                                : "%sCompressor, Mix Channel %02d - Intermediate",
                      mChannelNumber + 1);
}

const char* cChannel::GetPEQIntermediateName()
{
    return CachedName(mPEQIntermediateName, isInput() || isMixOutput(),
                      "Asking to GetPEQIntermediateName() on an invalid channel!",
                      isInput() ? "%sParametric EQ, Input Channel %02d - Intermediate"
                                : "%sParametric EQ, Mix Channel %02d - Intermediate",
                      mChannelNumber + 1);
}

const char* cChannel::GetFXUnitPEQIntermediateName()
{
    return CachedName(mFXUnitPEQIntermediateName, isFXReturn(),
                      "Asking to GetFXUnitPEQIntermediateName() on an invalid channel!",
                      "%sParametric EQ, FX Return %02d - Intermediate", mChannelNumber / 2 + 1);
}

const char* cChannel::GetProcessingOrderingSelectNetObjectName()
{
    return CachedName(mProcessingOrderingSelectName, isInput(),
                      "Asking to GetProcessingOrderingSelectNetObjectName() on an invalid channel!",
                      "%sProcessing Ordering Select, Input Channel %02d", mChannelNumber + 1);
}

// ---- Predicates ----------------------------------------------------------------------------

bool cChannel::HasGate() const
{
    return isInput();
}

bool cChannel::HasHPF() const
{
    return isInput();
}

bool cChannel::HasLPF() const
{
    return isInput();
}

bool cChannel::HasPreampModel() const
{
    return isInput();
}

bool cChannel::HasStereoImage() const
{
    return isInput() && mStereo;
}

bool cChannel::HasPEQ() const
{
    return isInput() || (isMixOutput() && mMixProcessing && mCST != UNUSED_CHANNEL);
}

bool cChannel::HasComp() const
{
    return isInput() || (isMixOutput() && mMixProcessing);
}

bool cChannel::HasGEQ() const
{
    return isMixOutput() && mMixProcessing;
}

bool cChannel::HasFXUnitPEQ() const
{
    return isFXReturn();
}

bool cChannel::HasInserts() const
{
    return HasInserts(INSERT_A);
}

bool cChannel::HasInserts(eInsertPoint insert) const
{
    if (insert == INSERT_B)
        return isInput();
    if (insert != INSERT_A)
        return false;
    if (isInput())
        return true;
    return isMixOutput() && mCST != UNUSED_CHANNEL && !nChannelTypeTexts::IsFXSend(mCST) && mCST != MONO_WEDGE_CHANNEL &&
           mCST != STEREO_IEM_CHANNEL;
}

bool cChannel::HasDelays() const
{
    return isInput() || (isMixOutput() && !nChannelTypeTexts::IsFXSend(mCST));
}

UBYTE cChannel::GetNumberOfParamEQBands() const
{
    if (isInput() || isMixOutput() || isFXReturn())
        return 4;
    DEBUG_ERR("Unsupported PEQ Channel Type");
    return 0;
}

// ---- Meter points --------------------------------------------------------------------------

namespace
{
sMeterPoint Point(eMeterType type, int number)
{
    return sMeterPoint(type, static_cast<UBYTE>(number));
}
} // namespace

#define KT_CHANNEL_METER(Getter, InputType, MixType, Message)                                        \
    sMeterPoint cChannel::Getter() const                                                             \
    {                                                                                                \
        if ((InputType) != MT_NONE && mCST == INPUT_CHANNEL)                                         \
            return Point(InputType, mChannelNumber);                                                 \
        if ((MixType) != MT_NONE && nChannelTypeTexts::IsMixBus(mCST))                                              \
            return Point(MixType, mChannelNumber);                                                   \
        DEBUG_ERR(Message, static_cast<int>(mCST));                                                  \
        return sMeterPoint();                                                                        \
    }

KT_CHANNEL_METER(GetPostDigitalAttenMeterPoint, MT_INPUT_POST_DIGITAL_ATTEN, MT_MIX_POST_DIGITAL_ATTEN,
                 "No PostDigitalAtten Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetPostPreampModelMeterPoint, MT_INPUT_POST_PREAMP, MT_NONE,
                 "No PostPreampModel Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetPostCompMeterPoint, MT_INPUT_POST_COMP, MT_MIX_POST_COMP, "No PostComp Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetPostDelayMeterPoint, MT_INPUT_POST_DELAY, MT_NONE, "No PostDelay Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetPostGateSCMeterPoint, MT_INPUT_POST_GATE_SC, MT_NONE, "No PostGateSC Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetPostCompSCMeterPoint, MT_INPUT_POST_COMP_SC, MT_MIX_POST_COMP_SC,
                 "No PostCompSC Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetGateGRMeterPoint, MT_INPUT_GATE_GR, MT_NONE, "No GateGR Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetCompGRMeterPoint, MT_INPUT_COMP_GR, MT_MIX_COMP_GR, "No CompGR Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetPostMixMatrixMeterPoint, MT_NONE, MT_MIX_POST_MIX_MATRIX,
                 "No PostMixMatrix Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetPostGEQMeterPoint, MT_NONE, MT_MIX_POST_GEQ, "No PostGEQ Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetMixPostFaderMuteMeterPoint, MT_NONE, MT_MIX_POST_FADER_MUTE,
                 "No MixPostFaderMute Meter for ChannelStripType: %d")
KT_CHANNEL_METER(GetMixPostInsertMeterPoint, MT_NONE, MT_MIX_POST_INSERT,
                 "No MixPostInsert Meter for ChannelStripType: %d")

#undef KT_CHANNEL_METER

sMeterPoint cChannel::GetPostPEQMeterPoint() const
{
    if (mCST == INPUT_CHANNEL)
        return Point(MT_INPUT_POST_PEQ, mChannelNumber);
    if (nChannelTypeTexts::IsMixBus(mCST))
        return Point(MT_MIX_POST_PEQ, mChannelNumber);
    if (mCST == FX_RETURN_CHANNEL)
        return GetFXUnitPostEQMeterPoint();
    DEBUG_ERR("No PostPEQ Meter for ChannelStripType: %d", static_cast<int>(mCST));
    return sMeterPoint();
}

sMeterPoint cChannel::GetFXSendMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mCST == STEREO_FX_SEND_CHANNEL)
        return Point(mLeftHandSide ? MT_FX_SEND_LEFT : MT_FX_SEND_RIGHT, unit);
    if (mCST == MONO_FX_SEND_CHANNEL)
        return Point(MT_FX_SEND_MONO, unit);
    DEBUG_ERR("No FXSend Meter for ChannelStripType: %d", static_cast<int>(mCST));
    return sMeterPoint();
}

sMeterPoint cChannel::GetFXUnitPreEQMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mCST == FX_RETURN_CHANNEL)
        return Point(mLeftHandSide ? MT_FX_RETURN_PRE_EQ_LEFT : MT_FX_RETURN_PRE_EQ_RIGHT, unit);
    DEBUG_ERR("No FXReturnPreFadePreEQ Meter for ChannelStripType: %d", static_cast<int>(mCST));
    return sMeterPoint();
}

sMeterPoint cChannel::GetFXUnitPostEQMeterPoint() const
{
    const UBYTE unit = GetFXUnitNumber();
    if (mCST == FX_RETURN_CHANNEL)
        return Point(mLeftHandSide ? MT_FX_RETURN_POST_EQ_LEFT : MT_FX_RETURN_POST_EQ_RIGHT, unit);
    DEBUG_ERR("No FXReturnPreFadePostEQ Meter for ChannelStripType: %d", static_cast<int>(mCST));
    return sMeterPoint();
}

sMeterPoint cChannel::GetPAFLChannelMeterPoint() const
{
    if (mCST == STEREO_IEM_CHANNEL)
        return Point(mLeftHandSide ? MT_MONITOR_STEREO_LEFT : MT_MONITOR_STEREO_RIGHT, 0);
    if (mCST == MONO_WEDGE_CHANNEL)
        return Point(MT_MONITOR_MONO, 0);
    DEBUG_ERR("No PAFL Meter for ChannelStripType: %d", static_cast<int>(mCST));
    return sMeterPoint();
}

sMeterPoint cChannel::GetMainMeterPoint() const
{
    if (mCST == INPUT_CHANNEL)
        return Point(MT_INPUT_POST_DELAY, mChannelNumber);
    if (nChannelTypeTexts::IsMixBus(mCST))
        return Point(MT_MIX_POST_FADER_MUTE, mChannelNumber);
    if (nChannelTypeTexts::IsFXSend(mCST))
        return GetFXSendMeterPoint();
    if (mCST == FX_RETURN_CHANNEL)
        return GetFXUnitPostEQMeterPoint();
    if (mCST == MONO_WEDGE_CHANNEL || mCST == STEREO_IEM_CHANNEL)
        return GetPAFLChannelMeterPoint();
    DEBUG_ERR("No Main Meter for ChannelStripType: %d", static_cast<int>(mCST));
    return sMeterPoint();
}
