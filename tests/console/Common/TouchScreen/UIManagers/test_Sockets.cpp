// One socket: what it is, the rack objects it names, its switch links and how they follow
// presence, socket type, the reported input socket type and expander cards.
#include "NetTestSupport.h"
#include "SocketTestSupport.h"
#include "cAnalogueInput.h"
#include "cNonVolatileStorageManager.h"

#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace
{
using F = cSocketManager;

struct sSocketFacts
{
    cSocketManager::eFilter mFilter;
    int mRow;
    const char* mName;
    const char* mPreampName;
    const char* mDigitalInputName;
    const char* mDigitalOutputName;
    cSocket::eSocketType mType;
    bool mExists;
    bool mHasPreamp;
    bool mHasSRC;
    bool mHasSRCBypass;
    bool mIsSurfaceDigitalOut;
    bool mPhantomDriver;
    bool mPolarityDriver;
};

const sSocketFacts FACTS[] = {
    {F::F_LOCAL_INPUTS, 5, "Local Input 6", "RoravAzu Analogue Input, Number 06", "", "", cSocket::SOCKET_XLR, true,
     true, false, false, false, true, false},
    {F::F_LOCAL_INPUTS, 12, "Local Input 13", "", "RoravAzu Digital Input", "", cSocket::SOCKET_AES, true, false, false,
     true, true, false, false},
    {F::F_LOCAL_OUTPUTS, 3, "Local Output 4", "", "", "", cSocket::SOCKET_XLR, true, false, false, false, false, false,
     true},
    {F::F_LOCAL_OUTPUTS, 14, "Local Output 15", "", "", "", cSocket::SOCKET_AES, true, false, true, false, true, false,
     false},
    {F::F_USB_INPUTS, 1, "USB Play R", "", "", "", cSocket::SOCKET_USB, true, false, false, false, false, false, false},
    {F::F_USB_OUTPUTS, 0, "USB Rec L", "", "", "", cSocket::SOCKET_USB, true, false, false, false, false, false, false},
    {F::F_ZU_OUTPUTS, 7, "Unknown 8", "", "", "", cSocket::SOCKET_XLR, true, false, false, false, false, false, false},
    {F::F_WJ_INPUTS, 9, "NPath Input 10", "RoravAzu WJ Analogue Input, Number 10", "RoravAzu WJ Digital Input, Number 05",
     "", cSocket::SOCKET_XLR, false, false, false, false, false, true, false},
    {F::F_WJ_OUTPUTS, 9, "NPath Output 10", "", "", "RoravAzu WJ Digital Output, Number 05", cSocket::SOCKET_XLR, false,
     false, false, false, false, false, true},
    {F::F_IO_PORT_1_INPUTS, 3, "I/O Port 1 Input 4", "RoravAzu Port B Analogue Input, Slot 1, Number 04",
     "RoravAzu Port B Digital Input, Slot 1, Number 02", "", cSocket::SOCKET_XLR, false, false, false, false, false,
     true, false},
    {F::F_IO_PORT_2_INPUTS, 0, "I/O Port 2 Input 1", "RoravAzu Port B Analogue Input, Slot 2 Number 01",
     "RoravAzu Port B Digital Input, Slot 2, Number 01", "", cSocket::SOCKET_XLR, false, false, false, false, false,
     true, false},
    {F::F_IO_PORT_2_OUTPUTS, 5, "I/O Port 2 Output 6", "", "", "RoravAzu port B Digital Output, Slot 2, Number 03",
     cSocket::SOCKET_XLR, false, false, false, false, false, false, true},
    {F::F_VIRTUAL_SOUND_CHECK_INPUTS, 4, "Virtual SoundCheck 5", "", "", "", cSocket::SOCKET_XLR, true, false, false,
     false, false, false, false},
};
} // namespace

