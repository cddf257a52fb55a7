#include "sChannelGang.h"

#include "ImageRecordValues.h"

bool sChannelGang::sAttributes::*const sChannelGang::FLAGS[NUMBER_OF_FLAGS] = {
    &sAttributes::gangedGainTrim,     &sAttributes::gangedPolarity, &sAttributes::gangedFilter,
    &sAttributes::gangedGate,         &sAttributes::gangedPEQ,      &sAttributes::gangedCompressor,
    &sAttributes::gangedGEQ,          &sAttributes::gangedDeessLimiter, &sAttributes::gangedDelay,
    &sAttributes::gangedMainGain,     &sAttributes::gangedMainMute, &sAttributes::gangedPans,
    &sAttributes::gangedRouting,
};

void sChannelGang::Reset()
{
    mChannelStripType = UNUSED_CHANNEL;
    for (UBYTE& member : mMembers)
        member = EMPTY;
    for (auto flag : FLAGS)
        mAttributes.*flag = false;
    mAttributes.gangedMainGain = true;
    mAttributes.gangedMainMute = true;
}

void sChannelGang::Pack(cVQNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mChannelStripType), offset);
    for (int slot = 0; slot < NUMBER_OF_MEMBERS; ++slot)
        message.SetDataBufferUBYTE(mMembers[slot], offset + 1 + slot);
    for (int flag = 0; flag < NUMBER_OF_FLAGS; ++flag)
        message.SetDataBufferUBYTE(mAttributes.*FLAGS[flag] ? 1 : 0, offset + 1 + NUMBER_OF_MEMBERS + flag);
}

void sChannelGang::Unpack(const cVQNetMessage& message, int offset)
{
    mChannelStripType = static_cast<eChannelStripType>(message.GetDataBufferUBYTE(offset));
    for (int slot = 0; slot < NUMBER_OF_MEMBERS; ++slot)
        mMembers[slot] = message.GetDataBufferUBYTE(offset + 1 + slot);
    for (int flag = 0; flag < NUMBER_OF_FLAGS; ++flag)
        mAttributes.*FLAGS[flag] = message.GetDataBufferUBYTE(offset + 1 + NUMBER_OF_MEMBERS + flag) != 0;
}

bool sChannelGang::operator==(const sChannelGang& other) const
{
    if (mChannelStripType != other.mChannelStripType)
        return false;
    for (int slot = 0; slot < NUMBER_OF_MEMBERS; ++slot)
        if (mMembers[slot] != other.mMembers[slot])
            return false;
    for (auto flag : FLAGS)
        if (mAttributes.*flag != other.mAttributes.*flag)
            return false;
    return true;
}

int sChannelGang::NormaliseKeptValues()
{
    int changed = nImageRecordValues::NormaliseEnum(mChannelStripType, UNUSED_CHANNEL, STEREO_PAFL_CHANNEL,
                                                    UNUSED_CHANNEL);
    for (auto flag : FLAGS)
        changed += nImageRecordValues::NormaliseFlag(mAttributes.*flag);
    return changed;
}
