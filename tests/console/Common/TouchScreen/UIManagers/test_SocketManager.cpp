// The socket manager: every socket once in its order, the filtered lists, the value tables,
// port sizing, virtual record sends, and its place in the login wave.
#include "SocketTestSupport.h"

namespace
{
using F = cSocketManager;
} // namespace

TEST_F(SocketTest, EverySocketOnceInItsListAndOrder)
{
    LoginSockets();
    ASSERT_NE(mSockets, nullptr);
    EXPECT_EQ(mSockets->GetAllSockets()->rowCount(), 970);
    const int rows[F::NUMBER_OF_FILTERS] = {528, 14, 2, 128, 128, 128, 128, 16, 2, 128, 40, 128, 128};
    const char* properties[F::NUMBER_OF_FILTERS] = {
        "inputSockets",          "localInputSockets",   "usbInputSockets",     "wjInputSockets",
        "ioPort1InputSockets",   "ioPort2InputSockets", "virtualSoundCheckInputSockets", "localOutputSockets",
        "usbOutputSockets",      "wjOutputSockets",     "zuOutputSockets",     "ioPort1OutputSockets",
        "ioPort2OutputSockets"};
    for (int filter = 0; filter < F::NUMBER_OF_FILTERS; ++filter)
    {
        EXPECT_EQ(Count(mSockets->GetFilter(static_cast<F::eFilter>(filter))), rows[filter]) << properties[filter];
        EXPECT_EQ(Count(mSockets->property(properties[filter])), rows[filter])
            << properties[filter];
    }
    // The list keeps the creation order: local inputs first, then USB ...
    auto* first = qobject_cast<cSocket*>(mSockets->GetAllSockets()->index(14, 0).data(Qt::UserRole).value<QObject*>());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "USB Play L");
    EXPECT_EQ(first->GetNumber(), 2);
    // ... and the first output after the 528 inputs.
    auto* output = qobject_cast<cSocket*>(mSockets->GetAllSockets()->index(528, 0).data(Qt::UserRole).value<QObject*>());
    EXPECT_EQ(output->GetName(), "Local Output 1");
    // Roles follow the socket's properties after QObject's own.
    EXPECT_EQ(mSockets->GetAllSockets()->roleForName("Name"), Qt::UserRole + 2);
}

TEST_F(SocketTest, ListsByLocationAndDirection)
{
    LoginSockets();
    struct sCase
    {
        cSocket::eSocketLocation mLocation;
        int mInputs;
        int mOutputs;
    };
    const sCase cases[] = {
        {cSocket::LOC_LOCAL, 14, 16}, {cSocket::LOC_USB, 2, 2},     {cSocket::LOC_WJ, 128, 128},
        {cSocket::LOC_IO_PORT_1, 128, 128}, {cSocket::LOC_IO_PORT_2, 128, 128}, {cSocket::LOC_ZU, -1, 40},
        {cSocket::LOC_VIRTUAL_SOUND_CHECK, 128, -1}, {cSocket::LOC_HEADPHONES, -1, -1},
    };
    for (const sCase& c : cases)
    {
        const ListModelHelper<cSocket> inputs = mSockets->GetSockets(c.mLocation, cSocket::Input);
        const ListModelHelper<cSocket> outputs = mSockets->GetOutputSockets(c.mLocation);
        EXPECT_EQ(inputs.Model() ? inputs.Count() : -1, c.mInputs) << c.mLocation;
        EXPECT_EQ(outputs.Model() ? outputs.Count() : -1, c.mOutputs) << c.mLocation;
        for (cSocket* socket : inputs)
            EXPECT_EQ(socket->GetLocation(), c.mLocation);
    }
    EXPECT_EQ(mSockets->GetIOPortInputSockets(1).Model(), mSockets->GetIOPort2InputSocketsModel());
    EXPECT_EQ(mSockets->GetIOPortOutputSockets(0).Model(), mSockets->GetIOPort1OutputSocketsModel());
    EXPECT_EQ(mSockets->GetIOPortInputSockets(2).Model(), nullptr);

    mTrace.Clear();
    EXPECT_EQ(mSockets->GetSockets(cSocket::LOC_LOCAL, static_cast<cSocket::eDirection>(2)).Model(), nullptr);
    EXPECT_EQ(mTrace.Count("Invalid direction"), 1);
}

