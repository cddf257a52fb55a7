#pragma once
// "Surface Channel Colours": a mirror of the colour of every rack channel, kept up to date
// by one-way synchronised links from the rack's name and colour managers, so that strips
// and banks can ask for the colour of any channel. Parameters 4096-4497 hold one colour
// byte each: 96 inputs, 56 mono and 28 stereo groups, 56 mono and 28 stereo auxes, 16 mono
// and 16 stereo FX sends, 6 mains, 56 mono and 28 stereo matrices, 16 FX returns.
//
// Colours that arrive before the last one (4497, the last FX return) are only stored; the
// last one reports a change once, and every later change is reported as it comes.
//
// Thread rules: messages on the message thread; construction and destruction under the
// registry's poll lock. No lock of its own.
#include "ChannelStripTypes.h"
#include "RGBLEDColours.h"
#include "cNetObject.h"

#include <functional>

class cRoravAzuDiscoveryObjectBase;

class cSurfaceChannelColours : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Channel Colours";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 402;
    static constexpr UWORD LAST_COLOUR = PARAMETER_BASE + NUMBER_OF_PARAMETERS - 1;

    // `coloursChanged` is called when the strips should take new colours.
    cSurfaceChannelColours(const cRoravAzuDiscoveryObjectBase* rack, std::function<void()> coloursChanged);
    ~cSurfaceChannelColours() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    eRGBLEDColours GetChannelColour(eChannelStripType type, UBYTE number) const;
    bool LastColourRecieved() const { return mLastColourReceived; }
    // The parameter holding the colour of that channel; 0 for a type without colours or a
    // number beyond its block.
    static UWORD ColourParameter(eChannelStripType type, UBYTE number);

private:
    void CreateAssignments(const char* rackPrefix);

    std::function<void()> mColoursChanged;
    bool mLastColourReceived;
    UBYTE mColours[NUMBER_OF_PARAMETERS];
};
