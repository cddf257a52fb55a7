// The audio core inside the rack engine root: what it builds in the default
// configuration, how it follows a new configuration, and that it leaves nothing behind.
#include "AudioCoreTestSupport.h"
#include "IntermediateNames.h"
#include "NameColourManagerTable.h"
#include "FrontEndRecorder.h"
#include "TraceCapture.h"
#include "cAudioCoreDM.h"
#include "cChannelGangingMaster.h"
#include "cProcessingObjectCatalog.h"
#include "cChannelIntermediates.h"
#include "cFollowPanSettings.h"
#include "cGate.h"
#include "cGateDriver.h"
#include "cHighPassFilter.h"
#include "cHighPassFilterDriver.h"
#include "cPreampModel.h"
#include "cPreampModelDriver.h"
#include "cSideChainPEQDriver.h"
#include "cSideChainPEQNetObject.h"
#include "cSideChainPEQUnit.h"
#include "cSideChainSelect.h"
#include "cSideChainSelectDriver.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cFPGADynProc.h"
#include "cFPGAInputProc.h"
#include "cFPGAMixProc.h"
#include "cFPGAMixer.h"
#include "cFPGAMonitorProc.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"
#include "cIntermediate.h"
#include "cInputChannel.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cPEQAttributesNetObject.h"
#include "cParametricEQDriver.h"
#include "cParametricEQIntermediate.h"
#include "cParametricEQUnit.h"
#include "VQConvert.h"
#include "cBiquadFunctions.h"

#include <algorithm>

using nIntermediateNames::Numbered;

namespace
{
const int INPUTS = cChannelIntermediates::NUMBER_OF_INPUTS;
// Default mixer configuration: 10 mono groups, 10 mono auxes, stereo main, one PAFL.
const int DEFAULT_MIXES_WITH_INTERMEDIATES = 22;

bool MentionsObject(const sParameterLinkingCommand& command, const std::string& name)
{
    return name == command.mSourcePath || name == command.mDestinationPath;
}

int LinksMentioning(const std::string& name)
{
    int count = 0;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        count += MentionsObject(command, name) ? 1 : 0;
    return count;
}
} // namespace

TEST_F(AudioCoreTest, DefaultConfigurationBuildsTheGraphsObjects)
{
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM* core = box->GetAudioCore();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(gKZIdentification->HasAudioCore());

    for (const sNameColourManagerEntry& entry : NAME_COLOUR_MANAGERS)
        EXPECT_TRUE(Exists(entry.mName)) << entry.mName;
    EXPECT_TRUE(Exists("Role Manager"));
    EXPECT_TRUE(Exists("Talkback Highpass Filter - Intermediate"));
    for (int r = 1; r <= 16; ++r)
        EXPECT_TRUE(Exists(Numbered("Parametric EQ, FX Return %02d - Intermediate", r))) << r;

    // All inputs mono: 13 per input, none of the stereo image.
    EXPECT_EQ(core->GetIntermediates().CountInputIntermediates(), INPUTS * NUMBER_OF_MONO_INPUT_INTERMEDIATES);
    for (int n = 1; n <= INPUTS; ++n)
    {
        for (eInputIntermediateKind kind : MONO_INPUT_ORDER)
            ASSERT_TRUE(Exists(Numbered(INPUT_INTERMEDIATE_NAMES[kind].mIntermediate, n))) << kind << " " << n;
        EXPECT_FALSE(Exists(Numbered("Stereo Image Input Channel %02d - Intermediate", n)));
    }
    EXPECT_TRUE(Exists("Compressor, Input Channel 01 - Intermediate"));
    EXPECT_EQ(core->GetIntermediates().CountMixIntermediates(),
              DEFAULT_MIXES_WITH_INTERMEDIATES * NUMBER_OF_MIX_INTERMEDIATE_KINDS);
    EXPECT_EQ(core->GetInputAudioBoardID(), 255);
    EXPECT_EQ(box->GetInputAudioBoardID(), 255);
    EXPECT_EQ(mTrace.Count("mAudioCoreDM is NULL"), 0);
    Stop(box);
}

