// cParametricEQUnit: its messages, status block and records.
#include "cParametricEQUnit.h"

#include "DebugTrace.h"
#include "VQConvert.h"

// ---- records ----

bool cParametricEQUnit::ReadBandRecord(const cVQNetMessage& message, int offset, sBand& band) const
{
    band.mGain = UWORDToGain(message.GetDataBufferUWORD(offset));
    band.mFrequency = message.GetDataBufferUWORD(offset + 2);
    band.mWidth = message.GetDataBufferUWORD(offset + 4);
    band.mType = message.GetDataBufferUBYTE(offset + 6);
    band.mQType = message.GetDataBufferUBYTE(offset + 7);
    band.mBypass = UBYTEToBool(message.GetDataBufferUBYTE(offset + 8));
    for (int w = 0; w < cParametricEQDriver::WORDS_PER_BAND; ++w)
        band.mWords[w] = message.GetDataBufferULONG(offset + 9 + 4 * w);
    if (IsTypeInTable(band.mType))
        return true;
    DEBUG_ERR("%s - band type %u is not a filter type", GetName(), static_cast<unsigned>(band.mType));
    return false;
}

void cParametricEQUnit::FillBandRecord(cVQNetMessage& message, int offset, UBYTE band) const
{
    message.SetDataBufferUWORD(GainToUWORD(mGains[band]), offset);
    message.SetDataBufferUWORD(mFrequencies[band], offset + 2);
    message.SetDataBufferUWORD(mWidths[band], offset + 4);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mTypes[band]), offset + 6);
    message.SetDataBufferUBYTE(mQTypes[band], offset + 7);
    message.SetDataBufferUBYTE(BoolToUBYTE(mBandBypasses[band] != 0), offset + 8);
    for (int w = 0; w < cParametricEQDriver::WORDS_PER_BAND; ++w)
        message.SetDataBufferULONG(mWords[cParametricEQDriver::WORDS_PER_BAND * band + w], offset + 9 + 4 * w);
}

bool cParametricEQUnit::IsBandStored(UBYTE band, const sBand& values) const
{
    if (mGains[band] != values.mGain || mFrequencies[band] != values.mFrequency || mWidths[band] != values.mWidth
        || mTypes[band] != values.mType || mQTypes[band] != values.mQType
        || mBandBypasses[band] != BoolToUBYTE(values.mBypass))
        return false;
    for (int w = 0; w < cParametricEQDriver::WORDS_PER_BAND; ++w)
        if (mWords[cParametricEQDriver::WORDS_PER_BAND * band + w] != values.mWords[w])
            return false;
    return true;
}

void cParametricEQUnit::StoreBand(UBYTE band, const sBand& values)
{
    mGains[band] = values.mGain;
    mFrequencies[band] = values.mFrequency;
    mWidths[band] = values.mWidth;
    mTypes[band] = values.mType;
    mQTypes[band] = values.mQType;
    mBandBypasses[band] = BoolToUBYTE(values.mBypass);
    for (int w = 0; w < cParametricEQDriver::WORDS_PER_BAND; ++w)
        mWords[cParametricEQDriver::WORDS_PER_BAND * band + w] = values.mWords[w];
}

void cParametricEQUnit::FillWholeSettings(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(BoolToUBYTE(*mBypass != 0), 0);
    for (UBYTE b = 0; b < mBands; ++b)
        FillBandRecord(message, 1 + BAND_RECORD_LENGTH * b, b);
}

void cParametricEQUnit::AnnounceBandRecord(UBYTE band)
{
    FillBandRecord(PrepareAnnouncement(Parameter(nPEQ::G_RECORD, band), BAND_RECORD_LENGTH), 0, band);
    Announce();
}

void cParametricEQUnit::AnnounceWholeSettings()
{
    FillWholeSettings(PrepareAnnouncement(P_WHOLE, WholeSettingsLength()));
    Announce();
}

void cParametricEQUnit::FillRange(cVQNetMessage& message, UBYTE band) const
{
    const sRange range = GetRange(band);
    message.SetDataBufferUWORD(range.mLower, 0);
    message.SetDataBufferUWORD(range.mUpper, 2);
    message.SetDataBufferUBYTE(0, 4);
}

// ---- parameters ----

bool cParametricEQUnit::HandleParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_BYPASS)
    {
        SetBypassMessage(message);
        return true;
    }
    if (method == P_WHOLE)
    {
        SetWholeSettings(message);
        return true;
    }
    if (method == P_ALLOW_FULL_RANGE)
    {
        SetAllowFullRange(message);
        return true;
    }
    if (method < P_BAND_BASE)
        return false;
    const int group = (method - P_BAND_BASE) / mBands;
    const UBYTE band = static_cast<UBYTE>((method - P_BAND_BASE) % mBands);
    if (group == nPEQ::G_RECORD)
    {
        SetBandRecord(band, message);
        return true;
    }
    if (group >= nPEQ::G_GAIN && group <= nPEQ::G_BAND_BYPASS)
    {
        SetBandParameter(static_cast<eGroup>(group), band, message);
        return true;
    }
    // The ranges are read only.
    return false;
}

