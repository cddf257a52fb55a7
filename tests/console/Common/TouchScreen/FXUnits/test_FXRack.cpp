// The FX rack: its twelve units by number and as a list model, the UI root's place for it
// (login, configuration changes, teardown), and the channel model's FX sends and returns,
// which follow their unit's flags.
#include "FXUnitTestSupport.h"

#include <QSignalSpy>

TEST_F(FXUnitTest, TheRackHoldsTwelveUnitsInOrder)
{
    cFXRack* rack = LoginRack();
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(mHolder->property("fxRack").value<QObject*>(), rack);
    QQmlObjectListModel<cFXUnit>* model = rack->GetFXUnits();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(rack->property("fxUnits").value<QObject*>(), model);
    EXPECT_EQ(model->count(), 12);
    EXPECT_EQ(model->property("count").toInt(), 12);
    for (UBYTE i = 0; i < 12; ++i)
    {
        cFXUnit* unit = rack->GetFXUnit(i);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(model->at(i), unit);
        EXPECT_EQ(unit->parent(), model);
        EXPECT_EQ(unit->GetFXUnitNumber(), i);
        EXPECT_EQ(unit->objectName(), QString::asprintf("FX Unit %02d", i + 1));
        EXPECT_STREQ(unit->GetName(), qPrintable(unit->objectName()));
        EXPECT_EQ(unit->GetProgramName(), "NoProgLoaded");
        EXPECT_EQ(unit->GetProgramType(), FX_PROGRAM_EMPTY_RACK);
    }
    for (UBYTE index : {12, 13, 255})
        EXPECT_EQ(rack->GetFXUnit(index), nullptr) << static_cast<int>(index);
    const QHash<int, QByteArray> roles = model->roleNames();
    EXPECT_EQ(roles.size(), 3);
    EXPECT_EQ(roles.value(256), "qtObject");
    EXPECT_EQ(roles.value(257), "objectName");
    EXPECT_EQ(roles.value(258), "IsFXReturnShort");
}

TEST_F(FXUnitTest, AShortReturnChangeIsOneRowAndRole)
{
    cFXRack* rack = LoginRack();
    QQmlObjectListModel<cFXUnit>* model = rack->GetFXUnits();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    Send(rack->GetFXUnit(3), 4098, {1});
    EXPECT_EQ(changed.count(), 0); // not before the GUI thread's turn
    RunQueued();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 3);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 3);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{258});
    EXPECT_TRUE(model->data(model->index(3), 258).toBool());
    EXPECT_FALSE(model->data(model->index(2), 258).toBool());
}

TEST_F(FXUnitTest, UnloadingTakesTheUnitsOutBeforeThePointManagerGoes)
{
    mHolder->InitialEnquiryComplete();
    const int before = RegisteredObjects();
    Login();
    EXPECT_TRUE(IsRegistered("FX Unit 01"));
    EXPECT_TRUE(IsRegistered("FX Unit 12"));
    QPointer<cFXRack> rack = mHolder->GetFXRack();
    mHolder->UnloadAll();
    EXPECT_FALSE(IsRegistered("FX Unit 01"));
    EXPECT_EQ(mHolder->GetFXRack(), nullptr);
    DeleteLaterNow();
    EXPECT_TRUE(rack.isNull());
    EXPECT_EQ(RegisteredObjects(), before);
}

TEST_F(FXUnitTest, DestroyDriversUnregistersWithoutDeleting)
{
    Login();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mHolder->IsInitialEnquiryComplete());
    cFXRack* rack = mHolder->GetFXRack();
    mHolder->DestroyDrivers();
    EXPECT_FALSE(IsRegistered("FX Unit 05"));
    EXPECT_EQ(mHolder->GetFXRack(), rack);
    EXPECT_EQ(rack->GetFXUnits()->count(), 12);
}

