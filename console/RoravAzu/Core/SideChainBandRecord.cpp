#include "SideChainBandRecord.h"

#include "VQConvert.h"
#include "cSideChainPEQUnit.h"
#include "cVQNetMessage.h"

namespace nSideChainRecord
{
namespace
{
const int GAIN = 0;
const int FREQUENCY = 2;
const int WIDTH = 4;
const int TYPE = 6;
const int Q_TYPE = 7;
const int BYPASS = 8;
const int WORDS = 9;
} // namespace

void FillBandWords(cVQNetMessage& message, int offset, const cSideChainPEQUnit& unit, UBYTE band)
{
    const cSideChainPEQUnit::sBand values = unit.GetBand(band);
    for (int w = 0; w < cSideChainPEQUnit::WORDS_PER_BAND; ++w)
        message.SetDataBufferULONG(values.mWords[w], offset + 4 * w);
}

void FillBandRecord(cVQNetMessage& message, int offset, const cSideChainPEQUnit& unit, UBYTE band)
{
    const cSideChainPEQUnit::sBand values = unit.GetBand(band);
    message.SetDataBufferUWORD(GainToUWORD(values.mGain), offset + GAIN);
    message.SetDataBufferUWORD(values.mFrequency, offset + FREQUENCY);
    message.SetDataBufferUWORD(values.mWidthIndex, offset + WIDTH);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(values.mType), offset + TYPE);
    message.SetDataBufferUBYTE(values.mQType, offset + Q_TYPE);
    message.SetDataBufferUBYTE(BoolToUBYTE(values.mBypass), offset + BYPASS);
    FillBandWords(message, offset + WORDS, unit, band);
}

void FillPackage(cVQNetMessage& message, const cSideChainPEQUnit& unit)
{
    message.SetLength(PackageLength(unit.GetNumberOfBands()));
    message.SetDataBufferUBYTE(BoolToUBYTE(unit.GetBypassed()), 0);
    message.SetDataBufferUBYTE(BoolToUBYTE(unit.GetBandPass()), 1);
    message.SetDataBufferUWORD(unit.GetBandPassFreq(), 2);
    for (UBYTE b = 0; b < unit.GetNumberOfBands(); ++b)
        FillBandRecord(message, PACKAGE_HEADER_LENGTH + BAND_RECORD_LENGTH * b, unit, b);
}

void ApplyBandRecord(cSideChainPEQUnit& unit, UBYTE band, const cVQNetMessage& message, int offset, bool send)
{
    unit.SetBandFullData(band, UWORDToGain(message.GetDataBufferUWORD(offset + GAIN)),
                         message.GetDataBufferUWORD(offset + FREQUENCY), message.GetDataBufferUWORD(offset + WIDTH),
                         static_cast<nPEQ::eParametricEQType>(message.GetDataBufferUBYTE(offset + TYPE)),
                         message.GetDataBufferUBYTE(offset + Q_TYPE),
                         UBYTEToBool(message.GetDataBufferUBYTE(offset + BYPASS)),
                         message.GetDataBufferULONG(offset + WORDS), message.GetDataBufferULONG(offset + WORDS + 4),
                         message.GetDataBufferULONG(offset + WORDS + 8),
                         message.GetDataBufferULONG(offset + WORDS + 12),
                         message.GetDataBufferULONG(offset + WORDS + 16), send);
}

void ApplyPackage(cSideChainPEQUnit& unit, const cVQNetMessage& message, bool forceBypassed)
{
    const bool bypassed = forceBypassed ? true : UBYTEToBool(message.GetDataBufferUBYTE(0));
    unit.PartialSetParametricData(bypassed, UBYTEToBool(message.GetDataBufferUBYTE(1)), message.GetDataBufferUWORD(2));
    for (UBYTE b = 0; b < unit.GetNumberOfBands(); ++b)
        ApplyBandRecord(unit, b, message, PACKAGE_HEADER_LENGTH + BAND_RECORD_LENGTH * b, false);
    unit.SendAllCoefsToDriver();
}
} // namespace nSideChainRecord
