// The objects of a rack scene: the mixes of the current configuration, the option cards
// and the fixed rack objects, and the subset a manual scene update selects.
#include "cKWVRoravAzuSceneManager.h"

#include "DebugTrace.h"
#include "IntermediateNames.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cKZBox.h"

#include <cstdio>
#include <cstring>

// The names are matched letter for letter by the objects that register them.
const cKWVRoravAzuSceneManager::sSystemObject cKWVRoravAzuSceneManager::mSystemObjects[NUMBER_OF_SYSTEM_OBJECT_ROWS] = {
    {1, "FX Send Mixer", true, true},
    {1, "FX Return Mixer", true, true},
    {16, "FX Manager %02d", false, false},
    {16, "Parametric EQ, FX Channel %02d", false, false},
    {1, "Input Mixer", true, true},
    {1, "Global Direct Outputs", false, false},
    {1, "Input Channel Name Colour Manager", false, true},
    {1, "Mono Group Channel Name Colour Manager", false, true},
    {1, "Stereo Group Channel Name Colour Manager", false, true},
    {1, "Mono Aux Channel Name Colour Manager", false, true},
    {1, "Stereo Aux Channel Name Colour Manager", false, true},
    {1, "Mono FX Send Channel Name Colour Manager", false, true},
    {1, "Stereo FX Send Channel Name Colour Manager", false, true},
    {1, "Main Channel Name Colour Manager", false, true},
    {1, "Mono Matrix Channel Name Colour Manager", false, true},
    {1, "Stereo Matrix Channel Name Colour Manager", false, true},
    {1, "FX Return Channel Name Colour Manager", false, true},
    {1, "DCA Channel Name Colour Manager", false, true},
    {1, "Monitor Channel Name Colour Manager", false, true},
    {1, "Channel Mapper", false, true},
    {1, "Output Socket Polarity", false, true},
    {1, "Channel Ganging", false, false},
    {96, "Delay, Input Channel %02d", false, false},
    {96, "Stereo Image Input Channel %02d", false, false},
    {96, "Preamp Model Input Channel %02d", false, false},
    {96, "Digital Attenuator Input Channel %02d", false, false},
    {96, "Highpass Filter Input Channel %02d", false, false},
    {96, "Lowpass Filter Input Channel %02d", false, false},
    {96, "Direct Output, Input Channel %02d", false, false},
    {96, "Gate, Input Channel %02d", false, false},
    {96, "Gate side chain source, Input Channel %02d", false, false},
    {96, "SCF Gate, Input Channel %02d", false, false},
    {96, "Insert 1, Input Channel %02d", false, false},
    {96, "Insert 2, Input Channel %02d", false, false},
    {96, "Parametric EQ, Input Channel %02d", false, false},
    {96, "Compressor, Input Channel %02d", false, false},
    {96, "Compressor side chain source, Input Channel %02d", false, false},
    {1, "Mix Mixer", true, true},
    {1, "DCA Levels and Mutes", true, true},
    {12, "RoravAzu Analogue Input, Number %02d", true, false},
    {128, "RoravAzu WJ Analogue Input, Number %02d", true, false},
    {64, "RoravAzu WJ Digital Input, Number %02d", false, false},
    {64, "RoravAzu WJ Digital Output, Number %02d", false, false},
    {128, "RoravAzu Port B Analogue Input, Slot 1, Number %02d", false, false},
    {64, "RoravAzu Port B Digital Input, Slot 1, Number %02d", false, false},
    {64, "RoravAzu port B Digital Output, Slot 1, Number %02d", false, false},
    {128, "RoravAzu Port B Analogue Input, Slot 2 Number %02d", false, false},
    {64, "RoravAzu Port B Digital Input, Slot 2, Number %02d", false, false},
    {64, "RoravAzu port B Digital Output, Slot 2, Number %02d", false, false},
    {1, "Roravazu WJ NetObject", false, false},
    {1, "Talkback Highpass Filter", false, false},
    {1, "FX Global Tap Tempo", false, false},
    {32, "Dynamics Unit %02d", false, false},
    {20, "Source Select Controller %02d", false, false},
    {1, "AutoMicMixer", false, false},
};

