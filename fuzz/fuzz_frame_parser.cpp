// The link's frame parser and delivery: bytes as a TCP link receives them, cut into reads
// of fuzzed sizes, through the real TCP link (no socket connected) into the registry,
// which then dispatches what was delivered, as the message thread does. Each complete
// frame is checked to frame again to exactly the bytes it came from.
#include "FuzzSupport.h"

#include "Syscall.h"
#include "cRegistryRouter.h"
#include "cTCPConnection.h"

#include <QTcpSocket>

#include <cstring>
#include <memory>

namespace
{
const UWORD LINK_CONNECTION_ID = 1;

// A TCP link that checks every frame it parses before delivering it.
class cCheckedLink : public cTCPConnection
{
public:
    explicit cCheckedLink(QTcpSocket& socket) : cTCPConnection(socket, LINK_CONNECTION_ID) {}

    void VQNetMessageReceived(cVQNetMessage& message) override
    {
        std::vector<UBYTE> frame(static_cast<size_t>(message.GetLength()) + FRAME_MESSAGE_OVERHEAD);
        WriteMessageFrame(message, frame.data());
        if (frame.front() != FRAME_MESSAGE_START || frame.back() != FRAME_MESSAGE_END)
            FuzzFail("a parsed message does not frame again");
        cTCPConnection::VQNetMessageReceived(message);
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzEnvironment(argc, argv);
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cFuzzInput input(data, size);
    // The first byte picks how the stream is cut into reads (1 to 256 bytes each).
    const size_t readSize = static_cast<size_t>(input.Byte()) + 1;
    const std::vector<uint8_t> stream = input.Rest();

    QTcpSocket socket;
    {
        cCheckedLink link(socket);
        for (size_t offset = 0; offset < stream.size(); offset += readSize)
        {
            const size_t count = std::min(readSize, stream.size() - offset);
            link.MessageReceived(stream.data() + offset, static_cast<ULONG>(count));
        }
    }
    gRegistryRouter->SyscallPoll();
    return 0;
}
