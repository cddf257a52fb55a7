#include "NetTestSupport.h"
#include "cSystemBuilder.h"
#include "cVQCCExponentSwitcher.h"
#include "cVQCCFormat.h"
#include "cVQCCValueInterpreterQObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
class ExponentSwitcherTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
    void TearDown() override
    {
        mSwitcher.reset();
        NetTest::TearDown();
    }

    void SendState(const std::vector<UBYTE>& bytes, UWORD method = cVQCCExponentSwitcher::SWITCH_STATE_PARAMETER)
    {
        cVQNetMessage message = Message(mSwitcher->GetHandle(), 0, method, static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        mSwitcher->EntrypointMessage(message);
    }

    std::vector<double> Requests() const
    {
        std::vector<double> exponents;
        for (const QList<QVariant>& arguments : *mRequests)
            exponents.push_back(arguments.at(0).toDouble());
        return exponents;
    }

    void Build()
    {
        mInterpreter = std::make_unique<cVQCCValueInterpreterQObject>(0x8000, &FORMAT_PADDED_GAIN_OFFSET_DB);
        mRequests = std::make_unique<QSignalSpy>(mInterpreter.get(),
                                                 &cVQCCValueInterpreterQObject::RequestExponentChange);
        mSwitcher = std::make_unique<cVQCCExponentSwitcher>("Le Range Switcher", mInterpreter.get(), 0.0, 2560.0);
    }

    std::unique_ptr<cVQCCValueInterpreterQObject> mInterpreter;
    std::unique_ptr<QSignalSpy> mRequests;
    std::unique_ptr<cVQCCExponentSwitcher> mSwitcher;
};

TEST_F(ExponentSwitcherTest, ConstructionRequestsTheOffExponent)
{
    Build();
    EXPECT_EQ(Requests(), std::vector<double>{0.0});
    EXPECT_EQ(mSwitcher->GetSwitchState(), 0);
    EXPECT_EQ(mSwitcher->GetNumberOfParameters(), 2);
}

TEST_F(ExponentSwitcherTest, OnTwiceSetsTheOnExponentOnce)
{
    Build();
    SendState({1});
    SendState({1});
    EXPECT_EQ(Requests(), (std::vector<double>{0.0, 2560.0}));
    SendState({0});
    EXPECT_EQ(Requests(), (std::vector<double>{0.0, 2560.0, 0.0}));
}

TEST_F(ExponentSwitcherTest, OffFirstChangesNothing)
{
    Build();
    SendState({0});
    EXPECT_EQ(Requests(), std::vector<double>{0.0});
}

TEST_F(ExponentSwitcherTest, AnyNonZeroStateIsOn)
{
    Build();
    SendState({1});
    SendState({5});
    EXPECT_EQ(Requests(), (std::vector<double>{0.0, 2560.0, 2560.0}));
    EXPECT_EQ(mSwitcher->GetSwitchState(), 5);
}

TEST_F(ExponentSwitcherTest, EmptyStateIsRefusedAndLogged)
{
    Build();
    SendState({});
    EXPECT_EQ(Requests(), std::vector<double>{0.0});
    EXPECT_EQ(mTrace.Count("Short switch state"), 1);
}

TEST_F(ExponentSwitcherTest, NeitherRepliesNorInforms)
{
    Build();
    cRecordingObject subscriber("Subscriber");
    Post(Subscription(mSwitcher->GetHandle(), subscriber.GetHandle(), PARAMETER_BASE, PARAMETER_BASE));
    Pump();
    Post(Message(mSwitcher->GetHandle(), subscriber.GetHandle(), PARAMETER_BASE, 1));
    Pump();
    EXPECT_TRUE(subscriber.Received(PARAMETER_BASE).empty());
    EXPECT_TRUE(subscriber.Received(M_REPLY_OK).empty());
    EXPECT_TRUE(subscriber.Received(M_REPLY_FAIL).empty());
}

TEST_F(ExponentSwitcherTest, ExponentReachesTheTexts)
{
    Build();
    QSignalSpy values(mInterpreter.get(), &cValueInterpreterQObject::ValueTextChanged);
    SendState({1});
    QCoreApplication::processEvents();
    ASSERT_FALSE(values.isEmpty());
    // 0 dB plus 2560/256 dB of padding.
    EXPECT_EQ(values.last().at(0).toString(), QStringLiteral("10"));
}

TEST_F(ExponentSwitcherTest, LinkQueuesASynchronisedOneWayLink)
{
    Build();
    mSwitcher->Link("Input Channel 01 Range", 4100, 0);
    mSwitcher->Link("Input Channel 01 Range", 4100, 1);
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_STREQ(links[0].mSourcePath, "Input Channel 01 Range");
    EXPECT_EQ(links[0].mSourceParam, 4100);
    EXPECT_STREQ(links[0].mDestinationPath, "Le Range Switcher");
    EXPECT_EQ(links[0].mDestParam, 0x1000);
    EXPECT_EQ(links[0].mSync, 255);
    EXPECT_EQ(links[0].mDataGram, 0);
    EXPECT_EQ(links[0].mRemove, 0);
    EXPECT_EQ(links[0].mBidirect, 0);
    EXPECT_EQ(links[1].mRemove, 1);
}
} // namespace
