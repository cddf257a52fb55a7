// The FX unit's links and net object: the four links per unit, the panel link ends with and
// without a remote rack, refused parameter indexes, length-checked messages, the program
// type and name, the answers to synchronised subscribers, and stored FX programs.
#include "FXUnitTestSupport.h"

#include <QSignalSpy>

#include <cstring>

namespace
{
struct sExpectedLink
{
    const char* mSource;
    UWORD mSourceParameter;
    UWORD mDestinationParameter;
    bool mBidirect;
};
} // namespace

TEST_F(FXUnitTest, CreateAssignmentsQueuesFourSynchronisedLinksPerUnit)
{
    cFXRack* rack = LoginRack();
    ASSERT_NE(rack, nullptr);
    // The login wave queued nothing: no rack engine built the far ends here.
    EXPECT_TRUE(LinksOf("FX Unit").empty());

    rack->CreateAssignments("");
    EXPECT_EQ(LinksOf("FX Unit").size(), 48u);
    for (UBYTE n = 0; n < cFXRack::NUMBER_OF_FX_UNITS; ++n)
    {
        char unit[32];
        std::snprintf(unit, sizeof(unit), "FX Unit %02d", n + 1);
        char manager[32];
        std::snprintf(manager, sizeof(manager), "FX Manager %02d", n + 1);
        const sExpectedLink expected[] = {{manager, 4096, 4096, false},
                                          {manager, 4097, 4097, true},
                                          {"Channel Mapper", static_cast<UWORD>(4340 + n), 4098, false},
                                          {"Channel Mapper", static_cast<UWORD>(4356 + n), 4099, true}};
        const std::vector<sParameterLinkingCommand> links = LinksOf(unit);
        ASSERT_EQ(links.size(), 4u) << unit;
        for (size_t i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(std::string(unit) + " link " + std::to_string(i));
            EXPECT_STREQ(links[i].mSourcePath, expected[i].mSource);
            EXPECT_EQ(links[i].mSourceParam, expected[i].mSourceParameter);
            EXPECT_STREQ(links[i].mDestinationPath, unit);
            EXPECT_EQ(links[i].mDestParam, expected[i].mDestinationParameter);
            EXPECT_EQ(links[i].mBidirect, expected[i].mBidirect ? 1 : 0);
            EXPECT_EQ(links[i].mSync, 1);
            EXPECT_EQ(links[i].mDataGram, 0);
            EXPECT_EQ(links[i].mRemove, 0);
        }
    }
}

TEST_F(FXUnitTest, OfflinePanelsLinkStraightToTheEngineObject)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(3);
    unit->CreateAssignments("");
    char name[cFXUnit::OBJECT_NAME_SIZE];
    unit->GetFXCCNameToLinkTo(name, 5);
    EXPECT_STREQ(name, "FX Manager 04");
    EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(5), 4175);
    EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(5), 4103);
    EXPECT_EQ(unit->GetCCIntermediate(5), nullptr);
    EXPECT_FALSE(IsRegistered("FX 04 Continuous Control Intermediate 06"));
    unit->SetFXCCName(name);
    EXPECT_STREQ(name, "FX Manager 04");
}

