// The rack scene manager on its own: its objects, recall order, undo per role, transfer,
// recall-filter edits, manual updates, preview, and files it cannot read.
#include "RackSceneTestSupport.h"

#include <QFileInfo>

#include <numeric>

namespace
{
// Exposes the actions a store would queue.
class cRackSceneManagerProbe : public cKWVRoravAzuSceneManager
{
public:
    using cKWVRoravAzuSceneManager::cKWVRoravAzuSceneManager;
    std::vector<sSceneObjectInfo> QueuedActions()
    {
        sSceneObjectInfo action;
        AddAllObjectsToSceneQueue(action);
        std::vector<sSceneObjectInfo> actions(mActionQueue.begin(), mActionQueue.end());
        mActionQueue.clear();
        return actions;
    }
    std::vector<std::string> QueuedNames()
    {
        std::vector<std::string> names;
        for (const sSceneObjectInfo& action : QueuedActions())
            names.push_back(action.mObjectName);
        return names;
    }
};

size_t SystemObjectCount()
{
    size_t count = 0;
    for (const auto& row : cKWVRoravAzuSceneManager::mSystemObjects)
        count += row.mCount;
    return count;
}

cRoravAzuSceneSafesOrRecallFilter FilterForDefaultLayout()
{
    cRoravAzuSceneSafesOrRecallFilter filter;
    filter.FitFilterToMixerConfig(DefaultMixerConfiguration());
    return filter;
}
} // namespace

// ---------------------------------------------------------------------------------------
// The objects of a rack scene

TEST_F(RackSceneManagerTest, ADefaultRackSceneRunsFromTheFirstGroupDelayToTheMicMixer)
{
    cRackSceneManagerProbe probe("Probe Scene Manager", nullptr, mStorage.get());
    const std::vector<cSceneManager::sSceneObjectInfo> actions = probe.QueuedActions();
    // Ten mono groups and ten mono auxes (seven mix objects and a send source select each),
    // and a stereo main (both sides), before the fixed rack objects.
    const size_t dynamic = 10 * 8 + 10 * 8 + 2 * 7 + 2;
    ASSERT_EQ(actions.size(), dynamic + SystemObjectCount());
    EXPECT_STREQ(actions.front().mObjectName, "Mix Delay, Mono Group Channel 01 ");
    EXPECT_STREQ(actions[7].mObjectName, "Send Source Select, Mono Group 01 ");
    EXPECT_STREQ(actions[dynamic - 2].mObjectName, "Send Source Select, Main 01 Left");
    EXPECT_STREQ(actions[dynamic].mObjectName, "FX Send Mixer");
    EXPECT_STREQ(actions.back().mObjectName, "AutoMicMixer");
    EXPECT_EQ(cKWVRoravAzuSceneManager::NUMBER_OF_SYSTEM_OBJECT_ROWS, 55);
    for (const auto& action : actions)
    {
        const std::string name = action.mObjectName;
        const std::pair<bool, bool> flags(action.mRelativeUpdate, action.mAbsoluteUpdate);
        if (name == "Input Mixer" || name == "Mix Mixer")
        {
            EXPECT_EQ(flags, std::make_pair(true, true)) << name;
        }
        else if (name == "Channel Mapper")
        {
            EXPECT_EQ(flags, std::make_pair(false, true)) << name;
        }
        else if (name == "RoravAzu Analogue Input, Number 12")
        {
            EXPECT_EQ(flags, std::make_pair(true, false)) << name;
        }
        else if (name.rfind("Mix Delay", 0) == 0)
        {
            EXPECT_EQ(flags, std::make_pair(false, false)) << name;
        }
    }
    EXPECT_LE(actions.size(), cKWVRoravAzuSceneManager::NUMBER_OF_OBJECT_CACHE_ENTRIES);
}

