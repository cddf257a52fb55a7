#pragma once
// The soft-setting kinds that are not bound to a channel strip. Part layouts (message form;
// the storage form has the same fields without the version bytes):
//   unused, spills, meter peak-hold reset, solo in place, LCD view: [1]
//   LED only: no part
//   PAFL clear: [1] PAFL number, follow surface        surface PAFL number: [1] PAFL number
//   scene recall: [1] scene word                       scene go: [1] auto increment
//   scene control: [2] mode, screen                    talkback group: [2] group, latching
//   tap tempo: [1] global, FX unit, left side          AMM: [1] mode, AMM number, input
//   custom MIDI: [1] press length, press bytes, release length, release bytes
//   controller layer: [1] layer index
#include "TouchScreenPosition.h"
#include "cSoftSetting.h"

#include <vector>

// A kind whose only part is a version byte (or, for the LED-only kind, nothing).
class cEmptyPartSoftSetting : public cSoftSetting
{
public:
    UWORD GetSizeofData() const override { return mHasPart ? 4 : 3; }
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    // `checked`: the function the kind must carry, or NUMBER_OF_SOFT_FUNCTIONS for none;
    // `checkMessage`: whether the message reader checks it as well as the storage reader.
    cEmptyPartSoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour, bool hasPart,
                          const char* versionText, nSoftKey::eFunction checked, bool checkMessage);

private:
    bool mHasPart;
    const char* mVersionText;
    nSoftKey::eFunction mChecked;
    bool mCheckMessage;
};

class cUnusedSoftSetting : public cEmptyPartSoftSetting
{
public:
    explicit cUnusedSoftSetting(eRGBLEDColours colour = RGB_LED_OFF);
    cSoftSetting* CreateNewCopy() const override { return new cUnusedSoftSetting(mLEDColour); }
};

class cLEDOnlySoftSetting : public cEmptyPartSoftSetting
{
public:
    cLEDOnlySoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour);
    cSoftSetting* CreateNewCopy() const override { return new cLEDOnlySoftSetting(mFunction, mLEDColour); }
};

class cSpillsSoftSetting : public cEmptyPartSoftSetting
{
public:
    explicit cSpillsSoftSetting(eRGBLEDColours colour);
    cSoftSetting* CreateNewCopy() const override { return new cSpillsSoftSetting(mLEDColour); }
};

class cMeterPeakHoldResetSoftSetting : public cEmptyPartSoftSetting
{
public:
    explicit cMeterPeakHoldResetSoftSetting(eRGBLEDColours colour);
    cSoftSetting* CreateNewCopy() const override { return new cMeterPeakHoldResetSoftSetting(mLEDColour); }
};

class cSoloInPlaceSoftSetting : public cEmptyPartSoftSetting
{
public:
    cSoloInPlaceSoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour);
    cSoftSetting* CreateNewCopy() const override { return new cSoloInPlaceSoftSetting(mFunction, mLEDColour); }
};

class cIPCtlrLCDViewSoftSetting : public cEmptyPartSoftSetting
{
public:
    cIPCtlrLCDViewSoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour);
    cSoftSetting* CreateNewCopy() const override { return new cIPCtlrLCDViewSoftSetting(mFunction, mLEDColour); }
};

class cPAFLClearSoftSetting : public cSoftSetting
{
public:
    cPAFLClearSoftSetting(UBYTE paflNumber, bool followSurface, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 6; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

class cSurfacePAFLNumberSoftSetting : public cSoftSetting
{
public:
    cSurfacePAFLNumberSoftSetting(UBYTE paflNumber, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 5; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE mPAFLNumber;
};

class cSceneRecallSoftSetting : public cSoftSetting
{
public:
    static constexpr UWORD MAX_SCENES = 500;

    cSceneRecallSoftSetting(UWORD sceneNumber, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 6; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UWORD mSceneNumber;
};

class cSceneGoSoftSetting : public cSoftSetting
{
public:
    cSceneGoSoftSetting(bool autoIncrement, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 5; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    bool mAutoIncrement;
};

class cSceneControlSoftSetting : public cSoftSetting
{
public:
    enum eSceneControlMode : SLONG
    {
        STORE_SCENE_MODE = 0,
        NEW_SCENE_MODE = 1,
        UPDATE_SCENE_MODE = 2,
        NEXT_SCENE_MODE = 3,
        PREVIOUS_SCENE_MODE = 4,
    };

    cSceneControlSoftSetting(eSceneControlMode mode, nTouchScreen::ePosition screen, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 6; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    eSceneControlMode mMode;
    nTouchScreen::ePosition mScreen;
};

class cTalkbackSoftSetting : public cSoftSetting
{
public:
    cTalkbackSoftSetting(UBYTE groupNumber, bool latching, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 6; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE mGroupNumber;
    bool mLatching;
};

class cTapTempoSoftSetting : public cSoftSetting
{
public:
    cTapTempoSoftSetting(bool globalMode, UBYTE fxUnit, bool leftSide, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 7; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    bool mGlobalMode;
    UBYTE mFXUnit;
    bool mLeftSide;
};

class cAMMSoftSetting : public cSoftSetting
{
public:
    enum eAMMSoftSettingMode : SLONG
    {
        GLOBAL_BYPASS_MODE = 0,
        CHANNEL_ACTIVE_MODE = 1,
        NUMBER_OF_AMM_SOFT_SETTING_MODES = 2,
    };
    static constexpr UBYTE MAX_AMM_NUMBER = 3;

    cAMMSoftSetting(eAMMSoftSettingMode mode, UBYTE ammNumber, UBYTE inputNumber, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 7; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    eAMMSoftSettingMode mMode;
    UBYTE mAMMNumber;
    UBYTE mInputNumber;
};

class cCustomMIDISoftSetting : public cSoftSetting
{
public:
    static constexpr size_t MAX_MIDI_STRING_LENGTH = 15;
    // Byte 2 of the storage form; readers skip it.
    static constexpr UBYTE STORAGE_MARKER = 13;

    cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release, eRGBLEDColours colour);
    UWORD GetSizeofData() const override;
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};

class cIPCtlrLayerSoftSetting : public cSoftSetting
{
public:
    cIPCtlrLayerSoftSetting(nSoftKey::eFunction function, UBYTE layerIndex, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 5; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE mLayerIndex;
};
