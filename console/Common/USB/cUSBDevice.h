#pragma once
// What a hardware manager needs of an open device file: write bytes, flush, read bytes and
// say what went wrong. The editor opens no device file, so the program creates none; a
// unit build supplies one per board, and tests install one that captures what is written.
//
// Thread rules: called only under the owning manager's mutex.
#include "VQTypes.h"

#include <cstddef>

class cUSBDevice
{
public:
    virtual ~cUSBDevice() = default;

    // The number of bytes written; fewer than `length` is a failed write.
    virtual size_t Write(const UBYTE* bytes, size_t length) = 0;
    virtual bool Flush() = 0;
    // The number of bytes read into `bytes`; fewer than `length` is a failed read.
    virtual size_t Read(UBYTE* bytes, size_t length) = 0;
    // The last failure, for traces.
    virtual const char* ErrorText() const = 0;
};