TEST_F(RackSceneManagerTest, TheMixObjectsFollowTheMixerConfiguration)
{
    cTestIdentification identification;
    cRackSceneManagerProbe probe("Probe Scene Manager", nullptr, mStorage.get());
    struct sCase
    {
        const char* mWhat;
        sMixerConfigurationSettings mConfiguration;
        std::vector<std::string> mPresent;
        std::vector<std::string> mAbsent;
    };
    sMixerConfigurationSettings twoGroups;
    twoGroups.mMonoGroups = 2;
    twoGroups.mMainMixMode = nMixerConfig::NONE;
    twoGroups.UpdateCache();
    sMixerConfigurationSettings lrm;
    lrm.mMainMixMode = nMixerConfig::LRM;
    lrm.mMainStereo = false;
    lrm.UpdateCache();
    sMixerConfigurationSettings surround;
    surround.mMainMixMode = nMixerConfig::SURR_5P1;
    surround.mMainStereo = true;
    surround.UpdateCache();
    const std::vector<sCase> cases = {
        {"two mono groups", twoGroups,
         {"Mix Delay, Mono Group Channel 02 ", "Send Source Select, Mono Group 02 "},
         {"Mix Delay, Mono Group Channel 03 "}},
        {"LRM, mono mains", lrm,
         {"Insert, Main Channel 01 ", "Insert, Main Channel 04 ", "Send Source Select, Main 04 "},
         {"Insert, Main Channel 05 ", "Insert, Main Channel 01 Left"}},
        {"5.1, stereo mains", surround,
         {"Insert, Main Channel 01 Left", "Insert, Main Channel 01 Right", "Insert, Main Channel 03 ",
          "Insert, Main Channel 04 ", "Send Source Select, Main 05 Right"},
         {"Insert, Main Channel 02 ", "Insert, Main Channel 02 Left", "Insert, Main Channel 06 ",
          "Insert, Main Channel 06 Left"}},
    };
    for (const sCase& c : cases)
    {
        ASSERT_TRUE(identification.SetMixerConfiguration(c.mConfiguration)) << c.mWhat;
        const std::vector<std::string> names = probe.QueuedNames();
        for (const std::string& name : c.mPresent)
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << c.mWhat << ": " << name;
        for (const std::string& name : c.mAbsent)
            EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end()) << c.mWhat << ": " << name;
        if (&c == &cases[0])
        {
            ASSERT_GE(names.size(), 17u);
            EXPECT_EQ(names[7], "Send Source Select, Mono Group 01 ");
            EXPECT_EQ(names[15], "Send Source Select, Mono Group 02 ");
            EXPECT_EQ(names[16], "FX Send Mixer");
        }
    }
}

// ---------------------------------------------------------------------------------------
// Recall

TEST_F(RackSceneManagerTest, GangingIsRecalledFirstThenTheWholeSceneOnceTheBuilderIsIdle)
{
    cStatusObject& delay = Make("Mix Delay, Mono Group Channel 01 ");
    cStatusObject& inputs = Make("Input Mixer");
    cStatusObject& ganging = Make("Channel Ganging");
    cStatusObject& micMixer = Make("AutoMicMixer");
    Send(cSceneManager::STORE_SCENE, Scene(0));
    ASSERT_EQ(ClientCount(M_REPLY_OK), 1);
    cRoravAzuScene stored;
    ASSERT_TRUE(mStorage->LoadScene(0, stored));
    EXPECT_EQ(EntryNames(stored.mData), (std::vector<std::string>{"Mix Delay, Mono Group Channel 01 ", "Input Mixer",
                                                                   "Channel Ganging", "AutoMicMixer"}));

    // A link that cannot be made yet keeps the builder busy.
    sParameterLinkingCommand pending;
    pending.SetSourcePath("Not Built Yet");
    pending.SetDestinationPath("Input Mixer");
    gSystemBuilder->AddLinkCommandToList(pending, false);
    Pump();
    ASSERT_TRUE(gSystemBuilder->IsBusy());

    Subscribe(cSceneManager::RECALL_COMPLETE);
    Send(cSceneManager::RECALL_SCENE, Scene(0));
    Tick();
    EXPECT_EQ(ganging.Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 1);
    EXPECT_EQ(inputs.Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 0);
    EXPECT_EQ(Manager().GetState(), cSceneManager::PRE_RECALL);

    gSystemBuilder->RemovePendingLinks({"Not Built Yet"});
    Tick();
    Tick();
    EXPECT_EQ(ganging.Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 2);
    EXPECT_EQ(delay.Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 1);
    EXPECT_EQ(inputs.Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 1);
    EXPECT_EQ(micMixer.Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 1);
    EXPECT_EQ(ClientCount(cSceneManager::RECALL_COMPLETE), 1);
    EXPECT_TRUE(Manager().IsIdle());
}