TEST_F(SocketTest, EverySocketKnowsWhatItIsAndWhichRackObjectsItNames)
{
    LoginSockets();
    ASSERT_NE(mSockets, nullptr);
    for (const sSocketFacts& facts : FACTS)
    {
        SCOPED_TRACE(facts.mName);
        cSocket* socket = At(facts.mFilter, facts.mRow);
        ASSERT_NE(socket, nullptr);
        EXPECT_EQ(socket->GetName(), QString::fromUtf8(facts.mName));
        EXPECT_EQ(socket->property("Name").toString(), QString::fromUtf8(facts.mName));
        EXPECT_STREQ(socket->GetPreampName(), facts.mPreampName);
        EXPECT_STREQ(socket->GetDigitalInputName(), facts.mDigitalInputName);
        EXPECT_STREQ(socket->GetDigitalOutputName(), facts.mDigitalOutputName);
        EXPECT_EQ(socket->GetSocketType(), facts.mType);
        EXPECT_EQ(socket->GetExists(), facts.mExists);
        EXPECT_EQ(socket->HasPreamp(), facts.mHasPreamp);
        EXPECT_EQ(socket->HasSRC(), facts.mHasSRC);
        EXPECT_EQ(socket->HasSRCBypass(), facts.mHasSRCBypass);
        EXPECT_EQ(socket->IsSurfaceDigitalOut(), facts.mIsSurfaceDigitalOut);
        EXPECT_EQ(socket->GetPhantomPowerDriver() != nullptr, facts.mPhantomDriver);
        EXPECT_EQ(socket->GetPolarityDriver() != nullptr, facts.mPolarityDriver);
        EXPECT_EQ(socket->GetZUStereoLinkDriver() != nullptr, socket->GetLocation() == cSocket::LOC_ZU);
    }
}

TEST_F(SocketTest, ParametersThatOtherScreensLink)
{
    LoginSockets();
    cSocket* localInput = At(F::F_LOCAL_INPUTS, 5);
    EXPECT_EQ(localInput->GetSceneSafeParam(), 4333);
    EXPECT_STREQ(localInput->GetSceneSafeManagerName(), "Scene safe manager");
    EXPECT_EQ(At(F::F_WJ_INPUTS, 2)->GetSceneSafeParam(), 4342);
    EXPECT_EQ(At(F::F_IO_PORT_1_INPUTS, 2)->GetSceneSafeParam(), 4470);
    EXPECT_EQ(At(F::F_IO_PORT_2_INPUTS, 2)->GetSceneSafeParam(), 4598);

    mTrace.Clear();
    EXPECT_EQ(At(F::F_LOCAL_INPUTS, 12)->GetSceneSafeParam(), 0);
    EXPECT_EQ(mTrace.Count("Can't GetSceneSafeParam for unhandled socket location"), 1);
    EXPECT_EQ(At(F::F_LOCAL_OUTPUTS, 0)->GetSceneSafeParam(), 0);
    EXPECT_EQ(mTrace.Count("Can't GetSceneSafeParam for output socket"), 1);

    EXPECT_EQ(At(F::F_LOCAL_OUTPUTS, 3)->GetPolarityParam(), 4099);
    EXPECT_EQ(At(F::F_LOCAL_OUTPUTS, 14)->GetPolarityParam(), 0);
    EXPECT_EQ(At(F::F_WJ_OUTPUTS, 1)->GetPolarityParam(), 4113);
    EXPECT_EQ(At(F::F_IO_PORT_1_OUTPUTS, 1)->GetPolarityParam(), 4241);
    EXPECT_EQ(At(F::F_IO_PORT_2_OUTPUTS, 1)->GetPolarityParam(), 4369);
    EXPECT_EQ(localInput->GetPolarityParam(), 0);
    EXPECT_EQ(At(F::F_LOCAL_OUTPUTS, 12)->GetDigitalOutputSampleRateParameter(), 4096);

    // With no card known at the port the answer is the expander and network cards' one
    // parameter; an AES card has one bypass per input pair.
    EXPECT_EQ(At(F::F_IO_PORT_1_INPUTS, 5)->GetDigitalInputSRCBypassParameter(), 4096);
    nIOPortCards::SetQuery([](UBYTE, sIOPortCard& card) {
        card.mIsAES = true;
        return true;
    });
    EXPECT_EQ(At(F::F_IO_PORT_1_INPUTS, 5)->GetDigitalInputSRCBypassParameter(), 4097 + 2);
    EXPECT_EQ(At(F::F_WJ_INPUTS, 5)->GetDigitalInputSRCBypassParameter(), 4096);

    mTrace.Clear();
    EXPECT_EQ(localInput->GetAviomRelativeMask(), 0);
    EXPECT_EQ(localInput->GetAviomRelativeParam(), 0);
    EXPECT_STREQ(localInput->GetAviomSourceName(), "");
    EXPECT_EQ(mTrace.Count("NYI"), 3);
}