TEST_F(AudioCoreTest, DefaultMixIntermediatesSitAtTheirMixNumbersAndNameTheirLegs)
{
    std::unique_ptr<cKZBox> box = Start();
    const cChannelIntermediates& set = box->GetAudioCore()->GetIntermediates();
    struct sCase
    {
        UBYTE mMix;
        const char* mFirst;
        const char* mSecond;
    };
    const sCase cases[] = {
        {0, "Compressor, Mono Group Channel 01 ", ""},
        {9, "Compressor, Mono Group Channel 10 ", ""},
        {10, "Compressor, Mono Aux Channel 01 ", ""},
        {19, "Compressor, Mono Aux Channel 10 ", ""},
        {20, "Compressor, Main Channel 01 Left", "Compressor, Main Channel 01 Right"},
        {22, "Compressor, PAFL Channel 01 Left", "Compressor, PAFL Channel 01 Right"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMix);
        cIntermediate* compressor = set.GetMixIntermediate(MIK_COMPRESSOR, c.mMix);
        ASSERT_NE(compressor, nullptr);
        EXPECT_EQ(compressor->GetName(), Numbered("Compressor, Mix Channel %02d - Intermediate", c.mMix + 1));
        EXPECT_EQ(compressor->GetFirstObjectName(), c.mFirst);
        EXPECT_EQ(compressor->GetSecondObjectName(), c.mSecond);
    }
    // Right legs and free numbers have none.
    for (UBYTE mix : {21, 23, 24, 55})
        EXPECT_EQ(set.GetMixIntermediate(MIK_DELAY, mix), nullptr) << int(mix);
    EXPECT_EQ(set.GetMixIntermediate(MIK_DELAY, 0)->GetFirstObjectName(), "Mix Delay, Mono Group Channel 01 ");
    Stop(box);
}

TEST_F(AudioCoreTest, DeletingTheGraphReturnsTheRegistryAndTheBuilderToWhereTheyWere)
{
    cRecordingObject before("Object From Before", 1);
    const int objectsBefore = RegisteredObjects();
    std::unique_ptr<cKZBox> box = Start();
    EXPECT_GT(RegisteredObjects(), objectsBefore + INPUTS * NUMBER_OF_MONO_INPUT_INTERMEDIATES);
    EXPECT_TRUE(gSystemBuilder->HasPendingLinks());
    Pump();
    Stop(box);
    EXPECT_EQ(RegisteredObjects(), objectsBefore);
    // Every link that waited for the engine's objects went with them (a command whose
    // seek was in flight goes when the seek answers).
    Pump();
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    Tick();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
}

TEST_F(AudioCoreTest, LinksToMissingProcessingObjectsWaitWithoutFlooding)
{
    std::unique_ptr<cKZBox> box = Start();
    Pump();
    const ULONG requested = gSystemBuilder->GetRequested();
    EXPECT_GT(requested, 0u);
    EXPECT_TRUE(gSystemBuilder->IsBusy());
    // The links to objects the engine builds (the talkback filter's) are made; the first link
    // to a missing object then holds the queue.
    const ULONG made = gSystemBuilder->GetMade();
    for (int i = 0; i < 5; ++i)
    {
        Tick();
        // One seek per tick at most: nothing is left behind in the queue.
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
    }
    EXPECT_EQ(gSystemBuilder->GetRequested(), requested);
    EXPECT_EQ(gSystemBuilder->GetMade(), made);
    Stop(box);
}