namespace
{
// The mix objects of one side of a mix, in store order; "%s Channel %02d %s" is kind,
// number and side.
enum eMixObject
{
    MO_DELAY,
    MO_TRIM,
    MO_PARAMETRIC_EQ,
    MO_GRAPHIC_EQ,
    MO_COMPRESSOR,
    MO_COMPRESSOR_SIDE_CHAIN,
    MO_INSERT,
    NUMBER_OF_MIX_OBJECTS,
};
const char* const MIX_OBJECT_FORMATS[NUMBER_OF_MIX_OBJECTS] = {
    "Mix Delay, %s Channel %02d %s",   "Digital Attenuator, %s Channel %02d %s",
    "Parametric EQ, %s Channel %02d %s", "Graphic EQ, %s Channel %02d %s",
    "Compressor, %s Channel %02d %s",  "Compressor side chain source, %s Channel %02d %s",
    "Insert, %s Channel %02d %s",
};
const char* const SEND_SOURCE_SELECT_FORMAT = "Send Source Select, %s %02d %s";

// Flags of a mix record that choose its objects in a manual update (the first eight bytes
// are external input trim, insert, PEQ, compressor, GEQ, level, mute, pan).
const int MIX_FLAG_TRIM = 0;
const int MIX_FLAG_INSERT = 1;
const int MIX_FLAG_PARAMETRIC_EQ = 2;
const int MIX_FLAG_COMPRESSOR = 3;
const int MIX_FLAG_GRAPHIC_EQ = 4;
const int MIX_FLAG_DELAY = 370;
const int MIX_FLAG_SOURCE_POINT = 372;

const char* const LEFT = "Left";
const char* const RIGHT = "Right";

// One mix of the configuration as a rack scene sees it.
struct sMixUnit
{
    const char* mKind;
    int mNumber;        // 1-based within its kind
    bool mStereo;
    bool mMixObjects;   // FX sends have only their send source select
    bool mSendSelect;   // matrices have none
    int mFirstPosition; // bus position of its first side (for the update filter's flags)
};

// The mixes in store order, which is also the bus order.
std::vector<sMixUnit> MixUnits(const sMixerConfigurationSettings& c)
{
    std::vector<sMixUnit> units;
    int position = 0;
    auto add = [&](UBYTE count, const char* kind, bool stereo, bool mixObjects, bool sendSelect) {
        for (int n = 1; n <= count; ++n)
        {
            units.push_back({kind, n, stereo, mixObjects, sendSelect, position});
            position += stereo ? 2 : 1;
        }
    };
    add(c.mMonoGroups, "Mono Group", false, true, true);
    add(c.mStereoGroups, "Stereo Group", true, true, true);
    add(c.mMonoFXSends, "Mono FX", false, false, true);
    add(c.mMonoAuxes, "Mono Aux", false, true, true);
    add(c.mStereoFXSends, "Stereo FX", true, false, true);
    add(c.mStereoAuxes, "Stereo Aux", true, true, true);
    const int mainStart = position;
    const int mains = c.GetNumberOfMainMixChannels();
    for (int b = 0; b < mains; ++b)
    {
        if (!c.mMainStereo)
        {
            if (b <= 5)
                units.push_back({"Main", b + 1, false, true, true, mainStart + b});
            continue;
        }
        if (b == 0 || b == 4)
            units.push_back({"Main", b + 1, true, true, true, mainStart + b});
        else if (b == 2 || b == 3)
            units.push_back({"Main", b + 1, false, true, true, mainStart + b});
    }
    position = mainStart + mains + 2 * c.mStereoPAFLs;
    add(c.mMonoMatrices, "Mono Matrix", false, true, false);
    add(c.mStereoMatrices, "Stereo Matrix", true, true, false);
    return units;
}

std::vector<const char*> Sides(const sMixUnit& unit)
{
    if (unit.mStereo)
        return {LEFT, RIGHT};
    return {""};
}
} // namespace

// ---------------------------------------------------------------------------------------
// Store

void cKWVRoravAzuSceneManager::AddAllObjectsToSceneQueue(sSceneObjectInfo& action)
{
    // A whole store replaces the working scene, even one whose file could not be read.
    if (mStoring && action.mAction == ADD_OBJECT_TO_SCENE_ACTION && action.mSceneNumber == mSceneSceneNumber)
        mWorkingSceneUnreadable = false;
    std::vector<sObjectName> names;
    names.reserve(NUMBER_OF_OBJECT_CACHE_ENTRIES);
    CollectDynamicObjects(names);
    CollectOptionCardObjects(names);
    CollectSystemObjects(names);
    for (const sObjectName& name : names)
    {
        sSceneObjectInfo copy = action;
        copy.SetName(name.mName.c_str());
        UpdateObjectInScene(copy, name.mRelative, name.mAbsolute);
    }
}