TEST_F(SocketTest, SwitchesAreLinkedToTheRackObjectsFromConstruction)
{
    LoginSockets();
    const auto phantom = LinksOf("Socket Phantom Power 1 5");
    ASSERT_EQ(phantom.size(), 1u);
    EXPECT_STREQ(phantom[0].mSourcePath, "RoravAzu Analogue Input, Number 06");
    EXPECT_EQ(phantom[0].mSourceParam, 4099);
    EXPECT_EQ(phantom[0].mRemove, 0);
    EXPECT_EQ(phantom[0].mSync, 1);
    EXPECT_EQ(phantom[0].mBidirect, 1);

    const auto polarity = LinksOf("Socket Polarity Inverted 1 3");
    ASSERT_EQ(polarity.size(), 1u);
    EXPECT_STREQ(polarity[0].mSourcePath, "Output Socket Polarity");
    EXPECT_EQ(polarity[0].mSourceParam, 4099);
    EXPECT_TRUE(At(F::F_LOCAL_OUTPUTS, 3)->GetHasPolarity());
    EXPECT_TRUE(LinksOf("Socket Polarity Inverted 1 14").empty());

    // The two outputs of a personal-monitor pair share one stereo-link flag.
    for (const char* name : {"SocketZU Stereo Link 6", "SocketZU Stereo Link 7"})
    {
        const auto link = LinksOf(name);
        ASSERT_EQ(link.size(), 1u) << name;
        EXPECT_STREQ(link[0].mSourcePath, "Roravazu WJ NetObject");
        EXPECT_EQ(link[0].mSourceParam, 4099);
    }

    // Absent expander-link and I/O-port sockets link nothing yet.
    EXPECT_TRUE(LinksOf("Socket Phantom Power 4 0").empty());
    EXPECT_TRUE(LinksOf("Socket Polarity Inverted 2 0").empty());
    EXPECT_FALSE(At(F::F_IO_PORT_1_OUTPUTS, 0)->GetHasPolarity());
}

TEST_F(SocketTest, PhantomPowerReachesTheRacksPreamp)
{
    // Only the rack's own preamps are built here, so every queued link can be made.
    for (const std::string& name : RackSocketObjects())
        if (name != "RoravAzu Analogue Input")
            cProcessingObjectCatalog::Remove(name);
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    cNonVolatileStorageManager store(directory.filePath("Audio Core SRAM"), 0x10000, false, true);
    std::vector<std::unique_ptr<cAnalogueInput>> preamps;
    {
        cSyscallPollLocker lock;
        for (UWORD i = 0; i < 12; ++i)
        {
            char name[64];
            std::snprintf(name, sizeof(name), "RoravAzu Analogue Input, Number %02d", i + 1);
            preamps.push_back(std::make_unique<cAnalogueInput>(store, nullptr, i, name));
        }
    }
    cRecordingObject listener("Phantom Power Listener", 8);
    // The login wave's date and time client links to the rack's clock first.
    cRecordingObject clock("Date Time Manager", 8);
    LoginSockets();
    for (int i = 0; i < 2000 && preamps[5]->GetNumberOfInformListItems(4099) == 0; ++i)
        Tick();
    ASSERT_EQ(preamps[5]->GetNumberOfInformListItems(4099), 1);
    SubscribeTo(*preamps[5], listener, 4099);

    At(F::F_LOCAL_INPUTS, 5)->setPhantomPower(true);
    for (int i = 0; i < 3; ++i)
        Tick();
    const std::vector<cVQNetMessage> announced = listener.Received(4099);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].GetDataBufferUBYTE(0), 1);
    EXPECT_TRUE(preamps[5]->GetPhantomPower());
    EXPECT_FALSE(preamps[4]->GetPhantomPower());

    cSyscallPollLocker lock;
    preamps.clear();
}

