#include "cHighPassFilter.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cBiquadFunctions.h"
#include "cHighPassFilterDriver.h"

namespace
{
const double SCALE = 1.0;
const double PERIOD = 1.0 / 96000.0;
const double RATE = 96000.0;
const double FULL_SCALE = 268435456.0;
const double BUTTERWORTH_2_Q = 0.707106781187;
const double BUTTERWORTH_3_Q = 1.0;
const double BUTTERWORTH_4_Q1 = 0.541196100146;
const double BUTTERWORTH_4_Q2 = 1.306562964876;
const double BESSEL_3_Q = 0.691046625825;
const double BESSEL_3_RC_DIVISOR = 1.32267579991;
const double BESSEL_3_BIQUAD_DIVISOR = 1.44761713315;
const int FULL_DATA_FREQUENCY = 40;
const int FULL_DATA_SLOPE = 42;
const int FULL_DATA_BYPASS = 43;
// Offset of each word of a version-1 section within its five (b2, b1, b0, -a2, -a1).
const int VERSION_1_ORDER[cHighPassFilter::WORDS_PER_SECTION] = {2, 1, 0, 4, 3};
} // namespace

cHighPassFilter::cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cNonVolatileStorageManager& store)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mFrequency = AllocateImageField<UWORD>(store);
    mSlope = AllocateImageField<ULONG>(store);
    mBypass = AllocateImageField<UBYTE>(store);
    mWords = AllocateImageField<ULONG>(store, NUMBER_OF_WORDS);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "HPF"))
    {
        WriteBypass();
        WriteSections();
    }
    else
    {
        LoadDefaultSettings();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    ClearFlags();
}

cHighPassFilter::~cHighPassFilter()
{
    Unregister();
}

bool cHighPassFilter::ComputeWords(ULONG slope, UWORD frequency, ULONG words[NUMBER_OF_WORDS])
{
    const double f = UWORDToFreq(frequency);
    double s[NUMBER_OF_WORDS];
    double* a = s;
    double* b = s + WORDS_PER_SECTION;
    switch (slope)
    {
    case HPF_BUTTERWORTH_12_DB:
        cBiquadFunctions::HPF(BUTTERWORTH_2_Q, f, SCALE, PERIOD, RATE, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::Bell(0.0, f, BUTTERWORTH_2_Q, SCALE, PERIOD, b[0], b[1], b[2], b[3], b[4]);
        break;
    case HPF_BUTTERWORTH_18_DB:
        cBiquadFunctions::HPRC(f, SCALE, PERIOD, RATE, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::HPF(BUTTERWORTH_3_Q, f, SCALE, PERIOD, RATE, b[0], b[1], b[2], b[3], b[4]);
        break;
    case HPF_BUTTERWORTH_24_DB:
        cBiquadFunctions::HPF(BUTTERWORTH_4_Q1, f, SCALE, PERIOD, RATE, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::HPF(BUTTERWORTH_4_Q2, f, SCALE, PERIOD, RATE, b[0], b[1], b[2], b[3], b[4]);
        break;
    case HPF_BESSEL_18_DB:
        cBiquadFunctions::HPRC(f / BESSEL_3_RC_DIVISOR, SCALE, PERIOD, RATE, a[0], a[1], a[2], a[3], a[4]);
        cBiquadFunctions::HPF(BESSEL_3_Q, f / BESSEL_3_BIQUAD_DIVISOR, SCALE, PERIOD, RATE, b[0], b[1], b[2], b[3],
                              b[4]);
        break;
    default:
        DEBUG_ERR("Unknown filter type! %d", static_cast<int>(slope));
        return false;
    }
    for (int i = 0; i < NUMBER_OF_WORDS; ++i)
        words[i] = cBiquadFunctions::ToCoefficientWord(s[i], FULL_SCALE);
    return true;
}

void cHighPassFilter::Recompute()
{
    // An unknown slope keeps the words in force.
    ULONG words[NUMBER_OF_WORDS];
    if (!ComputeWords(*mSlope, *mFrequency, words))
        return;
    for (int i = 0; i < NUMBER_OF_WORDS; ++i)
        mWords[i] = words[i];
}

void cHighPassFilter::WriteSections()
{
    if (!mDriver)
        return;
    for (int section = 0; section < NUMBER_OF_SECTIONS; ++section)
    {
        const ULONG* w = mWords + section * WORDS_PER_SECTION;
        mDriver->UpdateCoefficients(section, w[0], w[1], w[2], w[3], w[4]);
    }
}

void cHighPassFilter::WriteBypass()
{
    if (mDriver)
        mDriver->SetBypassState(GetBypass());
}

void cHighPassFilter::FillFullData(cVQNetMessage& message) const
{
    for (int i = 0; i < NUMBER_OF_WORDS; ++i)
        message.SetDataBufferULONG(mWords[i], 4 * i);
    message.SetDataBufferUWORD(*mFrequency, FULL_DATA_FREQUENCY);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mSlope), FULL_DATA_SLOPE);
    message.SetDataBufferUBYTE(BoolToUBYTE(GetBypass()), FULL_DATA_BYPASS);
}

void cHighPassFilter::AnnounceFullData()
{
    FillFullData(PrepareAnnouncement(P_FULL_DATA, FULL_DATA_LENGTH));
    Announce();
}

void cHighPassFilter::LoadDefaultSettings()
{
    SetChanged();
    *mFrequency = DEFAULT_FREQUENCY;
    *mSlope = HPF_BUTTERWORTH_12_DB;
    *mBypass = 1;
    Recompute();
    WriteBypass();
    WriteSections();
    AnnounceFullData();
}

void cHighPassFilter::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_FULL_DATA)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(FULL_DATA_LENGTH);
    FillFullData(mReplyMessage);
    Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}

