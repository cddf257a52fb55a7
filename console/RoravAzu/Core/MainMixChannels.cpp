#include "MainMixChannels.h"

#include "DebugTrace.h"
#include "MainMixMode.h"

namespace
{
const eMixType LR[] = {MT_MAIN_LEFT, MT_MAIN_RIGHT};
const eMixType LRM_SUM[] = {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO_SUM, MT_UNUSED};
const eMixType LRM[] = {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO, MT_UNUSED};
const eMixType LCR[] = {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_UNUSED};
const eMixType SURROUND[] = {MT_MAIN_LEFT, MT_MAIN_RIGHT,         MT_MAIN_CENTRE,
                             MT_MAIN_LFE,  MT_MAIN_LEFT_SURROUND, MT_MAIN_RIGHT_SURROUND};
} // namespace

int nMainMixChannels::GetKinds(UBYTE mainMixMode, const eMixType*& kinds)
{
    kinds = nullptr;
    switch (mainMixMode)
    {
    case nMixerConfig::NONE:
        return 0;
    case nMixerConfig::LR:
        kinds = LR;
        return 2;
    case nMixerConfig::LRM_SUM:
        kinds = LRM_SUM;
        return 4;
    case nMixerConfig::LRM:
        kinds = LRM;
        return 4;
    case nMixerConfig::LCR:
    case nMixerConfig::LCR_PLUS:
        kinds = LCR;
        return 4;
    case nMixerConfig::SURR_5P1:
        kinds = SURROUND;
        return 6;
    default:
        DEBUG_ERR("Unknown Main Mix Mode");
        return 0;
    }
}
