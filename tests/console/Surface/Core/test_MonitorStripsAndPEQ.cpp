// The monitor strips (their links to the monitor mixer, what they show, a PAFL key that
// stays dark), the unused strip (every key dark again, nothing sent) and the PEQ band
// controls (their links, the band type hiding controls, turns only in PEQ mode).
#include "SurfaceStripTestSupport.h"
#include "cDisplayADriver.h"
#include "cPEQBandControl.h"
#include "cStripMonitorChannel.h"
#include "cStripUnusedChannel.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
struct sLink
{
    std::string mSource;
    UWORD mSourceParameter;
    UWORD mDestinationParameter;
    bool mSync;
    bool mBidirect;
    bool operator==(const sLink& other) const
    {
        return mSource == other.mSource && mSourceParameter == other.mSourceParameter &&
               mDestinationParameter == other.mDestinationParameter && mSync == other.mSync &&
               mBidirect == other.mBidirect;
    }
};

std::ostream& operator<<(std::ostream& out, const sLink& link)
{
    return out << link.mSource << " " << link.mSourceParameter << " -> " << link.mDestinationParameter
               << (link.mSync ? " sync" : "") << (link.mBidirect ? " both" : "");
}

class StripObjectTest : public StripTest
{
protected:
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mListener.reset();
            mRecorder.reset();
            mObjects.clear();
            mDisplay.reset();
        }
        StripTest::TearDown();
    }
    static std::vector<sLink> LinksInto(const std::string& destination)
    {
        std::vector<sLink> links;
        for (const sParameterLinkingCommand& link : LinksTo(destination))
            links.push_back({link.mSourcePath, link.mSourceParam, link.mDestParam, link.mSync != 0,
                             link.mBidirect != 0});
        return links;
    }
    template <typename tObject, typename... tArgs> tObject& Make(tArgs&&... args)
    {
        cSyscallPollLocker lock;
        auto object = std::make_unique<tObject>(std::forward<tArgs>(args)...);
        tObject& made = *object;
        mObjects.push_back(std::move(object));
        return made;
    }
    // A physical rotary showing `controller`'s function 0 on a channel display.
    void Show(cStripListenerRotaryInterface* controller)
    {
        cSyscallPollLocker lock;
        mDisplay = std::make_unique<cDisplayADriver>("Test Channel Display");
        mListener = std::make_unique<cStripListenerRotary>(0, controller, mDisplay.get(), nullptr);
    }
    void Record(const cNetObject& object, std::initializer_list<UWORD> parameters)
    {
        {
            cSyscallPollLocker lock;
            mRecorder = std::make_unique<cRecordingObject>("Test Strip Recorder", 600);
        }
        for (UWORD parameter : parameters)
            SubscribeTo(object, *mRecorder, parameter);
    }
    size_t Sent() const
    {
        size_t sent = 0;
        for (const cVQNetMessage& message : mRecorder->mReceived)
            sent += message.mMethod >= PARAMETER_BASE ? 1 : 0;
        return sent;
    }

    cTestStripBank mBank;
    std::vector<std::unique_ptr<cNetObject>> mObjects;
    std::unique_ptr<cDisplayADriver> mDisplay;
    std::unique_ptr<cStripListenerRotary> mListener;
    std::unique_ptr<cRecordingObject> mRecorder;
};
} // namespace

TEST_F(StripObjectTest, TheMonitorStripsLinkToTheirMonitorOutputs)
{
    struct sCase
    {
        eChannelStripType mType;
        const char* mName;
        bool mStereo;
        std::vector<sLink> mLinks;
    };
    const sCase cases[] = {
        {MONO_WEDGE_CHANNEL,
         "Surface Strip, Mix Channel Mono Wedge 01",
         false,
         {{"Monitor Mixer", 4096, 4096, true, true},
          {"Monitor Mixer", 4097, 4099, true, true},
          {"Monitor Channel Name Colour Manager", 4098, 4131, true, false},
          {"Metering Repeater", 6685, 4106, false, false}}},
        {STEREO_IEM_CHANNEL,
         "Surface Strip, Mix Channel Stereo IEM 01",
         true,
         {{"Monitor Mixer", 4098, 4096, true, true},
          {"Monitor Mixer", 4099, 4099, true, true},
          {"Monitor Channel Name Colour Manager", 4099, 4131, true, false},
          {"Metering Repeater", 6683, 4106, false, false},
          {"Metering Repeater", 6684, 4107, false, false}}},
    };
    for (const sCase& c : cases)
    {
        cStripMonitorChannel& strip =
            Make<cStripMonitorChannel>(c.mName, sChannelStripKey(c.mType, 0), &mBank, mRack.get());
        EXPECT_EQ(LinksInto(c.mName), c.mLinks) << c.mName;
        EXPECT_EQ(strip.IsStereo(), c.mStereo);
        EXPECT_STREQ(strip.GetClassName(), "cStripMonitorChannel");
        EXPECT_EQ(strip.GetNumberOfParameters(), 40);
    }
    Make<cStripMonitorChannel>("Test Monitor Strip", sChannelStripKey(INPUT_CHANNEL, 0), &mBank, mRack.get());
    EXPECT_EQ(mTrace.Count("Invalid mChannelStripType"), 1);
    EXPECT_TRUE(LinksInto("Test Monitor Strip").empty());
}

