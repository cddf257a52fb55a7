#include "cChannelSoftSettings.h"

#include "DebugTrace.h"
#include "VQConvert.h"

#include <typeinfo>

namespace
{
bool SameKind(const cSoftSetting& a, const cSoftSetting& b)
{
    return typeid(a) == typeid(b);
}

void WriteKey(cVQNetMessage& message, UWORD& position, const sChannelStripKey& key)
{
    cSoftSetting::WriteByte(message, position, static_cast<UBYTE>(key.mChannelStripType));
    cSoftSetting::WriteByte(message, position, key.mChannelStripTypeNumber);
}

sChannelStripKey ReadKey(const cVQNetMessage& message, UWORD& position)
{
    const UBYTE type = cSoftSetting::ReadByte(message, position);
    const UBYTE number = cSoftSetting::ReadByte(message, position);
    return sChannelStripKey(static_cast<eChannelStripType>(type), number);
}

void WriteImageKey(UBYTE* image, UWORD& position, const sChannelStripKey& key)
{
    cSoftSetting::WriteImageByte(image, position, static_cast<UBYTE>(key.mChannelStripType));
    cSoftSetting::WriteImageByte(image, position, key.mChannelStripTypeNumber);
}

sChannelStripKey ReadImageKey(const UBYTE* image, UWORD& position)
{
    const UBYTE type = cSoftSetting::ReadImageByte(image, position);
    const UBYTE number = cSoftSetting::ReadImageByte(image, position);
    return sChannelStripKey(static_cast<eChannelStripType>(type), number);
}

// Mute groups are the DCA strips 16 to 23.
void CheckMuteGroup(nSoftKey::eFunction function, const sChannelStripKey& key)
{
    if (function != nSoftKey::MUTE_GROUP_FUNCTION && function != nSoftKey::MUTE_GROUP_ON_FUNCTION)
        return;
    if (key.mChannelStripType != DCA_CHANNEL)
        DEBUG_ERR("Cannot create mute group soft setting on a non-DCA Channel type");
    if (key.mChannelStripTypeNumber / 8 != 2)
        DEBUG_ERR("Cannot create mute group soft setting on a non-mute group channel");
}
} // namespace

// ---- channel based ----

cChannelBasedSoftSetting::cChannelBasedSoftSetting(nSoftKey::eFunction function, const sChannelStripKey& key,
                                                   eRGBLEDColours colour)
    : cSoftSetting(function, colour), mChannelStripKey(key)
{
    CheckMuteGroup(function, key);
}

cSoftSetting* cChannelBasedSoftSetting::CreateNewCopy() const
{
    return new cChannelBasedSoftSetting(mFunction, mChannelStripKey, mLEDColour);
}

void cChannelBasedSoftSetting::PackChannelPart(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    WriteKey(message, position, mChannelStripKey);
}

bool cChannelBasedSoftSetting::UnpackChannelPart(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return false;
    mChannelStripKey = ReadKey(message, position);
    return true;
}

void cChannelBasedSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackChannelPart(message, position);
}

void cChannelBasedSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackChannelPart(message, position);
}

void cChannelBasedSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageKey(image, position, mChannelStripKey);
}

void cChannelBasedSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    mChannelStripKey = ReadImageKey(image, position);
}

bool cChannelBasedSoftSetting::SameChannel(const cSoftSetting& other) const
{
    return static_cast<const cChannelBasedSoftSetting&>(other).mChannelStripKey == mChannelStripKey;
}

bool cChannelBasedSoftSetting::operator==(const cSoftSetting& other) const
{
    return SameKind(*this, other) && cSoftSetting::operator==(other) && SameChannel(other);
}

// ---- level ----

cLevelSoftSetting::cLevelSoftSetting(nSoftKey::eFunction function, const sChannelStripKey& key, UWORD minGain,
                                     UWORD maxGain, eRGBLEDColours colour)
    : cChannelBasedSoftSetting(function, key, colour), mMinGain(minGain), mMaxGain(maxGain)
{
}

