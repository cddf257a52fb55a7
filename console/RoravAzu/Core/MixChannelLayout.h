#pragma once
// What sits at each of the 56 mix channel positions for a mix configuration: the kind as
// the rack names it, the number within the kind (from 0), the suffix ("", "Left" or
// "Right") and the strip type whose name and colour manager the position reports to (only
// mono mixes and left halves have one). FX sends and the positions left over are "Unused",
// numbered by their position. Every mix before the matrices has its send source select
// at its own row.
#include "ChannelStripTypes.h"
#include "VQTypes.h"

#include <array>

struct sMixerConfigurationSettings;

namespace nMixChannelLayout
{
constexpr UBYTE NUMBER_OF_POSITIONS = 56;

struct sPosition
{
    const char* mKind = "Unused";
    UBYTE mTypeNumber = 0;
    const char* mSuffix = "";
    eChannelStripType mStripType = UNUSED_CHANNEL;
    bool mRightHalf = false;
    // The position's send source select, when the mix takes input sends (null: none, and
    // the row gets a placeholder); an FX send's select is made before its placeholder
    // channel.
    const char* mSelectorKind = nullptr;
    UBYTE mSelectorNumber = 0;
    const char* mSelectorSuffix = "";
    bool mSelectorFirst = false;
};

using tLayout = std::array<sPosition, NUMBER_OF_POSITIONS>;

tLayout Layout(const sMixerConfigurationSettings& configuration);
} // namespace nMixChannelLayout
