#include "cSurfaceChannelColours.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "cRoravAzuDiscoveryObjectBase.h"

#include <string>

namespace
{
struct sColourBlock
{
    eChannelStripType mType;
    const char* mManager;
    UBYTE mChannels;
    UWORD mFirst; // this object's first parameter of the block
};
const sColourBlock BLOCKS[] = {
    {INPUT_CHANNEL, "Input Channel Name Colour Manager", 96, 4096},
    {MONO_GROUP_CHANNEL, "Mono Group Channel Name Colour Manager", 56, 4192},
    {STEREO_GROUP_CHANNEL, "Stereo Group Channel Name Colour Manager", 28, 4248},
    {MONO_AUX_CHANNEL, "Mono Aux Channel Name Colour Manager", 56, 4276},
    {STEREO_AUX_CHANNEL, "Stereo Aux Channel Name Colour Manager", 28, 4332},
    {MONO_FX_SEND_CHANNEL, "Mono FX Send Channel Name Colour Manager", 16, 4360},
    {STEREO_FX_SEND_CHANNEL, "Stereo FX Send Channel Name Colour Manager", 16, 4376},
    {MAIN_CHANNEL, "Main Channel Name Colour Manager", 6, 4392},
    {MONO_MATRIX_CHANNEL, "Mono Matrix Channel Name Colour Manager", 56, 4398},
    {STEREO_MATRIX_CHANNEL, "Stereo Matrix Channel Name Colour Manager", 28, 4454},
    {FX_RETURN_CHANNEL, "FX Return Channel Name Colour Manager", 16, 4482},
};
const sColourBlock* FindBlock(eChannelStripType type)
{
    for (const sColourBlock& block : BLOCKS)
        if (block.mType == type)
            return &block;
    return nullptr;
}
} // namespace

cSurfaceChannelColours::cSurfaceChannelColours(const cRoravAzuDiscoveryObjectBase* rack,
                                               std::function<void()> coloursChanged)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mColoursChanged(std::move(coloursChanged)),
      mLastColourReceived(false), mColours{}
{
    CreateAssignments(rack ? rack->GetHostPrefix() : "");
}

cSurfaceChannelColours::~cSurfaceChannelColours()
{
    Unregister();
}

void cSurfaceChannelColours::CreateAssignments(const char* rackPrefix)
{
    for (const sColourBlock& block : BLOCKS)
    {
        // A manager with N channels keeps the colour of channel i at 4096 + N + i.
        const std::string manager = std::string(rackPrefix) + block.mManager;
        for (UBYTE i = 0; i < block.mChannels; ++i)
            QueueSoftControlLink(GetName(), manager.c_str(), static_cast<UWORD>(PARAMETER_BASE + block.mChannels + i),
                                 GetName(), static_cast<UWORD>(block.mFirst + i), 1, false);
    }
}

UWORD cSurfaceChannelColours::ColourParameter(eChannelStripType type, UBYTE number)
{
    const sColourBlock* block = FindBlock(type);
    return block && number < block->mChannels ? static_cast<UWORD>(block->mFirst + number) : 0;
}

eRGBLEDColours cSurfaceChannelColours::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    if (!FindBlock(type))
    {
        DEBUG_ERR("Object deosn't know the colour of this type of channel!");
        return RGB_LED_OFF;
    }
    const UWORD parameter = ColourParameter(type, number);
    return parameter ? static_cast<eRGBLEDColours>(mColours[parameter - PARAMETER_BASE]) : RGB_LED_OFF;
}

void cSurfaceChannelColours::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method > LAST_COLOUR)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE colour = message.GetDataBufferUBYTE(0);
    UBYTE& stored = mColours[method - PARAMETER_BASE];
    if (colour >= NUMBER_OF_RGB_LED_COLOURS)
        DEBUG_ERR("%s: colour %u of parameter %u refused", GetName(), colour, method);
    else if (colour != stored)
    {
        stored = colour;
        if (mLastColourReceived && mColoursChanged)
            mColoursChanged();
    }
    if (method == LAST_COLOUR)
    {
        mLastColourReceived = true;
        if (mColoursChanged)
            mColoursChanged();
    }
}