cSoftSetting* cLevelSoftSetting::CreateNewCopy() const
{
    return new cLevelSoftSetting(mFunction, mChannelStripKey, mMinGain, mMaxGain, mLEDColour);
}

void cLevelSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackChannelPart(message, position);
    WriteByte(message, position, 1);
    WriteWord(message, position, mMinGain);
    WriteWord(message, position, mMaxGain);
}

bool cLevelSoftSetting::UnpackLevelParts(const cVQNetMessage& message, UWORD& position)
{
    UnpackChannelPart(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return false;
    mMinGain = ReadWord(message, position);
    mMaxGain = ReadWord(message, position);
    return true;
}

void cLevelSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackLevelParts(message, position);
}

void cLevelSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    cChannelBasedSoftSetting::WriteToBBSRAM(image, position, size);
    WriteImageWord(image, position, mMinGain);
    WriteImageWord(image, position, mMaxGain);
}

void cLevelSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    cChannelBasedSoftSetting::ReadFromBBSRAM(image, position, size);
    mMinGain = ReadImageWord(image, position);
    mMaxGain = ReadImageWord(image, position);
}

bool cLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || !cSoftSetting::operator==(other) || !SameChannel(other))
        return false;
    const auto& o = static_cast<const cLevelSoftSetting&>(other);
    return mMinGain == o.mMinGain && mMaxGain == o.mMaxGain;
}

// ---- send level ----

cSendLevelSoftSetting::cSendLevelSoftSetting(nSoftKey::eFunction function, const sChannelStripKey& from,
                                             const sChannelStripKey& to, UWORD minGain, UWORD maxGain,
                                             eRGBLEDColours colour)
    : cLevelSoftSetting(function, from, minGain, maxGain, colour), mToChannelStripKey(to)
{
}

cSoftSetting* cSendLevelSoftSetting::CreateNewCopy() const
{
    return new cSendLevelSoftSetting(mFunction, mChannelStripKey, mToChannelStripKey, mMinGain, mMaxGain,
                                     mLEDColour);
}

void cSendLevelSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    cLevelSoftSetting::PackMessage(message, position);
    WriteByte(message, position, 1);
    WriteKey(message, position, mToChannelStripKey);
}

void cSendLevelSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackLevelParts(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    mToChannelStripKey = ReadKey(message, position);
}

void cSendLevelSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    cLevelSoftSetting::WriteToBBSRAM(image, position, size);
    WriteImageKey(image, position, mToChannelStripKey);
}

void cSendLevelSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    cLevelSoftSetting::ReadFromBBSRAM(image, position, size);
    mToChannelStripKey = ReadImageKey(image, position);
}

bool cSendLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    return cLevelSoftSetting::operator==(other)
        && mToChannelStripKey == static_cast<const cSendLevelSoftSetting&>(other).mToChannelStripKey;
}

// ---- send toggle ----

cSendToggleSoftSetting::cSendToggleSoftSetting(nSoftKey::eFunction function, const sChannelStripKey& from,
                                               const sChannelStripKey& to, eRGBLEDColours colour)
    : cChannelBasedSoftSetting(function, from, colour), mToChannelStripKey(to)
{
}

cSoftSetting* cSendToggleSoftSetting::CreateNewCopy() const
{
    return new cSendToggleSoftSetting(mFunction, mChannelStripKey, mToChannelStripKey, mLEDColour);
}

void cSendToggleSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackChannelPart(message, position);
    WriteByte(message, position, 1);
    WriteKey(message, position, mToChannelStripKey);
}

void cSendToggleSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackChannelPart(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH_ONE_SPACE))
        return;
    mToChannelStripKey = ReadKey(message, position);
}

void cSendToggleSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    cChannelBasedSoftSetting::WriteToBBSRAM(image, position, size);
    WriteImageKey(image, position, mToChannelStripKey);
}

void cSendToggleSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    cChannelBasedSoftSetting::ReadFromBBSRAM(image, position, size);
    mToChannelStripKey = ReadImageKey(image, position);
}

