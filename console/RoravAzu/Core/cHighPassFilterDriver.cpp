#include "cHighPassFilterDriver.h"

#include "cCoefficientWriter.h"
#include "cHighPassFilter.h"

cHighPassFilterDriver::cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& store,
                                             cCoefficientWriter* writer, UWORD coefficientBase,
                                             const sInputFlagAddressList* flags, UBYTE channel)
    : mWriter(writer), mCoefficientBase(coefficientBase), mFlags(flags), mChannel(channel)
{
    mAudioObject = new cHighPassFilter(name, this, store);
}

cHighPassFilterDriver::~cHighPassFilterDriver()
{
    DestroyAudioObject();
}

cHighPassFilter* cHighPassFilterDriver::GetFilter() const
{
    return static_cast<cHighPassFilter*>(mAudioObject);
}

void cHighPassFilterDriver::Reset()
{
    if (GetFilter())
        GetFilter()->LoadDefaultSettings();
}

void cHighPassFilterDriver::SetRecallFilter(bool filtered)
{
    if (GetFilter())
        GetFilter()->SetRecallFilter(filtered);
}

void cHighPassFilterDriver::SetBypassState(bool bypassed)
{
    if (mWriter && mFlags)
        mWriter->SetFlagMemory(FPGA_INPUT_PROCESSOR, mChannel, mFlags->mHPFBypass, bypassed);
}

void cHighPassFilterDriver::UpdateCoefficients(int section, ULONG b0, ULONG b1, ULONG b2, ULONG na1, ULONG na2)
{
    if (!mWriter)
        return;
    mWriter->WriteOneBiquad(FPGA_INPUT_PROCESSOR, static_cast<UWORD>(mCoefficientBase + 5 * section), b2, b1, b0,
                            na2, na1);
}