TEST_F(RackSceneManagerTest, ARecallGoesOnWhenTheBuilderStaysBusyOrTheGangingObjectIsGone)
{
    cStatusObject& inputs = Make("Input Mixer");
    Make("Channel Ganging");
    Send(cSceneManager::STORE_SCENE, Scene(0));
    Subscribe(cSceneManager::RECALL_COMPLETE);

    sParameterLinkingCommand pending;
    pending.SetSourcePath("Never Built");
    pending.SetDestinationPath("Input Mixer");
    gSystemBuilder->AddLinkCommandToList(pending, false);
    Send(cSceneManager::RECALL_SCENE, Scene(0));
    for (int i = 0; i <= cKWVRoravAzuSceneManager::PRE_RECALL_TICK_LIMIT + 1; ++i)
        Tick();
    EXPECT_EQ(inputs.Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 1);
    EXPECT_EQ(ClientCount(cSceneManager::RECALL_COMPLETE), 1);
    EXPECT_EQ(mTrace.Count("the system builder is still busy"), 1);
    gSystemBuilder->RemovePendingLinks({"Never Built"});

    // The stored ganging entry's object has gone: the rest of the scene is still recalled.
    mObjects.pop_back();
    Send(cSceneManager::RECALL_SCENE, Scene(0));
    Tick();
    EXPECT_EQ(inputs.Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 2);
    EXPECT_EQ(ClientCount(cSceneManager::RECALL_COMPLETE), 2);
    EXPECT_TRUE(Manager().IsIdle());
}

TEST_F(RackSceneManagerTest, UndoRecallsTheRolesUndoSceneAndReportsItsPreviousScene)
{
    cStatusObject& inputs = Make("Input Mixer", {1, 10});
    Send(cSceneManager::STORE_SCENE, Scene(0));
    inputs.mStatus = {1, 11};
    Send(cSceneManager::STORE_SCENE, Scene(1));
    inputs.mStatus = {1, 12};
    Subscribe(cSceneManager::LAST_SCENE_RECALLED);

    Send(cSceneManager::RECALL_SCENE + 2, Scene(0));
    inputs.mStatus = {1, 13};
    Send(cSceneManager::RECALL_SCENE + 2, Scene(1));
    EXPECT_EQ(Manager().GetPreviousSceneNumberRecalled(2), 0);
    mClient->mReceived.clear();
    inputs.mReceived.clear();

    Send(cSceneManager::UNDO_RECALL, {2});
    const auto applied = inputs.Received(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].GetDataBufferUBYTE(1), 13); // the settings before the last recall
    const auto last = ClientReceived(cSceneManager::LAST_SCENE_RECALLED);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].GetLength(), 3);
    EXPECT_EQ(last[0].GetDataBufferUWORD(0), 0);
    EXPECT_EQ(last[0].GetDataBufferUBYTE(2), 2);
    // Role 0's undo scene was never filled.
    EXPECT_EQ(Manager().GetUndoScene(0).mData.GetLength(), 0u);
}

TEST_F(RackSceneManagerTest, RolesBeyondTheFifthAreRefused)
{
    Send(cSceneManager::RESET_UNDO, {5});
    Send(cSceneManager::UNDO_RECALL, {7});
    EXPECT_EQ(mTrace.Count("Invalid Role 5"), 1);
    EXPECT_EQ(mTrace.Count("Invalid Role 7"), 1);
    Send(cSceneManager::RESET_UNDO, {4});
    EXPECT_EQ(mTrace.Count("Invalid Role"), 2);
}

// ---------------------------------------------------------------------------------------
// Transfer

