#pragma once
// The virtual sound check switch of one logical input ("Virtual Sound Check Input Channel
// %02d - Intermediate"): one on/off state for a mono input or both legs of a pair, kept
// in step with the channel mapper's per-input flags (4102 + input). 4096 is the state
// clients read and write; 4097 is the state as applied to the right leg, which never
// leads.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cVirtualSoundCheckIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 2;
    static const UWORD P_STATE = 4096;
    static const UWORD P_RIGHT_STATE = 4097;
    static const UWORD MAPPER_FIRST_FLAG = 4102;
    static constexpr const char* CHANNEL_MAPPER_NAME = "Channel Mapper";
    static const UBYTE NUMBER_OF_INPUTS = 96;
    // An input number that stands for none: nothing is linked, nothing logged.
    static const UBYTE NO_INPUT = 255;

    // `input`: 0-based; the left input of a pair. Only inputs 0 to 95 are linked.
    cVirtualSoundCheckIntermediate(const char* name, UBYTE input, bool stereo);

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetState() const { return mState; }
    bool IsStereo() const { return mStereo; }
    UBYTE GetInput() const { return mInput; }

private:
    void Inform(UWORD parameter);

    UBYTE mInput;
    bool mState;
    bool mStereo;
    cVQNetMessage mOutgoing;
};