TEST_F(AudioCoreTest, PairZeroStereoLinksChannelsOneAndTwoThroughOneIntermediate)
{
    std::unique_ptr<cKZBox> box = Start();
    Pump();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SendInputStereoConfiguration(pairs);
    const cChannelIntermediates& set = box->GetAudioCore()->GetIntermediates();

    EXPECT_EQ(set.CountInputIntermediates(),
              (INPUTS - 2) * NUMBER_OF_MONO_INPUT_INTERMEDIATES + NUMBER_OF_STEREO_INPUT_INTERMEDIATES);
    for (eInputIntermediateKind kind : STEREO_INPUT_ORDER)
    {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(Exists(Numbered(INPUT_INTERMEDIATE_NAMES[kind].mIntermediate, 1)));
        EXPECT_FALSE(Exists(Numbered(INPUT_INTERMEDIATE_NAMES[kind].mIntermediate, 2)));
        EXPECT_EQ(set.GetInputIntermediate(kind, 1), nullptr);
    }
    cIntermediate* compressor = set.GetInputIntermediate(IIK_COMPRESSOR, 0);
    ASSERT_NE(compressor, nullptr);
    EXPECT_EQ(compressor->GetFirstObjectName(), "Compressor, Input Channel 01");
    EXPECT_EQ(compressor->GetSecondObjectName(), "Compressor, Input Channel 02");

    // Queued: the intermediate between both compressors, and the right leg's attenuator
    // and processing order following the left's.
    bool fromFirst = false;
    bool toSecond = false;
    int attenuatorLinks = 0;
    int orderLinks = 0;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
    {
        const std::string source = command.mSourcePath;
        const std::string destination = command.mDestinationPath;
        if (source == "Compressor, Input Channel 01" && destination == compressor->GetName() && command.mBidirect
            && command.mSync)
            fromFirst = true;
        if (source == compressor->GetName() && destination == "Compressor, Input Channel 02" && !command.mBidirect)
            toSecond = true;
        if (source == "Digital Attenuator Input Channel 01" && destination == "Digital Attenuator Input Channel 02"
            && command.mSync && !command.mRemove && command.mSourceParam == command.mDestParam)
            ++attenuatorLinks;
        if (source == "Processing Ordering Select, Input Channel 01"
            && destination == "Processing Ordering Select, Input Channel 02" && !command.mRemove)
            ++orderLinks;
    }
    EXPECT_TRUE(fromFirst);
    EXPECT_TRUE(toSecond);
    EXPECT_EQ(attenuatorLinks, 4);
    EXPECT_EQ(orderLinks, 1);
    Stop(box);
}

TEST_F(AudioCoreTest, ANewInputConfigurationDropsTheOldIntermediatesLinksAndRemovesLegLinks)
{
    std::unique_ptr<cKZBox> box = Start();
    Pump();
    // The virtual sound check intermediates link to the channel mapper, which exists, and
    // every input intermediate is made again with its links on a new stereo configuration:
    // how many of those links the builder has made by now depends on its progress.
    const auto countWithoutMapperLinks = [] {
        const auto inputIntermediate = [](const char* path) {
            const std::string name(path);
            return name.find("Input Channel") != std::string::npos
                   && name.find(" - Intermediate") != std::string::npos;
        };
        // The channel selectors' links follow the pairs as well (their own tests count them).
        const auto selectorLink = [](const sParameterLinkingCommand& command) {
            return std::string(command.mSourcePath).rfind("Control Surface Channel Selector", 0) == 0
                   || std::string(command.mDestinationPath).rfind("Control Surface Channel Selector", 0) == 0
                   || command.mDestParam == 256;
        };
        size_t count = 0;
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        {
            const bool skipped = std::string(command.mSourcePath) == "Channel Mapper"
                                 || inputIntermediate(command.mSourcePath)
                                 || inputIntermediate(command.mDestinationPath) || selectorLink(command)
                                 || std::string(command.mSourcePath) == "Input Mixer";
            count += skipped ? 0 : 1;
        }
        return count;
    };
    const size_t linksBefore = countWithoutMapperLinks();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SendInputStereoConfiguration(pairs);
    EXPECT_EQ(LinksMentioning("Compressor, Input Channel 02 - Intermediate"), 0);

    SendInputStereoConfiguration(sIPStereoConfigurationData());
    EXPECT_TRUE(Exists("Compressor, Input Channel 02 - Intermediate"));
    EXPECT_FALSE(Exists("Stereo Image Input Channel 01 - Intermediate"));
    int removals = 0;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
    {
        if (command.mRemove && std::string(command.mSourcePath).rfind("Digital Attenuator Input Channel 01", 0) == 0
            && std::string(command.mDestinationPath).rfind("Control Surface Channel Selector", 0) != 0)
            ++removals;
        // The stereo intermediate's link to the right leg went with it.
        EXPECT_FALSE(std::string(command.mSourcePath) == "Compressor, Input Channel 01 - Intermediate"
                     && std::string(command.mDestinationPath) == "Compressor, Input Channel 02");
    }
    EXPECT_EQ(removals, 4);
    // Back to all mono: the queue holds what it held plus the leg links of the pair (made
    // and then removed), and the new virtual sound check intermediate of input 1 waits for
    // its one link to the mapper (besides the selectors' links). How many of the direct
    // outputs' fader moves are still queued depends on the builder's progress.
    EXPECT_EQ(countWithoutMapperLinks(), linksBefore + 5 + 5);
    int virtualSoundCheckLinks = 0;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        virtualSoundCheckLinks += MentionsObject(command, "Virtual Sound Check Input Channel 01 - Intermediate")
                                          && std::string(command.mDestinationPath).rfind("Control Surface", 0) != 0
                                      ? 1
                                      : 0;
    EXPECT_EQ(virtualSoundCheckLinks, 1);
    Stop(box);
}

