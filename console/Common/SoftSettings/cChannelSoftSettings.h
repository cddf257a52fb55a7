#pragma once
// The soft-setting kinds bound to a channel strip. They start with the channel part
// ([1] strip type, strip number); a kind derived from another writes its parent's parts
// first. Layouts after the channel part (message form):
//   level: [1] minimum gain word, maximum gain word
//   send level: level part, then [1] receiving strip type, number
//   send toggle: [1] receiving strip type, number
//   PAFL: [1] PAFL number, follow surface
//   PAFL combination: [2] PAFL number, follow surface, scene word, mix, left sel, right sel
//   SEL: [1] left sel, right sel
#include "ChannelStripTypes.h"
#include "cSoftSetting.h"

class cChannelBasedSoftSetting : public cSoftSetting
{
public:
    cChannelBasedSoftSetting(nSoftKey::eFunction function, const sChannelStripKey& key, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 6; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    const sChannelStripKey& GetChannelStripKey() const { return mChannelStripKey; }

    sChannelStripKey mChannelStripKey;

protected:
    // The channel part alone, for the kinds built on this one.
    void PackChannelPart(cVQNetMessage& message, UWORD& position) const;
    bool UnpackChannelPart(const cVQNetMessage& message, UWORD& position);
    bool SameChannel(const cSoftSetting& other) const;
};

class cLevelSoftSetting : public cChannelBasedSoftSetting
{
public:
    cLevelSoftSetting(nSoftKey::eFunction function, const sChannelStripKey& key, UWORD minGain, UWORD maxGain,
                      eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 11; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UWORD mMinGain;
    UWORD mMaxGain;

protected:
    bool UnpackLevelParts(const cVQNetMessage& message, UWORD& position);
};

class cSendLevelSoftSetting : public cLevelSoftSetting
{
public:
    cSendLevelSoftSetting(nSoftKey::eFunction function, const sChannelStripKey& from, const sChannelStripKey& to,
                          UWORD minGain, UWORD maxGain, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 14; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    sChannelStripKey mToChannelStripKey;
};

class cSendToggleSoftSetting : public cChannelBasedSoftSetting
{
public:
    cSendToggleSoftSetting(nSoftKey::eFunction function, const sChannelStripKey& from, const sChannelStripKey& to,
                           eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 9; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    sChannelStripKey mToChannelStripKey;
};

class cPAFLSoftSetting : public cChannelBasedSoftSetting
{
public:
    cPAFLSoftSetting(const sChannelStripKey& key, eRGBLEDColours colour, UBYTE paflNumber, bool followSurface);
    UWORD GetSizeofData() const override { return 9; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

class cPAFLComboSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UWORD NO_SCENE = 0xFFFF;

    cPAFLComboSoftSetting(const sChannelStripKey& key, UWORD sceneNumber, eRGBLEDColours colour, UBYTE paflNumber,
                          bool followSurface, bool mixPAFL, bool leftSelPAFL, bool rightSelPAFL);
    UWORD GetSizeofData() const override { return 14; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE mPAFLNumber;
    bool mFollowSurface;
    UWORD mSceneNumber;
    bool mMixPAFL;
    bool mLeftSelPAFL;
    bool mRightSelPAFL;
};

class cSelSoftSetting : public cChannelBasedSoftSetting
{
public:
    cSelSoftSetting(const sChannelStripKey& key, bool leftSel, bool rightSel, eRGBLEDColours colour);
    UWORD GetSizeofData() const override { return 9; }
    cSoftSetting* CreateNewCopy() const override;
    void PackMessage(cVQNetMessage& message, UWORD& position) const override;
    void UnpackMessage(const cVQNetMessage& message, UWORD& position) override;
    void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const override;
    void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) override;
    bool operator==(const cSoftSetting& other) const override;

    bool mLeftSel;
    bool mRightSel;
};
