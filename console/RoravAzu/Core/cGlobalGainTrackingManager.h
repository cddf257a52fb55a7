#pragma once
// "Global Gain Tracking Manager": switches the gain tracking of a range of input channels
// in one message. Each input's switch is this object's parameter 4097 + input, linked one
// way to parameter 4099 of that input's digital attenuator; the range command (4096: strip
// type, first, last, state) sends the state on every switch of the range, widened to whole
// stereo pairs. A bad range is logged and dropped whole. No persistent state.
//
// Thread rules: a net object; everything runs on the message thread.
#include "cNetObject.h"

struct sIPStereoConfigurationData;

class cGlobalGainTrackingManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Global Gain Tracking Manager";
    static constexpr UBYTE NUMBER_OF_INPUTS = 96;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1 + NUMBER_OF_INPUTS;
    static constexpr UWORD P_RANGE = 4096;
    static constexpr UWORD P_SWITCH = 4097; // + input, sent only
    static constexpr UWORD RANGE_LENGTH = 4;
    static constexpr UBYTE INPUT_CHANNEL_STRIP = 1;

    // inputs is read in place, so a new input stereo configuration is seen at once.
    explicit cGlobalGainTrackingManager(const sIPStereoConfigurationData& inputs);
    ~cGlobalGainTrackingManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    // Queues the links from each switch to its input's digital attenuator.
    void CreateAssignments();
    void SetGainTrackingState(UBYTE stripType, UBYTE first, UBYTE last, UBYTE state);
    void SendGainTrackingState(UBYTE first, UBYTE last, UBYTE state);

private:
    bool IsPairStereo(unsigned input) const;

    const sIPStereoConfigurationData& mInputs;
    cVQNetMessage mOut;
};