TEST_F(AudioCoreTest, ANewMixerConfigurationRebuildsTheMixIntermediates)
{
    std::unique_ptr<cKZBox> box = Start();
    Pump();
    sMixerConfigurationSettings configuration = gKZIdentification->GetMixerConfiguration();
    configuration.mMonoGroups = 12;
    configuration.UpdateCache();
    SendMixerConfiguration(configuration);
    const cChannelIntermediates& set = box->GetAudioCore()->GetIntermediates();
    EXPECT_EQ(set.CountMixIntermediates(), (DEFAULT_MIXES_WITH_INTERMEDIATES + 2) * NUMBER_OF_MIX_INTERMEDIATE_KINDS);
    EXPECT_EQ(set.GetMixIntermediate(MIK_INSERT, 11)->GetFirstObjectName(), "Insert, Mono Group Channel 12 ");
    EXPECT_EQ(set.GetMixIntermediate(MIK_INSERT, 12)->GetFirstObjectName(), "Insert, Mono Aux Channel 01 ");
    EXPECT_EQ(set.GetMixIntermediate(MIK_INSERT, 22)->GetFirstObjectName(), "Insert, Main Channel 01 Left");
    EXPECT_EQ(LinksMentioning("Insert, Mono Aux Channel 01 "), 3 + 0);
    Stop(box);
}

TEST_F(AudioCoreTest, TheMixMixerIsBuiltAndFollowsANewMixerConfiguration)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    Pump();
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(cMixMixer::OBJECT_NAME));
    ASSERT_NE(gRegistryRouter->FindObjectByName(cMixMixer::OBJECT_NAME), nullptr);
    cMixMixer* mixer = box->GetAudioCore()->GetMixMixerDriver()->GetMixMixer();
    sMixerConfigurationSettings configuration = gKZIdentification->GetMixerConfiguration();
    configuration.mMonoGroups = 12;
    configuration.UpdateCache();
    SendMixerConfiguration(configuration);
    EXPECT_EQ(mixer->GetMixType(11), MT_MONO_GROUP);
    EXPECT_EQ(mixer->GetFirstMonoAux(), 12);
    Stop(box);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt(cMixMixer::OBJECT_NAME));
}

TEST_F(AudioCoreTest, WithoutADeviceTheFrontEndsWriteNothing)
{
    std::unique_ptr<cKZBox> box = Start();
    EXPECT_STREQ(box->GetUSBManager()->GetStatusText(), "No Device");
    EXPECT_STREQ(gKZIdentification->GetDSPVersionText(), "No Device");
    cAudioCoreDM& core = *box->GetAudioCore();
    core.GetInputProc().WriteCoefficientMemory(0x10, 0xFFFFFFFF);
    core.GetFPGAMixer().SetInputMixCoefficient(3, 20, 0x08000000, 3);
    for (UBYTE p = 0; p < cUSBDriverFDSP::NUMBER_OF_PROCESSORS; ++p)
        EXPECT_FALSE(core.GetFDSPDriver().GetCommandBuffer(static_cast<eFPGAProcessors>(p))->BufferNotEmpty()) << int(p);
    Stop(box);
}

TEST_F(AudioCoreTest, WithADeviceEveryWriteEndsInItsProcessorsRing)
{
    cCaptureUSBDevice device(0xFF);
    std::unique_ptr<cKZBox> box = Start(&device);
    ASSERT_EQ(box->GetFPGAProgrammingError(), 0);
    cAudioCoreDM& core = *box->GetAudioCore();
    cFrontEndRecorder recorder(core.GetFDSPDriver(), core.GetFPGAMixer());
    // The default layout: 6 rows, 24 mixes, FX PAFL channel 0 attached at 7392.
    EXPECT_EQ(core.GetFPGAMixer().GetRowCount(), 6);
    EXPECT_EQ(core.GetFPGAMixer().GetMixCount(), 24);
    const auto attached = std::find_if(recorder.Writes().begin(), recorder.Writes().end(),
                                       [](const cFrontEndRecorder::sWrite& w) { return w.mAddress == 7392 && w.mWords.size() == 1; });
    ASSERT_NE(attached, recorder.Writes().end());
    EXPECT_EQ(attached->mWord, 0x7FFFFFCu);
    recorder.Writes().clear();
    core.GetMixProc().WriteCoefficientMemory(0x1234, 0x10000000);
    core.GetFPGAMixer().SetInputMixCoefficient(3, 20, 0x08000000, 3);
    ASSERT_EQ(recorder.Writes().size(), 2u);
    EXPECT_EQ(recorder.Writes()[0].mOperation, cFrontEndRecorder::RCW_INPUT_MIX);
    EXPECT_EQ(recorder.Writes()[0].mDestination, 20);
    EXPECT_EQ(recorder.Writes()[0].mSendSourceIndex, 3u);
    EXPECT_EQ(recorder.Writes()[1].mProcessor, FPGA_MIX_PROCESSOR);
    EXPECT_EQ(recorder.Writes()[1].mAddress, 0x1234);
    EXPECT_EQ(recorder.Writes()[1].mWord, 0x10000000u);
    Stop(box);
}

