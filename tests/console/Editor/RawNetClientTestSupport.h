#pragma once
// A raw client of the object network on loopback: it says hello, sends message frames and
// keeps every message frame it receives (utility frames, the hello answer, are counted
// and skipped).
#include "TestWait.h"
#include "VQTypes.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>
#include <QUdpSocket>

#include <functional>
#include <vector>

const UWORD CLIENT_HANDLE = 7;
const UWORD FIND_OBJECT = 4;
const UWORD REPLY_OK = 2;
const UWORD SUBSCRIBE = 6;

struct sFrame
{
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;
    QByteArray mPayload;
};

inline UWORD Word(const QByteArray& bytes, int offset)
{
    return static_cast<UWORD>((static_cast<UBYTE>(bytes[offset]) << 8) | static_cast<UBYTE>(bytes[offset + 1]));
}

inline void AppendWord(QByteArray& bytes, UWORD word)
{
    bytes.append(static_cast<char>(word >> 8));
    bytes.append(static_cast<char>(word & 0xFF));
}

inline QByteArray WordPayload(UWORD word)
{
    QByteArray payload;
    AppendWord(payload, word);
    return payload;
}

inline QByteArray Hello(UWORD udpPort)
{
    QByteArray hello("\xE0\x00\x04\x01\x03", 5);
    AppendWord(hello, udpPort);
    hello.append('\xE7');
    return hello;
}

inline QByteArray Frame(UWORD destination, UWORD method, const QByteArray& payload)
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
    // Binds the client's own UDP port on loopback, connects and says hello.
    bool Open(UWORD port)
    {
        return mUdp.bind(QHostAddress(QHostAddress::LocalHost), 0) && Connect(port) && SayHello(mUdp.localPort());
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
    // Says hello with the client's UDP port and waits (bounded) for the answer.
    bool SayHello(UWORD udpPort)
    {
        Write(Hello(udpPort));
        return WaitUntil([&] {
            Read();
            return HasUtilityAnswer();
        });
    }
    // The handle of the named object; 0xFFFF when it was not found in time.
    // Only a reply that arrives after this question counts, so a client can ask again.
    UWORD Find(const char* name)
    {
        Read();
        const size_t before = mFrames.size();
        Write(Frame(0, FIND_OBJECT, QByteArray(name, static_cast<int>(qstrlen(name)) + 1)));
        UWORD handle = 0xFFFF;
        WaitUntil([&] {
            Read();
            for (size_t i = before; i < mFrames.size(); ++i)
                if (mFrames[i].mMethod == REPLY_OK)
                {
                    if (mFrames[i].mPayload.size() == 2)
                        handle = Word(mFrames[i].mPayload, 0);
                    return true;
                }
            return false;
        });
        return handle;
    }
    // Subscribes the client's handle to the object's parameter (no current value sent).
    void Subscribe(UWORD target, UWORD parameter)
    {
        QByteArray subscription;
        for (UWORD word : {UWORD(0), CLIENT_HANDLE, parameter, parameter})
            AppendWord(subscription, word);
        subscription.append('\0').append('\0');
        Write(Frame(target, SUBSCRIBE, subscription));
    }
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
    QUdpSocket mUdp;
    std::vector<sFrame> mFrames;
    int mUtilityFrames = 0;
};

// Opens two clients on the port, each having found the object: one to listen, one to move
// (no object echoes a change to its own sender). The object's handle; 0xFFFF on failure.
inline UWORD OpenListenerAndMover(cRawClient& listener, cRawClient& mover, UWORD port, const char* object)
{
    if (!listener.Open(port) || !mover.Open(port))
        return 0xFFFF;
    const UWORD handle = listener.Find(object);
    return handle != 0xFFFF && mover.Find(object) == handle ? handle : 0xFFFF;
}

// Waits (bounded) until the last value the object sent on the parameter passes the test.
inline bool Hears(cRawClient& client, UWORD object, UWORD parameter,
                  const std::function<bool(const QByteArray&)>& test)
{
    return WaitUntil([&] {
        const sFrame* frame = client.WaitFor(parameter, object);
        return frame && test(frame->mPayload);
    }, 30000);
}

inline bool IsWord(const QByteArray& payload, UWORD word)
{
    return payload.size() == 2 && Word(payload, 0) == word;
}