TEST_F(StripObjectTest, AMonitorStripShowsItsLevelOnTheFaderAndOnALevelRotaryAndNamesTheMainMix)
{
    cStripMonitorChannel& strip = Make<cStripMonitorChannel>(
        "Surface Strip, Mix Channel Mono Wedge 01", sChannelStripKey(MONO_WEDGE_CHANNEL, 0), &mBank, mRack.get());
    Post(Value(strip.GetHandle(), cChannelStripControl::P_MAIN_GAIN, {0x80, 0x00}));
    Pump();
    EXPECT_EQ(strip.GetMixChannelStrip(), sChannelStripKey(MAIN_CHANNEL, 0));
    const sFaderState fader = strip.GetFaderState(FADER_MAIN);
    EXPECT_TRUE(fader.mValid);
    EXPECT_EQ(fader.mLow, 0x5800);
    EXPECT_EQ(fader.mHigh, 0x8A00);
    EXPECT_EQ(fader.mValue, 0x8000);
    EXPECT_FALSE(strip.GetFaderState(FADER_SENDS).mValid);
    EXPECT_FALSE(strip.GetRotaryState(0).mValid);
    mBank.mModes[0] = nRotaryMode::CHANNEL_LEVEL;
    const sRotaryState rotary = strip.GetRotaryState(0);
    EXPECT_TRUE(rotary.mValid);
    EXPECT_EQ(rotary.mType, nChannelLCD::ROTARY_TYPE_LEVEL);
    EXPECT_EQ(rotary.mColour, RGB_LED_WHITE);
    EXPECT_TRUE(rotary.mLaw);
    Record(strip, {cChannelStripControl::P_MAIN_GAIN, cChannelStripControl::P_PAFL});
    strip.SurfaceRotaryValue(0, 0x7000, nullptr);
    EXPECT_EQ(strip.GetMainGain(), 0x7000);
    Pump();
    EXPECT_EQ(mRecorder->Received(cChannelStripControl::P_MAIN_GAIN).size(), 1u);
    mBank.mModes[1] = nRotaryMode::PAN_BALANCE;
    strip.SurfaceRotaryValue(1, 0x6000, nullptr);
    EXPECT_EQ(strip.GetMainGain(), 0x7000);
    // A PAFL press reaches nothing in the rack and leaves the key dark.
    strip.SurfacePAFL(true, nullptr);
    Pump();
    EXPECT_FALSE(strip.IsPAFLd());
    EXPECT_TRUE(mRecorder->Received(cChannelStripControl::P_PAFL).empty());
}

TEST_F(StripObjectTest, EveryKeyOfTheUnusedStripEndsDarkAndNothingLeavesIt)
{
    cStripUnusedChannel& strip = Make<cStripUnusedChannel>(cStripUnusedChannel::OBJECT_NAME, sChannelStripKey(),
                                                           &mBank, mRack.get());
    Record(strip, {cChannelStripControl::P_MAIN_GAIN, cChannelStripControl::P_MUTE, cChannelStripControl::P_PAFL,
                   cChannelStripControl::P_MIX_FLASH});
    strip.SurfaceMute(true, nullptr);
    strip.SurfacePAFL(true, nullptr);
    strip.SurfaceMix(true, nullptr);
    strip.SurfaceMixAssign(nullptr);
    strip.SurfaceFader(FADER_MAIN, 0x8000, 196, nullptr);
    strip.SurfaceRotaryValue(0, 0x8000, nullptr);
    Pump();
    EXPECT_EQ(Sent(), 0u);
    EXPECT_FALSE(strip.IsMuted());
    EXPECT_FALSE(strip.IsPAFLd());
    EXPECT_FALSE(strip.GetMixLEDOn());
    EXPECT_FALSE(strip.ResetValues().mEnabled);
    EXPECT_FALSE(strip.GetFaderState(FADER_MAIN).mValid);
    EXPECT_TRUE(Links().empty());
}

TEST_F(StripObjectTest, APEQControlLinksItsBandTypeRangeAndValueInThatOrder)
{
    Make<cPEQBandControl>("PEQ Band Control 2", 1, 2, &mBank).CreateAssignments();
    EXPECT_EQ(LinksInto("PEQ Band Control 2"),
              (std::vector<sLink>{{"Control Surface Channel Selector 01", 4166, 4098, true, false},
                                  {"Control Surface Channel Selector 01", 4148, 4097, true, false},
                                  {"Control Surface Channel Selector 01", 4146, 4096, true, true}}));
    // The middle bands have no band type; gains and widths no range.
    for (UBYTE index = 3; index <= 8; ++index)
    {
        const std::string name = "PEQ Band Control " + std::to_string(20 + index);
        Make<cPEQBandControl>(name.c_str(), 2, index, &mBank).CreateAssignments();
        const std::vector<sLink> links = LinksInto(name);
        ASSERT_EQ(links.size(), index % 3 == 2 ? 2u : 1u) << name;
        EXPECT_EQ(links[0].mSource, "Control Surface Channel Selector 02");
        EXPECT_EQ(links.back().mDestinationParameter, 4096);
    }
}