TEST_F(FXUnitTest, ARemoteRackSharesOneIntermediatePerParameter)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(3);
    unit->CreateAssignments("Desk1/");
    const int registered = RegisteredObjects();
    for (int round = 0; round < 2; ++round)
    {
        char name[cFXUnit::OBJECT_NAME_SIZE];
        unit->GetFXCCNameToLinkTo(name, 5);
        EXPECT_STREQ(name, "FX 04 Continuous Control Intermediate 06");
        EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(5), 4098);
        EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(5), 4096);
    }
    unit->CreateCCIntermediate(5);
    EXPECT_EQ(RegisteredObjects(), registered + 1);
    EXPECT_TRUE(IsRegistered("FX 04 Continuous Control Intermediate 06"));
    const std::vector<sParameterLinkingCommand> links = LinksOf("FX 04 Continuous Control Intermediate 06");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_STREQ(links[0].mSourcePath, "Desk1/FX Manager 04");
    EXPECT_EQ(links[0].mSourceParam, 4175);
    EXPECT_EQ(links[0].mDestParam, 4098);
    EXPECT_EQ(links[0].mBidirect, 0);
    EXPECT_EQ(links[0].mSync, 1);
    EXPECT_EQ(links[1].mSourceParam, 4103);
    EXPECT_EQ(links[1].mDestParam, 4096);
    EXPECT_EQ(links[1].mBidirect, 1);
    EXPECT_EQ(links[1].mSync, 1);

    // A later empty prefix keeps the remote rack and its intermediates.
    unit->CreateAssignments("");
    EXPECT_STREQ(unit->GetObjectNamePrefix(), "Desk1/");
    EXPECT_TRUE(unit->UsesCCIntermediates());
    char manager[cFXUnit::OBJECT_NAME_SIZE];
    unit->SetFXCCName(manager);
    EXPECT_STREQ(manager, "Desk1/FX Manager 04");

    // The intermediate keeps the value its controller object was given.
    cFXUnit::cFXCCIntermediate* intermediate = unit->GetCCIntermediate(5);
    ASSERT_NE(intermediate, nullptr);
    intermediate->WriteControllerValue(1234);
    EXPECT_EQ(intermediate->ReadControllerValue(), 1234);
    EXPECT_FALSE(intermediate->ReadControllerTouched());

    // Teardown takes the unit and its intermediates out of the registry.
    {
        cSyscallPollLocker lock;
        rack->DestroyDrivers();
    }
    EXPECT_FALSE(IsRegistered("FX 04 Continuous Control Intermediate 06"));
    EXPECT_FALSE(IsRegistered("FX Unit 04"));
    EXPECT_EQ(unit->GetCCIntermediate(5), nullptr);
}

TEST_F(FXUnitTest, APanelLinkIndexOf72OrMoreIsRefused)
{
    cFXRack* rack = LoginRack();
    for (const char* prefix : {"", "Desk1/"})
    {
        SCOPED_TRACE(prefix);
        cFXUnit* unit = rack->GetFXUnit(prefix[0] ? 1 : 0);
        unit->CreateAssignments(prefix);
        const int registered = RegisteredObjects();
        const size_t links = gSystemBuilder->GetPendingLinks().size();
        for (UWORD index : {72, 73, 255, 65535})
        {
            mTrace.Clear();
            char name[cFXUnit::OBJECT_NAME_SIZE] = "unchanged";
            unit->GetFXCCNameToLinkTo(name, index);
            EXPECT_STREQ(name, "");
            EXPECT_EQ(unit->GetFXCCRangeParamToLinkTo(index), 0);
            EXPECT_EQ(unit->GetFXCCValueParamToLinkTo(index), 0);
            unit->CreateCCIntermediate(index);
            EXPECT_EQ(unit->GetCCIntermediate(index), nullptr);
            EXPECT_EQ(mTrace.Count("refused FX parameter index"), 4) << index;
        }
        EXPECT_EQ(RegisteredObjects(), registered);
        EXPECT_EQ(gSystemBuilder->GetPendingLinks().size(), links);
        // The last parameter still works.
        char name[cFXUnit::OBJECT_NAME_SIZE];
        unit->GetFXCCNameToLinkTo(name, 71);
        EXPECT_NE(name[0], '\0');
    }
}

TEST_F(FXUnitTest, ShortMessagesAreDroppedWithOneLine)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(0);
    cRecordingObject& returns = Subscribe(unit, 4098);
    cRecordingObject& sends = Subscribe(unit, 4099);
    cRecordingObject& inserted = Subscribe(unit, 4100);
    QSignalSpy types(unit, &cFXUnit::VQFXDSPProgTypeChanged);
    QSignalSpy names(unit, &cFXUnit::ProgramNameChanged);
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const sCase cases[] = {{4096, {}}, {4096, {0x00}}, {4097, {}}, {4098, {}}, {4099, {}}, {4100, {}}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        mTrace.Clear();
        Send(unit, c.mMethod, c.mPayload);
        EXPECT_EQ(mTrace.Count("too short"), 1);
    }
    RunQueued();
    EXPECT_EQ(types.count(), 0);
    EXPECT_EQ(names.count(), 0);
    EXPECT_TRUE(returns.Received(4098).empty());
    EXPECT_TRUE(sends.Received(4099).empty());
    EXPECT_TRUE(inserted.Received(4100).empty());
    EXPECT_EQ(unit->GetProgramName(), "NoProgLoaded");
}