TEST_F(AudioCoreTest, ChannelNamesByStripTypeGoToTheManagers)
{
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    core.SetChannelName(MAIN_CHANNEL, 0, "Mains");
    // The default configuration has stereo mains: main 1 answers with main 0's name.
    EXPECT_STREQ(core.GetChannelName(MAIN_CHANNEL, 1), "Mains");
    EXPECT_EQ(core.GetChannelName(DCA_CHANNEL, 16), nullptr);
    EXPECT_EQ(core.GetChannelName(MONO_WEDGE_CHANNEL, 0), nullptr);
    core.SetChannelColour(INPUT_CHANNEL, 0, 5);
    core.SetChannelColour(INPUT_CHANNEL, 0, 8);
    EXPECT_EQ(core.GetChannelColour(INPUT_CHANNEL, 0), 5);
    Stop(box);
}

TEST_F(AudioCoreTest, LinksToObjectsTheEngineDoesNotBuildAreNotQueued)
{
    // As in the program today: only some processing objects exist, so nothing else may wait.
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    EXPECT_TRUE(Exists("Compressor, Input Channel 01 - Intermediate"));
    // The links queued are those of the objects the engine builds, and every one is made.
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
    {
        const std::string ends = std::string(command.mSourcePath) + "|" + command.mDestinationPath;
        bool built = false;
        for (const char* name :
             {"Talkback Highpass Filter", "Parametric EQ, Input Channel", "Lowpass Filter Input Channel",
              "Highpass Filter Input Channel", "SCF Gate, Input Channel", "Gate, Input Channel",
              "Compressor, Input Channel", "Preamp Model Input Channel", "side chain source, Input Channel",
              "MIDI Manager", "Channel Mapper", "Metering Sources", "Main PAFL Gains",
              "Direct Output, Input Channel", "Insert 1, Input Channel", "Insert 2, Input Channel",
              "Stereo Image Input Channel", "Delay, Input Channel", "Digital Attenuator Input Channel",
              "Processing Ordering Select, Input Channel", "Parametric EQ, FX Channel", "Group Channel",
              "Aux Channel", "Main Channel", "PAFL Channel", "Matrix Channel", "Unused Channel",
              "AutoMicMixer", "FX Manager", "Control Surface Channel Selector"})
            built = built || ends.find(name) != std::string::npos;
        EXPECT_TRUE(built) << ends;
    }
    for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
        Tick();
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_GT(gSystemBuilder->GetMade(), 0u);

    // Pairing links the pair's intermediates to both legs' objects, delays included, and
    // every one of those links is made.
    const size_t madeBefore = gSystemBuilder->GetMade();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SendInputStereoConfiguration(pairs);
    for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
        Tick();
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    EXPECT_GT(gSystemBuilder->GetMade(), madeBefore);
    for (const char* name : {"Delay, Input Channel 01", "Delay, Input Channel 01 - Intermediate"})
    {
        cNetObject* object = gRegistryRouter->FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_GT(object->GetNumberOfInformListItems(4096), 0) << name;
    }
    Stop(box);
}

