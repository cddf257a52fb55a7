// Every object of the rack engine and their payload handlers: the engine is built once,
// then each input is a list of messages (RackMessages.h) to its objects by handle and
// method, sent from this process or delivered through a TCP link, and dispatched as the
// message thread does. The engine's state carries over from one input to the next, as in
// a running editor.
#include "FuzzSupport.h"
#include "RackEngine.h"
#include "RackMessages.h"

#include "Syscall.h"
#include "VQNetMethods.h"
#include "cKZBox.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cTCPConnection.h"

#include <QTcpSocket>

#include <memory>

namespace
{
const UWORD LINK_CONNECTION_ID = 1;

std::unique_ptr<cKZBox> gBox;

cVQNetMessage NextMessage(cFuzzInput& input, const std::vector<UWORD>& handles, uint8_t kind)
{
    using namespace nRackMessages;
    const UWORD destination = handles[input.Word() % handles.size()];
    const UWORD source = handles[input.Word() % handles.size()];
    UWORD method = 0;
    switch (kind & 3)
    {
    case GENERIC: method = static_cast<UWORD>(input.Byte() % NUMBER_OF_GENERIC_METHODS); break;
    case COMMAND: method = static_cast<UWORD>(NON_PARAMETER_BASE + input.Byte()); break;
    case PARAMETER:
    {
        const cNetObject* object = gRegistryRouter->GetObject(destination);
        const UWORD parameters = object && object->GetNumberOfParameters() ? object->GetNumberOfParameters() : 1;
        method = static_cast<UWORD>(PARAMETER_BASE + input.Word() % parameters);
        break;
    }
    default: method = input.Word(); break;
    }
    size_t length = input.Byte();
    if (length == LONG_LENGTH)
        length = input.Word() % (MAX_LINK_PAYLOAD_LENGTH + 1);
    const std::vector<uint8_t> payload = input.Bytes(length);

    cVQNetMessage message(static_cast<UWORD>(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    for (size_t i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
    return message;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzEnvironment(argc, argv);
    StartObjectNetwork();
    gBox = StartRackEngine();
    Pump();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cFuzzInput input(data, size);
    const std::vector<UWORD> handles = RegisteredHandles();
    QTcpSocket socket;
    cTCPConnection link(socket, LINK_CONNECTION_ID);
    std::vector<UBYTE> frame;
    while (!input.Empty())
    {
        const uint8_t kind = input.Byte();
        if (kind == nRackMessages::TICK)
        {
            cVQNetMessage tick(0);
            tick.mConnectionId = LOCAL_CONNECTION_ID;
            tick.mDestination = REGISTRY_HANDLE;
            tick.mSource = INVALID_HANDLE;
            tick.mMethod = M_REG_TICK;
            SyscallSendMessage(tick);
        }
        else
        {
            cVQNetMessage message = NextMessage(input, handles, kind);
            if (kind & nRackMessages::FROM_LINK)
            {
                // Framed and parsed as the peer's bytes would be.
                message.mConnectionId = LINK_CONNECTION_ID;
                frame.resize(static_cast<size_t>(message.GetLength()) + FRAME_MESSAGE_OVERHEAD);
                cConnectionBase::WriteMessageFrame(message, frame.data());
                link.MessageReceived(frame.data(), static_cast<ULONG>(frame.size()));
            }
            else
            {
                SyscallSendMessage(message);
            }
        }
        Pump();
    }
    return 0;
}