TEST_F(SocketTest, ValueTablesNameRowsOfTheLists)
{
    LoginSockets();
    struct sCase
    {
        const sRepresentedData* mData;
        UWORD mCount;
        UWORD mLast;
    };
    const sCase cases[] = {
        {mSockets->GetLocalInputSocketsRepresentedData(false), 14, 13},
        {mSockets->GetLocalInputSocketsRepresentedData(true), 7, 12},
        {mSockets->GetWJInputSocketsRepresentedData(true), 64, 126},
        {mSockets->GetIOPort1InputSocketsRepresentedData(false), 128, 127},
        {mSockets->GetIOPort2InputSocketsRepresentedData(true), 64, 126},
        {mSockets->GetUSBInputSocketsRepresentedData(), 2, 1},
    };
    for (const sCase& c : cases)
    {
        ASSERT_EQ(c.mData->mCount, c.mCount);
        EXPECT_EQ(c.mData->mValues[c.mCount - 1], c.mLast);
        EXPECT_TRUE(c.mData->mTexts[0].isEmpty());
    }
    const sRepresentedData* stereo = mSockets->GetLocalInputSocketsRepresentedData(true);
    for (UWORD i = 0; i < stereo->mCount; ++i)
        EXPECT_EQ(stereo->mValues[i], 2 * i);
    const sRepresentedData* fallback = mSockets->GetDefaultRepresentedData(false);
    ASSERT_EQ(fallback->mCount, 1);
    EXPECT_EQ(fallback->mValues[0], 0);
    EXPECT_EQ(fallback->mTexts[0], "Invalid");
}

TEST_F(SocketTest, PortSizeDecidesPresenceRangeAndAES)
{
    LoginSockets();
    mSockets->SetIOPortSizeAndAES(0, 16, 8, 0, true);
    for (int i = 0; i < 128; ++i)
    {
        cSocket* input = At(F::F_IO_PORT_1_INPUTS, i);
        EXPECT_EQ(input->GetExists(), i < 16) << i;
        EXPECT_EQ(input->GetSocketOutOfRange(), i >= 16) << i;
        EXPECT_EQ(input->GetSocketType(), i < 16 ? cSocket::SOCKET_AES : cSocket::SOCKET_XLR) << i;
        cSocket* output = At(F::F_IO_PORT_1_OUTPUTS, i);
        EXPECT_EQ(output->GetExists(), i < 8) << i;
        EXPECT_EQ(output->GetSocketOutOfRange(), i >= 8) << i;
    }
    EXPECT_TRUE(At(F::F_IO_PORT_1_INPUTS, 0)->HasSRCBypass());
    EXPECT_TRUE(At(F::F_IO_PORT_1_OUTPUTS, 0)->HasSRC());
    EXPECT_TRUE(At(F::F_IO_PORT_1_OUTPUTS, 0)->GetHasPolarity());

    // A port that reports nothing: nothing present, nothing out of range, types untouched.
    mSockets->SetIOPortSizeAndAES(1, 0, 0, 0, false);
    for (int i = 0; i < 128; ++i)
    {
        for (F::eFilter filter : {F::F_IO_PORT_2_INPUTS, F::F_IO_PORT_2_OUTPUTS})
        {
            cSocket* socket = At(filter, i);
            EXPECT_FALSE(socket->GetExists());
            EXPECT_FALSE(socket->GetSocketOutOfRange());
            EXPECT_EQ(socket->GetSocketType(), cSocket::SOCKET_XLR);
        }
    }

    // A window of the port from its first socket.
    mSockets->SetIOPortSizeAndAES(0, 4, 0, 10, false);
    EXPECT_FALSE(At(F::F_IO_PORT_1_INPUTS, 9)->GetExists());
    EXPECT_TRUE(At(F::F_IO_PORT_1_INPUTS, 10)->GetExists());
    EXPECT_TRUE(At(F::F_IO_PORT_1_INPUTS, 13)->GetExists());
    EXPECT_FALSE(At(F::F_IO_PORT_1_INPUTS, 14)->GetExists());
    EXPECT_FALSE(At(F::F_IO_PORT_1_OUTPUTS, 0)->GetSocketOutOfRange());

    // The virtual sound-check inputs are port 2; other ports change nothing.
    mSockets->SetIOPortSizeAndAES(2, 8, 0, 0, false);
    EXPECT_TRUE(At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 7)->GetExists());
    EXPECT_FALSE(At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 8)->GetExists());
    mSockets->SetIOPortSizeAndAES(5, 0, 0, 0, false);
    EXPECT_TRUE(At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 7)->GetExists());
}

