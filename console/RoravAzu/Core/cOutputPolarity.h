#pragma once
// "Output Socket Polarity": the invert switch of every output socket the rack patches, 400
// in all: 16 local outputs, 128 WJ expander outputs and the two port B slots of 128
// outputs each. The channel mapper owns it and re-applies an output's patch whenever its
// switch changes (cOutputPolarityListener).
//
// Parameters, one byte 0/1 each, in block order: 4096 + i local output i, 4112 + i WJ
// output i, 4240 + i port B slot 1 output i, 4368 + i port B slot 2 output i. A message
// is stored and echoed to the other subscribers even when it changes nothing.
//
// Status block version 1 (401 bytes): the version, then the 400 switches in parameter
// order. Scenes recall with method 14, which leaves the switches alone while the recall
// filter is set. Change tracking is per switch: a scene update (method 15) keeps the
// switches changed since tracking began and takes the rest from the scene's own block; a
// block that is there but not a valid version 1 block is refused with M_REPLY_FAIL.
//
// Thread rules: a net object; message thread only (built and deleted with the channel
// mapper under the registry's poll lock).
#include "cNetObject.h"

#include <array>

class cNonVolatileStorageManager;
class cOutputPolarityListener;

class cOutputPolarity : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Output Socket Polarity";
    static constexpr UWORD NUMBER_OF_LOCAL_OUTPUTS = 16;
    static constexpr UWORD NUMBER_OF_WJ_OUTPUTS = 128;
    static constexpr UWORD NUMBER_OF_PORT_B_OUTPUTS = 128;
    static constexpr UWORD NUMBER_OF_SWITCHES = 400;
    static constexpr UWORD P_LOCAL = 4096;
    static constexpr UWORD P_WJ = 4112;
    static constexpr UWORD P_PORT_B_SLOT_1 = 4240;
    static constexpr UWORD P_PORT_B_SLOT_2 = 4368;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = NUMBER_OF_SWITCHES + 1;
    static constexpr UWORD SENTINEL_START = 14117;
    static constexpr UWORD SENTINEL_END = 28604;

    cOutputPolarity(cNonVolatileStorageManager& store, cOutputPolarityListener* mapper);
    ~cOutputPolarity() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRecallFilter(bool filtered);
    // A switch set by the mapper's own screens: stored and marked changed; nobody informed.
    void NewLocalOutputPolarity(UBYTE output, bool inverted);
    void NewWJPolarity(UBYTE output, bool inverted);
    void NewVorlixPortBPolarity(UBYTE slot, UBYTE output, bool inverted);
    bool GetDirty() const;

    bool GetLocalOutputPolarity(UBYTE output) const;
    bool GetWJPolarity(UBYTE output) const;
    bool GetVorlixPortBPolarity(UBYTE slot, UBYTE output) const;

private:
    // Switch index 0 to 399 in block order; the groups are separate image fields.
    UBYTE& Switch(UWORD index) const;
    bool IsSet(UWORD index) const { return Switch(index) != 0; }
    void Store(UWORD index, bool inverted);
    void TellMapper(UWORD index);
    void Announce(UWORD index);
    void ApplyStatus(const cVQNetMessage& message, bool filtered);
    bool IsValidBlock(const cVQNetMessage& message) const;
    void Reset();
    void AbsoluteUpdate(const cVQNetMessage& request);
    void Reply(const cVQNetMessage& request, const UBYTE* switches);

    cOutputPolarityListener* mMapper;
    UWORD* mStartSentinel;
    // Local, WJ, port B slot 1, port B slot 2: bytes 0/1.
    std::array<UBYTE*, 4> mGroups;
    UWORD* mEndSentinel;
    std::array<bool, NUMBER_OF_SWITCHES> mRecallFilter;
    std::array<bool, NUMBER_OF_SWITCHES> mDirty;
    bool mTracking;
};