void cParametricEQUnit::SetBandParameter(eGroup group, UBYTE band, const cVQNetMessage& message)
{
    const bool word = group == nPEQ::G_GAIN || group == nPEQ::G_FREQUENCY || group == nPEQ::G_WIDTH;
    if (!HasPayloadLength(message, word ? 2 : 1))
        return;
    if (group == nPEQ::G_TYPE && !IsTypeInTable(message.GetDataBufferUBYTE(0)))
    {
        DEBUG_ERR("%s - band type %d is not a filter type", GetName(), message.GetDataBufferUBYTE(0));
        return;
    }
    SetChanged();
    bool differs = false;
    switch (group)
    {
    case nPEQ::G_GAIN:
    {
        const SWORD gain = UWORDToGain(message.GetDataBufferUWORD(0));
        differs = gain != mGains[band];
        mGains[band] = gain;
        break;
    }
    case nPEQ::G_FREQUENCY:
        differs = message.GetDataBufferUWORD(0) != mFrequencies[band];
        mFrequencies[band] = message.GetDataBufferUWORD(0);
        break;
    case nPEQ::G_WIDTH:
        differs = message.GetDataBufferUWORD(0) != mWidths[band];
        mWidths[band] = message.GetDataBufferUWORD(0);
        break;
    case nPEQ::G_TYPE:
        differs = message.GetDataBufferUBYTE(0) != mTypes[band];
        mTypes[band] = message.GetDataBufferUBYTE(0);
        break;
    case nPEQ::G_Q_TYPE:
        differs = message.GetDataBufferUBYTE(0) != mQTypes[band];
        mQTypes[band] = message.GetDataBufferUBYTE(0);
        break;
    default:
    {
        const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        differs = bypass != mBandBypasses[band];
        mBandBypasses[band] = bypass;
        break;
    }
    }
    // The band record is the answer; the single setting is not echoed.
    if (differs)
        RecalculateAndReport(band);
}

void cParametricEQUnit::SetBypassMessage(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (bypass == *mBypass)
        return;
    SetChanged();
    *mBypass = bypass;
    WriteLowPassBypass();
    for (UBYTE b = 0; b < mBands; ++b)
    {
        RefreshBand(b, false);
        WriteBand(b);
    }
    AnnounceWholeSettings();
}

void cParametricEQUnit::SetWholeSettings(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, WholeSettingsLength()))
        return;
    std::vector<sBand> bands(mBands);
    bool stored = true;
    for (UBYTE b = 0; b < mBands; ++b)
    {
        if (!ReadBandRecord(message, 1 + BAND_RECORD_LENGTH * b, bands[b]))
            return;
        stored = stored && IsBandStored(b, bands[b]);
    }
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    SetChanged();
    // Settings equal to the stored ones are not passed on: linked units would otherwise
    // hand them round a ring of links for ever.
    if (stored && bypass == *mBypass)
        return;
    for (UBYTE b = 0; b < mBands; ++b)
        StoreBand(b, bands[b]);
    if (bypass != *mBypass)
    {
        *mBypass = bypass;
        WriteLowPassBypass();
    }
    for (UBYTE b = 0; b < mBands; ++b)
        WriteBand(b);
    InformOtherObjects(message);
}

void cParametricEQUnit::SetBandRecord(UBYTE band, const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, BAND_RECORD_LENGTH))
        return;
    sBand values;
    if (!ReadBandRecord(message, 0, values))
        return;
    SetChanged();
    if (IsBandStored(band, values))
        return;
    InformOtherObjects(message);
    StoreBand(band, values);
    WriteBand(band);
}

void cParametricEQUnit::SetAllowFullRange(const cVQNetMessage& message)
{
    if (mBands != 4)
    {
        DEBUG_ERR("Setting Full Freq Range for != 4 band PEQ");
        return;
    }
    if (!HasPayloadLength(message, 1))
        return;
    const bool allow = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (allow == mAllowFullRange)
        return;
    mAllowFullRange = allow;
    for (UBYTE b = 0; b < mBands; ++b)
    {
        if (allow)
        {
            FillRange(PrepareAnnouncement(Parameter(nPEQ::G_RANGE, b), 5), b);
            Announce();
        }
        else
        {
            KeepInNormalRange(b);
        }
    }
}