TEST_F(RackSceneManagerTest, DownloadsAnswerWithHeaderEightSectionsAndData)
{
    Make("Input Mixer", {1, 2, 3, 4});
    Send(cSceneManager::STORE_SCENE, Scene(0));
    mClient->mReceived.clear();
    Send(cSceneManager::DOWNLOAD_SCENE, Scene(0));
    std::vector<UWORD> lengths;
    for (const cVQNetMessage& reply : ClientReceived(M_REPLY_OK))
        lengths.push_back(reply.GetLength());
    const UWORD entry = 2 + 12 + 4;
    EXPECT_EQ(lengths, (std::vector<UWORD>{328, 41472, 20888, 32, 464, 13504, 72, 590, 11, 4, entry}));

    mClient->mReceived.clear();
    Send(cSceneManager::DOWNLOAD_SCENE, Scene(600));
    EXPECT_TRUE(mClient->mReceived.empty());

    // The current settings while a store runs: refused.
    Post(Message(Manager().GetHandle(), mClient->GetHandle(), cSceneManager::STORE_SCENE, 2));
    cVQNetMessage download = Message(Manager().GetHandle(), mClient->GetHandle(), cSceneManager::DOWNLOAD_SCENE, 2);
    download.SetDataBufferUWORD(nSceneNumbers::CURRENT_SETTINGS_SCENE_NUMBER, 0);
    Post(download);
    Pump();
    EXPECT_EQ(ClientCount(M_REPLY_FAIL), 1);
    EXPECT_EQ(ClientCount(M_REPLY_OK), 1);
}

TEST_F(RackSceneManagerTest, AnUploadWithAFilterSectionOfTheWrongLengthSavesNothing)
{
    cRoravAzuScene scene;
    scene.mHeader.SetName("Uploaded");
    scene.mRecallFilter = FilterForDefaultLayout();
    scene.mRecallFilter.GetInputFilterForChange(3)->mMute = true;
    const UBYTE status[2] = {1, 9};
    ASSERT_TRUE(scene.mData.AppendEntry("Input Mixer", status, 2));
    auto upload = [&](int brokenPart) {
        Send(cSceneManager::UPLOAD_SCENE_START, Scene(7));
        cVQNetMessage header;
        scene.mHeader.CreateVQNetMessage(header);
        SendMessage(header, cSceneManager::UPLOAD_SCENE_PART);
        std::vector<cVQNetMessage> parts = FilterParts(scene.mRecallFilter);
        for (int i = 0; i < 8; ++i)
        {
            if (i == brokenPart)
                parts[i].SetLength(static_cast<UWORD>(parts[i].GetLength() - 1));
            SendMessage(parts[i], cSceneManager::UPLOAD_SCENE_PART);
        }
        cVQNetMessage length(4);
        length.SetDataBufferULONG(scene.mData.GetLength(), 0);
        SendMessage(length, cSceneManager::UPLOAD_SCENE_PART);
        ULONG position = 0;
        cVQNetMessage data;
        scene.mData.CreateVQNetMessage(data, position);
        SendMessage(data, cSceneManager::UPLOAD_SCENE_PART);
    };
    upload(2);
    EXPECT_GE(ClientCount(M_REPLY_FAIL), 1);
    EXPECT_FALSE(QFileInfo::exists(ScenePath(7)));
    mClient->mReceived.clear();

    upload(-1);
    EXPECT_EQ(ClientCount(M_REPLY_OK), 1);
    cRoravAzuScene stored;
    ASSERT_TRUE(mStorage->LoadScene(7, stored));
    EXPECT_EQ(stored.mHeader.GetName(), "Uploaded");
    EXPECT_TRUE(stored.mRecallFilter == scene.mRecallFilter);
    EXPECT_TRUE(stored.mData == scene.mData);
}