void cKWVRoravAzuSceneManager::CollectDynamicObjects(std::vector<sObjectName>& names) const
{
    for (const sMixUnit& unit : MixUnits(CurrentMixerConfiguration()))
    {
        const std::vector<const char*> sides = Sides(unit);
        if (unit.mMixObjects)
            for (const char* side : sides)
                for (const char* format : MIX_OBJECT_FORMATS)
                    names.push_back({nIntermediateNames::MixNumbered(format, unit.mKind, unit.mNumber, side), false, false});
        if (unit.mSendSelect)
            for (const char* side : sides)
                names.push_back({nIntermediateNames::MixNumbered(SEND_SOURCE_SELECT_FORMAT, unit.mKind, unit.mNumber, side), false, false});
    }
}

const char* cKWVRoravAzuSceneManager::GetOptionCardObjectName(UBYTE slot) const
{
    return mKZBox ? mKZBox->GetPortBOptionCardObjectName(slot) : nullptr;
}

void cKWVRoravAzuSceneManager::CollectOptionCardObjects(std::vector<sObjectName>& names) const
{
    for (UBYTE slot = 0; slot < cKZBox::NUMBER_OF_PORT_B_SLOTS; ++slot)
        if (const char* name = GetOptionCardObjectName(slot))
            names.push_back({name, false, false});
}

void cKWVRoravAzuSceneManager::CollectSystemObjects(std::vector<sObjectName>& names) const
{
    for (UWORD row = 0; row < mNumberOfSystemObjectRows; ++row)
    {
        const sSystemObject& object = mSystemObjects[row];
        const bool numbered = strstr(object.mName, "%02d") != nullptr;
        for (UWORD n = 1; n <= object.mCount; ++n)
            names.push_back({numbered ? nIntermediateNames::Numbered(object.mName, n) : std::string(object.mName),
                             object.mRelativeUpdate, object.mAbsoluteUpdate});
    }
}

// ---------------------------------------------------------------------------------------
// Manual update

