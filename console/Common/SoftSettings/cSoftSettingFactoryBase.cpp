#include "cSoftSettingFactoryBase.h"

#include "DebugTrace.h"
#include "cChannelSoftSettings.h"
#include "cGlobalSoftSettings.h"

using namespace nSoftKey;

namespace
{
const sChannelStripKey STRIP_0(UNUSED_CHANNEL, 0);
// The first mute group.
const sChannelStripKey FIRST_MUTE_GROUP(DCA_CHANNEL, 16);
} // namespace

cSoftSettingFactoryBase::~cSoftSettingFactoryBase() = default;

cSoftSetting* cSoftSettingFactoryBase::CreateBlankSoftSetting(eFunction function) const
{
    switch (function)
    {
    case NO_FUNCTION: return new cUnusedSoftSetting(RGB_LED_OFF);
    case ON_FUNCTION: return new cChannelBasedSoftSetting(function, STRIP_0, RGB_LED_GREEN);
    case MUTE_FUNCTION: return new cChannelBasedSoftSetting(function, STRIP_0, RGB_LED_RED);
    case PAFL_FUNCTION: return new cPAFLSoftSetting(STRIP_0, RGB_LED_YELLOW, 0, false);
    case LEVEL_UP_FUNCTION:
    case LEVEL_DOWN_FUNCTION: return new cLevelSoftSetting(function, STRIP_0, 0, 0, RGB_LED_GREEN);
    case SEND_LEVEL_UP_FUNCTION:
    case SEND_LEVEL_DOWN_FUNCTION: return new cSendLevelSoftSetting(function, STRIP_0, STRIP_0, 0, 0, RGB_LED_BLUE);
    case TALKBACK_ASSIGN_FUNCTION: return new cChannelBasedSoftSetting(function, STRIP_0, RGB_LED_GREEN);
    case TAP_TEMPO_FUNCTION: return new cTapTempoSoftSetting(true, 0, true, RGB_LED_YELLOW);
    case SCENE_RECALL_FUNCTION: return new cSceneRecallSoftSetting(0, RGB_LED_GREEN);
    case CUSTOM_MIDI_FUNCTION: return new cCustomMIDISoftSetting({}, {}, RGB_LED_RED);
    case PAFL_CLEAR_FUNCTION: return new cPAFLClearSoftSetting(0, false, RGB_LED_YELLOW);
    case MUTE_GROUP_FUNCTION:
    case MUTE_GROUP_ON_FUNCTION: return new cChannelBasedSoftSetting(function, FIRST_MUTE_GROUP, RGB_LED_GREEN);
    case AMM_FUNCTION: return new cAMMSoftSetting(cAMMSoftSetting::GLOBAL_BYPASS_MODE, 0, 0, RGB_LED_GREEN);
    case FADER_ON_OFF_FUNCTION:
    case FADER_START_FUNCTION: return new cChannelBasedSoftSetting(function, STRIP_0, RGB_LED_RED);
    case STATIC_LED_FUNCTION: return new cLEDOnlySoftSetting(function, RGB_LED_OFF);
    case SEND_ASSIGN_FUNCTION: return new cSendToggleSoftSetting(function, STRIP_0, STRIP_0, RGB_LED_BLUE);
    case SOLO_IN_PLACE_FUNCTION: return new cSoloInPlaceSoftSetting(function, RGB_LED_CYAN);
    case SEND_ASSIGN_INVERT_FUNCTION: return new cSendToggleSoftSetting(function, STRIP_0, STRIP_0, RGB_LED_RED);
    case TALKBACK_GROUP_FUNCTION: return new cTalkbackSoftSetting(0, true, RGB_LED_GREEN);
    case SEL_FUNCTION: return new cSelSoftSetting(STRIP_0, false, false, RGB_LED_GREEN);
    default: break;
    }
    DEBUG_ERR("Unknown Softkey function: %d", static_cast<int>(function));
    return new cUnusedSoftSetting(RGB_LED_OFF);
}

cSoftSetting* cSoftSettingFactoryBase::FromVQNetMessage(const cVQNetMessage& message) const
{
    UWORD position = 0;
    return FromVQNetMessage(message, position);
}

cSoftSetting* cSoftSettingFactoryBase::FromVQNetMessage(const cVQNetMessage& message, UWORD& position) const
{
    UWORD peek = position;
    const auto function = static_cast<eFunction>(cSoftSetting::ReadByte(message, peek));
    cSoftSetting* setting = CreateBlankSoftSetting(function);
    setting->UnpackMessage(message, position);
    return setting;
}

cSoftSetting* cSoftSettingFactoryBase::FromBBSRAM(const UBYTE* slot) const
{
    cSoftSetting* setting = CreateBlankSoftSetting(static_cast<eFunction>(slot[0]));
    UWORD position = 0;
    setting->ReadFromBBSRAM(slot, position, cSoftSetting::SLOT_SIZE);
    return setting;
}

cSoftSetting* cSurfaceSoftSettingFactory::CreateBlankSoftSetting(eFunction function) const
{
    switch (function)
    {
    case MIX_FUNCTION: return new cChannelBasedSoftSetting(function, STRIP_0, RGB_LED_GREEN);
    case PAFL_COMBO_FUNCTION:
    case PAFL_SCENE_COMBO_FUNCTION:
        return new cPAFLComboSoftSetting(STRIP_0, cPAFLComboSoftSetting::NO_SCENE, RGB_LED_YELLOW, 0, false, true,
                                         true, true);
    case SCENE_GO_FUNCTION: return new cSceneGoSoftSetting(false, RGB_LED_GREEN);
    case SCENE_CONTROL_FUNCTION:
        return new cSceneControlSoftSetting(cSceneControlSoftSetting::NEXT_SCENE_MODE, nTouchScreen::Right,
                                            RGB_LED_YELLOW);
    case SPILL_ACTIVE_FUNCTION: return new cSpillsSoftSetting(RGB_LED_MAGENTA);
    case GLOBAL_METER_PEAK_HOLD_RESET: return new cMeterPeakHoldResetSoftSetting(RGB_LED_YELLOW);
    case SURFACE_PAFL_NUMBER_FUNCTION: return new cSurfacePAFLNumberSoftSetting(0, RGB_LED_YELLOW);
    default: return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
    }
}
