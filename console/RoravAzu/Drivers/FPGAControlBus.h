#pragma once
// The FPGA control bus's units of transfer: one data word (only its low bytes, as many as
// the operation's bytes per word, are sent, most significant first), one address/data
// write and one block write.
#include "VQTypes.h"

#include <cstdint>

namespace FPGAControlBus
{
struct sDataWord
{
    uint64_t mValue = 0;
};

struct sAddressDataPair
{
    sDataWord mData;
    UWORD mAddress = 0;
};

struct sAddressDataBlockPair
{
    UWORD mAddress = 0;
    const sDataWord* mData = nullptr;
    UWORD mCount = 0;
};
} // namespace FPGAControlBus