TEST_F(FXUnitTest, ProgramNamesAreReadToTheirNulOrThePayloadEnd)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(0);
    struct sCase
    {
        const char* mLabel;
        std::vector<UBYTE> mPayload;
        const char* mExpected;
    };
    auto bytes = [](const char* text, bool nul) {
        std::vector<UBYTE> result(text, text + std::strlen(text));
        if (nul)
            result.push_back(0);
        return result;
    };
    const sCase cases[] = {
        {"no NUL", bytes("Hall", false), "Hall"},
        {"NUL, then more", {'R', 'o', 'o', 'm', 0, 'X', 'Y'}, "Room"},
        {"cut to 19", bytes("Plate And Hall Reverb Long", true), "Plate And Hall Reve"},
        {"spaces only differ", bytes("Plate And Hall Reve   ", false), "Plate And Hall Reve"},
        {"cut, then trimmed", bytes(" Plate And Hall Reverb", true), "Plate And Hall Rev"},
    };
    QSignalSpy names(unit, &cFXUnit::ProgramNameChanged);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mLabel);
        Send(unit, 4097, c.mPayload);
        EXPECT_EQ(unit->GetProgramName(), QString::fromLatin1(c.mExpected));
    }
    // The name that differs only by surrounding spaces gives no signal.
    EXPECT_EQ(names.count(), 4);
}

TEST_F(FXUnitTest, ProgramTypeChangesSignalByPanelType)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(0);
    QStringList order;
    QObject::connect(unit, &cFXUnit::EFXUnitTypeChanged, [&](cFXUnit*) { order << "type " + QString::number(unit->GetSFXUnitType().mType); });
    QObject::connect(unit, &cFXUnit::VQFXDSPProgTypeChanged, [&](cFXUnit*) { order << "program"; });
    struct sCase
    {
        UWORD mProgram;
        QStringList mExpected;
    };
    const sCase cases[] = {
        {11, {"type 7", "program"}}, // empty rack to the gated reverb
        {11, {}},                    // the same program
        {2, {"type 1", "program"}},
        {3, {"program"}},            // another reverb: the same panel
        {25, {"type 0", "program"}}, // memory scrub shows the empty rack
        {200, {"program"}},          // unknown programs show it too
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mProgram);
        order.clear();
        Send(unit, 4096, {static_cast<UBYTE>(c.mProgram >> 8), static_cast<UBYTE>(c.mProgram & 0xFF)});
        EXPECT_EQ(order, c.mExpected);
        EXPECT_EQ(unit->GetProgramType(), c.mProgram);
    }
}

TEST_F(FXUnitTest, SendProgramNameSendsTwentyBytes)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(2);
    cRecordingObject& engine = Subscribe(unit, 4097);
    QSignalSpy names(unit, &cFXUnit::ProgramNameChanged);
    unit->SendProgramName("Plate And Hall Reverb");
    Pump();
    const std::vector<cVQNetMessage> received = engine.Received(4097);
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].GetLength(), 20);
    EXPECT_EQ(std::string(received[0].GetDataBufferString(0)), "Plate And Hall Reve");
    EXPECT_EQ(received[0].GetDataBufferUBYTE(19), 0);
    EXPECT_EQ(received[0].mSource, unit->GetHandle());
    EXPECT_EQ(unit->GetProgramName(), "Plate And Hall Reve");
    EXPECT_EQ(names.count(), 1);

    // A character ending on the 19th byte stays; one that would straddle it is left out whole.
    unit->SendProgramName(QString::fromUtf8("Plate And Hall Re\xC3\xA9verb"));
    unit->SendProgramName(QString::fromUtf8("Plate And Hall Rev\xC3\xA9rb"));
    Pump();
    ASSERT_EQ(engine.Received(4097).size(), 3u);
    EXPECT_EQ(std::string(engine.Received(4097)[1].GetDataBufferString(0)), "Plate And Hall Re\xC3\xA9");
    EXPECT_EQ(std::string(engine.Received(4097)[2].GetDataBufferString(0)), "Plate And Hall Rev");
}