TEST_F(FXUnitTest, ConfigurationChangesRecheckDualMonoInserts)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(0);
    Points()->PerformTasks(unit->CreateDualMonoChannelInsertTasks(Input(0), Input(2), cChannel::INSERT_A));
    RunQueued();
    ASSERT_TRUE(unit->IsDualMonoInsert());
    QSignalSpy dualMono(unit, &cFXUnit::FXIsDualMonoInsert);
    // Inputs 1 and 2 become a stereo pair: no longer two mono channels.
    mConfiguration.mInputs.mInputPairIsStereo[0] = 1;
    mHolder->NewInputConfiguration();
    RunQueued();
    ASSERT_EQ(dualMono.count(), 1);
    EXPECT_FALSE(dualMono.at(0).at(0).toBool());
    EXPECT_FALSE(unit->IsDualMonoInsert());
}

TEST_F(FXUnitTest, FXReturnsAndSendsFollowTheirUnitsFlags)
{
    UseFXSends();
    cFXRack* rack = LoginRack();
    cChannelManager* channels = mHolder->GetChannelManager();
    cChannel* returnChannel = channels->GetChannel(FX_RETURN_CHANNEL, 0);
    cChannel* send = channels->GetChannel(MONO_FX_SEND_CHANNEL, 0);
    ASSERT_NE(returnChannel, nullptr);
    ASSERT_NE(send, nullptr);
    const UBYTE sendUnit = send->GetFXUnitNumber();
    EXPECT_FALSE(returnChannel->IsShortFXReturn());
    EXPECT_FALSE(send->IsShortFXSend());
    EXPECT_TRUE(send->isHiddenFX());

    QSignalSpy returns(returnChannel, &cChannel::IsShortFXReturnChanged);
    QSignalSpy sends(send, &cChannel::IsShortFXSendChanged);
    Send(rack->GetFXUnit(0), 4098, {1});
    Send(rack->GetFXUnit(sendUnit), 4099, {1});
    RunQueued();
    EXPECT_TRUE(returnChannel->IsShortFXReturn());
    EXPECT_TRUE(send->IsShortFXSend());
    EXPECT_FALSE(send->isHiddenFX());
    EXPECT_EQ(returns.count(), 1);
    EXPECT_EQ(sends.count(), 1);
    // Another unit's flag changes nothing here.
    Send(rack->GetFXUnit(static_cast<UBYTE>(sendUnit + 1)), 4099, {0});
    Send(rack->GetFXUnit(1), 4098, {1});
    RunQueued();
    EXPECT_EQ(returns.count(), 1);
    EXPECT_EQ(sends.count(), 1);
}

TEST_F(FXUnitTest, ChannelsBuiltLaterStartFromTheUnitsCurrentFlags)
{
    UseFXSends();
    mHolder->InitialEnquiryComplete();
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    mHolder->setInitialEnquiryComplete(true);
    cFXRack* rack = mHolder->GetFXRack();
    ASSERT_NE(rack, nullptr);
    // The flags arrive before the channel model is first used.
    for (UBYTE n = 0; n < cFXRack::NUMBER_OF_FX_UNITS; ++n)
    {
        Send(rack->GetFXUnit(n), 4098, {1});
        Send(rack->GetFXUnit(n), 4099, {1});
    }
    RunQueued();
    cChannelManager* channels = mHolder->GetChannelManager();
    EXPECT_TRUE(channels->GetChannel(FX_RETURN_CHANNEL, 2)->IsShortFXReturn());
    ASSERT_NE(channels->GetChannel(STEREO_FX_SEND_CHANNEL, 1), nullptr);
    EXPECT_TRUE(channels->GetChannel(MONO_FX_SEND_CHANNEL, 0)->IsShortFXSend());
    EXPECT_TRUE(channels->GetChannel(STEREO_FX_SEND_CHANNEL, 1)->IsShortFXSend());
    EXPECT_FALSE(channels->GetChannel(INPUT_CHANNEL, 0)->IsShortFXSend());
}