TEST_F(RackSceneManagerTest, PasteNamesAnUnnamedSceneAndDropsEmbeddedRecalls)
{
    Make("Input Mixer");
    Make("Embedded Scene Recall", {1, 0, 0});
    Send(cSceneManager::STORE_SCENE, Scene(0));
    std::vector<UBYTE> add = Scene(0);
    for (char c : std::string("Embedded Scene Recall"))
        add.push_back(static_cast<UBYTE>(c));
    add.push_back(0);
    Send(cSceneManager::ADD_OBJECT, add);
    cRoravAzuScene source;
    ASSERT_TRUE(mStorage->LoadScene(0, source));
    ASSERT_TRUE(source.mHeader.mHasEmbeddedRecalls);

    Send(cSceneManager::COPY_SCENE, Scene(0));
    Send(cSceneManager::PASTE_SCENE, Scene(5));
    cRoravAzuScene pasted;
    ASSERT_TRUE(mStorage->LoadScene(5, pasted));
    EXPECT_EQ(pasted.mHeader.GetName(), "Scene 6");
    EXPECT_FALSE(pasted.mHeader.mHasEmbeddedRecalls);
    EXPECT_EQ(pasted.mData.CountEntries("Embedded Scene Recall"), 0);
    EXPECT_EQ(pasted.mData.CountEntries("Input Mixer"), 1);
}

// ---------------------------------------------------------------------------------------
// Recall filters of stored scenes

TEST_F(RackSceneManagerTest, AFilterEditBrokenOffIsReplacedWholeByTheNextOne)
{
    Make("Input Mixer");
    Send(cSceneManager::STORE_SCENE, Scene(0));
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    cRoravAzuSceneSafesOrRecallFilter broken = FilterForDefaultLayout();
    broken.GetInputFilterForChange(0)->mLevel = true;
    broken.GetFXFilterForChange(1)->mUnit = true;
    Send(cSceneManager::SET_RECALL_FILTERS, Scene(0));
    const std::vector<cVQNetMessage> brokenParts = FilterParts(broken);
    for (int i = 0; i < 3; ++i)
        SendMessage(brokenParts[i], cSceneManager::SET_RECALL_FILTERS);

    cRoravAzuSceneSafesOrRecallFilter fresh = FilterForDefaultLayout();
    fresh.GetMixFilterForChange(0)->Set(sMixSceneSafeRecallFilter::LEVEL);
    SetRecallFilter(0, fresh);
    EXPECT_EQ(ClientCount(cSceneManager::SCENE_HEADER_CHANGED), 1);
    cRoravAzuScene stored;
    ASSERT_TRUE(mStorage->LoadScene(0, stored));
    EXPECT_TRUE(stored.mRecallFilter == fresh);
    EXPECT_TRUE(stored.mHeader.mHasFilters);

    // A section of the wrong length abandons the edit: nothing is saved.
    cRoravAzuSceneSafesOrRecallFilter other = FilterForDefaultLayout();
    other.GetOtherFilter().mGanging = true;
    std::vector<cVQNetMessage> parts = FilterParts(other);
    parts[4].SetLength(100);
    Send(cSceneManager::SET_RECALL_FILTERS, Scene(0));
    for (const cVQNetMessage& part : parts)
        SendMessage(part, cSceneManager::SET_RECALL_FILTERS);
    ASSERT_TRUE(mStorage->LoadScene(0, stored));
    EXPECT_TRUE(stored.mRecallFilter == fresh);
    EXPECT_EQ(ClientCount(cSceneManager::SCENE_HEADER_CHANGED), 1);
}

TEST_F(RackSceneManagerTest, FiltersAreAnsweredInEightSectionsAndCopiedToOtherScenes)
{
    Make("Input Mixer");
    for (UWORD scene : {0, 5, 9})
        Send(cSceneManager::STORE_SCENE, Scene(scene));
    cRoravAzuSceneSafesOrRecallFilter filter = FilterForDefaultLayout();
    filter.GetInputFilterForChange(2)->mMute = true;
    SetRecallFilter(0, filter);
    mClient->mReceived.clear();

    Send(cSceneManager::GET_RECALL_FILTERS, Scene(0));
    const auto replies = ClientReceived(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 8u);
    cRoravAzuSceneSafesOrRecallFilter received;
    EXPECT_TRUE(received.GetInputSceneSafesOrRecallFilterFromVQNetMessage(replies[0], 0));
    EXPECT_TRUE(received.GetInputFilter(2).mMute);

    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    Send(cSceneManager::COPY_RECALL_FILTERS, {0, 0, 0, 2, 0, 5, 0, 9});
    const auto changed = ClientReceived(cSceneManager::SCENE_HEADER_CHANGED);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].GetDataBufferUWORD(0), 5);
    EXPECT_EQ(changed[1].GetDataBufferUWORD(0), 9);
    cRoravAzuScene copy;
    ASSERT_TRUE(mStorage->LoadScene(9, copy));
    EXPECT_TRUE(copy.mRecallFilter == filter);
    EXPECT_TRUE(copy.mHeader.mHasFilters);
}

