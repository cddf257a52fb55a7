#pragma once
// Driver of one mix row's send source select: hands the row's tap point, and the tap point
// of the automatic mic mixer's inputs on a PAFL row, to the input mixer driver as one of
// the four send source indexes a mix row can use. Tap points the row cannot use are
// replaced (logged) by the nearest it can.
//
// Thread rules: built and deleted under the registry's poll lock by the audio core's mix
// channel set; every other call on the message thread.
#include "cAudioDriver.h"
#include "eInputChannelSourcePoint.h"
#include "eInputMixSendSourceIndex.h"

class cInputMixerDriver;
class cNonVolatileStorageManager;
class cSendSourceSelect;

class cSendSourceSelectDriver : public cAudioDriver
{
public:
    static constexpr UBYTE NUMBER_OF_ROWS = 56;

    // `mixer` null: nothing is handed on. A placeholder never drives the input mixer.
    cSendSourceSelectDriver(const char* name, UBYTE row, cNonVolatileStorageManager& store, cInputMixerDriver* mixer,
                            bool placeholder);
    ~cSendSourceSelectDriver() override;

    static eInputMixSendSourceIndex SendSourceIndex(SLONG point);
    void SetSource(SLONG point, bool amm);
    void Reset();
    void SetRecallFilter(bool filtered);

    UBYTE GetRow() const { return mRow; }
    cSendSourceSelect* GetSelect() const;

private:
    UBYTE mRow;
    cInputMixerDriver* mMixer;
};
