// The compressor's side-chain filter messages: the switches, the whole settings package,
// band records and single band settings.
#include "cCompressor.h"

#include "DebugTrace.h"
#include "SideChainBandRecord.h"
#include "VQConvert.h"

using namespace nCompressor;

void cCompressor::FillBandRecord(cVQNetMessage& message, int offset, UBYTE band) const
{
    nSideChainRecord::FillBandRecord(message, offset, *mSideChain, band);
}

void cCompressor::PopulateSideChainCoeffData(cVQNetMessage& message, UBYTE band, int offset) const
{
    nSideChainRecord::FillBandWords(message, offset, *mSideChain, band);
}

void cCompressor::FillSideChainPackage(cVQNetMessage& message) const
{
    nSideChainRecord::FillPackage(message, *mSideChain);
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
    // Amp76 listens to its key unfiltered.
    nSideChainRecord::ApplyPackage(*mSideChain, message, GetModel() == COMP_AMPLIFIER_76);
}

void cCompressor::SetSideChainBandFullData(const cVQNetMessage& message, UBYTE band)
{
    if (band >= mSideChain->GetNumberOfBands())
    {
        DEBUG_ERR("Band out of range: %d", band);
        return;
    }
    nSideChainRecord::ApplyBandRecord(*mSideChain, band, message, 0, true);
}
