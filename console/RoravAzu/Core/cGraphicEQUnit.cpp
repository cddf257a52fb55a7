#include "cGraphicEQUnit.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "cGraphicEQDriver.h"

#include <cstring>

cGraphicEQUnit::cGraphicEQUnit(const char* name, cGraphicEQDriver* driver, cNonVolatileStorageManager& store,
                               bool forceDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver), mRecalculate(false), mTempBypass(false),
      mTempBypassTicks(0)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mWords = AllocateImageField<SLONG>(store, static_cast<size_t>(nGEQ::WORDS_PER_BAND) * nGEQ::NUMBER_OF_BANDS);
    mFaders = AllocateImageField<UWORD>(store, nGEQ::NUMBER_OF_BANDS);
    mBypass = AllocateImageField<UBYTE>(store);
    mType = AllocateImageField<UBYTE>(store);
    for (UBYTE*& reserved : mReserved)
        reserved = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);

    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, name) || forceDefaults)
    {
        ApplyDefaults(true);
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        // A kept block goes back to the processor as stored, without recomputing.
        WriteAllBands();
        WriteBypassState();
    }
    ClearFlags();
}

cGraphicEQUnit::~cGraphicEQUnit()
{
    Unregister();
}

// ---- processor ----

void cGraphicEQUnit::WriteBand(UBYTE band)
{
    const SLONG* w = GetWords(band);
    mDriver->UpdateCoeff(band, static_cast<ULONG>(w[0]), static_cast<ULONG>(w[1]), static_cast<ULONG>(w[2]),
                         static_cast<ULONG>(w[3]), static_cast<ULONG>(w[4]));
}

void cGraphicEQUnit::WriteAllBands()
{
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
        WriteBand(b);
}

void cGraphicEQUnit::WriteBypassState()
{
    mDriver->SetBypass(*mBypass != 0);
}

void cGraphicEQUnit::StartTemporaryBypass()
{
    mTempBypass = true;
    mTempBypassTicks = 0;
    mDriver->SetTempBypass(true);
}

// ---- defaults ----

void cGraphicEQUnit::LoadDefaults()
{
    ApplyDefaults(false);
}

void cGraphicEQUnit::LoadDefaultsAndType()
{
    ApplyDefaults(true);
}

void cGraphicEQUnit::ApplyDefaults(bool resetType)
{
    SetChanged();
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
    {
        mFaders[b] = FADER_0DB;
        nGEQ::FlatWords(b, &mWords[nGEQ::WORDS_PER_BAND * b]);
    }
    *mBypass = 0;
    WriteBypassState();
    if (resetType && *mType != nGEQ::GEQ_CONST_Q)
    {
        *mType = nGEQ::GEQ_CONST_Q;
        StartTemporaryBypass();
    }
    WriteAllBands();
    AnnounceWholeSettings();
}

// ---- tick ----

void cGraphicEQUnit::ActionTick()
{
    if (mRecalculate)
        Recalculate();
    if (!mTempBypass)
        return;
    if (mTempBypassTicks < TEMPORARY_BYPASS_TICKS)
    {
        ++mTempBypassTicks;
    }
    else if (*mBypass == 0)
    {
        // A bypassed equaliser keeps waiting until it is switched in.
        mTempBypass = false;
        mTempBypassTicks = 0;
        mDriver->SetTempBypass(false);
    }
}

void cGraphicEQUnit::Recalculate()
{
    mRecalculate = false;
    nGEQ::ModifyGainsForCombinationalGainReduction(*mType, mFaders, mBandState);
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
    {
        if (!mBandState.mRecalculate[b])
            continue;
        mBandState.mRecalculate[b] = false;
        SetChanged();
        if (!nGEQ::BandWords(mBandState.mLastCorrectedGain[b], mBandState.mBellType[b], b,
                             &mWords[nGEQ::WORDS_PER_BAND * b]))
            continue;
        WriteBand(b);
        AnnounceBandRecord(b);
        AnnounceBandCoefficients(b);
    }
}

// ---- records ----

bool cGraphicEQUnit::ReadBandRecord(const cVQNetMessage& message, int offset, UBYTE band, bool& wordsChanged)
{
    bool changed = false;
    const UWORD fader = message.GetDataBufferUWORD(offset);
    if (fader != mFaders[band])
    {
        mFaders[band] = fader;
        changed = true;
    }
    SLONG* words = &mWords[nGEQ::WORDS_PER_BAND * band];
    SLONG incoming[nGEQ::WORDS_PER_BAND];
    for (int w = 0; w < nGEQ::WORDS_PER_BAND; ++w)
        incoming[w] = message.GetDataBufferSLONG(offset + 2 + 4 * w);
    wordsChanged = std::memcmp(words, incoming, sizeof(incoming)) != 0;
    if (wordsChanged)
        std::memcpy(words, incoming, sizeof(incoming));
    return changed || wordsChanged;
}

void cGraphicEQUnit::FillBandRecord(cVQNetMessage& message, int offset, UBYTE band) const
{
    message.SetDataBufferUWORD(mFaders[band], offset);
    for (int w = 0; w < nGEQ::WORDS_PER_BAND; ++w)
        message.SetDataBufferSLONG(GetWords(band)[w], offset + 2 + 4 * w);
}

void cGraphicEQUnit::FillWholeSettings(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(*mBypass, 0);
    message.SetDataBufferUBYTE(0, 1);
    message.SetDataBufferUBYTE(*mType, 2);
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
        FillBandRecord(message, 3 + BAND_FADER_RECORD_LENGTH * b, b);
}

