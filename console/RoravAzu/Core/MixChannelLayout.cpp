#include "MixChannelLayout.h"

#include "MixerConfigurationSettings.h"

namespace nMixChannelLayout
{
namespace
{
class cWalker
{
public:
    explicit cWalker(tLayout& layout) : mLayout(layout) {}

    void Mono(UBYTE count, const char* kind, eChannelStripType strip, bool selects = true)
    {
        mSelects = selects;
        for (UBYTE t = 0; t < count && mNext < NUMBER_OF_POSITIONS; ++t)
            Place(mNext++, kind, t, "", strip, false);
    }
    void Stereo(UBYTE count, const char* kind, eChannelStripType strip, bool selects = true)
    {
        mSelects = selects;
        for (UBYTE t = 0; t < count && mNext + 1 < NUMBER_OF_POSITIONS; ++t, mNext += 2)
            Pair(mNext, kind, t, strip);
    }
    // FX sends have no mix channel: their positions stay unused, with the send's select.
    void FXSends(UBYTE count, const char* kind, bool stereo)
    {
        for (UBYTE t = 0; t < count; ++t)
            for (int half = 0; half < (stereo ? 2 : 1) && mNext < NUMBER_OF_POSITIONS; ++half, ++mNext)
            {
                sPosition& at = mLayout[static_cast<size_t>(mNext)];
                at.mSelectorKind = kind;
                at.mSelectorNumber = t;
                at.mSelectorSuffix = stereo ? (half == 0 ? "Left" : "Right") : "";
                at.mSelectorFirst = true;
            }
    }
    void Main(const sMixerConfigurationSettings& c)
    {
        mSelects = true;
        const UBYTE mode = c.mMainMixMode;
        // Modes outside 1 to 6 have no main channels.
        if (mode < nMixerConfig::LR || mode > nMixerConfig::LCR_PLUS || mNext + 1 >= NUMBER_OF_POSITIONS)
            return;
        auto pair = [&](UBYTE t, int at) {
            if (c.mMainStereo)
            {
                Pair(at, "Main", t, MAIN_CHANNEL);
            }
            else
            {
                Place(at, "Main", t, "", MAIN_CHANNEL, false);
                Place(at + 1, "Main", static_cast<UBYTE>(t + 1), "", MAIN_CHANNEL, false);
            }
        };
        pair(0, mNext);
        if (mode == nMixerConfig::LR)
        {
            mNext += 2;
            return;
        }
        Place(mNext + 2, "Main", 2, "", MAIN_CHANNEL, false);
        Place(mNext + 3, "Main", 3, "", MAIN_CHANNEL, false);
        if (mode != nMixerConfig::SURR_5P1)
        {
            mNext += 4;
            return;
        }
        pair(4, mNext + 4);
        mNext += 6;
    }

private:
    void Pair(int at, const char* kind, UBYTE t, eChannelStripType strip)
    {
        Place(at, kind, t, "Left", strip, false);
        Place(at + 1, kind, t, "Right", strip, true);
    }
    void Place(int at, const char* kind, UBYTE t, const char* suffix, eChannelStripType strip, bool right)
    {
        if (at < 0 || at >= NUMBER_OF_POSITIONS)
            return;
        sPosition& position = mLayout[static_cast<size_t>(at)];
        position = sPosition{kind, t, suffix, strip, right};
        if (mSelects)
        {
            position.mSelectorKind = kind;
            position.mSelectorNumber = t;
            position.mSelectorSuffix = suffix;
        }
    }

    tLayout& mLayout;
    int mNext = 0;
    bool mSelects = true;
};
} // namespace

tLayout Layout(const sMixerConfigurationSettings& c)
{
    tLayout layout;
    for (UBYTE p = 0; p < NUMBER_OF_POSITIONS; ++p)
        layout[p].mTypeNumber = p;
    cWalker walk(layout);
    walk.Mono(c.mMonoGroups, "Mono Group", MONO_GROUP_CHANNEL);
    walk.Stereo(c.mStereoGroups, "Stereo Group", STEREO_GROUP_CHANNEL);
    walk.FXSends(c.mMonoFXSends, "Mono FX", false);
    walk.Mono(c.mMonoAuxes, "Mono Aux", MONO_AUX_CHANNEL);
    walk.FXSends(c.mStereoFXSends, "Stereo FX", true);
    walk.Stereo(c.mStereoAuxes, "Stereo Aux", STEREO_AUX_CHANNEL);
    walk.Main(c);
    walk.Stereo(c.mStereoPAFLs, "PAFL", STEREO_PAFL_CHANNEL);
    walk.Mono(c.mMonoMatrices, "Mono Matrix", MONO_MATRIX_CHANNEL, false);
    walk.Stereo(c.mStereoMatrices, "Stereo Matrix", STEREO_MATRIX_CHANNEL, false);
    return layout;
}
} // namespace nMixChannelLayout
