#include "cGlobalSoftSettings.h"

#include "DebugTrace.h"
#include "VQConvert.h"

#include <typeinfo>

namespace
{
const nSoftKey::eFunction NO_CHECK = nSoftKey::NUMBER_OF_SOFT_FUNCTIONS;

bool SameKind(const cSoftSetting& a, const cSoftSetting& b)
{
    return typeid(a) == typeid(b);
}
} // namespace

// ---- kinds with a bare part ----

cEmptyPartSoftSetting::cEmptyPartSoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour, bool hasPart,
                                             const char* versionText, nSoftKey::eFunction checked, bool checkMessage)
    : cSoftSetting(function, colour)
    , mHasPart(hasPart)
    , mVersionText(versionText)
    , mChecked(checked)
    , mCheckMessage(checkMessage)
{
}

void cEmptyPartSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    if (mHasPart)
        WriteByte(message, position, 1);
}

void cEmptyPartSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!mHasPart || !ReadPartVersion(message, position, 1, mVersionText))
        return;
    if (mCheckMessage && mChecked != NO_CHECK)
        CheckFunction(mChecked);
}

void cEmptyPartSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
}

void cEmptyPartSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    if (mChecked != NO_CHECK)
        CheckFunction(mChecked);
}

bool cEmptyPartSoftSetting::operator==(const cSoftSetting& other) const
{
    return SameKind(*this, other) && cSoftSetting::operator==(other);
}

cUnusedSoftSetting::cUnusedSoftSetting(eRGBLEDColours colour)
    : cEmptyPartSoftSetting(nSoftKey::NO_FUNCTION, colour, true, VERSION_MISMATCH, nSoftKey::NO_FUNCTION, false)
{
}

cLEDOnlySoftSetting::cLEDOnlySoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour)
    : cEmptyPartSoftSetting(function, colour, false, VERSION_MISMATCH, NO_CHECK, false)
{
}

cSpillsSoftSetting::cSpillsSoftSetting(eRGBLEDColours colour)
    : cEmptyPartSoftSetting(nSoftKey::SPILL_ACTIVE_FUNCTION, colour, true, VERSION_MISMATCH,
                            nSoftKey::SPILL_ACTIVE_FUNCTION, true)
{
}

cMeterPeakHoldResetSoftSetting::cMeterPeakHoldResetSoftSetting(eRGBLEDColours colour)
    : cEmptyPartSoftSetting(nSoftKey::GLOBAL_METER_PEAK_HOLD_RESET, colour, true, VERSION_MISMATCH_ONE_SPACE,
                            nSoftKey::GLOBAL_METER_PEAK_HOLD_RESET, true)
{
}

cSoloInPlaceSoftSetting::cSoloInPlaceSoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour)
    : cEmptyPartSoftSetting(function, colour, true, VERSION_MISMATCH_ONE_SPACE, nSoftKey::SOLO_IN_PLACE_FUNCTION,
                            true)
{
}

cIPCtlrLCDViewSoftSetting::cIPCtlrLCDViewSoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour)
    : cEmptyPartSoftSetting(function, colour, true, VERSION_MISMATCH, NO_CHECK, false)
{
}

// ---- PAFL clear ----

cPAFLClearSoftSetting::cPAFLClearSoftSetting(UBYTE paflNumber, bool followSurface, eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::PAFL_CLEAR_FUNCTION, colour), mPAFLNumber(paflNumber), mFollowSurface(followSurface)
{
}

cSoftSetting* cPAFLClearSoftSetting::CreateNewCopy() const
{
    return new cPAFLClearSoftSetting(mPAFLNumber, mFollowSurface, mLEDColour);
}

void cPAFLClearSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    WriteByte(message, position, mPAFLNumber);
    WriteByte(message, position, BoolToUBYTE(mFollowSurface));
}

void cPAFLClearSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    CheckFunction(nSoftKey::PAFL_CLEAR_FUNCTION);
    mPAFLNumber = ReadByte(message, position);
    mFollowSurface = UBYTEToBool(ReadByte(message, position));
}

void cPAFLClearSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageByte(image, position, mPAFLNumber);
    WriteImageByte(image, position, BoolToUBYTE(mFollowSurface));
}

void cPAFLClearSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::PAFL_CLEAR_FUNCTION);
    mPAFLNumber = ReadImageByte(image, position);
    mFollowSurface = ReadImageByte(image, position) != 0;
}

bool cPAFLClearSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || !cSoftSetting::operator==(other))
        return false;
    const auto& o = static_cast<const cPAFLClearSoftSetting&>(other);
    return mPAFLNumber == o.mPAFLNumber && mFollowSurface == o.mFollowSurface;
}

// ---- surface PAFL number ----

cSurfacePAFLNumberSoftSetting::cSurfacePAFLNumberSoftSetting(UBYTE paflNumber, eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::SURFACE_PAFL_NUMBER_FUNCTION, colour), mPAFLNumber(paflNumber)
{
}

cSoftSetting* cSurfacePAFLNumberSoftSetting::CreateNewCopy() const
{
    return new cSurfacePAFLNumberSoftSetting(mPAFLNumber, mLEDColour);
}

void cSurfacePAFLNumberSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    WriteByte(message, position, mPAFLNumber);
}

void cSurfacePAFLNumberSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    CheckFunction(nSoftKey::SURFACE_PAFL_NUMBER_FUNCTION);
    mPAFLNumber = ReadByte(message, position);
}

void cSurfacePAFLNumberSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageByte(image, position, mPAFLNumber);
}

void cSurfacePAFLNumberSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::SURFACE_PAFL_NUMBER_FUNCTION);
    mPAFLNumber = ReadImageByte(image, position);
}

bool cSurfacePAFLNumberSoftSetting::operator==(const cSoftSetting& other) const
{
    return SameKind(*this, other) && cSoftSetting::operator==(other)
        && mPAFLNumber == static_cast<const cSurfacePAFLNumberSoftSetting&>(other).mPAFLNumber;
}

// ---- scene recall ----

cSceneRecallSoftSetting::cSceneRecallSoftSetting(UWORD sceneNumber, eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::SCENE_RECALL_FUNCTION, colour), mSceneNumber(sceneNumber)
{
    if (mSceneNumber >= MAX_SCENES)
        DEBUG_ERR("Scene exceeds maximum");
}

cSoftSetting* cSceneRecallSoftSetting::CreateNewCopy() const
{
    return new cSceneRecallSoftSetting(mSceneNumber, mLEDColour);
}

void cSceneRecallSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    WriteWord(message, position, mSceneNumber);
}

void cSceneRecallSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    CheckFunction(nSoftKey::SCENE_RECALL_FUNCTION);
    mSceneNumber = ReadWord(message, position);
}

void cSceneRecallSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageWord(image, position, mSceneNumber);
}

void cSceneRecallSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::SCENE_RECALL_FUNCTION);
    mSceneNumber = ReadImageWord(image, position);
}

bool cSceneRecallSoftSetting::operator==(const cSoftSetting& other) const
{
    return SameKind(*this, other) && cSoftSetting::operator==(other)
        && mSceneNumber == static_cast<const cSceneRecallSoftSetting&>(other).mSceneNumber;
}

// ---- scene go ----

cSceneGoSoftSetting::cSceneGoSoftSetting(bool autoIncrement, eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::SCENE_GO_FUNCTION, colour), mAutoIncrement(autoIncrement)
{
}

cSoftSetting* cSceneGoSoftSetting::CreateNewCopy() const
{
    return new cSceneGoSoftSetting(mAutoIncrement, mLEDColour);
}

void cSceneGoSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    WriteByte(message, position, BoolToUBYTE(mAutoIncrement));
}

void cSceneGoSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    CheckFunction(nSoftKey::SCENE_GO_FUNCTION);
    mAutoIncrement = ReadByte(message, position) != 0;
}

void cSceneGoSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageByte(image, position, BoolToUBYTE(mAutoIncrement));
}

void cSceneGoSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::SCENE_GO_FUNCTION);
    mAutoIncrement = ReadImageByte(image, position) != 0;
}

bool cSceneGoSoftSetting::operator==(const cSoftSetting& other) const
{
    return SameKind(*this, other) && cSoftSetting::operator==(other)
        && mAutoIncrement == static_cast<const cSceneGoSoftSetting&>(other).mAutoIncrement;
}