TEST_F(SocketTest, VirtualRecordSendsMarkOnePortsWindowAndSignalOnlyChanges)
{
    LoginSockets();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (F::eFilter filter : {F::F_IO_PORT_1_OUTPUTS, F::F_IO_PORT_2_OUTPUTS})
        for (int i = 0; i < 128; ++i)
            spies.push_back(std::make_unique<QSignalSpy>(At(filter, i), &cSocket::virtualRecordSendActiveChanged));
    auto emitted = [&] {
        int count = 0;
        for (auto& spy : spies)
        {
            count += spy->size();
            spy->clear();
        }
        return count;
    };

    mSockets->SetVirtualRecordSends(1, 4, 64, true);
    for (int i = 0; i < 128; ++i)
    {
        EXPECT_EQ(At(F::F_IO_PORT_2_OUTPUTS, i)->GetVirtualRecordSendActive(), i >= 4 && i < 64) << i;
        EXPECT_FALSE(At(F::F_IO_PORT_1_OUTPUTS, i)->GetVirtualRecordSendActive()) << i;
    }
    EXPECT_EQ(emitted(), 60);
    mSockets->SetVirtualRecordSends(1, 4, 8, true);
    EXPECT_EQ(emitted(), 56);
    mSockets->SetVirtualRecordSends(0, 4, 8, true);
    EXPECT_EQ(emitted(), 8);
    EXPECT_TRUE(At(F::F_IO_PORT_1_OUTPUTS, 4)->GetVirtualRecordSendActive());
    mSockets->SetVirtualRecordSends(0, 4, 8, false);
    EXPECT_EQ(emitted(), 4);
}

TEST_F(SocketTest, TheLoginWaveMakesTheManagerAndUnloadingTakesEverythingDown)
{
    DeleteLaterNow();
    const int before = RegisteredObjects();
    LoginSockets();
    ASSERT_NE(mSockets, nullptr);
    EXPECT_EQ(mHolder->property("socketManager").value<cSocketManager*>(), mSockets);
    EXPECT_TRUE(IsRegistered("Socket Phantom Power 1 0"));
    EXPECT_TRUE(IsRegistered(cVirtualSoundCheckRangeNetObject::OBJECT_NAME));
    const int loggedIn = RegisteredObjects();
    // 396 phantom-power, 396 polarity and 40 stereo-link switches.
    EXPECT_GE(loggedIn - before, 832);

    mHolder->UnloadAll();
    DeleteLaterNow();
    EXPECT_EQ(RegisteredObjects(), before);
    EXPECT_FALSE(IsRegistered("Socket Phantom Power 1 0"));

    LoginSockets();
    EXPECT_EQ(RegisteredObjects(), loggedIn);
    mHolder->UnloadAll();
    DeleteLaterNow();
    EXPECT_EQ(RegisteredObjects(), before);
}
