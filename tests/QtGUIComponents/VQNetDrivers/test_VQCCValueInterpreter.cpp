#include "TraceCapture.h"
#include "VQNetDriversTestSupport.h"
#include "TestWait.h"
#include "Syscall.h"
#include "cSystemBuilder.h"
#include "cVQCCFormat.h"
#include "cVQCCValueInterpreterQObject.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

namespace
{
void DeliverQueued()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

class InterpreterTest : public ::testing::Test
{
protected:
    InterpreterTest()
        : mInterpreter(0x8000, &FORMAT_GAIN_OFFSET_DB_1DP)
        , mValueTexts(&mInterpreter, &cValueInterpreterQObject::ValueTextChanged)
        , mUnitsTexts(&mInterpreter, &cValueInterpreterQObject::UnitsTextChanged)
        , mChanges(&mInterpreter, &cValueInterpreterQObject::ValueChanged)
    {
    }

    QStringList ValueTexts() const
    {
        QStringList texts;
        for (const QList<QVariant>& arguments : mValueTexts)
            texts << arguments.at(0).toString();
        return texts;
    }

    cVQCCValueInterpreterQObject mInterpreter;
    QSignalSpy mValueTexts;
    QSignalSpy mUnitsTexts;
    QSignalSpy mChanges;
};

TEST_F(InterpreterTest, SameValueTwiceGivesOnePairOfTexts)
{
    mInterpreter.EmitInterpretedValue(0x8080);
    mInterpreter.EmitInterpretedValue(0x8080);
    DeliverQueued();
    EXPECT_EQ(ValueTexts(), QStringList{QStringLiteral("0.5")});
    ASSERT_EQ(mUnitsTexts.count(), 1);
    EXPECT_EQ(mUnitsTexts.at(0).at(0).toString(), QStringLiteral(" dB"));
    EXPECT_EQ(mChanges.count(), 1);
}

TEST_F(InterpreterTest, ValuesABAGiveThreePairs)
{
    mInterpreter.EmitInterpretedValue(0x8080);
    mInterpreter.EmitInterpretedValue(0);
    mInterpreter.EmitInterpretedValue(0x8080);
    DeliverQueued();
    EXPECT_EQ(ValueTexts(), (QStringList{QStringLiteral("0.5"), QStringLiteral("-Inf"), QStringLiteral("0.5")}));
    EXPECT_EQ(mUnitsTexts.count(), 3);
}

TEST_F(InterpreterTest, InitialValueIsNotAChange)
{
    mInterpreter.EmitInterpretedValue(0x8000);
    DeliverQueued();
    EXPECT_EQ(mValueTexts.count(), 0);
    EXPECT_EQ(mChanges.count(), 0);
    EXPECT_EQ(mInterpreter.GetCurrentValue(), 0x8000);
}

TEST_F(InterpreterTest, SlotDropsAValueItAlreadyShows)
{
    // A request that arrives directly at the slot is still filtered there.
    mInterpreter.InterpretedValueRequested(0x8000);
    EXPECT_EQ(mChanges.count(), 0);
    mInterpreter.InterpretedValueRequested(0x7F80);
    EXPECT_EQ(ValueTexts(), QStringList{QStringLiteral("-0.5")});
}

TEST_F(InterpreterTest, NothingIsFormattedBeforeTheEventLoopRuns)
{
    mInterpreter.EmitInterpretedValue(0x8080);
    EXPECT_EQ(mChanges.count(), 0);
    EXPECT_EQ(mInterpreter.GetCurrentValue(), 0x8000);
    DeliverQueued();
    EXPECT_EQ(mInterpreter.GetCurrentValue(), 0x8080);
}

TEST_F(InterpreterTest, DontInterpretGivesValueChangedOnly)
{
    cVQCCValueInterpreterQObject raw(0, &FORMAT_DONT_INTERPRET);
    QSignalSpy values(&raw, &cValueInterpreterQObject::ValueTextChanged);
    QSignalSpy units(&raw, &cValueInterpreterQObject::UnitsTextChanged);
    QSignalSpy changes(&raw, &cValueInterpreterQObject::ValueChanged);
    raw.EmitInterpretedValue(7);
    DeliverQueued();
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(units.count(), 0);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(InterpreterTest, SameExponentGivesNoSignals)
{
    mInterpreter.SetExponent(1.0);
    DeliverQueued();
    EXPECT_EQ(mChanges.count(), 0);
    mInterpreter.SetExponent(2.0);
    mInterpreter.SetExponent(2.0);
    DeliverQueued();
    EXPECT_EQ(mChanges.count(), 1);
    EXPECT_EQ(mInterpreter.GetExponent(), 2.0);
}

TEST_F(InterpreterTest, NaNExponentAlwaysCounts)
{
    mInterpreter.SetExponent(std::nan(""));
    mInterpreter.SetExponent(std::nan(""));
    DeliverQueued();
    EXPECT_EQ(mChanges.count(), 2);
}

TEST_F(InterpreterTest, ExponentReachesThePaddedFormat)
{
    cVQCCValueInterpreterQObject padded(0x8180, &FORMAT_PADDED_GAIN_OFFSET_DB);
    QSignalSpy values(&padded, &cValueInterpreterQObject::ValueTextChanged);
    padded.SetExponent(256.0);
    DeliverQueued();
    ASSERT_EQ(values.count(), 1);
    EXPECT_EQ(values.at(0).at(0).toString(), QStringLiteral("2"));
}

TEST_F(InterpreterTest, FormatChangesOnlyWhenThePointerDiffers)
{
    mInterpreter.SetFormat(&FORMAT_GAIN_OFFSET_DB_1DP);
    DeliverQueued();
    EXPECT_EQ(mChanges.count(), 0);
    mInterpreter.SetFormat(&FORMAT_RAW_HEX);
    DeliverQueued();
    EXPECT_EQ(ValueTexts(), QStringList{QStringLiteral("0x8000")});
    EXPECT_EQ(mInterpreter.GetFormat(), &FORMAT_RAW_HEX);
}

TEST_F(InterpreterTest, BroadcastRepeatsTheCurrentTexts)
{
    mInterpreter.Broadcast();
    EXPECT_EQ(ValueTexts(), QStringList{QStringLiteral("0.0")});
    EXPECT_EQ(mChanges.count(), 1);
}

TEST_F(InterpreterTest, ValuesFromAnotherThreadAreFormattedOnTheObjectsThread)
{
    QThread* formattingThread = nullptr;
    QObject::connect(&mInterpreter, &cValueInterpreterQObject::ValueTextChanged, &mInterpreter,
                     [&formattingThread](const QString&) { formattingThread = QThread::currentThread(); },
                     Qt::DirectConnection);
    std::thread sender([this] {
        for (UWORD value = 0x8001; value <= 0x8010; ++value)
            mInterpreter.EmitInterpretedValue(value);
    });
    sender.join();
    ASSERT_TRUE(WaitUntil([this] { return mInterpreter.GetCurrentValue() == 0x8010; }));
    EXPECT_EQ(formattingThread, QThread::currentThread());
    EXPECT_EQ(mChanges.count(), 16);
}

class ExternalControlTest : public ::testing::Test
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
    void TearDown() override { UninitialiseSyscall(); }

    static std::vector<sParameterLinkingCommand> Links() { return gSystemBuilder->GetPendingLinks(); }

    cTraceCapture mTrace;
    cTestExternalControllerManager mManager;
    cTestControl mControl;
};

TEST_F(ExternalControlTest, ToggleConnectsThenDisconnects)
{
    cVQCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_OFFSET_DB_1DP);
    interpreter.SetExternalControllerParams(&mControl, "Le Gain Rotary", &mManager, 4096, 4098,
                                            cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    emit mControl.ToggleConnection();
    EXPECT_EQ(mManager.GetConnectedWidget(), &mControl);
    EXPECT_TRUE(mControl.mConnected);
    ASSERT_EQ(Links().size(), 2u);
    EXPECT_STREQ(Links()[1].mSourcePath, "Le Gain Rotary");
    EXPECT_EQ(Links()[1].mDestParam, 4096);

    emit mControl.ToggleConnection();
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    EXPECT_FALSE(mControl.mConnected);
    ASSERT_EQ(Links().size(), 4u);
    EXPECT_EQ(Links()[3].mRemove, 1);
}

TEST_F(ExternalControlTest, RequestsActOnlyWhenTheyChangeSomething)
{
    cVQCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_OFFSET_DB_1DP);
    interpreter.SetExternalControllerParams(&mControl, "Le Gain Rotary", &mManager, 4096, 0,
                                            cExternalControllerManagerBase::DELTA_CONTROL);
    emit mControl.DisconnectionRequested();
    EXPECT_EQ(Links().size(), 0u);
    emit mControl.ConnectionRequested();
    emit mControl.ConnectionRequested();
    EXPECT_EQ(mControl.mConnectedCalls, 1);
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_EQ(Links()[0].mDestParam, cExternalControllerManagerBase::CONTROL_DELTA_PARAMETER);
    EXPECT_EQ(Links()[0].mSync, 0);
    emit mControl.DisconnectionRequested();
    EXPECT_EQ(mControl.mDisconnectedCalls, 1);
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
}