// ---- scene control ----

cSceneControlSoftSetting::cSceneControlSoftSetting(eSceneControlMode mode, nTouchScreen::ePosition screen,
                                                   eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::SCENE_CONTROL_FUNCTION, colour), mMode(mode), mScreen(screen)
{
}

cSoftSetting* cSceneControlSoftSetting::CreateNewCopy() const
{
    return new cSceneControlSoftSetting(mMode, mScreen, mLEDColour);
}

void cSceneControlSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 2);
    WriteByte(message, position, static_cast<UBYTE>(mMode));
    WriteByte(message, position, static_cast<UBYTE>(mScreen));
}

void cSceneControlSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    const UBYTE version = ReadByte(message, position);
    if (version != 1 && version != 2)
    {
        DEBUG_ERR(VERSION_MISMATCH, version);
        return;
    }
    CheckFunction(nSoftKey::SCENE_CONTROL_FUNCTION);
    mMode = static_cast<eSceneControlMode>(ReadByte(message, position));
    // The first form had no screen: scene updates went to the right screen.
    mScreen = version == 2 ? static_cast<nTouchScreen::ePosition>(ReadByte(message, position)) : nTouchScreen::Right;
}

void cSceneControlSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageByte(image, position, static_cast<UBYTE>(mMode));
    WriteImageByte(image, position, static_cast<UBYTE>(mScreen));
}

void cSceneControlSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::SCENE_CONTROL_FUNCTION);
    mMode = static_cast<eSceneControlMode>(ReadImageByte(image, position));
    mScreen = static_cast<nTouchScreen::ePosition>(ReadImageByte(image, position));
}

bool cSceneControlSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || !cSoftSetting::operator==(other))
        return false;
    const auto& o = static_cast<const cSceneControlSoftSetting&>(other);
    return mMode == o.mMode && mScreen == o.mScreen;
}

// ---- talkback group ----

cTalkbackSoftSetting::cTalkbackSoftSetting(UBYTE groupNumber, bool latching, eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::TALKBACK_GROUP_FUNCTION, colour), mGroupNumber(groupNumber), mLatching(latching)
{
}

cSoftSetting* cTalkbackSoftSetting::CreateNewCopy() const
{
    return new cTalkbackSoftSetting(mGroupNumber, mLatching, mLEDColour);
}

void cTalkbackSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 2);
    WriteByte(message, position, mGroupNumber);
    WriteByte(message, position, BoolToUBYTE(mLatching));
}

void cTalkbackSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    const UBYTE version = ReadByte(message, position);
    if (version != 1 && version != 2)
    {
        DEBUG_ERR(VERSION_MISMATCH, version);
        return;
    }
    CheckFunction(nSoftKey::TALKBACK_GROUP_FUNCTION);
    mGroupNumber = ReadByte(message, position);
    // The first form had no latching flag: talkback keys latched.
    mLatching = version == 2 ? UBYTEToBool(ReadByte(message, position)) : true;
}

void cTalkbackSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageByte(image, position, mGroupNumber);
    WriteImageByte(image, position, BoolToUBYTE(mLatching));
}

void cTalkbackSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::TALKBACK_GROUP_FUNCTION);
    mGroupNumber = ReadImageByte(image, position);
    mLatching = UBYTEToBool(ReadImageByte(image, position));
}

bool cTalkbackSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || !cSoftSetting::operator==(other))
        return false;
    const auto& o = static_cast<const cTalkbackSoftSetting&>(other);
    return mGroupNumber == o.mGroupNumber && mLatching == o.mLatching;
}

// ---- tap tempo ----

cTapTempoSoftSetting::cTapTempoSoftSetting(bool globalMode, UBYTE fxUnit, bool leftSide, eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::TAP_TEMPO_FUNCTION, colour), mGlobalMode(globalMode), mFXUnit(fxUnit), mLeftSide(leftSide)
{
}

cSoftSetting* cTapTempoSoftSetting::CreateNewCopy() const
{
    return new cTapTempoSoftSetting(mGlobalMode, mFXUnit, mLeftSide, mLEDColour);
}

void cTapTempoSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    WriteByte(message, position, BoolToUBYTE(mGlobalMode));
    WriteByte(message, position, mFXUnit);
    WriteByte(message, position, BoolToUBYTE(mLeftSide));
}

void cTapTempoSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    CheckFunction(nSoftKey::TAP_TEMPO_FUNCTION);
    mGlobalMode = UBYTEToBool(ReadByte(message, position));
    mFXUnit = ReadByte(message, position);
    mLeftSide = UBYTEToBool(ReadByte(message, position));
}

void cTapTempoSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageByte(image, position, BoolToUBYTE(mGlobalMode));
    WriteImageByte(image, position, mFXUnit);
    WriteImageByte(image, position, BoolToUBYTE(mLeftSide));
}

void cTapTempoSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::TAP_TEMPO_FUNCTION);
    mGlobalMode = UBYTEToBool(ReadImageByte(image, position));
    mFXUnit = ReadImageByte(image, position);
    mLeftSide = UBYTEToBool(ReadImageByte(image, position));
}

bool cTapTempoSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || !cSoftSetting::operator==(other))
        return false;
    const auto& o = static_cast<const cTapTempoSoftSetting&>(other);
    return mGlobalMode == o.mGlobalMode && mFXUnit == o.mFXUnit && mLeftSide == o.mLeftSide;
}

// ---- automatic mic mixer ----

cAMMSoftSetting::cAMMSoftSetting(eAMMSoftSettingMode mode, UBYTE ammNumber, UBYTE inputNumber, eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::AMM_FUNCTION, colour), mMode(mode), mAMMNumber(ammNumber), mInputNumber(inputNumber)
{
    if (mAMMNumber > MAX_AMM_NUMBER)
        DEBUG_ERR("AMM number exceeds maximum");
}

cSoftSetting* cAMMSoftSetting::CreateNewCopy() const
{
    return new cAMMSoftSetting(mMode, mAMMNumber, mInputNumber, mLEDColour);
}

void cAMMSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    WriteByte(message, position, static_cast<UBYTE>(mMode));
    WriteByte(message, position, mAMMNumber);
    WriteByte(message, position, mInputNumber);
}

void cAMMSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    CheckFunction(nSoftKey::AMM_FUNCTION);
    mMode = static_cast<eAMMSoftSettingMode>(ReadByte(message, position));
    mAMMNumber = ReadByte(message, position);
    mInputNumber = ReadByte(message, position);
}

void cAMMSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageByte(image, position, static_cast<UBYTE>(mMode));
    WriteImageByte(image, position, mAMMNumber);
    WriteImageByte(image, position, mInputNumber);
}

void cAMMSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::AMM_FUNCTION);
    mMode = static_cast<eAMMSoftSettingMode>(ReadImageByte(image, position));
    mAMMNumber = ReadImageByte(image, position);
    mInputNumber = ReadImageByte(image, position);
}

bool cAMMSoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || !cSoftSetting::operator==(other))
        return false;
    const auto& o = static_cast<const cAMMSoftSetting&>(other);
    if (mMode != o.mMode)
        return false;
    return mMode == GLOBAL_BYPASS_MODE ? mAMMNumber == o.mAMMNumber : mInputNumber == o.mInputNumber;
}

// ---- custom MIDI ----

cCustomMIDISoftSetting::cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release,
                                               eRGBLEDColours colour)
    : cSoftSetting(nSoftKey::CUSTOM_MIDI_FUNCTION, colour)
{
    mPress.reserve(MAX_MIDI_STRING_LENGTH);
    mRelease.reserve(MAX_MIDI_STRING_LENGTH);
    if (press.size() > MAX_MIDI_STRING_LENGTH)
    {
        DEBUG_ERR("Press length %d greater max allowed MIDI string length", static_cast<int>(press.size()));
        return;
    }
    mPress = press;
    if (release.size() > MAX_MIDI_STRING_LENGTH)
    {
        DEBUG_ERR("Release length %d greater max allowed MIDI string length", static_cast<int>(release.size()));
        return;
    }
    mRelease = release;
}

UWORD cCustomMIDISoftSetting::GetSizeofData() const
{
    return static_cast<UWORD>(6 + mPress.size() + mRelease.size());
}

