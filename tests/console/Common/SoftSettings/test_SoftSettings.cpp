#include "TraceCapture.h"
#include "cChannelSoftSettings.h"
#include "cGlobalSoftSettings.h"
#include "cSoftSettingFactoryBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
std::vector<UBYTE> Payload(const cVQNetMessage& message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

std::vector<UBYTE> Slot(const cSoftSetting& setting, UBYTE fill = 0xAA)
{
    std::vector<UBYTE> slot(cSoftSetting::SLOT_SIZE, fill);
    UWORD position = 0;
    setting.WriteToBBSRAM(slot.data(), position, slot.size());
    return slot;
}

cVQNetMessage Bytes(const std::vector<UBYTE>& bytes)
{
    cVQNetMessage message(static_cast<UWORD>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
    return message;
}

const sChannelStripKey INPUT_5(INPUT_CHANNEL, 5);

// One record of every kind, with values that differ from the blanks.
std::vector<std::unique_ptr<cSoftSetting>> EveryKind()
{
    std::vector<std::unique_ptr<cSoftSetting>> all;
    all.emplace_back(new cUnusedSoftSetting(RGB_LED_OFF));
    all.emplace_back(new cLEDOnlySoftSetting(nSoftKey::STATIC_LED_FUNCTION, RGB_LED_RED));
    all.emplace_back(new cChannelBasedSoftSetting(nSoftKey::MUTE_FUNCTION, INPUT_5, RGB_LED_RED));
    all.emplace_back(new cLevelSoftSetting(nSoftKey::LEVEL_UP_FUNCTION, INPUT_5, 300, 600, RGB_LED_GREEN));
    all.emplace_back(new cSendLevelSoftSetting(nSoftKey::SEND_LEVEL_UP_FUNCTION, INPUT_5,
                                               sChannelStripKey(MONO_AUX_CHANNEL, 2), 1, 2, RGB_LED_BLUE));
    all.emplace_back(new cSendToggleSoftSetting(nSoftKey::SEND_ASSIGN_FUNCTION, INPUT_5,
                                                sChannelStripKey(MONO_AUX_CHANNEL, 2), RGB_LED_BLUE));
    all.emplace_back(new cPAFLSoftSetting(INPUT_5, RGB_LED_YELLOW, 1, false));
    all.emplace_back(new cPAFLComboSoftSetting(INPUT_5, 12, RGB_LED_YELLOW, 1, false, true, false, true));
    all.emplace_back(new cSelSoftSetting(INPUT_5, true, false, RGB_LED_GREEN));
    all.emplace_back(new cPAFLClearSoftSetting(1, false, RGB_LED_YELLOW));
    all.emplace_back(new cSurfacePAFLNumberSoftSetting(1, RGB_LED_YELLOW));
    all.emplace_back(new cSceneRecallSoftSetting(42, RGB_LED_GREEN));
    all.emplace_back(new cSceneGoSoftSetting(true, RGB_LED_GREEN));
    all.emplace_back(new cSceneControlSoftSetting(cSceneControlSoftSetting::UPDATE_SCENE_MODE, nTouchScreen::Left,
                                                  RGB_LED_YELLOW));
    all.emplace_back(new cTalkbackSoftSetting(0, false, RGB_LED_GREEN));
    all.emplace_back(new cTapTempoSoftSetting(false, 3, false, RGB_LED_YELLOW));
    all.emplace_back(new cAMMSoftSetting(cAMMSoftSetting::CHANNEL_ACTIVE_MODE, 1, 7, RGB_LED_GREEN));
    all.emplace_back(new cCustomMIDISoftSetting({0x90, 0x40, 0x7F}, {0x80, 0x40}, RGB_LED_RED));
    all.emplace_back(new cSpillsSoftSetting(RGB_LED_MAGENTA));
    all.emplace_back(new cMeterPeakHoldResetSoftSetting(RGB_LED_YELLOW));
    all.emplace_back(new cSoloInPlaceSoftSetting(nSoftKey::SOLO_IN_PLACE_FUNCTION, RGB_LED_CYAN));
    all.emplace_back(new cIPCtlrLCDViewSoftSetting(nSoftKey::LCD_VIEW_CHANGE_FUNCTION, RGB_LED_YELLOW));
    all.emplace_back(new cIPCtlrLayerSoftSetting(nSoftKey::LAYER_CHANGE_FUNCTION, 2, RGB_LED_GREEN));
    return all;
}

class SoftSettingsTest : public ::testing::Test
{
protected:
    cTraceCapture mTrace;
    cSoftSettingFactoryBase mBase;
    cSurfaceSoftSettingFactory mSurface;
};
} // namespace

TEST_F(SoftSettingsTest, UnusedSettingPacksAsFourBytesAndIsStoredAsZeros)
{
    cUnusedSoftSetting unused(RGB_LED_OFF);
    cVQNetMessage message;
    unused.SetLengthAndPackMessage(message);
    EXPECT_EQ(Payload(message), (std::vector<UBYTE>{0x00, 0x01, 0x00, 0x01}));
    EXPECT_EQ(Slot(unused), std::vector<UBYTE>(35, 0));
}

TEST_F(SoftSettingsTest, LevelUpRecordHasItsMessageAndStorageForms)
{
    cLevelSoftSetting level(nSoftKey::LEVEL_UP_FUNCTION, INPUT_5, 300, 600, RGB_LED_GREEN);
    cVQNetMessage message;
    level.SetLengthAndPackMessage(message);
    EXPECT_EQ(Payload(message),
              (std::vector<UBYTE>{0x06, 0x01, 0x02, 0x01, 0x01, 0x05, 0x01, 0x01, 0x2C, 0x02, 0x58}));
    std::vector<UBYTE> stored{6, 2, 1, 5, 0x2C, 0x01, 0x58, 0x02};
    stored.resize(35, 0);
    EXPECT_EQ(Slot(level), stored);
}

TEST_F(SoftSettingsTest, EveryKindRoundTripsThroughBothFormsWithItsDeclaredSize)
{
    for (const auto& setting : EveryKind())
    {
        SCOPED_TRACE(setting->GetFunction());
        cVQNetMessage message;
        setting->SetLengthAndPackMessage(message);
        EXPECT_EQ(message.GetLength(), setting->GetSizeofData());
        std::unique_ptr<cSoftSetting> copy(setting->CreateNewCopy());
        EXPECT_TRUE(*copy == *setting);
        // The controller-only kinds come from the controllers' own factories.
        if (setting->GetFunction() == nSoftKey::LAYER_CHANGE_FUNCTION
            || setting->GetFunction() == nSoftKey::LCD_VIEW_CHANGE_FUNCTION)
            continue;
        UWORD position = 0;
        std::unique_ptr<cSoftSetting> fromMessage(mSurface.FromVQNetMessage(message, position));
        EXPECT_EQ(position, setting->GetSizeofData());
        EXPECT_TRUE(*fromMessage == *setting);
        const std::vector<UBYTE> slot = Slot(*setting);
        std::unique_ptr<cSoftSetting> fromSlot(mSurface.FromBBSRAM(slot.data()));
        EXPECT_TRUE(*fromSlot == *setting);
    }
    EXPECT_EQ(mTrace.Events().size(), 0u);
}

TEST_F(SoftSettingsTest, BaseFactoryDoesNotKnowTheMixFunction)
{
    std::vector<UBYTE> slot(35, 0);
    slot[0] = 3;
    std::unique_ptr<cSoftSetting> setting(mBase.FromBBSRAM(slot.data()));
    EXPECT_EQ(mTrace.Count("Unknown Softkey function: 3"), 1);
    EXPECT_EQ(mTrace.Count("mFunction = 3"), 1);
    EXPECT_NE(dynamic_cast<cUnusedSoftSetting*>(setting.get()), nullptr);
    EXPECT_EQ(setting->GetFunction(), nSoftKey::MIX_FUNCTION);

    std::unique_ptr<cSoftSetting> surface(mSurface.FromBBSRAM(slot.data()));
    EXPECT_EQ(typeid(*surface), typeid(cChannelBasedSoftSetting));
}

TEST_F(SoftSettingsTest, BlankRecordsAndQuietSlots)
{
    const std::vector<UBYTE> zeros(35, 0);
    std::unique_ptr<cSoftSetting> unused(mBase.FromBBSRAM(zeros.data()));
    EXPECT_EQ(typeid(*unused), typeid(cUnusedSoftSetting));
    std::unique_ptr<cSoftSetting> muteGroup(mBase.CreateBlankSoftSetting(nSoftKey::MUTE_GROUP_FUNCTION));
    EXPECT_EQ(static_cast<cChannelBasedSoftSetting&>(*muteGroup).GetChannelStripKey(),
              sChannelStripKey(DCA_CHANNEL, 16));
    EXPECT_EQ(mTrace.Events().size(), 0u);
}

TEST_F(SoftSettingsTest, SceneComboIsReadAsACombinationThatKeepsItsFunction)
{
    cPAFLComboSoftSetting combo(INPUT_5, 12, RGB_LED_YELLOW, 0, false, true, true, true);
    cVQNetMessage message;
    combo.SetLengthAndPackMessage(message);
    message.SetDataBufferUBYTE(nSoftKey::PAFL_SCENE_COMBO_FUNCTION, 0);
    std::unique_ptr<cSoftSetting> read(mSurface.FromVQNetMessage(message));
    EXPECT_EQ(typeid(*read), typeid(cPAFLComboSoftSetting));
    EXPECT_EQ(read->GetFunction(), nSoftKey::PAFL_SCENE_COMBO_FUNCTION);
    std::unique_ptr<cSoftSetting> copy(read->CreateNewCopy());
    EXPECT_EQ(copy->GetFunction(), nSoftKey::PAFL_COMBO_FUNCTION);
    EXPECT_TRUE(*copy == *read);
}

TEST_F(SoftSettingsTest, OlderVersionsAndMismatches)
{
    std::unique_ptr<cSoftSetting> control(mSurface.FromVQNetMessage(Bytes({16, 1, 3, 1, 2})));
    UWORD position = 0;
    std::unique_ptr<cSoftSetting> again(mSurface.FromVQNetMessage(Bytes({16, 1, 3, 1, 2}), position));
    EXPECT_EQ(position, 5);
    EXPECT_EQ(static_cast<cSceneControlSoftSetting&>(*control).mScreen, nTouchScreen::Right);
    position = 0;
    std::unique_ptr<cSoftSetting> v2(mSurface.FromVQNetMessage(Bytes({16, 1, 3, 2, 2, 0}), position));
    EXPECT_EQ(position, 6);

    std::unique_ptr<cSoftSetting> talkback(mSurface.FromVQNetMessage(Bytes({32, 1, 2, 1, 0})));
    EXPECT_TRUE(static_cast<cTalkbackSoftSetting&>(*talkback).mLatching);

    std::unique_ptr<cSoftSetting> badBase(mSurface.FromVQNetMessage(Bytes({22, 2, 5, 1})));
    EXPECT_EQ(mTrace.Count("Version number mismatch, Version  = 2"), 1);
    EXPECT_EQ(badBase->GetLEDColour(), RGB_LED_MAGENTA);

    mTrace.Clear();
    std::unique_ptr<cSoftSetting> midi(mSurface.FromVQNetMessage(Bytes({13, 1, 1, 1, 16})));
    EXPECT_EQ(mTrace.Count("Length 16 greater max allowed MIDI string length"), 1);
    EXPECT_TRUE(static_cast<cCustomMIDISoftSetting&>(*midi).mPress.empty());
    EXPECT_TRUE(static_cast<cCustomMIDISoftSetting&>(*midi).mRelease.empty());
}

TEST_F(SoftSettingsTest, MuteGroupChecksLogIndependently)
{
    struct sCase
    {
        sChannelStripKey mKey;
        int mNonDCA;
        int mNonGroup;
    };
    const sCase cases[] = {{{DCA_CHANNEL, 16}, 0, 0},
                           {{DCA_CHANNEL, 3}, 0, 1},
                           {{INPUT_CHANNEL, 20}, 1, 0},
                           {{INPUT_CHANNEL, 5}, 1, 1}};
    for (const sCase& c : cases)
    {
        mTrace.Clear();
        cChannelBasedSoftSetting setting(nSoftKey::MUTE_GROUP_FUNCTION, c.mKey, RGB_LED_GREEN);
        EXPECT_EQ(mTrace.Count("non-DCA Channel type"), c.mNonDCA);
        EXPECT_EQ(mTrace.Count("non-mute group channel"), c.mNonGroup);
    }
}

TEST_F(SoftSettingsTest, EqualityFollowsEachKindsFields)
{
    EXPECT_TRUE(cPAFLSoftSetting(INPUT_5, RGB_LED_RED, 0, false) == cPAFLSoftSetting(INPUT_5, RGB_LED_BLUE, 0, false));
    EXPECT_FALSE(cChannelBasedSoftSetting(nSoftKey::MUTE_FUNCTION, INPUT_5, RGB_LED_RED)
                 == cChannelBasedSoftSetting(nSoftKey::MUTE_FUNCTION, INPUT_5, RGB_LED_BLUE));
    EXPECT_TRUE(cAMMSoftSetting(cAMMSoftSetting::CHANNEL_ACTIVE_MODE, 1, 4, RGB_LED_GREEN)
                == cAMMSoftSetting(cAMMSoftSetting::CHANNEL_ACTIVE_MODE, 2, 4, RGB_LED_GREEN));
    EXPECT_FALSE(cLevelSoftSetting(nSoftKey::LEVEL_UP_FUNCTION, INPUT_5, 1, 2, RGB_LED_GREEN)
                 == cSendLevelSoftSetting(nSoftKey::LEVEL_UP_FUNCTION, INPUT_5, INPUT_5, 1, 2, RGB_LED_GREEN));
    EXPECT_TRUE(cUnusedSoftSetting() != cSpillsSoftSetting(RGB_LED_OFF));
}

TEST_F(SoftSettingsTest, ShortPayloadIsNeverReadBeyondItsEnd)
{
    cLevelSoftSetting level(nSoftKey::LEVEL_UP_FUNCTION, INPUT_5, 300, 600, RGB_LED_GREEN);
    cVQNetMessage message;
    level.SetLengthAndPackMessage(message);
    // The buffer keeps the full record; the payload says it ends after 7 bytes.
    message.SetLength(7);
    UWORD position = 0;
    std::unique_ptr<cSoftSetting> read(mSurface.FromVQNetMessage(message, position));
    EXPECT_GT(position, message.GetLength());
    EXPECT_EQ(static_cast<cLevelSoftSetting&>(*read).mMinGain, 0);
}

TEST_F(SoftSettingsTest, CustomMIDIWithTwoFullStringsFillsTheSlot)
{
    const std::vector<UBYTE> press(15, 0x90), release(15, 0x80);
    cCustomMIDISoftSetting midi(press, release, RGB_LED_RED);
    const std::vector<UBYTE> slot = Slot(midi);
    EXPECT_EQ(mTrace.Count("GetSizeofData = 36,  Size = 35"), 1);
    EXPECT_EQ(slot[2], 13);
    EXPECT_EQ(slot[34], 0x80);
    std::unique_ptr<cSoftSetting> read(mSurface.FromBBSRAM(slot.data()));
    EXPECT_TRUE(*read == midi);
}