void cKWVRoravAzuSceneManager::CollectManualUpdateObjects(cRoravAzuSceneSafesOrRecallFilter& filter,
                                                          std::vector<sObjectName>& names) const
{
    auto add = [&names](const std::string& name, bool relative, bool absolute) {
        names.push_back({name, relative, absolute});
    };
    auto addNumbered = [&add](const char* format, int number) { add(nIntermediateNames::Numbered(format, number), false, false); };

    const sInputConfigurationSettings inputs = CurrentInputConfiguration();
    for (int input = 0; input < cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_INPUTS; ++input)
    {
        // The right leg of a stereo pair follows its left leg's flags.
        const bool rightLeg = input % 2 == 1 && inputs.mInputPairIsStereo[input / 2] != 0;
        const sInputSceneSafeRecallFilter& f =
            filter.GetInputChannelFilter(static_cast<UBYTE>(rightLeg ? input - 1 : input));
        const int n = input + 1;
        if (f.mDelay)
            addNumbered("Delay, Input Channel %02d", n);
        if (f.mTrim)
            addNumbered("Digital Attenuator Input Channel %02d", n);
        if (f.mStereoImage)
            addNumbered("Stereo Image Input Channel %02d", n);
        if (f.mPreampModel)
            addNumbered("Preamp Model Input Channel %02d", n);
        if (f.mFilters)
        {
            addNumbered("Highpass Filter Input Channel %02d", n);
            addNumbered("Lowpass Filter Input Channel %02d", n);
        }
        if (f.mDirectOutput)
            addNumbered("Direct Output, Input Channel %02d", n);
        if (f.mInserts)
        {
            addNumbered("Insert 1, Input Channel %02d", n);
            addNumbered("Insert 2, Input Channel %02d", n);
        }
        if (f.mParametricEQ)
            addNumbered("Parametric EQ, Input Channel %02d", n);
        if (f.mGate)
        {
            addNumbered("Gate, Input Channel %02d", n);
            addNumbered("Gate side chain source, Input Channel %02d", n);
            addNumbered("SCF Gate, Input Channel %02d", n);
        }
        if (f.mCompressor)
        {
            addNumbered("Compressor, Input Channel %02d", n);
            addNumbered("Compressor side chain source, Input Channel %02d", n);
        }
    }
    add("Input Channel Name Colour Manager", false, true);
    add("Input Mixer", true, true);

    for (int fx = 0; fx < cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_FX_UNITS; ++fx)
    {
        const sFXSceneSafeRecallFilter* f = filter.GetFXFilterForChange(static_cast<UBYTE>(fx));
        if (f && f->mUnit)
            addNumbered("FX Manager %02d", fx + 1);
        if (f && f->mFXPEQ)
            addNumbered("Parametric EQ, FX Channel %02d", fx + 1);
    }
    add("FX Return Channel Name Colour Manager", false, true);
    add("FX Return Mixer", true, true);

    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const std::vector<sMixUnit> units = MixUnits(configuration);
    for (const sMixUnit& unit : units)
    {
        if (!unit.mMixObjects)
            continue; // FX sends come with their own records below
        const sMixSceneSafeRecallFilter& f = filter.GetMixFilter(static_cast<UBYTE>(unit.mFirstPosition));
        const std::vector<const char*> sides = Sides(unit);
        const std::pair<int, eMixObject> choices[] = {
            {MIX_FLAG_DELAY, MO_DELAY},
            {MIX_FLAG_TRIM, MO_TRIM},
            {MIX_FLAG_PARAMETRIC_EQ, MO_PARAMETRIC_EQ},
            {MIX_FLAG_GRAPHIC_EQ, MO_GRAPHIC_EQ},
            {MIX_FLAG_COMPRESSOR, MO_COMPRESSOR},
            {MIX_FLAG_COMPRESSOR, MO_COMPRESSOR_SIDE_CHAIN},
            {MIX_FLAG_INSERT, MO_INSERT},
        };
        for (const char* side : sides)
            for (const auto& choice : choices)
                if (f.IsSet(choice.first))
                    add(nIntermediateNames::MixNumbered(MIX_OBJECT_FORMATS[choice.second], unit.mKind, unit.mNumber, side), false, false);
        if (unit.mSendSelect && f.IsSet(MIX_FLAG_SOURCE_POINT))
            for (const char* side : sides)
                add(nIntermediateNames::MixNumbered(SEND_SOURCE_SELECT_FORMAT, unit.mKind, unit.mNumber, side), false, false);
    }
    for (const char* manager :
         {"Mono Group Channel Name Colour Manager", "Stereo Group Channel Name Colour Manager",
          "Mono Aux Channel Name Colour Manager", "Stereo Aux Channel Name Colour Manager",
          "Main Channel Name Colour Manager", "Mono Matrix Channel Name Colour Manager",
          "Stereo Matrix Channel Name Colour Manager"})
        add(manager, false, true);
    add("Mix Mixer", true, true);

    int record = 0;
    for (const sMixUnit& unit : units)
    {
        if (unit.mMixObjects)
            continue;
        const sFXSendSceneSafeRecallFilter* f = filter.GetFXSendFilterForChange(static_cast<UBYTE>(record++));
        if (!f || !f->mSourcePoint)
            continue;
        for (const char* side : Sides(unit))
            add(nIntermediateNames::MixNumbered(SEND_SOURCE_SELECT_FORMAT, unit.mKind, unit.mNumber, side), false, false);
    }
    add("FX Send Mixer", true, true);
    add("Mono FX Send Channel Name Colour Manager", false, true);
    add("Stereo FX Send Channel Name Colour Manager", false, true);
    add("DCA Levels and Mutes", true, true);
    add("DCA Channel Name Colour Manager", false, true);

    const sRoravAzuOtherSceneSafeRecallFilter& other = filter.GetOtherFilter();
    if (other.mInputPatchbay || other.mInsertPatchbay || other.mOutputPatchbay || other.mVirtualSoundCheck)
        add("Channel Mapper", false, true);
    const std::pair<bool, const char*> single[] = {
        {other.mOutputPolarity, "Output Socket Polarity"},
        {other.mGanging, "Channel Ganging"},
        {other.mTalkbackHPF, "Talkback Highpass Filter"},
        {other.mFXGlobalTapTempo, "FX Global Tap Tempo"},
        {other.mGlobalDirectOutputSource, "Global Direct Outputs"},
    };
    for (const auto& choice : single)
        if (choice.first)
            add(choice.second, false, false);
    if (other.mQZOutputSampleRate)
        for (int n = 1; n <= 64; ++n)
            addNumbered("RoravAzu WJ Digital Output, Number %02d", n);
    if (other.mZUStereo)
        add("Roravazu WJ NetObject", false, false);
    if (other.mAutomaticMicMixer)
        add("AutoMicMixer", false, false);
    for (int s = 0; s < sRoravAzuOtherSceneSafeRecallFilter::NUMBER_OF_SOURCE_SELECTORS; ++s)
        if (other.mSourceSelectors[s])
            addNumbered("Source Select Controller %02d", s + 1);

    const bool* local = filter.GetLocalSocketFilters();
    for (int s = 0; s < cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_LOCAL_SOCKETS; ++s)
        if (local[s])
            add(nIntermediateNames::Numbered("RoravAzu Analogue Input, Number %02d", s + 1), true, false);
    const bool* expander = filter.GetNPathSocketFilters();
    for (int s = 0; s < cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_PORT_SOCKETS; ++s)
    {
        if (!expander[s])
            continue;
        const int n = s + 1;
        add(nIntermediateNames::Numbered("RoravAzu WJ Analogue Input, Number %02d", n), true, false);
        if (n % 2 == 1)
            addNumbered("RoravAzu WJ Digital Input, Number %02d", (n + 1) / 2);
    }
    const bool* dynamics = filter.GetDynamicsFilters();
    for (int d = 0; d < cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_DYNAMICS_UNITS; ++d)
        if (dynamics[d])
            addNumbered("Dynamics Unit %02d", d + 1);
    const bool cards[cKZBox::NUMBER_OF_PORT_B_SLOTS] = {other.mIOPort1, other.mIOPort2};
    for (UBYTE slot = 0; slot < cKZBox::NUMBER_OF_PORT_B_SLOTS; ++slot)
        if (cards[slot])
            if (const char* name = GetOptionCardObjectName(slot))
                add(name, false, false);
}

