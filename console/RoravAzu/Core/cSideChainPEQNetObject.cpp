#include "cSideChainPEQNetObject.h"

#include "DebugTrace.h"
#include "SideChainBandRecord.h"
#include "VQConvert.h"
#include "cSideChainPEQUnit.h"

using namespace nSideChainRecord;

namespace
{
// Offsets within a band's part of the status block.
const int STATUS_GAIN = 20;
const int STATUS_FREQUENCY = 22;
const int STATUS_WIDTH = 24;
const int STATUS_TYPE = 26;
const int STATUS_Q_TYPE = 27;
const int STATUS_BYPASS = 28;
} // namespace

cSideChainPEQNetObject::cSideChainPEQNetObject(const char* name, UBYTE bands, cSideChainDriverInterface* driver,
                                               cNonVolatileStorageManager& store, double divisor,
                                               double samplePeriod, double sampleRate, ULONG fullScale,
                                               bool forceDefaults)
    : cAudioObject(name, NumberOfParameters(bands), true), mBands(bands)
{
    mUnit = std::make_unique<cSideChainPEQUnit>(bands, driver, store, divisor, samplePeriod, sampleRate, fullScale,
                                                forceDefaults);
    ClearFlags();
}

cSideChainPEQNetObject::~cSideChainPEQNetObject()
{
    Unregister();
}

UWORD cSideChainPEQNetObject::StatusLength(UBYTE version) const
{
    return static_cast<UWORD>((version == CURRENT_VERSION ? 5 : 2) + BAND_RECORD_LENGTH * mBands);
}

void cSideChainPEQNetObject::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (IsTracking() && !mUnit->IsChanged())
            SendReply(message, M_REPLY_FAIL);
        else
            ReplyWithStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        cAudioObject::EntrypointMessage(message);
        mUnit->ClearChanged();
        return;
    default:
        cAudioObject::EntrypointMessage(message);
        return;
    }
}

void cSideChainPEQNetObject::ActionTick()
{
    mUnit->TypeChangeTransition();
}

void cSideChainPEQNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod != P_SETTINGS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillPackage(mReplyMessage, *mUnit);
    Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}

void cSideChainPEQNetObject::Reset()
{
    mUnit->LoadDefaults();
    InformObjectsOfNewSettings();
}

void cSideChainPEQNetObject::InformObjectsOfNewSettings()
{
    FillPackage(mReplyMessage, *mUnit);
    Address(mReplyMessage, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL, GetHandle(), P_SETTINGS);
    Announce();
}

void cSideChainPEQNetObject::BandFullDataInformObjects(UBYTE band)
{
    FillBandRecord(PrepareAnnouncement(static_cast<UWORD>(P_BAND_RECORD + band), BAND_RECORD_LENGTH), 0, *mUnit,
                   band);
    Announce();
}

bool cSideChainPEQNetObject::HandleParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_BAND_RECORD + mBands)
        return HandleSingleBandSetting(message);
    switch (method)
    {
    case P_BYPASS:
    case P_BAND_PASS:
    {
        if (!HasPayloadLength(message, 1))
            return true;
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (method == P_BYPASS ? mUnit->SetBypassed(on) : mUnit->SetBandPass(on))
            InformObjectsOfNewSettings();
        return true;
    }
    case P_BAND_PASS_FREQUENCY:
        if (!HasPayloadLength(message, 2))
            return true;
        // Heard only while the band-pass is: otherwise stored for later, untold.
        if (mUnit->SetBandPassFreq(message.GetDataBufferUWORD(0)))
            InformObjectsOfNewSettings();
        return true;
    case P_SETTINGS:
        if (!HasPayloadLength(message, PackageLength(mBands)))
            return true;
        ApplyPackage(*mUnit, message);
        InformOtherObjects(message);
        return true;
    default:
        break;
    }
    // A band record.
    if (!HasPayloadLength(message, BAND_RECORD_LENGTH))
        return true;
    InformOtherObjects(message);
    const UBYTE band = static_cast<UBYTE>(method - P_BAND_RECORD);
    if (band >= mBands)
    {
        DEBUG_ERR("Band out of range: %d", band);
        return true;
    }
    ApplyBandRecord(*mUnit, band, message, 0, true);
    return true;
}

