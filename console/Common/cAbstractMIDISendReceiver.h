#pragma once
// A MIDI transport as a MIDI manager sees it: raw bytes in, raw bytes out. No device of
// this program opens one; the TCP MIDI server's sockets implement it, and tests use an
// in-memory one.
//
// Thread rules: GetData and SendData are called on the message thread only; a transport
// that does its input and output on another thread guards its own stores.
#include "VQTypes.h"

class cAbstractMIDISendReceiver
{
public:
    static const UWORD MAX_READ = 1024;

    virtual ~cAbstractMIDISendReceiver() = default;
    // Copies at most MAX_READ of the bytes received so far, oldest first, into `buffer`,
    // removes them and returns their count (0 when there are none).
    virtual UWORD GetData(UBYTE* buffer) = 0;
    // Queues the bytes for transmission in order; keeps no pointer to them.
    virtual void SendData(const UBYTE* data, UWORD length) = 0;
};
