// The MIDI byte parser's throughput, and the time MIDI takes from one MIDI-over-TCP
// client through the rack's "MIDI Manager" to another client (loopback, free port,
// ticks given as fast as the loop runs).
#include "BenchRegistryTick.h"
#include "Syscall.h"
#include "cAbstractMIDISendReceiver.h"
#include "cMIDIManager.h"
#include "cNetworkSettings.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTCPMidiServerThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace
{
const int WAIT_LIMIT_MS = 10000;

class cReplayTransport : public cAbstractMIDISendReceiver
{
public:
    UWORD GetData(UBYTE* buffer) override
    {
        const size_t count = std::min<size_t>(mBytes.size() - mPosition, MAX_READ);
        std::memcpy(buffer, mBytes.data() + mPosition, count);
        mPosition += count;
        return static_cast<UWORD>(count);
    }
    void SendData(const UBYTE*, UWORD) override {}
    std::vector<UBYTE> mBytes;
    size_t mPosition = 0;
};

void BM_MIDIParserThroughput(benchmark::State& state)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cReplayTransport transport;
        std::mt19937 random(7);
        for (int i = 0; i < 1024; ++i)
        {
            const UBYTE status = static_cast<UBYTE>(0x90 | (random() & 0x0F));
            transport.mBytes.insert(transport.mBytes.end(),
                                    {status, static_cast<UBYTE>(random() & 0x7F), static_cast<UBYTE>(random() & 0x7F)});
        }
        cMIDIManager manager("Benchmark MIDI Manager", &transport, cMIDIManager::NUMBER_OF_BASE_PARAMETERS);
        for (auto _ : state)
        {
            transport.mPosition = 0;
            while (transport.mPosition < transport.mBytes.size())
                manager.ActionTick();
        }
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                                static_cast<int64_t>(transport.mBytes.size()));
    }
    gRegistryRouter->SyscallPoll();
    UninitialiseSyscall();
}
BENCHMARK(BM_MIDIParserThroughput);

void Service()
{
    PostRegistryTick();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

template <typename tCondition> bool ServiceUntil(tCondition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > WAIT_LIMIT_MS)
            return false;
        Service();
    }
    return true;
}

void BM_MIDIClientToClientLatency(benchmark::State& state)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
    cNetworkSettings::SetMIDIPort(0);
    {
        cMIDIManager rack("MIDI Manager", nullptr, cMIDIManager::NUMBER_OF_BASE_PARAMETERS);
        cTCPMidiServerThread thread(nullptr);
        thread.start();
        ServiceUntil([&] { return thread.IsStarted(); });
        QTcpSocket a;
        QTcpSocket b;
        a.connectToHost(QHostAddress::LocalHost, thread.GetPort());
        b.connectToHost(QHostAddress::LocalHost, thread.GetPort());
        bool ready = a.waitForConnected(WAIT_LIMIT_MS) && b.waitForConnected(WAIT_LIMIT_MS) &&
                     ServiceUntil([&] { return rack.GetNumberOfInformListItems(cMIDIManager::P_MIDI_DATA) == 2; });
        const char note[] = {'\x9B', '\x05', '\x64'};
        for (auto _ : state)
        {
            if (!ready)
            {
                state.SkipWithError("the clients could not be linked");
                break;
            }
            a.write(note, sizeof(note));
            a.flush();
            qint64 received = 0;
            ready = ServiceUntil([&] {
                b.waitForReadyRead(0);
                received += b.read(64).size();
                return received >= static_cast<qint64>(sizeof(note));
            });
        }
        a.close();
        b.close();
        thread.quit();
        thread.wait();
    }
    gRegistryRouter->SyscallPoll();
    cNetworkSettings::Reset();
    UninitialiseSyscall();
}
BENCHMARK(BM_MIDIClientToClientLatency)->Unit(benchmark::kMicrosecond);
} // namespace