bool cSideChainPEQNetObject::HandleSingleBandSetting(const cVQNetMessage& message)
{
    const UWORD offset = static_cast<UWORD>(message.mMethod - P_BAND_RECORD);
    const UWORD group = static_cast<UWORD>(offset / mBands);
    const UBYTE band = static_cast<UBYTE>(offset % mBands);
    if (group < nPEQ::G_GAIN || group > nPEQ::G_BAND_BYPASS)
        return false;
    const bool wide = group == nPEQ::G_GAIN || group == nPEQ::G_FREQUENCY || group == nPEQ::G_WIDTH;
    if (!HasPayloadLength(message, wide ? 2 : 1))
        return true;
    const UWORD word = wide ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    bool changed = false;
    switch (group)
    {
    case nPEQ::G_GAIN: changed = mUnit->SetBandGain(band, UWORDToGain(word)); break;
    case nPEQ::G_FREQUENCY: changed = mUnit->SetBandFrequency(band, word); break;
    case nPEQ::G_WIDTH: changed = mUnit->SetBandWidthIndex(band, word); break;
    case nPEQ::G_TYPE: changed = mUnit->SetBandType(band, static_cast<nPEQ::eParametricEQType>(byte)); break;
    case nPEQ::G_Q_TYPE: changed = mUnit->SetBandQType(band, byte); break;
    case nPEQ::G_BAND_BYPASS:
    default: changed = mUnit->SetBandBypass(band, UBYTEToBool(byte)); break;
    }
    if (changed)
        BandFullDataInformObjects(band);
    return true;
}

void cSideChainPEQNetObject::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    for (UBYTE b = 0; b < mBands; ++b)
    {
        const int at = 1 + BAND_RECORD_LENGTH * b;
        const cSideChainPEQUnit::sBand band = mUnit->GetBand(b);
        FillBandWords(message, at, *mUnit, b);
        message.SetDataBufferSWORD(band.mGain, at + STATUS_GAIN);
        message.SetDataBufferUWORD(band.mFrequency, at + STATUS_FREQUENCY);
        message.SetDataBufferUWORD(band.mWidthIndex, at + STATUS_WIDTH);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(band.mType), at + STATUS_TYPE);
        message.SetDataBufferUBYTE(band.mQType, at + STATUS_Q_TYPE);
        message.SetDataBufferUBYTE(BoolToUBYTE(band.mBypass), at + STATUS_BYPASS);
    }
    const int tail = 1 + BAND_RECORD_LENGTH * mBands;
    message.SetDataBufferUBYTE(BoolToUBYTE(mUnit->GetBypassed()), tail);
    message.SetDataBufferUBYTE(BoolToUBYTE(mUnit->GetBandPass()), tail + 1);
    message.SetDataBufferUWORD(mUnit->GetBandPassFreq(), tail + 2);
}

void cSideChainPEQNetObject::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version < 1 || version > CURRENT_VERSION)
    {
        DEBUG_ERR("SideChainPEQ - Mismatch version numbers: %d", version);
        return;
    }
    if (!HasPayloadLength(message, StatusLength(version)))
        return;
    bool changed = false;
    for (UBYTE b = 0; b < mBands; ++b)
    {
        const int at = 1 + BAND_RECORD_LENGTH * b;
        changed |= mUnit->UpdateBandFullData(
            b, message.GetDataBufferSWORD(at + STATUS_GAIN), message.GetDataBufferUWORD(at + STATUS_FREQUENCY),
            message.GetDataBufferUWORD(at + STATUS_WIDTH),
            static_cast<nPEQ::eParametricEQType>(message.GetDataBufferUBYTE(at + STATUS_TYPE)),
            message.GetDataBufferUBYTE(at + STATUS_Q_TYPE),
            UBYTEToBool(message.GetDataBufferUBYTE(at + STATUS_BYPASS)), message.GetDataBufferULONG(at),
            message.GetDataBufferULONG(at + 4), message.GetDataBufferULONG(at + 8),
            message.GetDataBufferULONG(at + 12), message.GetDataBufferULONG(at + 16));
    }
    const int tail = 1 + BAND_RECORD_LENGTH * mBands;
    const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(tail));
    const bool bandPass = version == CURRENT_VERSION ? UBYTEToBool(message.GetDataBufferUBYTE(tail + 1)) : false;
    const UWORD frequency = version == CURRENT_VERSION ? message.GetDataBufferUWORD(tail + 2)
                                                       : cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY;
    changed |= mUnit->PartialSetParametricData(bypassed, bandPass, frequency);
    if (!changed)
        return;
    mUnit->SendAllCoefsToDriver();
    InformObjectsOfNewSettings();
}