TEST_F(RackSceneManagerTest, HasFiltersFollowsTheMixerConfiguration)
{
    cTestIdentification identification;
    // A matrix after every other mix: when it goes, no other mix takes its bus.
    sMixerConfigurationSettings withMatrix = DefaultMixerConfiguration();
    withMatrix.mMonoMatrices = 1;
    withMatrix.UpdateCache();
    ASSERT_TRUE(identification.SetMixerConfiguration(withMatrix));
    const UBYTE matrixBus = withMatrix.GetNumberOfMixChannel(MONO_MATRIX_CHANNEL, 0);
    ASSERT_LT(matrixBus, 56);
    Make("Input Mixer");
    Send(cSceneManager::STORE_SCENE, Scene(0));
    Send(cSceneManager::STORE_SCENE, Scene(1));
    cRoravAzuSceneSafesOrRecallFilter filter;
    filter.FitFilterToMixerConfig(withMatrix);
    filter.GetMixFilterForChange(matrixBus)->Set(sMixSceneSafeRecallFilter::LEVEL);
    SetRecallFilter(0, filter);
    cSceneHeader header;
    ASSERT_TRUE(mStorage->LoadSceneHeader(0, header));
    ASSERT_TRUE(header.mHasFilters);
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);

    ASSERT_TRUE(identification.SetMixerConfiguration(DefaultMixerConfiguration()));
    Manager().NewMixerConfiguration(true);
    Pump();
    EXPECT_EQ(ClientCount(cSceneManager::SCENE_HEADER_CHANGED), 0);
    Manager().NewMixerConfiguration(false);
    Pump();
    const auto changed = ClientReceived(cSceneManager::SCENE_HEADER_CHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].GetDataBufferUWORD(0), 0);
    ASSERT_TRUE(mStorage->LoadSceneHeader(0, header));
    EXPECT_FALSE(header.mHasFilters);
}

// ---------------------------------------------------------------------------------------
// Manual update and preview