TEST_F(ExternalControlTest, WithoutAManagerNothingHappens)
{
    cVQCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_OFFSET_DB_1DP);
    interpreter.SetExternalControllerParams(&mControl, "Le Gain Rotary", nullptr, 4096, 4098,
                                            cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    emit mControl.ToggleConnection();
    emit mControl.ConnectionRequested();
    EXPECT_FALSE(mControl.mConnected);
    EXPECT_EQ(Links().size(), 0u);
}

TEST_F(ExternalControlTest, DestroyingTheCurrentControlsInterpreterLeavesTheManagerIdle)
{
    {
        cVQCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_OFFSET_DB_1DP);
        interpreter.SetExternalControllerParams(&mControl, "Le Gain Rotary", &mManager, 4096, 4098,
                                                cExternalControllerManagerBase::ABSOLUTE_CONTROL);
        emit mControl.ToggleConnection();
        ASSERT_EQ(mManager.GetConnectedWidget(), &mControl);
    }
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    EXPECT_EQ(mManager.GetWidgetObjectName(), nullptr);
    EXPECT_EQ(mManager.GetValueParameter(), 0);
    // Forgetting is not releasing: no unlink is queued.
    EXPECT_EQ(Links().size(), 2u);
}

TEST_F(ExternalControlTest, DestroyingAnotherInterpreterLeavesTheManagerAsItWas)
{
    cTestControl other;
    cVQCCValueInterpreterQObject current(0, &FORMAT_GAIN_OFFSET_DB_1DP);
    current.SetExternalControllerParams(&mControl, "Le Gain Rotary", &mManager, 4096, 4098,
                                        cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    emit mControl.ToggleConnection();
    {
        cVQCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_OFFSET_DB_1DP);
        interpreter.SetExternalControllerParams(&other, "Le Pan Rotary", &mManager, 4097, 0,
                                                cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    }
    EXPECT_EQ(mManager.GetConnectedWidget(), &mControl);
    EXPECT_STREQ(mManager.GetWidgetObjectName(), "Le Gain Rotary");
    EXPECT_EQ(mManager.GetValueParameter(), 4096);
    EXPECT_EQ(mManager.GetRangeParameter(), 4098);
}
TEST_F(ExternalControlTest, ManagerOrControlGoingFirstIsSafe)
{
    auto manager = std::make_unique<cTestExternalControllerManager>();
    auto control = std::make_unique<cTestControl>();
    cVQCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_OFFSET_DB_1DP);
    interpreter.SetExternalControllerParams(control.get(), "Le Gain Rotary", manager.get(), 4096, 0,
                                            cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    emit control->ToggleConnection();
    ASSERT_EQ(manager->GetConnectedWidget(), control.get());
    manager.reset();
    // Without its manager the control's requests change nothing.
    emit control->ToggleConnection();
    EXPECT_TRUE(control->mConnected);

    cVQCCValueInterpreterQObject other(0, &FORMAT_GAIN_OFFSET_DB_1DP);
    other.SetExternalControllerParams(control.get(), "Le Gain Rotary", &mManager, 4096, 0,
                                      cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    control.reset();
    cTestControl newcomer;
    mManager.ConnectWidget(&newcomer, "Le Pan Rotary", 4097, 0, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    // The interpreters outlive both; destroying them leaves the manager's new widget alone.
}

TEST_F(ExternalControlTest, ForgettingAGoneControlLeavesANewWidgetConnected)
{
    cTestControl newcomer;
    {
        auto control = std::make_unique<cTestControl>();
        cVQCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_OFFSET_DB_1DP);
        interpreter.SetExternalControllerParams(control.get(), "Le Gain Rotary", &mManager, 4096, 0,
                                                cExternalControllerManagerBase::ABSOLUTE_CONTROL);
        control.reset();
        mManager.ConnectWidget(&newcomer, "Le Pan Rotary", 4097, 0,
                               cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    }
    EXPECT_EQ(mManager.GetConnectedWidget(), &newcomer);
}
} // namespace
