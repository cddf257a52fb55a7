#include "cStereoImageDriver.h"

#include "DebugTrace.h"
#include "cCoeffLookup.h"
#include "cFPGAAudioProc.h"
#include "cStereoImage.h"

#include <array>
#include <cmath>

namespace
{
const double PI = 3.14159265358979323846;

struct sTables
{
    std::array<SWORD, cStereoImageDriver::MAXIMUM_WIDTH + 1> mOwn;
    std::array<SWORD, cStereoImageDriver::MAXIMUM_WIDTH + 1> mPartner;
    std::array<SWORD, cStereoImageDriver::MAXIMUM_WIDTH + 1> mMidSide;

    sTables()
    {
        for (int w = 0; w <= cStereoImageDriver::MAXIMUM_WIDTH; ++w)
        {
            const double s = std::sin(PI * w / 200.0);
            mOwn[w] = static_cast<SWORD>(std::trunc(256.0 * 20.0 * std::log10((1.0 + s) / 2.0)));
            mPartner[w] = w == cStereoImageDriver::MAXIMUM_WIDTH
                              ? cStereoImageDriver::GAIN_OFF
                              : static_cast<SWORD>(std::trunc(256.0 * 20.0 * std::log10((1.0 - s) / 2.0)));
            mMidSide[w] = w == 0 ? cStereoImageDriver::GAIN_OFF
                                 : static_cast<SWORD>(std::trunc(-72.0 * 256.0 * (100 - w) / 99.0));
        }
    }
};

const sTables& Tables()
{
    static const sTables tables;
    return tables;
}

UWORD Limited(UWORD width)
{
    return width > cStereoImageDriver::MAXIMUM_WIDTH ? cStereoImageDriver::MAXIMUM_WIDTH : width;
}

// One entry of the mode table: a level and whether the word is negated.
struct sEntry
{
    SWORD mLevel;
    bool mNegated;
};

ULONG Word(const sEntry& entry)
{
    return COEFF_LOOKUP.GetCoeffS3d24(entry.mLevel, entry.mNegated ? 1 : 0, 0);
}
} // namespace

cStereoImageDriver::cStereoImageDriver(const char* name, cNonVolatileStorageManager& store, bool left, UBYTE channel,
                                       cFPGAAudioProc* frontEnd, UWORD ownAddress, UWORD partnerAddress)
    : mLeft(left), mFrontEnd(frontEnd), mOwnAddress(ownAddress), mPartnerAddress(partnerAddress)
{
    mAudioObject = new cStereoImage(name, this, store, channel);
}

cStereoImageDriver::~cStereoImageDriver()
{
    DestroyAudioObject();
}

cStereoImage* cStereoImageDriver::GetStereoImage() const
{
    return static_cast<cStereoImage*>(mAudioObject);
}

SWORD cStereoImageDriver::OwnGain(UWORD width)
{
    return Tables().mOwn[Limited(width)];
}

SWORD cStereoImageDriver::PartnerGain(UWORD width)
{
    return Tables().mPartner[Limited(width)];
}

SWORD cStereoImageDriver::MidSideGain(UWORD width)
{
    return Tables().mMidSide[Limited(width)];
}

void cStereoImageDriver::Words(bool left, UWORD width, UBYTE mode, ULONG& own, ULONG& partner)
{
    const SWORD o = OwnGain(width);
    const SWORD p = PartnerGain(width);
    const SWORD m = MidSideGain(width);
    sEntry a{0, false};
    sEntry b{0, false};
    switch (mode)
    {
    case nStereoImage::LEFT_RIGHT_STEREO_IMAGE_MODE: a = {o, false}; b = {p, false}; break;
    case nStereoImage::RIGHT_LEFT_STEREO_IMAGE_MODE: a = {p, false}; b = {o, false}; break;
    case nStereoImage::LEFT_INVERT_RIGHT_STEREO_IMAGE_MODE:
        a = {o, left};
        b = {p, !left};
        break;
    case nStereoImage::RIGHT_INVERT_LEFT_STEREO_IMAGE_MODE:
        a = {p, !left};
        b = {o, left};
        break;
    case nStereoImage::MONO_STEREO_IMAGE_MODE: a = {HALF_GAIN, false}; b = {HALF_GAIN, false}; break;
    case nStereoImage::LEFT_LEFT_STEREO_IMAGE_MODE:
        a = {left ? SWORD(0) : GAIN_OFF, false};
        b = {left ? GAIN_OFF : SWORD(0), false};
        break;
    case nStereoImage::RIGHT_RIGHT_STEREO_IMAGE_MODE:
        a = {left ? GAIN_OFF : SWORD(0), false};
        b = {left ? SWORD(0) : GAIN_OFF, false};
        break;
    case nStereoImage::MID_SIDE_STEREO_IMAGE_MODE:
        // The left leg carries mid, the right side: left = mid + m side, right = mid - m side.
        a = left ? sEntry{0, false} : sEntry{m, true};
        b = left ? sEntry{m, false} : sEntry{0, false};
        break;
    default:
        own = 0;
        partner = 0;
        return;
    }
    own = Word(a);
    partner = Word(b);
}

void cStereoImageDriver::SetStereoImage(UWORD width, nStereoImage::eMode mode)
{
    if (width > MAXIMUM_WIDTH)
    {
        DEBUG_ERR("Width is %d, max allowed is %d", width, MAXIMUM_WIDTH);
        width = MAXIMUM_WIDTH;
    }
    if (mode >= nStereoImage::NUMBER_OF_STEREO_IMAGE_MODES)
        DEBUG_ERR("Invalid stereo image mode %d", mode);
    ULONG own = 0;
    ULONG partner = 0;
    Words(mLeft, width, mode, own, partner);
    if (!mFrontEnd)
        return;
    mFrontEnd->WriteCoefficientMemory(mOwnAddress, own);
    mFrontEnd->WriteCoefficientMemory(mPartnerAddress, partner);
}

void cStereoImageDriver::Reset()
{
    if (GetStereoImage())
        GetStereoImage()->LoadDefaults();
}

void cStereoImageDriver::SetRecallFilter(bool filtered)
{
    if (GetStereoImage())
        GetStereoImage()->SetRecallFilter(filtered);
}

void cStereoImageDriver::NewInputStereoConfiguration()
{
    if (GetStereoImage())
        GetStereoImage()->NewInputStereoConfiguration();
}

void cStereoImageDriver::SetIsStereo(bool stereo)
{
    if (GetStereoImage())
        GetStereoImage()->SetIsStereo(stereo);
}