TEST_F(RackSceneManagerTest, AManualUpdateSendsOnlyTheObjectsTheFilterSelects)
{
    cStatusObject& delay1 = Make("Delay, Input Channel 01");
    cStatusObject& delay2 = Make("Delay, Input Channel 02");
    cStatusObject& inputs = Make("Input Mixer");
    cStatusObject& ganging = Make("Channel Ganging");
    cStatusObject& micMixer = Make("AutoMicMixer");
    Send(cSceneManager::STORE_SCENE, Scene(0));
    mClient->mReceived.clear();

    Send(cSceneManager::SET_UPDATE_SCOPE, {nSceneUpdate::MANUAL, 0});
    Send(cSceneManager::SET_UPDATE_MODE, {nSceneUpdate::ABSOLUTE_MODE});
    Send(cSceneManager::APPLY_UPDATE, {0, 1, 0, 0});
    cRoravAzuSceneSafesOrRecallFilter filter = FilterForDefaultLayout();
    filter.GetInputChannelFilterForChange(0)->mDelay = true;
    filter.GetOtherFilter().mGanging = true;
    for (const cVQNetMessage& part : FilterParts(filter))
        SendMessage(part, cSceneManager::APPLY_UPDATE);
    // Selected objects without the absolute flag are asked with no stored block.
    const auto delayUpdates = delay1.Received(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    ASSERT_EQ(delayUpdates.size(), 1u);
    EXPECT_EQ(delayUpdates[0].GetLength(), 0);
    EXPECT_EQ(ganging.Count(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), 1);
    const auto inputUpdates = inputs.Received(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    ASSERT_EQ(inputUpdates.size(), 1u);
    EXPECT_EQ(inputUpdates[0].GetLength(), 3);
    EXPECT_EQ(delay2.Count(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), 0);
    EXPECT_EQ(micMixer.Count(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), 0);
    EXPECT_TRUE(Manager().GetUpdateFilter().GetInputChannelFilter(0).mDelay);
    EXPECT_EQ(ClientCount(M_REPLY_OK), 1);
    EXPECT_EQ(Manager().GetUpdateScope(), nSceneUpdate::NO_SCOPE);
    EXPECT_TRUE(Manager().IsIdle());
}

TEST_F(RackSceneManagerTest, PreviewOffRecallsTheSettingsFromBeforeUnlessKept)
{
    cStatusObject& inputs = Make("Input Mixer", {1, 1});
    Subscribe(cSceneManager::LAST_SCENE_RECALLED);
    Send(cSceneManager::PREVIEW_MODE, {1});
    EXPECT_TRUE(Manager().IsPreviewMode());
    inputs.mStatus = {1, 2};
    Send(cSceneManager::PREVIEW_MODE, {0});
    EXPECT_FALSE(Manager().IsPreviewMode());
    auto applied = inputs.Received(M_ALL_SET_CURRENT_STORE);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].GetDataBufferUBYTE(1), 1);
    const auto last = ClientReceived(cSceneManager::LAST_SCENE_RECALLED);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].GetLength(), 2);

    Send(cSceneManager::PREVIEW_MODE, {1});
    inputs.mStatus = {1, 3};
    Send(cSceneManager::PREVIEW_MODE, {0, 1});
    applied = inputs.Received(M_ALL_SET_CURRENT_STORE);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].GetDataBufferUBYTE(1), 3);
}

// ---------------------------------------------------------------------------------------
// Files that cannot be read

TEST_F(RackSceneManagerTest, AnUnreadableSceneFileIsNeverSavedOver)
{
    Make("Input Mixer");
    Send(cSceneManager::STORE_SCENE, Scene(3));
    // Another scene becomes the working one, so scene 3 is read from its file again.
    Send(cSceneManager::STORE_SCENE, Scene(4));
    QByteArray corrupt = FileBytes(3);
    corrupt[0] = 2; // another scene version
    WriteFile(3, corrupt);
    mClient->mReceived.clear();

    std::vector<UBYTE> name = Scene(3);
    name.push_back('X');
    name.push_back(0);
    Send(cSceneManager::SET_SCENE_NAME, name);
    Send(cSceneManager::SET_SCENE_CROSSFADE, {0, 3, 1, 0});
    std::vector<UBYTE> add = Scene(3);
    for (char c : std::string("Input Mixer"))
        add.push_back(static_cast<UBYTE>(c));
    add.push_back(0);
    Send(cSceneManager::ADD_OBJECT, add);
    SetRecallFilter(3, FilterForDefaultLayout());
    Send(cSceneManager::COPY_RECALL_FILTERS, {0, 3, 0, 1, 0, 3});
    Send(cSceneManager::DOWNLOAD_SCENE, Scene(3));
    Send(cSceneManager::GET_RECALL_FILTERS, Scene(3));
    Manager().UpdateSceneHasFilters();
    EXPECT_EQ(FileBytes(3), corrupt);
    EXPECT_EQ(ClientCount(M_REPLY_FAIL), 4); // name, add, download, filters
    EXPECT_GE(mTrace.Count("could not be read"), 1);
    // Sent to a remote scene manager as one empty part, which the remote refuses.
    mClient->mReceived.clear();
    Manager().SendSceneToRemoteSceneManager(3, LOCAL_CONNECTION_ID, mClient->GetHandle());
    Pump();
    const auto parts = ClientReceived(cSceneManager::UPLOAD_SCENE_PART);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].GetLength(), 0);

    // A whole store replaces it.
    Send(cSceneManager::STORE_SCENE, Scene(3));
    cRoravAzuScene stored;
    EXPECT_TRUE(mStorage->LoadScene(3, stored));
}
