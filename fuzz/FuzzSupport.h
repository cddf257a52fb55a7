#pragma once
// What every fuzz target shares: a private temporary home and data folder set before
// anything else starts (a target never touches the user's files), one QCoreApplication,
// a trace sink that drops the flood of refusals bad input causes, and a reader that turns
// the fuzzer's bytes into the values a target needs.
//
// Thread rules: the fuzzer's one thread; StartFuzzEnvironment runs once, from
// LLVMFuzzerInitialize.
#include "cVQNetMessage.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// Sets HOME, the XDG folders and KT_APP_SUPPORT_DIR to a new folder below TMPDIR (or
// /tmp), a fixed locale and time zone, the offscreen platform, and creates the
// application object. The folder is removed at exit.
void StartFuzzEnvironment(int* argc, char*** argv);
// The fuzzer's start hook of a target that needs nothing beyond its environment.
#define KT_FUZZ_START_ENVIRONMENT_ONLY()                                \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)       \
    {                                                                   \
        StartFuzzEnvironment(argc, argv);                               \
        return 0;                                                       \
    }

// The private folder made by StartFuzzEnvironment.
QString FuzzFolder();

// Aborts with the text: an invariant a target checks has failed, which the fuzzer reports
// as a crash and keeps the input for.
[[noreturn]] void FuzzFail(const char* text);

// A message whose payload is the bytes (at most 65535 of them), as a link delivers it.
cVQNetMessage PayloadMessage(const std::vector<uint8_t>& bytes);

// Consumes the fuzzer's bytes front to back; past the end every value reads as zero.
class cFuzzInput
{
public:
    cFuzzInput(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

    bool Empty() const { return mPosition >= mSize; }
    size_t Remaining() const { return mSize - mPosition; }
    uint8_t Byte();
    uint16_t Word(); // big-endian
    // At most `count` bytes (fewer at the end).
    std::vector<uint8_t> Bytes(size_t count);
    std::vector<uint8_t> Rest() { return Bytes(Remaining()); }

private:
    const uint8_t* mData;
    size_t mSize;
    size_t mPosition = 0;
};