TEST_F(AudioCoreTest, TheTalkbackFilterIsBuiltBypassedAndReachedThroughItsIntermediate)
{
    cProcessingObjectCatalog::Clear();
    cCaptureUSBDevice device(0xFF);
    std::unique_ptr<cKZBox> box = Start(&device);
    cAudioCoreDM& core = *box->GetAudioCore();
    cFrontEndRecorder recorder(core.GetFDSPDriver(), core.GetFPGAMixer());
    for (const char* name : {"Input Type PEQ Attributes", "Mix Type PEQ Attributes", "FX Channel type PEQ Attributes"})
        EXPECT_TRUE(Exists(name)) << name;
    ASSERT_NE(core.GetTalkbackHPFDriver(), nullptr);
    cParametricEQUnit* unit = core.GetTalkbackHPFDriver()->GetUnit();
    EXPECT_TRUE(unit->GetBypass());
    EXPECT_EQ(unit->GetBand(0).mType, nPEQ::HPASS);
    EXPECT_EQ(unit->GetBand(0).mFrequency, 21398);

    // Bypassed at start: the monitor processor gets the flat section at 100 Hz, where unity
    // is 2^30.
    double s[5];
    cBiquadFunctions::Bell(0.0, UWORDToFreq(21398), 2.41, 1.0, 1.0 / 96000.0, s[0], s[1], s[2], s[3], s[4]);
    std::vector<ULONG> expected;
    for (int i : {2, 1, 0, 4, 3})
        expected.push_back(cBiquadFunctions::ToCoefficientWord(s[i], 1073741824.0) & 0xFFFFFFF0);
    expected[0] |= 1;
    // The signal generator, built before it, writes the monitor processor first.
    auto commands = recorder.Commands();
    const auto elsewhere = [](const cFrontEndRecorder::sWrite& write) {
        return write.mProcessor != FPGA_MONITOR_PROCESSOR || write.mAddress != 95;
    };
    commands.erase(std::remove_if(commands.begin(), commands.end(), elsewhere), commands.end());
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0].mProcessor, FPGA_MONITOR_PROCESSOR);
    EXPECT_EQ(commands[0].mWords, expected);

    for (int i = 0; i < 50 && gSystemBuilder->IsBusy(); ++i)
        Tick();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    cIntermediate* intermediate = core.GetIntermediates().GetTalkbackIntermediate();
    ASSERT_NE(intermediate, nullptr);
    cVQNetMessage bypass = Message(intermediate->GetHandle(), INVALID_HANDLE, cParametricEQIntermediate::P_BYPASS, 1);
    bypass.SetDataBufferUBYTE(0, 0);
    Post(bypass);
    Pump();
    EXPECT_FALSE(unit->GetBypass());
    // The unit's whole settings came back: the intermediate's cache has the real frequency.
    const std::vector<UBYTE> frequency =
        intermediate->GetCachedValue(static_cast<cParametricEQIntermediate*>(intermediate)->Parameter(
            nPEQ::G_FREQUENCY, 0));
    EXPECT_EQ(frequency, std::vector<UBYTE>({0x53, 0x96}));
    Stop(box);
}

TEST_F(AudioCoreTest, InputEqualisersFollowTheirIntermediatesAndTheSharedAttributes)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    ASSERT_NE(core.GetInputChannel(95), nullptr);
    EXPECT_EQ(core.GetInputChannel(96), nullptr);
    EXPECT_TRUE(Exists("Parametric EQ, Input Channel 96"));
    EXPECT_TRUE(Exists("Lowpass Filter Input Channel 01"));
    EXPECT_TRUE(core.GetInputChannel(0)->GetLowPassFilter()->GetUnit()->GetBypass());

    PairFirstInputsAndSettleLinks();
    ASSERT_FALSE(gSystemBuilder->IsBusy());
    cParametricEQUnit* left = core.GetInputChannel(0)->GetParametricEQ()->GetUnit();
    cParametricEQUnit* right = core.GetInputChannel(1)->GetParametricEQ()->GetUnit();
    EXPECT_TRUE(left->GetAllowInformOtherObjects());
    EXPECT_FALSE(right->GetAllowInformOtherObjects());

    cIntermediate* intermediate = core.GetIntermediates().GetInputIntermediate(IIK_PARAMETRIC_EQ, 0);
    ASSERT_NE(intermediate, nullptr);
    const UWORD gain = static_cast<cParametricEQIntermediate*>(intermediate)->Parameter(
        nPEQ::G_GAIN, 2);
    cVQNetMessage message = Message(intermediate->GetHandle(), INVALID_HANDLE, gain, 2);
    message.SetDataBufferUWORD(0x8000 + 5 * 256, 0);
    Post(message);
    Pump();
    EXPECT_EQ(left->GetBand(2).mGain, 5 * 256);
    EXPECT_EQ(right->GetBand(2).mGain, 5 * 256);
    for (int w = 0; w < 5; ++w)
        EXPECT_EQ(right->GetBand(2).mWords[w], left->GetBand(2).mWords[w]);

    cNetObject* attributes = gRegistryRouter->FindObjectByName("Input Type PEQ Attributes");
    ASSERT_NE(attributes, nullptr);
    cVQNetMessage fullRange =
        Message(attributes->GetHandle(), INVALID_HANDLE, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE, 1);
    fullRange.SetDataBufferUBYTE(1, 0);
    Post(fullRange);
    Pump();
    EXPECT_TRUE(core.GetInputChannel(0)->GetParametricEQ()->GetUnit()->GetAllowFullRange());
    EXPECT_TRUE(core.GetInputChannel(95)->GetParametricEQ()->GetUnit()->GetAllowFullRange());
    Stop(box);
}

