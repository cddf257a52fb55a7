// The socket objects one driver owns: their names, indexes and pairing, their order in the
// memory image, and their place in the processing-object catalog.
#include "SocketTestSupport.h"

#include "cProcessingObjectCatalog.h"
#include "cRackSocketSet.h"
#include "cRegistryRouter.h"

class RackSocketSetTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mDirectory.isValid());
        cProcessingObjectCatalog::Clear();
        OpenStore();
    }
    void TearDown() override
    {
        mSet.reset();
        mStore.reset();
        cProcessingObjectCatalog::Clear();
        NetTest::TearDown();
    }
    void OpenStore()
    {
        mStore = std::make_unique<cNonVolatileStorageManager>(mDirectory.filePath("Audio Core SRAM"), 0x10000, false,
                                                              true);
    }
    void Build(cRackSocketSet::ePlace place)
    {
        mSet = std::make_unique<cRackSocketSet>(*mStore, place, &mDriver, &mDriver);
        Pump();
    }
    static bool Registered(const std::string& name)
    {
        return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
    }

    QTemporaryDir mDirectory;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cRecordingSocketDriver mDriver;
    std::unique_ptr<cRackSocketSet> mSet;
};

TEST_F(RackSocketSetTest, TheRacksOwnSockets)
{
    Build(cRackSocketSet::RSP_RORAVAZU);
    EXPECT_EQ(mSet->GetNumberOfAnalogueInputs(), 12);
    EXPECT_EQ(mSet->GetNumberOfDigitalInputs(), 1);
    EXPECT_EQ(mSet->GetNumberOfDigitalOutputs(), 0);
    EXPECT_STREQ(mSet->GetAnalogueInput(0)->GetName(), "RoravAzu Analogue Input, Number 01");
    EXPECT_STREQ(mSet->GetAnalogueInput(11)->GetName(), "RoravAzu Analogue Input, Number 12");
    EXPECT_EQ(mSet->GetAnalogueInput(11)->GetIndex(), 11);
    EXPECT_STREQ(mSet->GetDigitalInput(0)->GetName(), "RoravAzu Digital Input");
    EXPECT_TRUE(Registered("RoravAzu Analogue Input, Number 07"));
    EXPECT_EQ(mSet->GetAnalogueInput(12), nullptr);
    EXPECT_EQ(mTrace.Count("Invalid Port Number 12"), 1);
    EXPECT_EQ(mSet->GetDigitalOutput(0), nullptr);

    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("RoravAzu Analogue Input, Number 03"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("RoravAzu Digital Input"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("RoravAzu WJ Analogue Input, Number 03"));
    mSet.reset();
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("RoravAzu Analogue Input, Number 03"));
    EXPECT_FALSE(Registered("RoravAzu Analogue Input, Number 07"));
}

TEST_F(RackSocketSetTest, PortSocketsPairTheirDigitalSockets)
{
    struct sCase
    {
        cRackSocketSet::ePlace mPlace;
        const char* mAnalogue;
        const char* mDigitalInput;
        const char* mDigitalOutput;
    };
    const sCase cases[] = {
        {cRackSocketSet::RSP_WJ, "RoravAzu WJ Analogue Input, Number 128", "RoravAzu WJ Digital Input, Number 64",
         "RoravAzu WJ Digital Output, Number 64"},
        {cRackSocketSet::RSP_PORT_B_SLOT_1, "RoravAzu Port B Analogue Input, Slot 1, Number 128",
         "RoravAzu Port B Digital Input, Slot 1, Number 64", "RoravAzu port B Digital Output, Slot 1, Number 64"},
        {cRackSocketSet::RSP_PORT_B_SLOT_2, "RoravAzu Port B Analogue Input, Slot 2 Number 128",
         "RoravAzu Port B Digital Input, Slot 2, Number 64", "RoravAzu port B Digital Output, Slot 2, Number 64"},
    };
    for (const sCase& c : cases)
    {
        Build(c.mPlace);
        EXPECT_EQ(mSet->GetNumberOfAnalogueInputs(), 128);
        EXPECT_EQ(mSet->GetNumberOfDigitalInputs(), 64);
        EXPECT_EQ(mSet->GetNumberOfDigitalOutputs(), 64);
        EXPECT_STREQ(mSet->GetAnalogueInput(127)->GetName(), c.mAnalogue);
        EXPECT_STREQ(mSet->GetDigitalInput(63)->GetName(), c.mDigitalInput);
        EXPECT_STREQ(mSet->GetDigitalOutput(63)->GetName(), c.mDigitalOutput);
        EXPECT_EQ(mSet->GetDigitalOutput(63)->GetIndex(), 63);
        EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(c.mAnalogue));
        EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(c.mDigitalInput));
        EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(c.mDigitalOutput));
        mSet.reset();
    }
    EXPECT_EQ(mTrace.Count("Alloccation out of range"), 0);
}

TEST_F(RackSocketSetTest, SettingsComeBackAtTheNextStartAndOfflineReachesEveryInput)
{
    Build(cRackSocketSet::RSP_WJ);
    mSet->GetAnalogueInput(100)->SetGain(8000);
    mSet.reset();
    mStore.reset();
    OpenStore();
    mDriver.mCalls.clear();
    Build(cRackSocketSet::RSP_WJ);
    EXPECT_EQ(mSet->GetAnalogueInput(100)->GetGain(), 8000);
    EXPECT_EQ(mSet->GetAnalogueInput(99)->GetGain(), cAnalogueInput::DEFAULT_GAIN);

    mSet->SetHardwareOffline(true);
    mSet->GetAnalogueInput(5)->SetGain(100);
    mSet->SetHardwareOffline(false);
    EXPECT_EQ(mSet->GetAnalogueInput(5)->GetGain(), cAnalogueInput::DEFAULT_GAIN);
}

TEST_F(RackSocketSetTest, ADriversOwnNameFormatsAndAnUnknownPlace)
{
    const cRackSocketSet::sNames names = {"Test Analogue %02d", "Test Digital In %02d", "Test Digital Out %02d"};
    mSet = std::make_unique<cRackSocketSet>(*mStore, names, 4, &mDriver, &mDriver);
    EXPECT_EQ(mSet->GetNumberOfDigitalOutputs(), 2);
    EXPECT_STREQ(mSet->GetDigitalOutput(1)->GetName(), "Test Digital Out 02");
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Test Analogue 04"));
    mSet.reset();
    mSet = std::make_unique<cRackSocketSet>(*mStore, static_cast<cRackSocketSet::ePlace>(7), &mDriver, &mDriver);
    EXPECT_EQ(mSet->GetNumberOfAnalogueInputs(), 0);
    EXPECT_EQ(mTrace.Count("Unknown rack socket place 7"), 1);
}