void cKWVRoravAzuSceneManager::ApplyManualScopeSceneUpdate(cVQNetMessage& message, int&)
{
    if (mUploadBlockIndex == 0)
    {
        // The scene list came with this message; the filter follows in eight parts.
        mUploadBlockIndex = 1;
        return;
    }
    if (!ReadFilterPart(mUploadBlockIndex, message, mUploadScene.mRecallFilter))
    {
        AbandonManualUpdate(message, "a filter part of the wrong length");
        return;
    }
    if (mUploadBlockIndex < NUMBER_OF_FILTER_PARTS)
    {
        ++mUploadBlockIndex;
        return;
    }
    mUploadBlockIndex = 0;
    mUpdateFilter = mUploadScene.mRecallFilter;
    mUpdateFilter.FitFilterToMixerConfig(CurrentMixerConfiguration());
    if (mKZBox)
        mKZBox->SetUpdateFilters(mUpdateFilter);
    std::vector<sObjectName> names;
    CollectManualUpdateObjects(mUpdateFilter, names);
    bool queued = false;
    sSceneObjectInfo action;
    action.mAction = MANUAL_SCENE_UPDATE_ACTION;
    while (!mUpdateList.empty())
    {
        const UWORD scene = mUpdateList.front();
        mUpdateList.pop_front();
        cSceneHeader header;
        ReadSceneHeader(scene, header);
        if (header.mLocked || !header.mExistsWithData)
        {
            DEBUG_ERR("%s - scene %d is locked or empty and is not updated", GetName(), scene + 1);
            SendReply(message, M_REPLY_FAIL);
            continue;
        }
        action.mSceneNumber = scene;
        for (const sObjectName& name : names)
        {
            action.SetName(name.mName.c_str());
            UpdateObjectInScene(action, name.mRelative, name.mAbsolute);
            queued = true;
        }
    }
    if (!queued)
    {
        EndManualUpdateWithNothingQueued();
        return;
    }
    ProcessEvent(CONTINUE_EVENT);
}

void cKWVRoravAzuSceneManager::StoreUpdateSceneBase(UBYTE role)
{
    mUpdateScene.Reset();
    ForgetWorkingSceneIf(nSceneNumbers::UPDATE_BASE_SCENE_NUMBER);
    switch (mUpdateScope)
    {
    case nSceneUpdate::MANUAL:
    {
        const UWORD last = GetLastSceneNumberRecalled(role);
        if (nSceneNumbers::IsStoredScene(last) && !LoadForEdit(last, mUpdateScene))
            mUpdateScene.Reset();
        return;
    }
    case nSceneUpdate::AUTO:
        StoreAllObjects(nSceneNumbers::UPDATE_BASE_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
        return;
    default:
        return;
    }
}
