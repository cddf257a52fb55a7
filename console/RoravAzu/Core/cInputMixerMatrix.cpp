// The proxy's matrix messages.
#include "cInputMixer.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cInputMixerMIDIReporter.h"
#include "cInputToMatrixProxy.h"

void cInputMixer::ReceiveMatrixOn(UBYTE input, UBYTE bus, bool on)
{
    SetMatrixOnSwitch(input, bus, on);
    UpdateMatrixOnGangs(input, bus, on);
}

void cInputMixer::ReceiveMatrixPre(UBYTE input, UBYTE bus, bool pre)
{
    SetMatrixPreSwitch(input, bus, pre);
    UpdateMatrixPreGangs(input, bus, pre);
}

void cInputMixer::ReceiveMatrixGain(UBYTE input, UBYTE bus, UWORD gain)
{
    SetMatrixGain(input, bus, UWORDToGain(gain));
    UpdateMatrixGainGangs(input, bus, gain);
    if (mMIDIManager)
        mMIDIManager->SendInputSendGain(input, bus, gain);
}

bool cInputMixer::ReceiveMatrixPan(UBYTE input, UBYTE bus, UWORD position, UWORD frames)
{
    if (IsMixNumberFollowPanOn(bus))
        return false;
    if (!SetMatrixPan(GetRecords(), input, bus, static_cast<UWORD>(position << 8), frames, false))
        return false;
    UpdateMatrixPanGangs(input, bus, position);
    return true;
}