TEST_F(SocketTest, NothingIsLinkedToRackObjectsThatAreNotBuilt)
{
    for (const std::string& name : RackSocketObjects())
        cProcessingObjectCatalog::Remove(name);
    LoginSockets();
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        EXPECT_NE(std::strncmp(command.mDestinationPath, "Socket", 6), 0) << command.mDestinationPath;
}

TEST_F(SocketTest, PhantomPowerFollowsPresenceAndSocketType)
{
    LoginSockets();
    cSocket* wj = At(F::F_WJ_INPUTS, 2);
    QSignalSpy exists(wj, &cSocket::ExistsChanged);
    wj->setExists(true);
    wj->setExists(true);
    EXPECT_EQ(exists.size(), 1);
    auto links = LinksOf("Socket Phantom Power 4 2");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "RoravAzu WJ Analogue Input, Number 03");
    EXPECT_EQ(links[0].mRemove, 0);
    EXPECT_TRUE(wj->HasPreamp());

    // A digital socket has no preamp: unlinked, and not linked again.
    wj->SetSocketType(cSocket::SOCKET_AES);
    links = LinksOf("Socket Phantom Power 4 2");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_NE(links[1].mRemove, 0);
    EXPECT_FALSE(wj->HasPreamp());
    EXPECT_TRUE(wj->HasSRCBypass());

    // Present expander-link outputs link their polarity switch.
    cSocket* output = At(F::F_WJ_OUTPUTS, 4);
    output->setExists(true);
    const auto polarity = LinksOf("Socket Polarity Inverted 4 4");
    ASSERT_EQ(polarity.size(), 1u);
    EXPECT_EQ(polarity[0].mSourceParam, 4112 + 4);
    output->setExists(false);
    ASSERT_EQ(LinksOf("Socket Polarity Inverted 4 4").size(), 2u);
    EXPECT_NE(LinksOf("Socket Polarity Inverted 4 4")[1].mRemove, 0);
}

TEST_F(SocketTest, TheReportedInputSocketTypeLinksTheIOPortPreamp)
{
    LoginSockets();
    mSockets->SetIOPortSizeAndAES(0, 128, 128, 0, false);
    cSocket* input = At(F::F_IO_PORT_1_INPUTS, 3);
    ASSERT_TRUE(input->GetExists());
    EXPECT_FALSE(input->HasPreamp());
    EXPECT_TRUE(LinksOf("Socket Phantom Power 2 3").empty());

    QSignalSpy preamp(input, &cSocket::HasPreampChanged);
    QSignalSpy deluxe(input, &cSocket::HasDeluxePreampChanged);
    mSockets->InputSocketTypeChanged(0, 3, 2);
    EXPECT_TRUE(input->HasPreamp());
    EXPECT_FALSE(input->HasDeluxePreamp());
    auto links = LinksOf("Socket Phantom Power 2 3");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "RoravAzu Port B Analogue Input, Slot 1, Number 04");
    EXPECT_EQ(links[0].mSourceParam, 4099);
    EXPECT_EQ(links[0].mRemove, 0);

    // Another preamp kind keeps the link; no preamp removes it.
    mSockets->InputSocketTypeChanged(0, 3, 3);
    EXPECT_TRUE(input->HasDeluxePreamp());
    EXPECT_EQ(LinksOf("Socket Phantom Power 2 3").size(), 1u);
    mSockets->InputSocketTypeChanged(0, 3, 3);
    EXPECT_EQ(preamp.size(), 2);
    EXPECT_EQ(deluxe.size(), 2);
    mSockets->InputSocketTypeChanged(0, 3, 0);
    links = LinksOf("Socket Phantom Power 2 3");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_NE(links[1].mRemove, 0);
    EXPECT_FALSE(input->HasPreamp());

    // Other ports and channels beyond the port change nothing.
    mSockets->InputSocketTypeChanged(2, 3, 2);
    mSockets->InputSocketTypeChanged(1, 200, 2);
    EXPECT_EQ(LinksOf("Socket Phantom Power 2 3").size(), 2u);
}

