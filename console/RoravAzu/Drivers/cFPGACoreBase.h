#pragma once
// A device on the SPI bus that has queued transactions of its own to run.
//
// Thread rules: those of the implementation.
class cFPGACoreBase
{
public:
    virtual ~cFPGACoreBase() = default;
    virtual bool TransactionsPending(bool restart) = 0;
    virtual bool DoNextTransaction() = 0;
};