bool cSendToggleSoftSetting::operator==(const cSoftSetting& other) const
{
    return SameKind(*this, other) && cSoftSetting::operator==(other) && SameChannel(other)
        && mToChannelStripKey == static_cast<const cSendToggleSoftSetting&>(other).mToChannelStripKey;
}

// ---- PAFL ----

cPAFLSoftSetting::cPAFLSoftSetting(const sChannelStripKey& key, eRGBLEDColours colour, UBYTE paflNumber,
                                   bool followSurface)
    : cChannelBasedSoftSetting(nSoftKey::PAFL_FUNCTION, key, colour)
    , mPAFLNumber(paflNumber)
    , mFollowSurface(followSurface)
{
}

cSoftSetting* cPAFLSoftSetting::CreateNewCopy() const
{
    return new cPAFLSoftSetting(mChannelStripKey, mLEDColour, mPAFLNumber, mFollowSurface);
}

void cPAFLSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackChannelPart(message, position);
    WriteByte(message, position, 1);
    WriteByte(message, position, mPAFLNumber);
    WriteByte(message, position, BoolToUBYTE(mFollowSurface));
}

void cPAFLSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackChannelPart(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    mPAFLNumber = ReadByte(message, position);
    mFollowSurface = UBYTEToBool(ReadByte(message, position));
}

void cPAFLSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    cChannelBasedSoftSetting::WriteToBBSRAM(image, position, size);
    WriteImageByte(image, position, mPAFLNumber);
    WriteImageByte(image, position, BoolToUBYTE(mFollowSurface));
}

void cPAFLSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    cChannelBasedSoftSetting::ReadFromBBSRAM(image, position, size);
    mPAFLNumber = ReadImageByte(image, position);
    mFollowSurface = ReadImageByte(image, position) != 0;
}

bool cPAFLSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || other.GetFunction() != nSoftKey::PAFL_FUNCTION || !SameChannel(other))
        return false;
    const auto& o = static_cast<const cPAFLSoftSetting&>(other);
    return mPAFLNumber == o.mPAFLNumber && mFollowSurface == o.mFollowSurface;
}

// ---- PAFL combination ----

cPAFLComboSoftSetting::cPAFLComboSoftSetting(const sChannelStripKey& key, UWORD sceneNumber, eRGBLEDColours colour,
                                             UBYTE paflNumber, bool followSurface, bool mixPAFL, bool leftSelPAFL,
                                             bool rightSelPAFL)
    : cChannelBasedSoftSetting(nSoftKey::PAFL_COMBO_FUNCTION, key, colour)
    , mPAFLNumber(paflNumber)
    , mFollowSurface(followSurface)
    , mSceneNumber(sceneNumber)
    , mMixPAFL(mixPAFL)
    , mLeftSelPAFL(leftSelPAFL)
    , mRightSelPAFL(rightSelPAFL)
{
}

cSoftSetting* cPAFLComboSoftSetting::CreateNewCopy() const
{
    return new cPAFLComboSoftSetting(mChannelStripKey, mSceneNumber, mLEDColour, mPAFLNumber, mFollowSurface,
                                     mMixPAFL, mLeftSelPAFL, mRightSelPAFL);
}

void cPAFLComboSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackChannelPart(message, position);
    WriteByte(message, position, 2);
    WriteByte(message, position, mPAFLNumber);
    WriteByte(message, position, BoolToUBYTE(mFollowSurface));
    WriteWord(message, position, mSceneNumber);
    WriteByte(message, position, BoolToUBYTE(mMixPAFL));
    WriteByte(message, position, BoolToUBYTE(mLeftSelPAFL));
    WriteByte(message, position, BoolToUBYTE(mRightSelPAFL));
}

void cPAFLComboSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackChannelPart(message, position);
    const UBYTE version = ReadByte(message, position);
    if (version == 1)
    {
        // The older form, directly behind its version byte: PAFL number, follow surface and,
        // for the scene combination only, the scene; no PAFL options.
        mPAFLNumber = ReadByte(message, position);
        mFollowSurface = UBYTEToBool(ReadByte(message, position));
        if (mFunction == nSoftKey::PAFL_SCENE_COMBO_FUNCTION)
            mSceneNumber = ReadWord(message, position);
        return;
    }
    if (version != 2)
    {
        DEBUG_ERR(VERSION_MISMATCH, version);
        return;
    }
    mPAFLNumber = ReadByte(message, position);
    mFollowSurface = UBYTEToBool(ReadByte(message, position));
    mSceneNumber = ReadWord(message, position);
    mMixPAFL = UBYTEToBool(ReadByte(message, position));
    mLeftSelPAFL = UBYTEToBool(ReadByte(message, position));
    mRightSelPAFL = UBYTEToBool(ReadByte(message, position));
}

void cPAFLComboSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    cChannelBasedSoftSetting::WriteToBBSRAM(image, position, size);
    WriteImageByte(image, position, mPAFLNumber);
    WriteImageByte(image, position, BoolToUBYTE(mFollowSurface));
    WriteImageWord(image, position, mSceneNumber);
    WriteImageByte(image, position, BoolToUBYTE(mMixPAFL));
    WriteImageByte(image, position, BoolToUBYTE(mLeftSelPAFL));
    WriteImageByte(image, position, BoolToUBYTE(mRightSelPAFL));
}

void cPAFLComboSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    cChannelBasedSoftSetting::ReadFromBBSRAM(image, position, size);
    mPAFLNumber = ReadImageByte(image, position);
    mFollowSurface = ReadImageByte(image, position) != 0;
    mSceneNumber = ReadImageWord(image, position);
    mMixPAFL = ReadImageByte(image, position) != 0;
    mLeftSelPAFL = ReadImageByte(image, position) != 0;
    mRightSelPAFL = ReadImageByte(image, position) != 0;
}

bool cPAFLComboSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other))
        return false;
    if (other.GetFunction() != nSoftKey::PAFL_COMBO_FUNCTION && other.GetFunction() != nSoftKey::PAFL_SCENE_COMBO_FUNCTION)
        return false;
    const auto& o = static_cast<const cPAFLComboSoftSetting&>(other);
    return SameChannel(other) && mPAFLNumber == o.mPAFLNumber && mFollowSurface == o.mFollowSurface
        && mMixPAFL == o.mMixPAFL && mLeftSelPAFL == o.mLeftSelPAFL && mRightSelPAFL == o.mRightSelPAFL
        && mSceneNumber == o.mSceneNumber;
}

// ---- SEL ----

cSelSoftSetting::cSelSoftSetting(const sChannelStripKey& key, bool leftSel, bool rightSel, eRGBLEDColours colour)
    : cChannelBasedSoftSetting(nSoftKey::SEL_FUNCTION, key, colour), mLeftSel(leftSel), mRightSel(rightSel)
{
}

cSoftSetting* cSelSoftSetting::CreateNewCopy() const
{
    return new cSelSoftSetting(mChannelStripKey, mLeftSel, mRightSel, mLEDColour);
}

void cSelSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackChannelPart(message, position);
    WriteByte(message, position, 1);
    WriteByte(message, position, BoolToUBYTE(mLeftSel));
    WriteByte(message, position, BoolToUBYTE(mRightSel));
}

void cSelSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackChannelPart(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    mLeftSel = UBYTEToBool(ReadByte(message, position));
    mRightSel = UBYTEToBool(ReadByte(message, position));
}

void cSelSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    cChannelBasedSoftSetting::WriteToBBSRAM(image, position, size);
    WriteImageByte(image, position, BoolToUBYTE(mLeftSel));
    WriteImageByte(image, position, BoolToUBYTE(mRightSel));
}

void cSelSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    cChannelBasedSoftSetting::ReadFromBBSRAM(image, position, size);
    mLeftSel = ReadImageByte(image, position) != 0;
    mRightSel = ReadImageByte(image, position) != 0;
}

bool cSelSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || !cSoftSetting::operator==(other) || !SameChannel(other))
        return false;
    const auto& o = static_cast<const cSelSoftSetting&>(other);
    return mLeftSel == o.mLeftSel && mRightSel == o.mRightSel;
}
