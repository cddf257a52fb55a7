#pragma once
// One channel gang: the kind of its members, up to 16 members and what the gang ties. Kept
// byte for byte in the memory image, and exchanged in a 30-byte form: strip type (low
// byte), the 16 member slots, the 13 flags as 0 or 1.
#include "ChannelStripTypes.h"
#include "cVQNetMessage.h"

#include <type_traits>

struct sChannelGang
{
    static const int NUMBER_OF_MEMBERS = 16;
    static const int NUMBER_OF_FLAGS = 13;
    static const UBYTE EMPTY = 255;
    static const UWORD FORM_LENGTH = 1 + NUMBER_OF_MEMBERS + NUMBER_OF_FLAGS;

    struct sAttributes
    {
        bool gangedGainTrim;
        bool gangedPolarity;
        bool gangedFilter;
        bool gangedGate;
        bool gangedPEQ;
        bool gangedCompressor;
        bool gangedGEQ;
        bool gangedDeessLimiter;
        bool gangedDelay;
        bool gangedMainGain;
        bool gangedMainMute;
        bool gangedPans;
        bool gangedRouting;
    };
    // The flags in their form order.
    static bool sAttributes::*const FLAGS[NUMBER_OF_FLAGS];

    // No members, nothing tied but the main level and the mute.
    void Reset();
    bool IsEmptySlot(int slot) const { return mMembers[slot] == EMPTY; }
    void Pack(cVQNetMessage& message, int offset) const;
    // The caller has checked that FORM_LENGTH bytes follow offset.
    void Unpack(const cVQNetMessage& message, int offset);
    // A kept gang's flags and strip type made valid (see ImageRecordValues.h); how many
    // values were changed.
    int NormaliseKeptValues();
    bool operator==(const sChannelGang& other) const;
    bool operator!=(const sChannelGang& other) const { return !(*this == other); }

    eChannelStripType mChannelStripType;
    UBYTE mMembers[NUMBER_OF_MEMBERS];
    sAttributes mAttributes;
};

static_assert(std::is_trivially_copyable<sChannelGang>::value, "kept in the memory image");