cSoftSetting* cCustomMIDISoftSetting::CreateNewCopy() const
{
    return new cCustomMIDISoftSetting(mPress, mRelease, mLEDColour);
}

void cCustomMIDISoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    for (const std::vector<UBYTE>* text : {&mPress, &mRelease})
    {
        WriteByte(message, position, static_cast<UBYTE>(text->size()));
        for (UBYTE byte : *text)
            WriteByte(message, position, byte);
    }
}

void cCustomMIDISoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, "Invalid Version: %d"))
        return;
    CheckFunction(nSoftKey::CUSTOM_MIDI_FUNCTION);
    for (std::vector<UBYTE>* text : {&mPress, &mRelease})
    {
        text->clear();
        const UBYTE length = ReadByte(message, position);
        if (length > MAX_MIDI_STRING_LENGTH)
        {
            DEBUG_ERR("Length %d greater max allowed MIDI string length", length);
            return;
        }
        for (UBYTE i = 0; i < length; ++i)
            text->push_back(ReadByte(message, position));
    }
}

void cCustomMIDISoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    const UWORD end = static_cast<UWORD>(position - 2 + size);
    WriteImageByte(image, position, STORAGE_MARKER);
    for (const std::vector<UBYTE>* text : {&mPress, &mRelease})
    {
        if (position < end)
            WriteImageByte(image, position, static_cast<UBYTE>(text->size()));
        for (UBYTE byte : *text)
            if (position < end)
                WriteImageByte(image, position, byte);
    }
}

void cCustomMIDISoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    CheckFunction(nSoftKey::CUSTOM_MIDI_FUNCTION);
    const UWORD end = static_cast<UWORD>(position - 2 + size);
    ++position; // the marker byte
    for (std::vector<UBYTE>* text : {&mPress, &mRelease})
    {
        text->clear();
        const UBYTE length = position < end ? ReadImageByte(image, position) : 0;
        if (length > MAX_MIDI_STRING_LENGTH)
        {
            DEBUG_ERR("Length %d greater max allowed MIDI string length", length);
            return;
        }
        for (UBYTE i = 0; i < length && position < end; ++i)
            text->push_back(ReadImageByte(image, position));
    }
}

bool cCustomMIDISoftSetting::operator==(const cSoftSetting& other) const
{
    if (!SameKind(*this, other) || !cSoftSetting::operator==(other))
        return false;
    const auto& o = static_cast<const cCustomMIDISoftSetting&>(other);
    return mPress == o.mPress && mRelease == o.mRelease;
}

// ---- controller layer ----

cIPCtlrLayerSoftSetting::cIPCtlrLayerSoftSetting(nSoftKey::eFunction function, UBYTE layerIndex,
                                                 eRGBLEDColours colour)
    : cSoftSetting(function, colour), mLayerIndex(layerIndex)
{
}

cSoftSetting* cIPCtlrLayerSoftSetting::CreateNewCopy() const
{
    return new cIPCtlrLayerSoftSetting(mFunction, mLayerIndex, mLEDColour);
}

void cIPCtlrLayerSoftSetting::PackMessage(cVQNetMessage& message, UWORD& position) const
{
    PackBaseDataMessage(message, position);
    WriteByte(message, position, 1);
    WriteByte(message, position, mLayerIndex);
}

void cIPCtlrLayerSoftSetting::UnpackMessage(const cVQNetMessage& message, UWORD& position)
{
    UnpackBaseDataMessage(message, position);
    if (!ReadPartVersion(message, position, 1, VERSION_MISMATCH))
        return;
    mLayerIndex = ReadByte(message, position);
}

void cIPCtlrLayerSoftSetting::WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    WriteBaseDataToBBSRAM(image, position, size);
    WriteImageByte(image, position, mLayerIndex);
}

void cIPCtlrLayerSoftSetting::ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    ReadBaseDataFromBBSRAM(image, position, size);
    mLayerIndex = ReadImageByte(image, position);
}

bool cIPCtlrLayerSoftSetting::operator==(const cSoftSetting& other) const
{
    return SameKind(*this, other) && cSoftSetting::operator==(other)
        && mLayerIndex == static_cast<const cIPCtlrLayerSoftSetting&>(other).mLayerIndex;
}