TEST_F(AudioCoreTest, AnEngineTakenDownAtOnceLeavesNoLinkWaiting)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    EXPECT_TRUE(gSystemBuilder->HasPendingLinks());
    Stop(box);
    Pump();
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    Tick();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
}

TEST_F(AudioCoreTest, TheGangsFollowANewInputStereoConfiguration)
{
    std::unique_ptr<cKZBox> box = Start();
    EXPECT_TRUE(Exists("Channel Ganging"));
    EXPECT_TRUE(Exists("Input to Matrix Proxy"));
    cChannelGangingMaster* ganging = box->GetAudioCore()->GetChannelGanging();
    ASSERT_NE(ganging, nullptr);
    sChannelGang gang;
    gang.Reset();
    gang.mChannelStripType = INPUT_CHANNEL;
    gang.mMembers[0] = 2;
    gang.mMembers[1] = 5;
    ganging->NewChannelGang(0, gang);
    EXPECT_TRUE(ganging->IsInputInGang(5));

    // Inputs 4 and 5 become a pair: the right leg leaves the gang.
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[2] = 1;
    SendInputStereoConfiguration(pairs);
    EXPECT_FALSE(ganging->IsInputInGang(5));
    EXPECT_TRUE(ganging->IsInputInGang(2));
    Stop(box);
}

TEST_F(AudioCoreTest, TheInputMixerFollowsPansFromTheFollowPanSettings)
{
    std::unique_ptr<cKZBox> box = Start();
    ASSERT_TRUE(Exists("Follow Pan Settings"));
    sMixerConfigurationSettings configuration = gKZIdentification->GetMixerConfiguration();
    if (configuration.mStereoAuxes == 0)
    {
        configuration.mStereoAuxes = 1;
        configuration.UpdateCache();
        SendMixerConfiguration(configuration);
    }
    cFollowPanSettings* followPan = box->GetAudioCore()->GetFollowPanSettings();
    ASSERT_NE(followPan, nullptr);
    ASSERT_FALSE(followPan->GetFollowPanSettings().empty());
    EXPECT_EQ(followPan->GetFollowPanSettings().front().mKey, sChannelStripKey(STEREO_AUX_CHANNEL, 0));

    // Stereo aux 0 follows, mirrored; input 0's main pan then moves its send pan.
    cVQNetMessage follow = Message(followPan->GetHandle(), INVALID_HANDLE, cFollowPanSettings::SETTINGS_PARAMETER, 4);
    follow.SetDataBufferUBYTE(STEREO_AUX_CHANNEL, 0);
    follow.SetDataBufferUBYTE(0, 1);
    follow.SetDataBufferUBYTE(1, 2);
    follow.SetDataBufferUBYTE(1, 3);
    Post(follow);
    Pump();
    cInputMixer* mixer = box->GetAudioCore()->GetInputMixerDriver()->GetInputMixer();
    const UBYTE bus = gKZIdentification->GetMixerConfiguration().GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 0);
    cVQNetMessage pan = Message(mixer->GetHandle(), INVALID_HANDLE, cInputMixer::P_IMAGE_CONTROL_1, 2);
    pan.SetDataBufferUWORD(10, 0);
    Post(pan);
    Pump();
    EXPECT_EQ(mixer->GetRecord(0)->mAuxPan[bus].mCurrent, 64 << 8);
    Stop(box);
}

