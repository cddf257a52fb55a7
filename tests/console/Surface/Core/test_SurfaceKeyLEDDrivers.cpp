#include "NetTestSupport.h"
#include "cKWVMultiContinuousControllerDriver.h"
#include "cLEDObject.h"
#include "cMultiCCDriverChild.h"
#include "cRotaryDeltaSource.h"
#include "cSurfaceLEDDriver.h"
#include "cSurfaceRGBLEDDriver.h"
#include "cSwitchDriver.h"
#include "cSwitchLEDImage.h"
#include "cSwitchObject.h"
#include "cSystemBuilder.h"

#include <deque>

namespace
{
const UBYTE KEY_BYTE = 3;
const UBYTE KEY_BIT = 0x10;
const UWORD LED_BYTE = 19;
const UBYTE LED_BIT = 0x08;

class KeyLEDDriverTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    void Press(bool down)
    {
        const UBYTE value = mBoard.GetKeyByte(KEY_BYTE);
        mBoard.SetKeyByte(KEY_BYTE, down ? static_cast<UBYTE>(value & ~KEY_BIT) : static_cast<UBYTE>(value | KEY_BIT));
    }
    bool LedLit() const { return (mBoard.GetLedByte(LED_BYTE) & LED_BIT) == 0; }
    static cVQNetMessage Byte(UWORD target, UWORD method, UBYTE value)
    {
        cVQNetMessage message = Message(target, INVALID_HANDLE, method, 1);
        message.SetDataBufferUBYTE(value, 0);
        return message;
    }

    cSwitchLEDImage mBoard;
};

struct sToggleCase
{
    bool mToggling;
    bool mOnOnly;
    bool mInverted;
    UBYTE mHoldCount;
    // Key position per tick and the state read at that tick.
    std::vector<bool> mKeys;
    std::vector<UBYTE> mStates;
};

TEST_F(KeyLEDDriverTest, ReadSwitchFollowsTheKeyByKind)
{
    const std::vector<sToggleCase> cases = {
        // Held for many ticks flips once; pressed and released twice is back where it began.
        {true, false, false, 0, {1, 1, 1, 1, 0, 1, 0}, {1, 1, 1, 1, 1, 0, 0}},
        // A momentary key is its key.
        {false, false, false, 0, {1, 1, 0, 1, 0}, {1, 1, 0, 1, 0}},
        // On only: a press never turns a toggled-on key off.
        {true, true, false, 0, {1, 0, 1, 0}, {1, 1, 1, 1}},
        // Hold count 2 flips on the second tick after the press; released earlier, nothing.
        {true, false, false, 2, {1, 1, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1, 1}},
    };
    for (size_t c = 0; c < cases.size(); ++c)
    {
        const sToggleCase& test = cases[c];
        cSwitchDriver key("Key", mBoard, KEY_BYTE, KEY_BIT, LED_BYTE, LED_BIT, test.mToggling, test.mOnOnly,
                          test.mInverted, test.mHoldCount);
        for (size_t t = 0; t < test.mKeys.size(); ++t)
        {
            Press(test.mKeys[t]);
            EXPECT_EQ(key.ReadSwitch(), test.mStates[t]) << "case " << c << " tick " << t;
            EXPECT_EQ(LedLit(), test.mStates[t] != 0) << "case " << c << " tick " << t;
        }
        Press(false);
        mBoard.SetLedValue(LED_BYTE, LED_BIT, false);
    }
}

TEST_F(KeyLEDDriverTest, InvertedLEDIsLitWhileTheStateIsOff)
{
    cSwitchDriver key("Key", mBoard, KEY_BYTE, KEY_BIT, LED_BYTE, LED_BIT, true, false, true, 0);
    key.UpdateLED();
    EXPECT_TRUE(LedLit());
    Press(true);
    EXPECT_EQ(key.ReadSwitch(), 1);
    EXPECT_FALSE(LedLit());
    key.ShowLED(true);
    EXPECT_TRUE(LedLit());
}

TEST_F(KeyLEDDriverTest, DisabledKeyKeepsItsStateAndLeavesTheLED)
{
    cSwitchDriver key("Key", mBoard, KEY_BYTE, KEY_BIT, LED_BYTE, LED_BIT, true, false, false, 0);
    Press(true);
    EXPECT_EQ(key.ReadSwitch(), 1);
    key.SetEnabled(false);
    EXPECT_FALSE(LedLit());
    Press(false);
    key.ReadSwitch();
    Press(true);
    EXPECT_EQ(key.ReadSwitch(), 1);
    key.WriteSwitch(0);
    EXPECT_FALSE(key.GetState());
    key.WriteSwitch(1);
    EXPECT_TRUE(key.GetState());
    EXPECT_FALSE(LedLit());
    key.SetEnabled(true);
    EXPECT_TRUE(LedLit());
}

