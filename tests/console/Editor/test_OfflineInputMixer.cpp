// The offline editor's input mixer as a user of the network protocol sees it: a raw TCP
// client on loopback says hello, finds "Input Mixer", subscribes to a raw-gain parameter,
// moves input 1's fader and hears the new send gain.
#include "ApplicationTestSupport.h"

#include <QTcpSocket>
#include <QUdpSocket>

#include <memory>
#include <vector>

namespace
{
const UWORD CLIENT_HANDLE = 7;
const UWORD FIND_OBJECT = 4;
const UWORD REPLY_OK = 2;
const UWORD SUBSCRIBE = 6;
const UWORD INPUT_1_TO_MAIN_LEFT = 4116;
const UWORD INPUT_1_FADER = 9472;

struct sFrame
{
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;
    QByteArray mPayload;
};

UWORD Word(const QByteArray& bytes, int offset)
{
    return static_cast<UWORD>((static_cast<UBYTE>(bytes[offset]) << 8) | static_cast<UBYTE>(bytes[offset + 1]));
}

void AppendWord(QByteArray& bytes, UWORD word)
{
    bytes.append(static_cast<char>(word >> 8));
    bytes.append(static_cast<char>(word & 0xFF));
}

QByteArray Hello(UWORD udpPort)
{
    QByteArray hello("\xE0\x00\x04\x01\x03", 5);
    AppendWord(hello, udpPort);
    hello.append('\xE7');
    return hello;
}

QByteArray Frame(UWORD destination, UWORD method, const QByteArray& payload)
{
    QByteArray frame(1, '\xF0');
    for (UWORD word : {UWORD(0), destination, CLIENT_HANDLE, method, static_cast<UWORD>(payload.size())})
        AppendWord(frame, word);
    frame.append(payload);
    frame.append('\xF7');
    return frame;
}

// A client that keeps every message frame it receives; utility frames (the hello answer)
// are skipped.
class cRawClient
{
public:
    bool Connect(UWORD port)
    {
        mSocket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
        return WaitUntil([&] { return mSocket.state() == QAbstractSocket::ConnectedState; });
    }
    void Write(const QByteArray& bytes) { mSocket.write(bytes); }
    // Waits (bounded) for a frame with the method from the object; null when none came.
    const sFrame* WaitFor(UWORD method, UWORD source = 0xFFFF)
    {
        const sFrame* found = nullptr;
        WaitUntil([&] {
            Read();
            for (const sFrame& frame : mFrames)
                if (frame.mMethod == method && (source == 0xFFFF || frame.mSource == source))
                    found = &frame;
            return found != nullptr;
        });
        return found;
    }
    bool HasUtilityAnswer() const { return mUtilityFrames > 0; }
    void ReadNow() { Read(); }

private:
    void Read()
    {
        mBuffer.append(mSocket.readAll());
        for (;;)
        {
            if (mBuffer.isEmpty())
                return;
            const UBYTE start = static_cast<UBYTE>(mBuffer[0]);
            if (start == 0xE0)
            {
                if (mBuffer.size() < 3 || mBuffer.size() < 3 + Word(mBuffer, 1) + 1)
                    return;
                mBuffer.remove(0, 3 + Word(mBuffer, 1) + 1);
                ++mUtilityFrames;
                continue;
            }
            if (start != 0xF0)
            {
                mBuffer.remove(0, 1);
                continue;
            }
            if (mBuffer.size() < 11 || mBuffer.size() < 11 + Word(mBuffer, 9) + 1)
                return;
            const int length = Word(mBuffer, 9);
            mFrames.push_back({Word(mBuffer, 1), Word(mBuffer, 3), Word(mBuffer, 5), Word(mBuffer, 7),
                               mBuffer.mid(11, length)});
            mBuffer.remove(0, 11 + length + 1);
        }
    }

    QTcpSocket mSocket;
    QByteArray mBuffer;
    std::vector<sFrame> mFrames;
    int mUtilityFrames = 0;
};
} // namespace

TEST_F(ApplicationTest, AnOfflineEditorsInputMixerAnswersAFaderMoveFromTheNetwork)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    ASSERT_NE(cApplication::Instance(), nullptr);
    ASSERT_TRUE(cApplication::Instance()->IsRunningOffline());

    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    {
        cRawClient client;
        ASSERT_TRUE(client.Connect(cNetworkSettings::GetTCPPort()));
        client.Write(Hello(udp.localPort()));
        ASSERT_TRUE(WaitUntil([&] {
            client.ReadNow();
            return client.HasUtilityAnswer();
        }));

        client.Write(Frame(0, FIND_OBJECT, QByteArray("Input Mixer", 12)));
        const sFrame* found = client.WaitFor(REPLY_OK);
        ASSERT_NE(found, nullptr);
        ASSERT_EQ(found->mPayload.size(), 2);
        const UWORD mixer = Word(found->mPayload, 0);

        QByteArray subscription;
        for (UWORD word : {UWORD(0), CLIENT_HANDLE, INPUT_1_TO_MAIN_LEFT, INPUT_1_TO_MAIN_LEFT})
            AppendWord(subscription, word);
        subscription.append('\0').append('\0');
        client.Write(Frame(mixer, SUBSCRIBE, subscription));
        client.Write(Frame(mixer, INPUT_1_FADER, QByteArray("\x80\x00", 2)));

        const sFrame* announced = client.WaitFor(INPUT_1_TO_MAIN_LEFT, mixer);
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->mDestination, CLIENT_HANDLE);
        ASSERT_EQ(announced->mPayload.size(), 2);
        EXPECT_EQ(Word(announced->mPayload, 0), 0x7C00);
    }
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}
