#pragma once
// "Global Direct Outputs": what every input's direct output shares: the tap point, follow
// fader, follow mute and preamp compensation. It hands them to the 96 direct outputs
// through synchronised links made at construction, so every output takes them as soon as
// its link is made.
//
// Parameters 4096 tap point (eInputChannelSourcePoint), 4097 follow fader, 4098 follow
// mute, 4099 preamp compensation (one byte each): stored, and echoed only when the value
// changed. Status block version 1 (5 bytes) in parameter order. No defaults of method 12.
//
// Thread rules: a net object; message thread only.
#include "cAudioObject.h"

class cNonVolatileStorageManager;

class cDirectOutputGlobal : public cAudioObject
{
public:
    static constexpr const char* OBJECT_NAME = "Global Direct Outputs";
    static constexpr const char* DIRECT_OUTPUT_NAME = "Direct Output, Input Channel %02d";
    static constexpr UWORD SENTINEL_BEGINNING = 0x987D;
    static constexpr UWORD SENTINEL_END = 0xAB94;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 5;
    static constexpr UWORD NUMBER_OF_INPUTS = 96;
    static constexpr UBYTE DEFAULT_SOURCE = 2;
    static constexpr UWORD P_SOURCE = 4096;
    static constexpr UWORD P_FOLLOW_FADER = 4097;
    static constexpr UWORD P_FOLLOW_MUTE = 4098;
    static constexpr UWORD P_PREAMP_COMPENSATION = 4099;

    explicit cDirectOutputGlobal(cNonVolatileStorageManager& store);
    ~cDirectOutputGlobal() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void InformOtherObjects(const cVQNetMessage& message) override { cNetObject::InformOtherObjects(message); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Stores the point and marks a change; true when it differed. Tells nobody.
    bool SetGlobalSource(UBYTE point);
    UBYTE Get(UWORD parameter) const;

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    void LoadDefaults() override {}
    bool HandleParameter(cVQNetMessage& message) override;

private:
    // Stores a value; true when it differed.
    bool Store(UWORD parameter, UBYTE value);
    void CreateAssignments();

    UWORD* mStartSentinel;
    ULONG* mSource;
    UBYTE* mFollowMute;
    UBYTE* mFollowFader;
    UBYTE* mPreampCompensation;
    UWORD* mEndSentinel;
};