TEST_F(SocketTest, ExpanderCardsDecidePresenceAndSlotType)
{
    LoginSockets();
    struct sCase
    {
        cSocketManager::eFilter mFilter;
        int mRow;
        bool mPresent;
        int mCard;
        bool mExists;
        bool mOtherTypeFitted;
        cSocket::eVorlixSlotType mSlot;
        cSocket::eSocketType mType;
    };
    const sCase cases[] = {
        // A 16-in/8-out card holds outputs 0-7 of its 16.
        {F::F_WJ_OUTPUTS, 9, true, 9, false, true, cSocket::Vorlix1608Slot, cSocket::SOCKET_XLR},
        {F::F_WJ_OUTPUTS, 9, true, 254, true, false, cSocket::PZendoSlot, cSocket::SOCKET_XLR},
        {F::F_WJ_OUTPUTS, 9, true, 4, true, false, cSocket::VorlixOutputSlot, cSocket::SOCKET_AES},
        {F::F_WJ_OUTPUTS, 9, true, 5, false, true, cSocket::VorlixEmptySlot, cSocket::SOCKET_AES},
        {F::F_WJ_OUTPUTS, 1, true, 10, true, false, cSocket::Vorlix1604Slot, cSocket::SOCKET_XLR},
        {F::F_WJ_OUTPUTS, 20, true, 16, false, true, cSocket::VorlixWJ4816Slot, cSocket::SOCKET_XLR},
        {F::F_WJ_INPUTS, 0, true, 253, true, false, cSocket::DualMasterSlot, cSocket::SOCKET_REMOTE},
        {F::F_WJ_INPUTS, 0, true, 2, false, true, cSocket::VorlixOutputSlot, cSocket::SOCKET_REMOTE},
        {F::F_WJ_INPUTS, 0, false, 2, false, false, cSocket::VorlixOutputSlot, cSocket::SOCKET_REMOTE},
        {F::F_WJ_INPUTS, 0, true, 0, false, true, cSocket::VorlixEmptySlot, cSocket::SOCKET_REMOTE},
        {F::F_WJ_INPUTS, 0, true, 3, true, false, cSocket::VorlixInputSlot, cSocket::SOCKET_AES},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "row " << c.mRow << " card " << c.mCard);
        cSocket* socket = At(c.mFilter, c.mRow);
        mTrace.Clear();
        socket->VorlixDeviceChanged(c.mPresent, c.mCard);
        EXPECT_EQ(socket->GetExists(), c.mExists);
        EXPECT_EQ(socket->GetOtherTypeFitted(), c.mOtherTypeFitted);
        EXPECT_EQ(socket->GetSlotType(), c.mSlot);
        EXPECT_EQ(socket->GetSocketType(), c.mType);
        EXPECT_EQ(mTrace.Count("Unrecognised Vorlix card ID: 0x05"), c.mCard == 5 ? 1 : 0);
    }
}

TEST_F(SocketTest, IOPortCardsDecideTheCardKinds)
{
    LoginSockets();
    cSocket* port = At(F::F_IO_PORT_2_INPUTS, 0);
    EXPECT_TRUE(port->IsVorlixSocket());
    EXPECT_TRUE(port->IsDanteSocket());
    EXPECT_TRUE(port->IsAESOptionCardSocket());
    EXPECT_TRUE(port->CouldHavePreamp());
    EXPECT_TRUE(port->IsIOPortSocket());
    EXPECT_FALSE(At(F::F_WJ_INPUTS, 0)->IsDanteSocket());
    EXPECT_FALSE(At(F::F_LOCAL_INPUTS, 0)->IsVorlixSocket());

    nIOPortCards::SetQuery([](UBYTE p, sIOPortCard& card) {
        card.mIsDante = true;
        return p == 1;
    });
    EXPECT_FALSE(port->IsVorlixSocket());
    EXPECT_TRUE(port->IsDanteSocket());
    EXPECT_FALSE(port->IsAESOptionCardSocket());
    EXPECT_TRUE(At(F::F_IO_PORT_1_INPUTS, 0)->IsAESOptionCardSocket());
}

