#pragma once
// Driver of one input channel's modelled valve preamp ("Preamp Model Input Channel %02d"):
// creates the cPreampModel net object and writes its sixteen words to the input processor
// through the channel's address list.
//
// Without a frontEnd (no front end) every word is computed and nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "cAudioDriver.h"

#include <array>

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cPreampModel;

class cPreampModelDriver : public cAudioDriver
{
public:
    enum eEntry : UBYTE
    {
        PE_HARMONIC_GAIN = 0,
        PE_STAGE_1_POLY = 1, // to 4
        PE_STAGE_1_HIGH_GAIN = 5,
        PE_CLIP_UPPER = 6,
        PE_CLIP_LOWER = 7,
        PE_STAGE_2_POLY = 8, // to 11
        PE_STAGE_2_HIGH_GAIN = 12,
        PE_HF_TRIM = 13,
        PE_IN_TRIM = 14,
        PE_OUT_TRIM = 15,
        NUMBER_OF_ENTRIES = 16,
    };
    using tAddressList = std::array<UWORD, NUMBER_OF_ENTRIES>;

    // The input channel's list (sPreAmpModelAddressList).
    static tAddressList InputAddressList(UBYTE channel);

    // `frontEnd` null: no front end.
    cPreampModelDriver(const char* name, cFPGAAudioProc* frontEnd, const tAddressList& addresses,
                       cNonVolatileStorageManager& store);
    ~cPreampModelDriver() override;

    cPreampModel* GetModel() const;
    // General defaults, informed and written.
    void Reset();
    void SetRecallFilter(bool filtered);

    void ChangeHarmonicGainCoeff(ULONG word);
    void ChangeStg1PolyCoeff(ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    void ChangeHiGainStg1Coeff(ULONG word);
    void ChangeStg1Clip(ULONG upper, ULONG lower);
    void ChangeStg2PolyCoeff(ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    void ChangeHiGainStg2Coeff(ULONG word);
    void ChangeHFTrimCoeff(ULONG word);
    void ChangeInTrimCoeff(ULONG word);
    void ChangeOutTrimCoeff(ULONG word);

private:
    void Write(UBYTE entry, ULONG word);
    // Four polynomial words from entry `first` on.
    void WritePolynomial(UBYTE first, ULONG w1, ULONG w2, ULONG w3, ULONG w4);

    cFPGAAudioProc* mFrontEnd;
    tAddressList mAddresses;
};
