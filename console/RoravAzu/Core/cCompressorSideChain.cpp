// The compressor's side-chain filter messages: the switches, the whole settings package,
// band records and single band settings.
#include "cCompressor.h"

#include "DebugTrace.h"
#include "VQConvert.h"

using namespace nCompressor;

namespace
{
const int BAND_RECORD_GAIN = 0;
const int BAND_RECORD_FREQUENCY = 2;
const int BAND_RECORD_WIDTH = 4;
const int BAND_RECORD_TYPE = 6;
const int BAND_RECORD_Q_TYPE = 7;
const int BAND_RECORD_BYPASS = 8;
const int BAND_RECORD_WORDS = 9;
const int PACKAGE_BANDS = 4;
} // namespace

void cCompressor::FillBandRecord(cVQNetMessage& message, int offset, UBYTE band) const
{
    const cSideChainPEQUnit::sBand values = mSideChain->GetBand(band);
    message.SetDataBufferUWORD(GainToUWORD(values.mGain), offset + BAND_RECORD_GAIN);
    message.SetDataBufferUWORD(values.mFrequency, offset + BAND_RECORD_FREQUENCY);
    message.SetDataBufferUWORD(values.mWidthIndex, offset + BAND_RECORD_WIDTH);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(values.mType), offset + BAND_RECORD_TYPE);
    message.SetDataBufferUBYTE(values.mQType, offset + BAND_RECORD_Q_TYPE);
    message.SetDataBufferUBYTE(BoolToUBYTE(values.mBypass), offset + BAND_RECORD_BYPASS);
    PopulateSideChainCoeffData(message, band, offset + BAND_RECORD_WORDS);
}

void cCompressor::PopulateSideChainCoeffData(cVQNetMessage& message, UBYTE band, int offset) const
{
    const cSideChainPEQUnit::sBand values = mSideChain->GetBand(band);
    for (int w = 0; w < cSideChainPEQUnit::WORDS_PER_BAND; ++w)
        message.SetDataBufferULONG(values.mWords[w], offset + 4 * w);
}

void cCompressor::FillSideChainPackage(cVQNetMessage& message) const
{
    message.SetLength(SIDE_CHAIN_PACKAGE_LENGTH);
    message.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->GetBypassed()), 0);
    message.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->GetBandPass()), 1);
    message.SetDataBufferUWORD(mSideChain->GetBandPassFreq(), 2);
    for (UBYTE b = 0; b < SIDE_CHAIN_BANDS; ++b)
        FillBandRecord(message, PACKAGE_BANDS + BAND_RECORD_LENGTH * b, b);
}

void cCompressor::InformObjectsOfNewSideChainSettings()
{
    AnnounceParameter(P_SC_PACKAGE);
}

void cCompressor::SideChainBandFullDataInformObjects(UBYTE band)
{
    PrepareAnnouncement(static_cast<UWORD>(P_SC_BAND_RECORD + band), BAND_RECORD_LENGTH);
    FillBandRecord(mReplyMessage, 0, band);
    Announce();
}