void cParametricEQUnit::KeepInNormalRange(UBYTE band)
{
    FillRange(PrepareAnnouncement(Parameter(nPEQ::G_RANGE, band), 5), band);
    Announce();
    const sRange range = GetNormalRange(mBands, band);
    UWORD frequency = mFrequencies[band];
    if (frequency < range.mLower)
        frequency = range.mLower;
    else if (frequency > range.mUpper)
        frequency = range.mUpper;
    else
        return;
    mFrequencies[band] = frequency;
    SetChanged();
    AnnounceWord(Parameter(nPEQ::G_FREQUENCY, band), frequency);
    RecalculateAndReport(band);
}

// ---- status block ----

void cParametricEQUnit::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE b = 0; b < mBands; ++b)
    {
        const int offset = 1 + BAND_RECORD_LENGTH * b;
        for (int w = 0; w < cParametricEQDriver::WORDS_PER_BAND; ++w)
            message.SetDataBufferULONG(mWords[cParametricEQDriver::WORDS_PER_BAND * b + w], offset + 4 * w);
        message.SetDataBufferSWORD(mGains[b], offset + 20);
        message.SetDataBufferUWORD(mFrequencies[b], offset + 22);
        message.SetDataBufferUWORD(mWidths[b], offset + 24);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(mTypes[b]), offset + 26);
        message.SetDataBufferUBYTE(mQTypes[b], offset + 27);
        message.SetDataBufferUBYTE(BoolToUBYTE(mBandBypasses[b] != 0), offset + 28);
    }
    message.SetDataBufferUBYTE(BoolToUBYTE(*mBypass != 0), 1 + BAND_RECORD_LENGTH * mBands);
}

void cParametricEQUnit::ApplyStatus(const cVQNetMessage& message)
{
    const UBYTE version = message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : 0;
    if (version < 1 || version > STATUS_VERSION)
    {
        DEBUG_ERR("PEQ - Mismatch version numbers: %d", version);
        return;
    }
    if (!HasPayloadLength(message, GetStatusLength()))
        return;
    for (UBYTE b = 0; b < mBands; ++b)
    {
        const UBYTE type = message.GetDataBufferUBYTE(1 + BAND_RECORD_LENGTH * b + 26);
        if (!IsTypeInTable(type))
        {
            DEBUG_ERR("%s - band type %d is not a filter type", GetName(), type);
            return;
        }
    }
    const bool recompute = version != STATUS_VERSION && mRecomputeOnOldStatus;
    bool changed = false;
    for (UBYTE b = 0; b < mBands; ++b)
    {
        const int offset = 1 + BAND_RECORD_LENGTH * b;
        mChangedByStatus[b] = false;
        if (!recompute)
        {
            for (int w = 0; w < cParametricEQDriver::WORDS_PER_BAND; ++w)
            {
                ULONG& stored = mWords[cParametricEQDriver::WORDS_PER_BAND * b + w];
                const ULONG word = message.GetDataBufferULONG(offset + 4 * w);
                if (word != stored)
                {
                    stored = word;
                    mChangedByStatus[b] = true;
                }
            }
        }
        auto update = [&changed](auto& stored, auto value) {
            if (stored != value)
            {
                stored = value;
                changed = true;
            }
        };
        update(mGains[b], message.GetDataBufferSWORD(offset + 20));
        update(mFrequencies[b], message.GetDataBufferUWORD(offset + 22));
        update(mWidths[b], message.GetDataBufferUWORD(offset + 24));
        update(mTypes[b], static_cast<ULONG>(message.GetDataBufferUBYTE(offset + 26)));
        update(mQTypes[b], message.GetDataBufferUBYTE(offset + 27));
        update(mBandBypasses[b], BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(offset + 28))));
    }
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(1 + BAND_RECORD_LENGTH * mBands)));
    if (bypass != *mBypass)
    {
        *mBypass = bypass;
        WriteLowPassBypass();
        changed = true;
    }
    for (UBYTE b = 0; b < mBands; ++b)
    {
        if (recompute)
        {
            RecalculateAndReport(b);
        }
        else if (mChangedByStatus[b])
        {
            WriteBand(b);
            changed = true;
        }
    }
    if (changed)
        AnnounceWholeSettings();
    SetChanged();
}

// ---- sync-up ----

void cParametricEQUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    const UWORD firstRange = Parameter(nPEQ::G_RANGE, 0);
    const bool isRange = sourceMethod >= firstRange && sourceMethod < firstRange + mBands;
    if (sourceMethod != P_WHOLE && !isRange)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (isRange)
    {
        mReplyMessage.SetLength(5);
        FillRange(mReplyMessage, static_cast<UBYTE>(sourceMethod - Parameter(nPEQ::G_RANGE, 0)));
    }
    else
    {
        mReplyMessage.SetLength(WholeSettingsLength());
        FillWholeSettings(mReplyMessage);
    }
    Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}