TEST_F(FXUnitTest, ShortFlagsCrossToTheGuiThreadAndArePassedOn)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(4);
    cRecordingObject& returns = Subscribe(unit, 4098);
    cRecordingObject& sends = Subscribe(unit, 4099);
    QSignalSpy returnShort(unit, &cFXUnit::FXReturnIsShort);
    QSignalSpy sendShort(unit, &cFXUnit::FXSendIsShort);

    Send(unit, 4098, {1});
    Send(unit, 4099, {1});
    // Only the queued slots write the flags.
    EXPECT_FALSE(unit->IsFXReturnShort());
    RunQueued();
    EXPECT_TRUE(unit->IsFXReturnShort());
    EXPECT_TRUE(unit->IsFXSendShort());
    EXPECT_EQ(returnShort.count(), 1);
    EXPECT_EQ(sendShort.count(), 1);
    // The stored value again: passed on, no signal.
    Send(unit, 4098, {1});
    RunQueued();
    EXPECT_EQ(returnShort.count(), 1);
    EXPECT_EQ(returns.Received(4098).size(), 2u);
    EXPECT_EQ(sends.Received(4099).size(), 1u);
}

TEST_F(FXUnitTest, SynchronisedSubscribersGetTheFlagAtOnce)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(1);
    Send(unit, 4098, {1});
    RunQueued();
    struct sCase
    {
        UWORD mParameter;
        UBYTE mExpected;
    };
    for (const sCase& c : {sCase{4100, 0}, sCase{4099, 0}, sCase{4098, 1}})
    {
        SCOPED_TRACE(c.mParameter);
        cRecordingObject& recorder = Subscribe(unit, c.mParameter, true);
        Pump();
        const std::vector<cVQNetMessage> received = recorder.Received(c.mParameter);
        ASSERT_EQ(received.size(), 1u);
        ASSERT_EQ(received[0].GetLength(), 1);
        EXPECT_EQ(received[0].GetDataBufferUBYTE(0), c.mExpected);
    }
}

TEST_F(FXUnitTest, StoredProgramsGiveTheirPanelTypeAndClass)
{
    struct sCase
    {
        const char* mLabel;
        QList<QList<UBYTE>> mData;
        int mGUIType;
        const char* mClass;
        UBYTE mIndex;
        const char* mTrace;
    };
    auto status = [](UBYTE version, UBYTE program) { return QList<QList<UBYTE>>{{version, 1, 0, program}}; };
    const sCase cases[] = {
        {"no data", {}, 0, "Empty Rack", 14, "LibraryData missing: Kick"},
        {"three bytes", {{5, 1, 0}}, 0, "Empty Rack", 14, "LibraryData invalid: Kick"},
        {"version 4", status(4, 11), 0, "Empty Rack", 14, "LibraryData invalid: Kick"},
        {"gated verb", status(5, 11), 7, "Gated Verb", 10, nullptr},
        {"reverb", status(5, 2), 1, "Reverbs", 0, nullptr},
        {"vocal shift", status(5, 14), 10, "Pitch Shift", 14, nullptr},
        {"pitch doubler", status(5, 15), 11, "Pitch Shift", 14, nullptr},
        {"dynamic EQ", status(5, 17), 13, "Dynamic EQ", 14, nullptr},
        {"echo", status(5, 23), 19, "Echo", 3, nullptr},
        {"memory scrub", status(5, 25), 0, "Empty Rack", 14, nullptr},
    };
    const sLibraryKey kick("Kick", nLibrary::LOCAL_LIBRARIES, nLibrary::TYPE_FX);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mLabel);
        mTrace.Clear();
        const sFXUnitType type = cFXUnit::GetFXUnitTypeFromLibrary(kick, c.mData);
        EXPECT_EQ(type.mType, c.mGUIType);
        EXPECT_EQ(type.mFXClassTypeName, QString::fromLatin1(c.mClass));
        EXPECT_EQ(cFXUnit::GetFXClassTypeIndex(kick, c.mData), c.mIndex);
        EXPECT_EQ(mTrace.Count(c.mTrace ? c.mTrace : "LibraryData"), c.mTrace ? 2 : 0);
    }
}