bool cHighPassFilter::HandleParameter(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_BYPASS:
    {
        if (!HasPayloadLength(message, 1))
            return true;
        const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (bypass == GetBypass())
            return true;
        SetChanged();
        *mBypass = BoolToUBYTE(bypass);
        WriteBypass();
        InformOtherObjects(message);
        return true;
    }
    case P_FREQUENCY:
    case P_SLOPE:
    {
        const bool frequency = message.mMethod == P_FREQUENCY;
        if (!HasPayloadLength(message, frequency ? 2 : 1))
            return true;
        if (frequency)
        {
            const UWORD value = message.GetDataBufferUWORD(0);
            if (value == *mFrequency)
                return true;
            *mFrequency = value;
        }
        else
        {
            const ULONG value = message.GetDataBufferUBYTE(0);
            if (value == *mSlope)
                return true;
            *mSlope = value;
        }
        SetChanged();
        Recompute();
        WriteSections();
        AnnounceFullData();
        return true;
    }
    case P_FULL_DATA:
    {
        if (!HasPayloadLength(message, FULL_DATA_LENGTH))
            return true;
        const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(FULL_DATA_BYPASS));
        bool differs = bypass != GetBypass() || message.GetDataBufferUWORD(FULL_DATA_FREQUENCY) != *mFrequency
                       || message.GetDataBufferUBYTE(FULL_DATA_SLOPE) != *mSlope;
        for (int i = 0; i < NUMBER_OF_WORDS && !differs; ++i)
            differs = message.GetDataBufferULONG(4 * i) != mWords[i];
        SetChanged();
        // Data equal to the stored data is not passed on: linked filters would otherwise
        // hand it round a ring of links for ever.
        if (!differs)
            return true;
        for (int i = 0; i < NUMBER_OF_WORDS; ++i)
            mWords[i] = message.GetDataBufferULONG(4 * i);
        *mFrequency = message.GetDataBufferUWORD(FULL_DATA_FREQUENCY);
        *mSlope = message.GetDataBufferUBYTE(FULL_DATA_SLOPE);
        if (bypass != GetBypass())
        {
            *mBypass = BoolToUBYTE(bypass);
            WriteBypass();
        }
        WriteSections();
        InformOtherObjects(message);
        return true;
    }
    default:
        return false;
    }
}

void cHighPassFilter::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    for (int i = 0; i < NUMBER_OF_WORDS; ++i)
        message.SetDataBufferULONG(mWords[i], 1 + 4 * i);
    message.SetDataBufferUWORD(*mFrequency, 1 + FULL_DATA_FREQUENCY);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mSlope), 1 + FULL_DATA_SLOPE);
    message.SetDataBufferUBYTE(BoolToUBYTE(GetBypass()), 1 + FULL_DATA_BYPASS);
}

void cHighPassFilter::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != CURRENT_VERSION)
    {
        DEBUG_ERR("HPF - Mismatch version numbers: %d", version);
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    bool changed = false;
    for (int section = 0; section < NUMBER_OF_SECTIONS; ++section)
        for (int w = 0; w < WORDS_PER_SECTION; ++w)
        {
            const int from = section * WORDS_PER_SECTION + (version == 1 ? VERSION_1_ORDER[w] : w);
            const ULONG word = message.GetDataBufferULONG(1 + 4 * from);
            ULONG& stored = mWords[section * WORDS_PER_SECTION + w];
            if (word != stored)
            {
                stored = word;
                changed = true;
            }
        }
    const UWORD frequency = message.GetDataBufferUWORD(1 + FULL_DATA_FREQUENCY);
    if (frequency != *mFrequency)
    {
        *mFrequency = frequency;
        changed = true;
    }
    const ULONG slope = message.GetDataBufferUBYTE(1 + FULL_DATA_SLOPE);
    if (slope != *mSlope)
    {
        *mSlope = slope;
        changed = true;
    }
    const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(1 + FULL_DATA_BYPASS));
    if (bypass != GetBypass())
    {
        *mBypass = BoolToUBYTE(bypass);
        WriteBypass();
        changed = true;
    }
    if (changed)
    {
        WriteSections();
        AnnounceFullData();
    }
    SetChanged();
}