TEST_F(StripObjectTest, TheBandTypeHidesTheControlsItDoesNotUse)
{
    for (UBYTE function = 0; function < NUMBER_OF_STRIP_ROTARIES; ++function)
        mBank.mModes[function] = nRotaryMode::PEQ_CONTROLS;
    cPEQBandControl* controls[3];
    for (UBYTE index = 0; index < 3; ++index)
        controls[index] = &Make<cPEQBandControl>(("PEQ Band Control " + std::to_string(index)).c_str(), 1, index,
                                                 &mBank);
    struct sCase
    {
        UBYTE mType;
        bool mShown[3];
    };
    for (const sCase& c : {sCase{nPEQ::HPASS, {false, false, true}}, sCase{nPEQ::LFSHELF, {true, false, true}},
                           sCase{nPEQ::LPASS, {false, false, true}}, sCase{nPEQ::BELL, {true, true, true}}})
        for (UBYTE index = 0; index < 3; ++index)
        {
            Post(Value(controls[index]->GetHandle(), cPEQBandControl::P_BAND_TYPE, {c.mType}));
            Pump();
            EXPECT_EQ(controls[index]->GetRotaryState(0).mValid, c.mShown[index])
                << "type " << int(c.mType) << " control " << int(index);
        }
    const sRotaryState gain = controls[0]->GetRotaryState(0);
    EXPECT_EQ(gain.mLow, 28928);
    EXPECT_EQ(gain.mHigh, 36608);
    EXPECT_EQ(gain.mColour, RGB_LED_RED);
    EXPECT_EQ(gain.mType, nChannelLCD::ROTARY_TYPE_PEQ_BAND_GAIN);
    EXPECT_FALSE(gain.mLaw);
    eRGBLEDColours colour = RGB_LED_OFF;
    ASSERT_TRUE(controls[1]->GetRotaryColour(0, colour));
    EXPECT_EQ(colour, RGB_LED_YELLOW);
}

TEST_F(StripObjectTest, APEQControlShowsTheSelectorsValuesAndTakesTurnsOnlyInPEQMode)
{
    cPEQBandControl& frequency = Make<cPEQBandControl>("PEQ Band Control 14", 2, 2, &mBank);
    Show(&frequency);
    Record(frequency, {cPEQBandControl::P_VALUE});
    // Not in PEQ mode: shown as nothing, and a turn sends nothing.
    frequency.SurfaceRotaryValue(0, 20000, mListener.get());
    Pump();
    EXPECT_EQ(Sent(), 0u);
    EXPECT_EQ(frequency.GetValue(), 10699);
    eRGBLEDColours colour = RGB_LED_OFF;
    EXPECT_FALSE(frequency.GetRotaryColour(0, colour));
    mBank.mModes[0] = nRotaryMode::PEQ_CONTROLS;
    frequency.NewRotaryMode(0);
    EXPECT_EQ(mDisplay->GetRotaryType(), nChannelLCD::ROTARY_TYPE_PEQ_BAND_FREQUENCY);
    EXPECT_EQ(mDisplay->GetRotaryColour(), RGB_LED_GREEN);
    // The selector's new range and value are shown.
    Post(Value(frequency.GetHandle(), cPEQBandControl::P_RANGE, {0x30, 0x00, 0x50, 0x00}));
    Post(Value(frequency.GetHandle(), cPEQBandControl::P_VALUE, {0x40, 0x00}));
    Pump();
    EXPECT_EQ(frequency.GetMinimum(), 0x3000);
    EXPECT_EQ(frequency.GetMaximum(), 0x5000);
    EXPECT_EQ(mDisplay->GetRotaryValue(), 0x4000);
    // A turn goes to the selector and shows on the turned rotary's display.
    mRecorder->mReceived.clear();
    frequency.SurfaceRotaryValue(0, 0x4100, mListener.get());
    Pump();
    ASSERT_EQ(mRecorder->Received(cPEQBandControl::P_VALUE).size(), 1u);
    EXPECT_EQ(mRecorder->Received(cPEQBandControl::P_VALUE)[0].GetDataBufferUWORD(0), 0x4100);
    EXPECT_EQ(mDisplay->GetRotaryValue(), 0x4100);
    // Short messages are dropped with one error each.
    Post(Value(frequency.GetHandle(), cPEQBandControl::P_VALUE, {0x40}));
    Post(Value(frequency.GetHandle(), cPEQBandControl::P_RANGE, {0, 1, 2}));
    Post(Value(frequency.GetHandle(), cPEQBandControl::P_BAND_TYPE, {}));
    Pump();
    EXPECT_EQ(mTrace.Count("too short"), 3);
    EXPECT_EQ(frequency.GetValue(), 0x4100);
    EXPECT_EQ(frequency.GetMinimum(), 0x3000);
}