TEST_F(AudioCoreTest, APairsFiltersGateKeySourcesAndPreampFollowTheirIntermediates)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    PairFirstInputsAndSettleLinks();
    ASSERT_FALSE(gSystemBuilder->IsBusy());
    cInputChannel& left = *core.GetInputChannel(0);
    cInputChannel& right = *core.GetInputChannel(1);
    EXPECT_TRUE(left.GetGateSource()->GetSelect()->IsOwnStereo());

    auto send = [this](const char* name, UWORD method, std::vector<UBYTE> bytes) {
        cNetObject* target = gRegistryRouter->FindObjectByName(name);
        ASSERT_NE(target, nullptr) << name;
        cVQNetMessage message = Message(target->GetHandle(), INVALID_HANDLE, method, static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        Post(message);
        Pump();
    };

    send("Highpass Filter Input Channel 01 - Intermediate", cHighPassFilter::P_FREQUENCY, {0x65, 0x97});
    EXPECT_EQ(left.GetHighPassFilter()->GetFilter()->GetFrequency(), 26007);
    EXPECT_EQ(right.GetHighPassFilter()->GetFilter()->GetFrequency(), 26007);
    for (int w = 0; w < cHighPassFilter::NUMBER_OF_WORDS; ++w)
        EXPECT_EQ(right.GetHighPassFilter()->GetFilter()->GetWord(w),
                  left.GetHighPassFilter()->GetFilter()->GetWord(w));

    send("Gate, Input Channel 01 - Intermediate", cGate::P_THRESHOLD, {0x70, 0x00});
    EXPECT_EQ(left.GetGate()->GetGate()->GetThreshold(), -4096);
    EXPECT_EQ(right.GetGate()->GetGate()->GetThreshold(), -4096);

    send("SCF Gate, Input Channel 01 - Intermediate", 4104, {0x65, 0x97}); // band 0 frequency
    EXPECT_EQ(left.GetGateSideChainFilter()->GetFilter()->GetUnit().GetBand(0).mFrequency, 26007);
    const auto leftBand = left.GetGateSideChainFilter()->GetFilter()->GetUnit().GetBand(0);
    const auto rightBand = right.GetGateSideChainFilter()->GetFilter()->GetUnit().GetBand(0);
    for (int w = 0; w < 5; ++w)
        EXPECT_EQ(rightBand.mWords[w], leftBand.mWords[w]);

    send("SC Select Gate, Input Channel 01 - Intermediate", cSideChainSelect::P_SOURCE, {1, 7});
    EXPECT_EQ(left.GetGateSource()->GetSelect()->GetSource(), sChannelStripKey(INPUT_CHANNEL, 7));
    EXPECT_EQ(right.GetGateSource()->GetSelect()->GetSource(), sChannelStripKey(INPUT_CHANNEL, 7));

    send("Preamp Model Input Channel 01 - Intermediate", cPreampModel::P_MODE, {nPreampModel::PMM_DUAL_STAGE_VALVE});
    EXPECT_EQ(left.GetPreampModel()->GetModel()->GetSettings().mMode, nPreampModel::PMM_DUAL_STAGE_VALVE);
    EXPECT_EQ(right.GetPreampModel()->GetModel()->GetSettings().mMode, nPreampModel::PMM_DUAL_STAGE_VALVE);
    Stop(box);
}

TEST_F(AudioCoreTest, TheRootProgramsTheFPGAsOnlyWithADevice)
{
    std::unique_ptr<cKZBox> box = Start();
    EXPECT_EQ(box->GetFPGAProgrammingError(), 0);
    EXPECT_EQ(box->GetUSBManager()->GetDriverCount(), 10)
        << "the DSP driver, the digital input and output set-up drivers, the FX router's link, the four FX DSP links, "
           "the metering driver and the automatic mic mixer";
    box->TickEvent(); // no device: no cycle
    Stop(box);

    cTraceCapture traces;
    cCaptureUSBDevice silent(0x00);
    box = Start(&silent);
    EXPECT_EQ(box->GetFPGAProgrammingError(), 7);
    EXPECT_EQ(box->GetAudioCore(), nullptr) << "the root stops building";
    EXPECT_EQ(traces.Count("WJ FPGA Programming failed"), 1);
    Stop(box);

    cCaptureUSBDevice answering(0xFF);
    box = Start(&answering);
    EXPECT_EQ(box->GetFPGAProgrammingError(), 0);
    ASSERT_NE(box->GetAudioCore(), nullptr);
    EXPECT_STREQ(gKZIdentification->GetDSPVersionText(), "Version 1.2");
    Stop(box);
}
