#pragma once
// "Input to Matrix Proxy": the input mixer's matrix sends (on, pre, gain, pan of input i to
// mix m at base + 56 i + m), carried by an object of their own because the input mixer's
// method ids are all taken. It works directly on the input mixer's records: the mixer
// creates it, hands it every matrix message's effect and announces matrix changes through
// it. Every handled message is echoed to the other subscribers, except a refused pan.
//
// Thread rules: a net object; message thread only (built and deleted with its mixer).
#include "cNetObject.h"

class cInputMixer;
struct sPanXFade;

class cInputToMatrixProxy : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Input to Matrix Proxy";
    static const UWORD NUMBER_OF_PARAMETERS = 21504;
    static const UWORD P_MATRIX_ON = 4096;    // + 56 input + mix
    static const UWORD P_MATRIX_PRE = 9472;   // + 56 input + mix
    static const UWORD P_MATRIX_GAIN = 14848; // + 56 input + mix
    static const UWORD P_MATRIX_PAN = 20224;  // + 56 input + mix

    explicit cInputToMatrixProxy(cInputMixer& mixer);
    ~cInputToMatrixProxy() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Announcements to every subscriber of the parameter.
    void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE mix, bool on);
    void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE mix, bool pre);
    void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE mix, SWORD gain);
    // 2 bytes (position now) without frames, else 6 (position now, target position, frames).
    void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE mix, const sPanXFade& pan, UWORD frames);
    void AnnounceByte(UWORD method, UBYTE value);
    void AnnounceWord(UWORD method, UWORD value);

    static UWORD Parameter(UWORD base, UBYTE input, UBYTE mix) { return static_cast<UWORD>(base + 56 * input + mix); }

private:
    // The stored value of a matrix parameter in its message form; false for other methods.
    bool GetCurrentValue(UWORD method, cVQNetMessage& message) const;
    void Announce(UWORD method);
    // Sends the outgoing message, its data set, on `method` to every subscriber.
    void SendToAll(UWORD method);

    cInputMixer& mMixer;
    cVQNetMessage mOutMessage;
};
