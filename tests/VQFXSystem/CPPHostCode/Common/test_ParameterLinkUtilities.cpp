// Parameter link requests: the record each utility fills, the copy queued with the link
// maker, and paths that do not fit the record.
#include "NetTestSupport.h"
#include "ParameterLinkUtilities.h"
#include "TraceCapture.h"
#include "cSystemBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const std::string PATH_127_A = std::string("Unit/") + std::string(122, 'a');
const std::string PATH_127_B = std::string(127, 'b');
const std::string PATH_128 = std::string(128, 'c');
} // namespace

TEST(ParameterLinkUtilitiesTest, ALinkingCommandCarriesItsFlagsUnchanged)
{
    const sParameterLinkingCommand command = CreateLinkingCommand("FX Manager 00", 4098, "View", 4099, false, 1, 0xFF);
    EXPECT_EQ(command.mRemove, 1);
    EXPECT_EQ(command.mSync, 0xFF);
    EXPECT_EQ(command.mBidirect, 0);
    EXPECT_EQ(command.mDataGram, 0);
    EXPECT_EQ(command.mSourceParam, 4098);
    EXPECT_EQ(command.mDestParam, 4099);
    EXPECT_STREQ(command.mSourcePath, "FX Manager 00");
    EXPECT_STREQ(command.mDestinationPath, "View");
    EXPECT_FALSE(command.mCallBack);
    EXPECT_EQ(CreateLinkingCommand("a", 1, "b", 2, true, 0, 1).mBidirect, 1);
}

TEST(ParameterLinkUtilitiesTest, PathsOf127CharactersAreCopiedWholeAndEmptyOnesStayEmpty)
{
    ASSERT_EQ(PATH_127_A.size(), 127u);
    const sParameterLinkingCommand command =
        CreateLinkingCommand(PATH_127_A.c_str(), 4096, PATH_127_B.c_str(), 4096, true, 0, 1);
    EXPECT_EQ(std::string(command.mSourcePath), PATH_127_A);
    EXPECT_EQ(std::string(command.mDestinationPath), PATH_127_B);
    EXPECT_EQ(command.mSourcePath[127], '\0');
    const sParameterLinkingCommand empty = CreateLinkingCommand("", 4096, "x", 4096, false, 0, 0);
    EXPECT_STREQ(empty.mSourcePath, "");
}

TEST(ParameterLinkUtilitiesTest, APathOf128CharactersIsRefusedNeverCut)
{
    cTraceCapture traces;
    const sParameterLinkingCommand command = CreateLinkingCommand(PATH_128.c_str(), 4096, "x", 4096, false, 0, 0);
    EXPECT_STREQ(command.mSourcePath, "");
    EXPECT_STREQ(command.mDestinationPath, "");
    EXPECT_EQ(traces.Count("Link path of 128 characters refused"), 1);
}

// With the process's link maker; the linked objects never exist, so the link stays queued.
class ParameterLinkQueueTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
};

TEST_F(ParameterLinkQueueTest, AnAssignmentIsQueuedWithTheLinkMaker)
{
    ASSERT_NE(gSystemBuilder, nullptr);
    CreateAssignmentsUtility(PATH_127_A.c_str(), 4097, PATH_127_B.c_str(), 4098, true, 0, 0xFF);
    const std::vector<sParameterLinkingCommand> pending = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(std::string(pending[0].mSourcePath), PATH_127_A);
    EXPECT_EQ(std::string(pending[0].mDestinationPath), PATH_127_B);
    EXPECT_EQ(pending[0].mSourceParam, 4097);
    EXPECT_EQ(pending[0].mDestParam, 4098);
    EXPECT_EQ(pending[0].mBidirect, 1);
    EXPECT_EQ(pending[0].mSync, 0xFF);
    EXPECT_EQ(pending[0].mRemove, 0);
    EXPECT_EQ(pending[0].mDataGram, 0);
}

TEST_F(ParameterLinkQueueTest, AnAssignmentWithAPathTooLongIsNotQueued)
{
    cTraceCapture traces;
    const size_t before = gSystemBuilder->GetPendingLinks().size();
    CreateAssignmentsUtility("x", 4096, PATH_128.c_str(), 4096, false, 0, 0);
    EXPECT_EQ(gSystemBuilder->GetPendingLinks().size(), before);
    EXPECT_EQ(traces.Count("Link path of 128 characters refused"), 1);
}

TEST_F(ParameterLinkQueueTest, ARefusedLinkingCommandQueuedAnywayIsDropped)
{
    cTraceCapture traces;
    const sParameterLinkingCommand refused = CreateLinkingCommand("x", 4096, PATH_128.c_str(), 4096, false, 0, 0);
    gSystemBuilder->AddLinkCommandToList(refused, false);
    for (int i = 0; i < 20 && gSystemBuilder->IsBusy(); ++i)
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    EXPECT_FALSE(gSystemBuilder->IsBusy());
}
