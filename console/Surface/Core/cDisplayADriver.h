#pragma once
// "LCD Driver NetObject %d": what the small display above one channel strip shows, for
// whoever subscribes (the display simulation, the on-screen surface). The strip listeners
// set it; it keeps what a new subscriber needs and passes every change on.
//
// Parameters (4096 + n): 4096 channel strip (type, number), 4097 mix strip (type, number),
// 4098 rotary type and range (type, minimum, maximum, value: 7 bytes), 4099 rotary colour,
// 4100 and 4101 left and right meters (two SWORDs), 4102 and 4103 peak lamps, 4104 on icon,
// 4105 pre icon, 4106 safe, 4107 DCA, 4108 AMM input active, 4109 rotary value, 4110 fader
// value, 4111 GEQ band. Words are big-endian. The strip, type-and-range and colour are sent
// only when they change; everything else every time it is set. Meters and peak lamps are
// passed on, not kept (a new subscriber of a peak lamp gets 0).
//
// Thread rules: a net object; message thread only, built and destroyed under the poll lock.
#include "cNetObject.h"
#include "cStripDisplay.h"

#include <memory>
#include <vector>

class cSurfaceHardwareDiscoveryBase;

class cDisplayADriver : public cNetObject, public cStripDisplay
{
public:
    static constexpr const char* NAME_FORMAT = "LCD Driver NetObject %d";
    static constexpr const char* NAME_PREFIX = "LCD Driver NetObject ";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 17;
    static constexpr UWORD P_CHANNEL_STRIP = PARAMETER_BASE;
    static constexpr UWORD P_MIX_CHANNEL_STRIP = PARAMETER_BASE + 1;
    static constexpr UWORD P_ROTARY_TYPE_AND_RANGE = PARAMETER_BASE + 2;
    static constexpr UWORD P_ROTARY_COLOUR = PARAMETER_BASE + 3;
    static constexpr UWORD P_LEFT_METER = PARAMETER_BASE + 4;
    static constexpr UWORD P_RIGHT_METER = PARAMETER_BASE + 5;
    static constexpr UWORD P_PEAK_LEFT = PARAMETER_BASE + 6;
    static constexpr UWORD P_PEAK_RIGHT = PARAMETER_BASE + 7;
    static constexpr UWORD P_ON_ICON = PARAMETER_BASE + 8;
    static constexpr UWORD P_PRE_ICON = PARAMETER_BASE + 9;
    static constexpr UWORD P_SAFE = PARAMETER_BASE + 10;
    static constexpr UWORD P_DCA = PARAMETER_BASE + 11;
    static constexpr UWORD P_AMM_INPUT_ACTIVE = PARAMETER_BASE + 12;
    static constexpr UWORD P_ROTARY_VALUE = PARAMETER_BASE + 13;
    static constexpr UWORD P_FADER_VALUE = PARAMETER_BASE + 14;
    static constexpr UWORD P_GEQ_BAND = PARAMETER_BASE + 15;
    static constexpr UBYTE START_GEQ_BAND = 28;

    using tSet = std::vector<std::unique_ptr<cDisplayADriver>>;

    explicit cDisplayADriver(const char* name);
    ~cDisplayADriver() override;

    // One display per strip of the layout, numbered from 0 and entered in the catalog of
    // built objects; a unit type without strip displays ("Invalid unit type") gets empty
    // slots. Called under the poll lock.
    static tSet CreateForStrips(const cSurfaceHardwareDiscoveryBase& layout);
    // Takes the set's names out of the catalog and deletes it. Called under the poll lock.
    static void DestroySet(tSet& displays);

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // cStripDisplay
    void SetChannelStrip(const sChannelStripKey& key) override;
    void SetMixChannelStrip(const sChannelStripKey& key) override;
    void SetChannelPeakLEDLeft(bool on) override { InformByte(P_PEAK_LEFT, on); }
    void SetChannelPeakLEDRight(bool on) override { InformByte(P_PEAK_RIGHT, on); }
    void SetGEQBand(UBYTE band) override;
    void SetFaderValue(UWORD value) override;
    void SetRotaryTypeAndRange(nChannelLCD::eChannelRotaryType type, UWORD minimum, UWORD maximum) override;
    void SetRotaryColour(eRGBLEDColours colour) override;
    void SetRotaryValue(UWORD value) override;
    void SetOnIcon(bool on) override;
    void SetPreIcon(bool on) override;
    void SetDCA(bool on) override;
    void SetAMMInputActive(bool on) override;
    void SetSafe(bool on) override;
    void SetLeftMeter(SWORD first, SWORD second) { InformMeter(P_LEFT_METER, first, second); }
    void SetRightMeter(SWORD first, SWORD second) { InformMeter(P_RIGHT_METER, first, second); }

    const sChannelStripKey& GetChannelStrip() const { return mChannelStrip; }
    const sChannelStripKey& GetMixChannelStrip() const { return mMixChannelStrip; }
    nChannelLCD::eChannelRotaryType GetRotaryType() const { return mRotaryType; }
    UWORD GetRotaryValue() const { return mRotaryValue; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }
    UWORD GetFaderValue() const { return mFaderValue; }
    UBYTE GetGEQBand() const { return mGEQBand; }

private:
    // The payload of a parameter as a subscriber sees it; false for a parameter not kept.
    bool Pack(UWORD parameter, cVQNetMessage& message) const;
    void Inform(UWORD parameter);
    template <typename tValue> void StoreAndInform(tValue& stored, tValue value, UWORD parameter);
    void InformByte(UWORD parameter, bool on);
    void InformMeter(UWORD parameter, SWORD first, SWORD second);

    sChannelStripKey mChannelStrip;
    sChannelStripKey mMixChannelStrip;
    nChannelLCD::eChannelRotaryType mRotaryType;
    UWORD mRotaryMinimum;
    UWORD mRotaryMaximum;
    UWORD mRotaryValue;
    eRGBLEDColours mRotaryColour;
    bool mOnIcon;
    bool mPreIcon;
    bool mSafe;
    bool mDCA;
    bool mAMMInputActive;
    UWORD mFaderValue;
    UBYTE mGEQBand;
    cVQNetMessage mInform;
};
