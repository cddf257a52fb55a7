#include "cSignalGeneratorManager.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cSignalGeneratorDriver.h"

#include <cmath>
#include <cstdint>

namespace
{
const double SAMPLE_RATE = 96000.0;
const double TWO_PI = 6.283185308;
const double PI = 3.141592654;
const double WORD_SCALE = 1073741824.0; // 2^30
const double BAND_PASS_WIDTH = 0.22936;
const ULONG BAND_PASS_ROUNDING = 127;
const std::array<ULONG, 10> PINK_NOISE_WORDS = {0xFF7FA845, 0x00582386, 0x00D87BBF, 0x0B780227, 0x346F189C,
                                                0x2550E240, 0xB3816B08, 0x272FBB4F, 0xFC9030E4, 0x076DC900};

// A value in the 2.30 form, cut toward zero to 32 bits.
ULONG ToWord(double value)
{
    return static_cast<ULONG>(static_cast<int64_t>(std::trunc(value * WORD_SCALE)));
}
} // namespace

cSignalGeneratorManager::cSignalGeneratorManager(cSignalGeneratorDriver& driver, cNonVolatileStorageManager& store)
    : cNetObject(NAME, 4, true, false), mDriver(driver), mUpdatePending(false), mUpdateCounter(0)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mType = AllocateImageField<SLONG>(store);
    mFrequency = AllocateImageField<UWORD>(store);
    mLevel = AllocateImageField<SWORD>(store);
    mMute = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, NAME))
    {
        *mType = nSigGen::SINE;
        *mFrequency = DEFAULT_FREQUENCY;
        *mLevel = static_cast<SWORD>(-LEVEL_OFFSET);
        *mMute = 0;
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
    UpdateWhileMuted();
}

cSignalGeneratorManager::~cSignalGeneratorManager()
{
    Unregister();
}

SWORD cSignalGeneratorManager::StoredLevel(UWORD parameter)
{
    const SWORD gain = UWORDToGain(parameter);
    if (gain == OFF)
        return OFF;
    // A level too low to store stays the lowest audible level; it never wraps round to
    // a loud one.
    const int stored = gain - LEVEL_OFFSET;
    return static_cast<SWORD>(stored <= OFF ? OFF + 1 : stored);
}

UWORD cSignalGeneratorManager::ParameterLevel(SWORD stored)
{
    if (stored == OFF)
        return GainToUWORD(OFF);
    int level = stored + LEVEL_OFFSET;
    if (level > 32767)
        level = 32767;
    if (level <= OFF)
        level = OFF + 1;
    return GainToUWORD(static_cast<SWORD>(level));
}

void cSignalGeneratorManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        DEBUG_ERR("Signal Generator should not be store in a patch (because it's not mix config aware)");
        SetStatus(message);
        return;
    case P_TYPE:
    case P_MUTE:
        if (message.GetLength() < 1)
            break;
        if (message.mMethod == P_TYPE)
            ProcessSignalType(message.GetDataBufferUBYTE(0));
        else
            ProcessMuteControl(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case P_FREQUENCY:
    case P_LEVEL:
        if (message.GetLength() < 2)
            break;
        if (message.mMethod == P_FREQUENCY)
            ProcessFrequencyControl(message.GetDataBufferUWORD(0));
        else
            ProcessGainControl(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    DEBUG_ERR("%s - method %d with %d bytes is too short", NAME, message.mMethod, message.GetLength());
}

void cSignalGeneratorManager::ProcessSignalType(UBYTE type)
{
    *mType = type;
    UpdateWhileMuted();
}

void cSignalGeneratorManager::ProcessFrequencyControl(UWORD frequency)
{
    *mFrequency = frequency;
    OnSignalChange();
}

void cSignalGeneratorManager::ProcessGainControl(UWORD level)
{
    *mLevel = StoredLevel(level);
    OnGainChange();
}

void cSignalGeneratorManager::ProcessMuteControl(UBYTE mute)
{
    *mMute = BoolToUBYTE(UBYTEToBool(mute));
    OnGainChange();
}

void cSignalGeneratorManager::UpdateWhileMuted()
{
    mDriver.NewGainCoeffs(0, 0);
    mDriver.NewFilterCoeffs({});
    mUpdatePending = true;
    mUpdateCounter = 0;
}

void cSignalGeneratorManager::ActionTick()
{
    if (!mUpdatePending)
        return;
    if (mUpdateCounter == GAIN_TICK)
    {
        mUpdatePending = false;
        mUpdateCounter = 0;
        OnGainChange();
    }
    else
    {
        if (mUpdateCounter == SIGNAL_TICK)
            OnSignalChange();
        ++mUpdateCounter;
    }
}

void cSignalGeneratorManager::OnGainChange()
{
    if (mUpdatePending)
        return;
    const ULONG gain = COEFF_LOOKUP.GetCoeffS1d23(*mLevel, 0, 0);
    if (*mMute)
        mDriver.NewGainCoeffs(0, 0);
    else if (*mType == nSigGen::SINE)
        mDriver.NewGainCoeffs(gain, 0);
    else
        mDriver.NewGainCoeffs(0, gain);
}

void cSignalGeneratorManager::OscCoef(double frequency, ULONG& coefficient, ULONG& tap)
{
    coefficient = ToWord(2.0 * std::cos(frequency * TWO_PI / SAMPLE_RATE));
    tap = ToWord(std::sin((frequency / SAMPLE_RATE) * TWO_PI));
}

std::array<ULONG, 10> cSignalGeneratorManager::FillCoeffsWhiteNoise()
{
    return {0, 0, 0x40000000, 0, 0, 0, 0, 0x04000000, 0, 0};
}

std::array<ULONG, 10> cSignalGeneratorManager::FillCoeffsPinkNoise()
{
    return PINK_NOISE_WORDS;
}

std::array<ULONG, 10> cSignalGeneratorManager::FillCoeffsBandPassNoise(double f)
{
    const double w = TWO_PI * f;
    const double k = w / std::tan(f * PI / SAMPLE_RATE);
    const double d = BAND_PASS_WIDTH * w * k;
    const double e = 1.0 / (w * w + k * k + d);
    const double g = 0.0625 * std::pow(10.0, 1.95 - 0.5 * std::log10(f));
    std::array<ULONG, 10> words{};
    words[0] = ToWord(-d * e) + BAND_PASS_ROUNDING;
    words[1] = BAND_PASS_ROUNDING;
    words[2] = ToWord(d * e) + BAND_PASS_ROUNDING;
    words[3] = ToWord(-(k * k - d + w * w) * e) + BAND_PASS_ROUNDING;
    words[4] = ToWord((2.0 * k * k - 2.0 * w * w) * e) + BAND_PASS_ROUNDING;
    words[7] = ToWord(g) + BAND_PASS_ROUNDING;
    return words;
}

void cSignalGeneratorManager::OnSignalChange()
{
    const double f = UWORDToFreq(*mFrequency);
    switch (*mType)
    {
    case nSigGen::SINE:
    {
        ULONG coefficient = 0;
        ULONG tap = 0;
        OscCoef(f, coefficient, tap);
        mDriver.NewOscCoeffs(coefficient, tap);
        return;
    }
    case nSigGen::WHITE_NOISE:
        mDriver.NewFilterCoeffs(FillCoeffsWhiteNoise());
        return;
    case nSigGen::PINK_NOISE:
        mDriver.NewFilterCoeffs(FillCoeffsPinkNoise());
        return;
    case nSigGen::BAND_PASS_NOISE:
        mDriver.NewFilterCoeffs(FillCoeffsBandPassNoise(f));
        return;
    default:
        DEBUG_ERR("Unknown SignalType = %d", static_cast<int>(*mType));
        return;
    }
}

void cSignalGeneratorManager::GetStatus(const cVQNetMessage& request)
{
    mReplyMessage.SetLength(STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(static_cast<UBYTE>(*mType), 1);
    mReplyMessage.SetDataBufferUWORD(*mFrequency, 2);
    mReplyMessage.SetDataBufferUWORD(static_cast<UWORD>(*mLevel), 4);
    mReplyMessage.SetDataBufferUBYTE(*mMute, 6);
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mSource = GetHandle();
    mReplyMessage.mMethod = M_REPLY_OK;
    SendMessage(mReplyMessage);
}

void cSignalGeneratorManager::SetStatus(const cVQNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers");
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        DEBUG_ERR("%s - status block of version %d needs %d bytes, got %d", NAME, STATUS_VERSION, STATUS_LENGTH,
                  message.GetLength());
        return;
    }
    *mType = message.GetDataBufferUBYTE(1);
    *mFrequency = message.GetDataBufferUWORD(2);
    *mLevel = static_cast<SWORD>(message.GetDataBufferUWORD(4));
    *mMute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(6)));
    InformAll();
    UpdateWhileMuted();
}

void cSignalGeneratorManager::FillValue(UWORD parameter, cVQNetMessage& message) const
{
    switch (parameter)
    {
    case P_TYPE:
        message.SetLength(1);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(*mType), 0);
        break;
    case P_FREQUENCY:
        message.SetLength(2);
        message.SetDataBufferUWORD(*mFrequency, 0);
        break;
    case P_LEVEL:
        message.SetLength(2);
        message.SetDataBufferUWORD(ParameterLevel(*mLevel), 0);
        break;
    default:
        message.SetLength(1);
        message.SetDataBufferUBYTE(*mMute, 0);
        break;
    }
}

void cSignalGeneratorManager::InformAll()
{
    for (UWORD parameter = P_TYPE; parameter <= P_MUTE; ++parameter)
    {
        FillValue(parameter, mReplyMessage);
        mReplyMessage.mConnectionId = 0xFFFF;
        mReplyMessage.mDestination = 0xFFFF;
        mReplyMessage.mSource = 0xFFFF;
        mReplyMessage.mMethod = parameter;
        InformOtherObjects(mReplyMessage);
    }
}

void cSignalGeneratorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod < P_TYPE || sourceMethod > P_MUTE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillValue(sourceMethod, mReplyMessage);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = GetHandle();
    mReplyMessage.mMethod = destinationMethod;
    SendMessage(mReplyMessage);
}