void cGraphicEQUnit::AnnounceBandRecord(UBYTE band)
{
    FillBandRecord(PrepareAnnouncement(static_cast<UWORD>(P_BAND_RECORD + band), BAND_FADER_RECORD_LENGTH), 0, band);
    Announce();
}

void cGraphicEQUnit::AnnounceBandCoefficients(UBYTE band)
{
    cVQNetMessage& message = PrepareAnnouncement(P_BAND_COEFFICIENTS, BAND_COEFFICIENT_RECORD_LENGTH);
    message.SetDataBufferUBYTE(band, 0);
    for (int w = 0; w < nGEQ::WORDS_PER_BAND; ++w)
        message.SetDataBufferSLONG(GetWords(band)[w], 1 + 4 * w);
    Announce();
}

void cGraphicEQUnit::AnnounceWholeSettings()
{
    FillWholeSettings(PrepareAnnouncement(P_WHOLE, WHOLE_SETTINGS_LENGTH));
    Announce();
}

void cGraphicEQUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_WHOLE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(WHOLE_SETTINGS_LENGTH);
    FillWholeSettings(mReplyMessage);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}

// ---- status block ----

void cGraphicEQUnit::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
        FillBandRecord(message, 1 + BAND_FADER_RECORD_LENGTH * b, b);
    message.SetDataBufferUBYTE(*mBypass, STATUS_LENGTH - 2);
    message.SetDataBufferUBYTE(*mType, STATUS_LENGTH - 1);
}

void cGraphicEQUnit::ApplyStatus(const cVQNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        DEBUG_ERR("Version number mismatch");
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    bool changed = false;
    const UBYTE bypass = message.GetDataBufferUBYTE(STATUS_LENGTH - 2);
    const UBYTE type = message.GetDataBufferUBYTE(STATUS_LENGTH - 1);
    if (bypass != *mBypass)
    {
        *mBypass = bypass;
        WriteBypassState();
        changed = true;
    }
    if (type != *mType)
    {
        *mType = type;
        if (*mBypass == 0)
            StartTemporaryBypass();
        // A recalled type is not faded: the bypass state puts the wet path back at once.
        WriteBypassState();
        changed = true;
    }
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
    {
        bool wordsChanged = false;
        if (ReadBandRecord(message, 1 + BAND_FADER_RECORD_LENGTH * b, b, wordsChanged))
            changed = true;
        if (wordsChanged)
            WriteBand(b);
    }
    if (changed)
        AnnounceWholeSettings();
    SetChanged();
}

// ---- parameters ----

bool cGraphicEQUnit::HandleParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_BYPASS)
        SetBypassMessage(message);
    else if (method == P_WHOLE)
        SetWholeSettings(message);
    else if (method == P_TYPE)
        SetTypeMessage(message);
    else if (method >= P_BAND_RECORD && method < P_BAND_RECORD + nGEQ::NUMBER_OF_BANDS)
        SetBandRecord(static_cast<UBYTE>(method - P_BAND_RECORD), message);
    else if (method >= P_BAND_FADER && method < P_BAND_FADER + nGEQ::NUMBER_OF_BANDS)
        SetBandFader(static_cast<UBYTE>(method - P_BAND_FADER), message);
    else
        return false;
    return true;
}

void cGraphicEQUnit::SetBypassMessage(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE bypass = message.GetDataBufferUBYTE(0);
    if (bypass != *mBypass)
    {
        SetChanged();
        *mBypass = bypass;
        WriteBypassState();
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetWholeSettings(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, WHOLE_SETTINGS_LENGTH))
        return;
    SetChanged();
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
    {
        bool wordsChanged = false;
        ReadBandRecord(message, 3 + BAND_FADER_RECORD_LENGTH * b, b, wordsChanged);
    }
    const UBYTE bypass = message.GetDataBufferUBYTE(0);
    const UBYTE type = message.GetDataBufferUBYTE(2);
    if (bypass != *mBypass)
    {
        *mBypass = bypass;
        WriteBypassState();
    }
    if (type != *mType)
    {
        *mType = type;
        if (*mBypass == 0)
            StartTemporaryBypass();
    }
    WriteAllBands();
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetTypeMessage(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type != *mType)
    {
        SetChanged();
        *mType = type;
        if (*mBypass == 0)
            StartTemporaryBypass();
        for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
        {
            // A gain that is not a number counts as not 0 as well.
            if (!(mBandState.mWorkingGain[b] == 0.0f))
            {
                mBandState.mRecalculate[b] = true;
                mRecalculate = true;
            }
        }
    }
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetBandRecord(UBYTE band, const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, BAND_FADER_RECORD_LENGTH))
        return;
    SetChanged();
    bool wordsChanged = false;
    ReadBandRecord(message, 0, band, wordsChanged);
    WriteBand(band);
    PrepareAnnouncement(static_cast<UWORD>(P_BAND_FADER + band), 2).SetDataBufferUWORD(mFaders[band], 0);
    Announce();
    AnnounceBandCoefficients(band);
    InformOtherObjects(message);
}

void cGraphicEQUnit::SetBandFader(UBYTE band, const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    SetChanged();
    mFaders[band] = message.GetDataBufferUWORD(0);
    mBandState.mRecalculate[band] = true;
    mRecalculate = true;
}