TEST_F(KeyLEDDriverTest, WrittenStateReachesOnlyAToggleKey)
{
    cSwitchDriver toggle("Toggle", mBoard, KEY_BYTE, KEY_BIT, LED_BYTE, LED_BIT, true, false, false, 0);
    toggle.WriteSwitch(7);
    EXPECT_TRUE(toggle.GetState());
    EXPECT_TRUE(LedLit());
    cSwitchDriver momentary("Momentary", mBoard, 4, 0x01, 18, 0x01, false, false, false, 0);
    momentary.WriteSwitch(1);
    EXPECT_FALSE(momentary.GetState());
    EXPECT_EQ(mBoard.GetLedByte(18), 0xFF);
}

TEST_F(KeyLEDDriverTest, KeyWithoutLEDNeverTouchesTheLEDImage)
{
    cSwitchDriver key("Key", mBoard, KEY_BYTE, KEY_BIT, true, true);
    Press(true);
    EXPECT_EQ(key.ReadSwitch(), 1);
    key.WriteSwitch(0);
    key.ShowLED(true);
    key.SetEnabled(false);
    for (UWORD byte = 0; byte < cSwitchLEDImage::NUMBER_OF_LED_BYTES; ++byte)
        EXPECT_EQ(mBoard.GetLedByte(byte), 0xFF) << byte;
    EXPECT_EQ(mTrace.Count("LED byte"), 0);
}

TEST_F(KeyLEDDriverTest, InitResetsTheStateKeepingTheObject)
{
    cSwitchDriver key("Key", mBoard, KEY_BYTE, KEY_BIT, LED_BYTE, LED_BIT, true, false, false, 0);
    cSwitchObject* object = key.GetSwitchObject();
    Press(true);
    key.ReadSwitch();
    key.Init(mBoard, 4, 0x01, 18, 0x01, false, false, false, 0, true);
    EXPECT_EQ(key.GetSwitchObject(), object);
    EXPECT_FALSE(key.GetState());
    EXPECT_EQ(key.ReadSwitch(), 0);
    mBoard.SetKeyByte(4, 0xFE);
    EXPECT_EQ(key.ReadSwitch(), 1);
}