void cCompressor::HandleSideChain(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_SC_PACKAGE)
    {
        if (!HasPayloadLength(message, SIDE_CHAIN_PACKAGE_LENGTH))
            return;
        if (!mSideChainLock)
            SetSideChainParametric(message);
        InformOtherObjects(message);
        return;
    }
    if (method == P_SC_BAND_RECORD || method == P_SC_BAND_RECORD + 1)
    {
        if (!HasPayloadLength(message, BAND_RECORD_LENGTH))
            return;
        InformOtherObjects(message);
        if (!mSideChainLock)
            SetSideChainBandFullData(message, static_cast<UBYTE>(method - P_SC_BAND_RECORD));
        return;
    }
    if (mSideChainLock)
        return;

    const bool wide = method == P_SC_BAND_PASS_FREQUENCY || (method >= P_SC_BAND_GAIN && method < P_SC_BAND_TYPE);
    if (!HasPayloadLength(message, wide ? 2 : 1))
        return;
    const UWORD word = wide ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE byte = message.GetDataBufferUBYTE(0);

    if (method <= P_SC_BAND_PASS_FREQUENCY)
    {
        bool changed = false;
        bool inForce = true;
        if (method == P_SC_BYPASS)
        {
            // Amp76 listens to its key unfiltered.
            const bool bypassed = GetModel() == COMP_AMPLIFIER_76 ? true : UBYTEToBool(byte);
            changed = mSideChain->SetBypassed(bypassed);
            inForce = bypassed == UBYTEToBool(byte);
        }
        else if (method == P_SC_BAND_PASS)
        {
            changed = mSideChain->SetBandPass(UBYTEToBool(byte));
        }
        else
        {
            changed = mSideChain->SetBandPassFreq(word);
        }
        if (changed || !inForce)
            InformObjectsOfNewSideChainSettings();
        return;
    }

    const UWORD offset = static_cast<UWORD>(method - P_SC_BAND_GAIN);
    const UWORD group = static_cast<UWORD>(offset / SIDE_CHAIN_BANDS);
    const UBYTE band = static_cast<UBYTE>(offset % SIDE_CHAIN_BANDS);
    bool changed = false;
    bool inForce = true;
    switch (P_SC_BAND_GAIN + group * SIDE_CHAIN_BANDS)
    {
    case P_SC_BAND_GAIN:
        changed = mSideChain->SetBandGain(band, UWORDToGain(word));
        break;
    case P_SC_BAND_FREQUENCY:
        changed = mSideChain->SetBandFrequency(band, word);
        break;
    case P_SC_BAND_WIDTH:
        changed = mSideChain->SetBandWidthIndex(band, word);
        break;
    case P_SC_BAND_TYPE:
        changed = mSideChain->SetBandType(band, static_cast<nPEQ::eParametricEQType>(byte));
        // A type outside the table is refused: the sender hears the type in force.
        inForce = mSideChain->GetBand(band).mType == byte;
        break;
    case P_SC_BAND_Q_TYPE:
        changed = mSideChain->SetBandQType(band, byte);
        break;
    case P_SC_BAND_BYPASS:
    default:
        changed = mSideChain->SetBandBypass(band, UBYTEToBool(byte));
        break;
    }
    if (changed || !inForce)
        SideChainBandFullDataInformObjects(band);
}

void cCompressor::SetSideChainParametric(const cVQNetMessage& message)
{
    const bool bypassed = GetModel() == COMP_AMPLIFIER_76 ? true : UBYTEToBool(message.GetDataBufferUBYTE(0));
    mSideChain->PartialSetParametricData(bypassed, UBYTEToBool(message.GetDataBufferUBYTE(1)),
                                         message.GetDataBufferUWORD(2));
    for (UBYTE b = 0; b < SIDE_CHAIN_BANDS; ++b)
    {
        const int at = PACKAGE_BANDS + BAND_RECORD_LENGTH * b;
        mSideChain->SetBandFullData(
            b, UWORDToGain(message.GetDataBufferUWORD(at + BAND_RECORD_GAIN)),
            message.GetDataBufferUWORD(at + BAND_RECORD_FREQUENCY), message.GetDataBufferUWORD(at + BAND_RECORD_WIDTH),
            static_cast<nPEQ::eParametricEQType>(message.GetDataBufferUBYTE(at + BAND_RECORD_TYPE)),
            message.GetDataBufferUBYTE(at + BAND_RECORD_Q_TYPE),
            UBYTEToBool(message.GetDataBufferUBYTE(at + BAND_RECORD_BYPASS)),
            message.GetDataBufferULONG(at + BAND_RECORD_WORDS), message.GetDataBufferULONG(at + BAND_RECORD_WORDS + 4),
            message.GetDataBufferULONG(at + BAND_RECORD_WORDS + 8),
            message.GetDataBufferULONG(at + BAND_RECORD_WORDS + 12),
            message.GetDataBufferULONG(at + BAND_RECORD_WORDS + 16), false);
    }
    mSideChain->SendAllCoefsToDriver();
}

void cCompressor::SetSideChainBandFullData(const cVQNetMessage& message, UBYTE band)
{
    if (band >= mSideChain->GetNumberOfBands())
    {
        DEBUG_ERR("Band out of range: %d", band);
        return;
    }
    mSideChain->SetBandFullData(
        band, UWORDToGain(message.GetDataBufferUWORD(BAND_RECORD_GAIN)),
        message.GetDataBufferUWORD(BAND_RECORD_FREQUENCY), message.GetDataBufferUWORD(BAND_RECORD_WIDTH),
        static_cast<nPEQ::eParametricEQType>(message.GetDataBufferUBYTE(BAND_RECORD_TYPE)),
        message.GetDataBufferUBYTE(BAND_RECORD_Q_TYPE), UBYTEToBool(message.GetDataBufferUBYTE(BAND_RECORD_BYPASS)),
        message.GetDataBufferULONG(BAND_RECORD_WORDS), message.GetDataBufferULONG(BAND_RECORD_WORDS + 4),
        message.GetDataBufferULONG(BAND_RECORD_WORDS + 8), message.GetDataBufferULONG(BAND_RECORD_WORDS + 12),
        message.GetDataBufferULONG(BAND_RECORD_WORDS + 16), true);
}
