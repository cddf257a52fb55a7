#pragma once
// "Main PAFL Gains": for each of the two PAFL buses, the mix the bus carries while nothing
// is listened on it (its target) and the gains with which each of the target's channels
// (up to six) feeds the bus's left and right halves. It does no audio work: the mix mixer
// receives every value through links from these parameters. Gains are kept as received
// (the UWORD parameter form); the mix mixer converts them.
//
// Persistent in the memory image: start sentinel, the two targets, twelve gain blocks
// (left channel 0, right channel 0, left channel 1, ... each one UWORD per bus), end
// sentinel.
//
// Thread rules: a net object; everything runs on the message thread (construction and
// destruction under the registry's poll lock by the audio core).
#include "ChannelStripTypes.h"
#include "cNetObject.h"

#include <vector>

class cNonVolatileStorageManager;

class cMainPAFLGains : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Main PAFL Gains";
    static constexpr UBYTE NUMBER_OF_BUSES = 2;
    static constexpr UBYTE NUMBER_OF_CHANNELS = 6;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 26;
    static constexpr UWORD START_SENTINEL = 0xC7CB;
    static constexpr UWORD END_SENTINEL = 0xBEBE;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 53;
    static constexpr UWORD P_TARGET = 4096;     // + bus
    static constexpr UWORD P_LEFT_GAIN = 4098;  // + 2 x channel + bus
    static constexpr UWORD P_RIGHT_GAIN = 4110; // + 2 x channel + bus

    // The target as it sits in the image: a 32-bit strip type and a number.
    struct sTarget
    {
        ULONG mType;
        UBYTE mNumber;
        UBYTE mPad[3];
    };

    explicit cMainPAFLGains(cNonVolatileStorageManager& store);
    ~cMainPAFLGains() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetTargetPAFLMixChannel(UBYTE bus, const sChannelStripKey& key);
    void SetMainPAFLLeftGain(UBYTE bus, UBYTE channel, UWORD gain);
    void SetMainPAFLRightGain(UBYTE bus, UBYTE channel, UWORD gain);
    sChannelStripKey GetTarget(UBYTE bus) const;
    UWORD GetLeftGain(UBYTE bus, UBYTE channel) const;
    UWORD GetRightGain(UBYTE bus, UBYTE channel) const;
    void InformObjectsOfNewSettings();

private:
    void Defaults();
    // The stored value of a parameter in its message form; false for other methods.
    bool GetCurrentValue(UWORD parameter, cVQNetMessage& message) const;
    // Stores a parameter message; false when the method is none of the parameters.
    bool StoreParameter(const cVQNetMessage& message);
    void GetStatus(const cVQNetMessage& request);
    void SetStatus(const cVQNetMessage& message);
    void Announce(UWORD parameter);
    // Gain block of a channel and side: left channel 0, right channel 0, left channel 1, ...
    UWORD* Gains(UBYTE channel, bool right) const { return mGains + 2 * (2 * channel + (right ? 1 : 0)); }

    UWORD* mStartSentinel;
    sTarget* mTargets;
    UWORD* mGains;
    UWORD* mEndSentinel;
    // Working memory when the image had no room at all.
    std::vector<UBYTE> mFallbackBlock;
    cVQNetMessage mAnnounceMessage;
    cVQNetMessage mUpdateMessage;
};