TEST_F(SocketTest, ValueSettersWriteTheDriversAndSignalOnce)
{
    LoginSockets();
    cSocket* input = At(F::F_LOCAL_INPUTS, 5);
    QSignalSpy phantom(input, &cSocket::PhantomPowerChanged);
    input->setPhantomPower(true);
    input->setPhantomPower(true);
    EXPECT_TRUE(input->GetPhantomPower());
    EXPECT_TRUE(input->property("PhantomPower").toBool());
    QCoreApplication::sendPostedEvents();
    // Once from the setter, once through the driver's own signal.
    EXPECT_EQ(phantom.size(), 2);

    // Without a driver nothing happens.
    cSocket* usb = At(F::F_USB_INPUTS, 0);
    QSignalSpy polarity(usb, &cSocket::PolarityChanged);
    usb->setPolarity(true);
    EXPECT_FALSE(usb->GetPolarity());
    EXPECT_TRUE(polarity.isEmpty());

    cSocket* zu = At(F::F_ZU_OUTPUTS, 3);
    zu->setZUStereoLink(true);
    EXPECT_TRUE(zu->GetZUStereoLink());

    QSignalSpy slot(zu, &cSocket::SlotTypeChanged);
    zu->setSlotType(cSocket::PZendoSlot);
    zu->setSlotType(cSocket::PZendoSlot);
    EXPECT_EQ(slot.size(), 1);
}

TEST(SocketStatics, LocationsCountsAndPorts)
{
    cTraceCapture trace;
    EXPECT_EQ(cSocket::GetLocationName(cSocket::LOC_HEADPHONES), "Unknown Socket Location");
    EXPECT_EQ(cSocket::GetLocationName(cSocket::LOC_WJ), "NPath");
    EXPECT_EQ(cSocket::GetShortLocationName(cSocket::LOC_VIRTUAL_SOUND_CHECK), "Virtual SoundCheck");
    EXPECT_EQ(cSocket::IOPortToLocation(0), cSocket::LOC_IO_PORT_1);
    EXPECT_EQ(cSocket::IOPortToLocation(2), cSocket::LOC_VIRTUAL_SOUND_CHECK);
    EXPECT_EQ(cSocket::IOPortToLocation(3), cSocket::NUMBER_OF_SOCKET_LOCATIONS);
    EXPECT_EQ(cSocket::LocationToIOPort(cSocket::LOC_IO_PORT_2), 1);
    EXPECT_EQ(cSocket::LocationToIOPort(cSocket::LOC_LOCAL), 0);

    struct sCount
    {
        cSocket::eDirection mDirection;
        cSocket::eSocketLocation mLocation;
        int mCount;
        int mLogs;
    };
    const auto bad = static_cast<cSocket::eDirection>(2);
    const sCount counts[] = {
        {cSocket::Input, cSocket::LOC_HEADPHONES, 0, 0}, {cSocket::Output, cSocket::LOC_HEADPHONES, 1, 0},
        {cSocket::Input, cSocket::LOC_LOCAL, 12, 0},     {cSocket::Output, cSocket::LOC_LOCAL, 16, 0},
        {cSocket::Input, cSocket::LOC_WJ, 128, 0},       {bad, cSocket::LOC_IO_PORT_2, 128, 0},
        {cSocket::Output, cSocket::LOC_USB, 2, 0},       {cSocket::Output, cSocket::LOC_VIRTUAL_SOUND_CHECK, 0, 0},
        {cSocket::Input, cSocket::LOC_VIRTUAL_SOUND_CHECK, 128, 0},
        {cSocket::Output, cSocket::LOC_ZU, 0, 1},        {bad, cSocket::LOC_LOCAL, 0, 1},
    };
    for (const sCount& c : counts)
    {
        trace.Clear();
        EXPECT_EQ(cSocket::GetNumberOfSockets(c.mDirection, c.mLocation), c.mCount) << c.mLocation;
        EXPECT_EQ(trace.Count("in GetNumberOfSockets"), c.mLogs) << c.mLocation;
    }
}