TEST_F(KeyLEDDriverTest, PressReachesSubscribersAtTheNextTick)
{
    cSwitchDriver key("Control Surface Channel 01 PAFL Switch", mBoard, KEY_BYTE, KEY_BIT, LED_BYTE, LED_BIT, true,
                      false, false, 0);
    cRecordingObject listener("Listener");
    Post(Subscription(key.GetSwitchObject()->GetHandle(), listener.GetHandle(), 4096, 4096));
    Pump();
    Tick();
    Press(true);
    Tick();
    ASSERT_EQ(listener.Received(4096).size(), 1u);
    EXPECT_EQ(listener.Received(4096)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_TRUE(LedLit());
}

TEST_F(KeyLEDDriverTest, ShortMessagesAreDroppedWithOneError)
{
    cSwitchDriver key("Key", mBoard, KEY_BYTE, KEY_BIT, LED_BYTE, LED_BIT, true, false, false, 0);
    cSurfaceLEDDriver led("LED", mBoard, 20, 0x01);
    Post(Message(key.GetSwitchObject()->GetHandle(), INVALID_HANDLE, 4096, 0));
    Post(Message(key.GetSwitchObject()->GetHandle(), INVALID_HANDLE, 4097, 1));
    Post(Message(led.GetLEDObject()->GetHandle(), INVALID_HANDLE, 4096, 0));
    Pump();
    EXPECT_EQ(mTrace.Count("Switch state message too short"), 1);
    EXPECT_EQ(mTrace.Count("Switch delta message too short"), 1);
    EXPECT_EQ(mTrace.Count("LED state message too short"), 1);
    EXPECT_FALSE(key.GetState());
    EXPECT_FALSE(led.IsOn());
}

TEST_F(KeyLEDDriverTest, PlainLEDFollowsItsObjectWhileEnabled)
{
    mBoard.SetLedValue(20, 0x01, true);
    cSurfaceLEDDriver led("Control Surface Channel 01 DCA Mute LED", mBoard, 20, 0x01);
    EXPECT_EQ(mBoard.GetLedByte(20), 0xFF);
    Post(Byte(led.GetLEDObject()->GetHandle(), 4096, 1));
    Pump();
    EXPECT_EQ(mBoard.GetLedByte(20), 0xFE);
    led.SetEnabled(false);
    EXPECT_EQ(mBoard.GetLedByte(20), 0xFF);
    Post(Byte(led.GetLEDObject()->GetHandle(), 4096, 0));
    Post(Byte(led.GetLEDObject()->GetHandle(), 4096, 2));
    Pump();
    EXPECT_EQ(mBoard.GetLedByte(20), 0xFF);
    led.SetEnabled(true);
    EXPECT_EQ(mBoard.GetLedByte(20), 0xFE);
}

TEST_F(KeyLEDDriverTest, RGBLEDTakesTheComplementOfItsColourInItsHalf)
{
    cSurfaceRGBLEDDriver upper("Upper", mBoard, 17, true);
    cSurfaceRGBLEDDriver lower("Lower", mBoard, 17, false);
    upper.WriteLed(5);
    EXPECT_EQ(mBoard.GetLedByte(17), 0xAF);
    lower.WriteLed(RGB_LED_RED);
    EXPECT_EQ(mBoard.GetLedByte(17), 0xAE);
    upper.SetEnabled(false);
    EXPECT_EQ(mBoard.GetLedByte(17), 0xFE);
    upper.WriteLed(RGB_LED_WHITE);
    EXPECT_EQ(mBoard.GetLedByte(17), 0xFE);
    upper.SetEnabled(true);
    EXPECT_EQ(mBoard.GetLedByte(17), 0x8E);
    // Only the low four bits of a colour reach the image.
    lower.WriteLed(0x31);
    EXPECT_EQ(mBoard.GetLedByte(17), 0x8E);
}

TEST_F(KeyLEDDriverTest, RGBLEDStartsDark)
{
    mBoard.SetRGBLEDValue(4, false, RGB_LED_GREEN);
    cSurfaceRGBLEDDriver led("LED", mBoard, 4, false);
    EXPECT_EQ(mBoard.GetLedByte(4), 0xFF);
}

TEST_F(KeyLEDDriverTest, ImageEdges)
{
    EXPECT_FALSE(mBoard.GetSwitchValue(31, 0x01));
    mBoard.SetKeyByte(30, 0x00);
    EXPECT_TRUE(mBoard.GetSwitchValue(30, 0x80));
    mBoard.SetLedValue(51, 0x01, true);
    mBoard.SetRGBLEDValue(cSwitchLEDImage::NO_LED, true, RGB_LED_RED);
    EXPECT_EQ(mTrace.Count("LED byte 51 is beyond"), 1);
    EXPECT_EQ(mTrace.Count("LED byte 65535"), 0);
}

class cScriptedRotary : public cRotaryDeltaSource
{
public:
    SBYTE GetRotaryDelta(UBYTE rotaryIndex) override
    {
        mIndices.push_back(rotaryIndex);
        if (mDeltas.empty())
            return 0;
        const SBYTE delta = mDeltas.front();
        mDeltas.pop_front();
        return delta;
    }
    std::deque<SBYTE> mDeltas;
    std::vector<UBYTE> mIndices;
};

TEST_F(KeyLEDDriverTest, MultiControllerTurnsOnlyTheSelectedChild)
{
    cScriptedRotary rotary;
    cKWVMultiContinuousControllerDriver driver("Control Surface Channel Rotary 01", 6,
                                               "Control Surface Encoder Function Switch Manager", &rotary, 9);
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "Control Surface Encoder Function Switch Manager");
    EXPECT_STREQ(links[0].mDestinationPath, "Control Surface Channel Rotary 01");
    EXPECT_EQ(links[0].mSync, 1);
    EXPECT_EQ(links[0].mBidirect, 0);
    ASSERT_NE(driver.GetChild(5), nullptr);
    EXPECT_STREQ(driver.GetChild(5)->GetAudioObject()->GetName(), "Control Surface Channel Rotary 01 - Child 06");
    EXPECT_EQ(driver.GetChild(6), nullptr);
    for (UBYTE child = 0; child < 6; ++child)
        EXPECT_TRUE(driver.IsEnabled(child));

    driver.SetRange(2, 0, 255, false);
    Post(Byte(driver.GetHandle(), 4096, 2));
    Pump();
    rotary.mDeltas = {4};
    EXPECT_EQ(driver.ReadControllerValue(2), 12);
    EXPECT_EQ(rotary.mIndices, std::vector<UBYTE>{9});
    rotary.mDeltas = {5};
    EXPECT_EQ(driver.ReadControllerValue(1), 0);
    EXPECT_EQ(rotary.mDeltas.size(), 1u);

    driver.SetNumberOfLEDBarLEDs(3, 11);
    driver.SetNumberOfLEDBarLEDs(6, 11);
    EXPECT_EQ(driver.GetChild(3)->GetNumberOfLEDBarLEDs(), 11);

    Post(Message(driver.GetHandle(), INVALID_HANDLE, 4096, 0));
    Pump();
    EXPECT_EQ(mTrace.Count("Active child message too short"), 1);
    EXPECT_EQ(driver.GetActiveIndex(), 2);
}

TEST_F(KeyLEDDriverTest, MultiControllerWithoutARotaryNeverMoves)
{
    cKWVMultiContinuousControllerDriver driver("Rotary", 2, nullptr, nullptr, 0);
    EXPECT_TRUE(gSystemBuilder->GetPendingLinks().empty());
    driver.SetRange(0, 100, 200, false);
    driver.GetChild(0)->SetValue(150);
    EXPECT_EQ(driver.ReadControllerValue(0), 150);
}
} // namespace
