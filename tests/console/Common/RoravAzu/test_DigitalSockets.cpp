// Digital inputs and outputs: converter bypass and output sample rate, their status
// blocks, change tracking and refused values.
#include "SocketTestSupport.h"

using tCall = cRecordingSocketDriver::sCall;

TEST_F(SocketTest, DigitalDefaultsOnAFreshImage)
{
    Build();
    EXPECT_FALSE(mDigitalInput->GetSRCBypass());
    EXPECT_EQ(mDigitalOutput->GetSampleRate(), DIGITAL_OUTPUT_96K);
    EXPECT_EQ(mDriver.mCalls[3], (tCall{0, "SetSRCBypass", 0, 0}));
    EXPECT_EQ(mDriver.mCalls[4], (tCall{0, "SetSampleRate", 0, 3}));
    EXPECT_EQ(Ask(*mDigitalInput, M_ALL_GET_CURRENT_STORE).second, (std::vector<UBYTE>{1, 0}));
    EXPECT_EQ(Ask(*mDigitalOutput, M_ALL_GET_CURRENT_STORE).second, (std::vector<UBYTE>{1, 3}));
    EXPECT_STREQ(DigitalOutputSampleRateText(DIGITAL_OUTPUT_96K), "96kHz");
    EXPECT_EQ(DigitalOutputSampleRateText(4), nullptr);
}

TEST_F(SocketTest, DigitalParametersAreStoredAppliedAndEchoed)
{
    Build();
    cRecordingObject outputView("Output View");
    Subscribe(*mDigitalInput, *mView, cDigitalInput::P_SRC_BYPASS);
    Subscribe(*mDigitalOutput, outputView, cDigitalOutput::P_SAMPLE_RATE);
    mDriver.mCalls.clear();
    Send(*mDigitalInput, *mSender, cDigitalInput::P_SRC_BYPASS, {1});
    Send(*mDigitalOutput, *mSender, cDigitalOutput::P_SAMPLE_RATE, {2});
    EXPECT_EQ(mDriver.mCalls, (std::vector<tCall>{{0, "SetSRCBypass", 0, 1}, {0, "SetSampleRate", 0, 2}}));
    EXPECT_EQ(Bytes(mView->Received(cDigitalInput::P_SRC_BYPASS)), std::vector<UBYTE>{1});
    EXPECT_EQ(Bytes(outputView.Received(cDigitalOutput::P_SAMPLE_RATE)), std::vector<UBYTE>{2});
}

TEST_F(SocketTest, AnUnknownSampleRateIsRefusedAndTheStoredOneReinformed)
{
    Build();
    Subscribe(*mDigitalOutput, *mView, cDigitalOutput::P_SAMPLE_RATE);
    Subscribe(*mDigitalOutput, *mSender, cDigitalOutput::P_SAMPLE_RATE);
    Send(*mDigitalOutput, *mSender, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mDriver.mCalls.clear();
    Send(*mDigitalOutput, *mSender, cDigitalOutput::P_SAMPLE_RATE, {4});
    EXPECT_EQ(mDigitalOutput->GetSampleRate(), DIGITAL_OUTPUT_96K);
    EXPECT_TRUE(mDriver.mCalls.empty());
    EXPECT_EQ(Bytes(mSender->Received(cDigitalOutput::P_SAMPLE_RATE)), std::vector<UBYTE>{3}) << "the sender too";
    EXPECT_EQ(Bytes(mView->Received(cDigitalOutput::P_SAMPLE_RATE)), std::vector<UBYTE>{3});
    EXPECT_EQ(mTrace.Count("sample rate 4 refused"), 1);
    EXPECT_FALSE(mDigitalOutput->HasChanged());

    Send(*mDigitalOutput, *mSender, M_ALL_SET_CURRENT_STORE, {1, 9});
    EXPECT_EQ(mDigitalOutput->GetSampleRate(), DIGITAL_OUTPUT_96K);
    EXPECT_EQ(Ask(*mDigitalOutput, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
}

TEST_F(SocketTest, StatusOfTheSameValueMarksOnlyTheOutputChanged)
{
    Build();
    Send(*mDigitalInput, *mSender, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(*mDigitalOutput, *mSender, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(*mDigitalInput, *mSender, M_ALL_SET_CURRENT_STORE, {1, 0});
    Send(*mDigitalOutput, *mSender, M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_EQ(Ask(*mDigitalInput, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    EXPECT_EQ(Ask(*mDigitalOutput, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_OK);
    Send(*mDigitalInput, *mSender, M_ALL_SET_CURRENT_STORE, {1, 1});
    const auto reply = Ask(*mDigitalInput, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 1}));
}

TEST_F(SocketTest, DigitalRecallFiltersAndBadBlocks)
{
    Build();
    mDriver.SetDigitalInputRecallFilter(0, true);
    mDriver.SetDigitalOutputRecallFilter(0, true);
    Send(*mDigitalInput, *mSender, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    Send(*mDigitalOutput, *mSender, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    EXPECT_FALSE(mDigitalInput->GetSRCBypass());
    EXPECT_EQ(mDigitalOutput->GetSampleRate(), DIGITAL_OUTPUT_96K);

    Send(*mDigitalInput, *mSender, M_ALL_SET_CURRENT_STORE, {2, 1});
    Send(*mDigitalOutput, *mSender, M_ALL_SET_CURRENT_STORE, {1});
    Send(*mDigitalInput, *mSender, cDigitalInput::P_SRC_BYPASS, {});
    EXPECT_FALSE(mDigitalInput->GetSRCBypass());
    EXPECT_EQ(mDigitalOutput->GetSampleRate(), DIGITAL_OUTPUT_96K);
    EXPECT_EQ(mTrace.Count("Mismatched version numbers"), 1);
    EXPECT_EQ(mTrace.Count("too short"), 2);

    mTrace.Clear();
    Send(*mDigitalInput, *mSender, M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {1, 0, 1, 0});
    EXPECT_EQ(mTrace.Count("NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE"), 1);
}

TEST_F(SocketTest, DigitalDefaults)
{
    Build();
    Send(*mDigitalInput, *mSender, cDigitalInput::P_SRC_BYPASS, {1});
    Send(*mDigitalOutput, *mSender, cDigitalOutput::P_SAMPLE_RATE, {0});
    Subscribe(*mDigitalOutput, *mView, cDigitalOutput::P_SAMPLE_RATE, true);
    EXPECT_EQ(Bytes(mView->Received(cDigitalOutput::P_SAMPLE_RATE)), std::vector<UBYTE>{0});
    Send(*mDigitalInput, *mSender, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    Send(*mDigitalOutput, *mSender, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_FALSE(mDigitalInput->GetSRCBypass());
    EXPECT_EQ(mDigitalOutput->GetSampleRate(), DIGITAL_OUTPUT_96K);
    EXPECT_EQ(Bytes(mView->Received(cDigitalOutput::P_SAMPLE_RATE)), (std::vector<UBYTE>{0, 3}));
}
