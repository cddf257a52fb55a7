// Event records in their message form: a list of records as the event log client reads
// a part of the prior event list from the server, each record packed again after it was
// read.
#include "FuzzSupport.h"

#include "cVQNetMessage.h"
#include "sTraceEvent.h"

KT_FUZZ_START_ENVIRONMENT_ONLY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0xFFFF)
        return 0;
    const cVQNetMessage message = PayloadMessage(std::vector<uint8_t>(data, data + size));
    UWORD offset = 0;
    while (offset < message.GetLength())
    {
        sTraceEvent event;
        const UWORD next = event.UnpackVQNetMessage(message, offset);
        if (next <= offset || next > message.GetLength())
            FuzzFail("reading an event record does not move forward inside the payload");
        if (next == message.GetLength() && next - offset != event.PackVQNetMessageLength())
            break;
        cVQNetMessage out(event.PackVQNetMessageLength());
        if (event.PackVQNetMessage(out, 0) != out.GetLength())
            FuzzFail("an event record read does not pack into its own length");
        offset = next;
    }
    return 0;
}
