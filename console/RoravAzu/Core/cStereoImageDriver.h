#pragma once
// Driver of one input channel's stereo image: creates the cStereoImage net object and
// writes the channel's two image words on the input processor: how much of its own input
// (base + 1) and how much of its pair partner's input (base + 2) the channel passes on.
//
// The words come from three gain tables by width (0 to 100): the own and partner shares
// of the width law, whose linear gains add up to one, and the side level of mid-side
// decoding. Without a front end every word is computed and nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "cAudioDriver.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cStereoImage;

namespace nStereoImage
{
enum eMode : UBYTE
{
    LEFT_RIGHT_STEREO_IMAGE_MODE = 0,
    RIGHT_LEFT_STEREO_IMAGE_MODE = 1,
    LEFT_INVERT_RIGHT_STEREO_IMAGE_MODE = 2,
    RIGHT_INVERT_LEFT_STEREO_IMAGE_MODE = 3,
    MONO_STEREO_IMAGE_MODE = 4,
    LEFT_LEFT_STEREO_IMAGE_MODE = 5,
    RIGHT_RIGHT_STEREO_IMAGE_MODE = 6,
    MID_SIDE_STEREO_IMAGE_MODE = 7,
    NUMBER_OF_STEREO_IMAGE_MODES = 8,
};
} // namespace nStereoImage

class cStereoImageDriver : public cAudioDriver
{
public:
    static constexpr UWORD MAXIMUM_WIDTH = 100;
    static constexpr SWORD GAIN_OFF = -32767;
    // Half gain each way (-6 dB): the width law at width 0 and the mono mode.
    static constexpr SWORD HALF_GAIN = -1541;

    // `left`: an even channel index, the left leg of a possible pair.
    cStereoImageDriver(const char* name, cNonVolatileStorageManager& store, bool left, UBYTE channel,
                       cFPGAAudioProc* frontEnd, UWORD ownAddress, UWORD partnerAddress);
    ~cStereoImageDriver() override;

    cStereoImage* GetStereoImage() const;
    void SetStereoImage(UWORD width, nStereoImage::eMode mode);
    void Reset();
    void SetRecallFilter(bool filtered);
    void NewInputStereoConfiguration();
    void SetIsStereo(bool stereo);

    static double GainToDouble(SWORD gain) { return gain / 256.0; }
    // The tables, in 1/256 dB; a width above 100 reads as 100.
    static SWORD OwnGain(UWORD width);
    static SWORD PartnerGain(UWORD width);
    static SWORD MidSideGain(UWORD width);
    // The own and partner words of a leg for a width and mode (a mode beyond the table
    // gives two zero words).
    static void Words(bool left, UWORD width, UBYTE mode, ULONG& own, ULONG& partner);

private:
    bool mLeft;
    cFPGAAudioProc* mFrontEnd;
    UWORD mOwnAddress;
    UWORD mPartnerAddress;
};
