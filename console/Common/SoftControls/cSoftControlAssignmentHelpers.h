#pragma once
// The assignment helpers of one owner of soft controls (the surface's soft-control
// manager, the remote-controller holder), as a net object: besides the base's lookups it
// follows the channel mapper's sixteen FX-return and sixteen FX-send "short" flags (hidden
// FX strips) and tells its listeners when one changes, and it carries the names of the
// local service objects some soft controls link to.
// Parameters: 4096 + i FX-return short flag i, 4112 + i FX-send short flag i (one byte each,
// linked synchronised from the channel mapper's 4340 + i and 4356 + i).
//
// Thread rules: message thread (construction and destruction under the poll lock); the
// controls keep a pointer and never own it.
#include "cNetObject.h"
#include "cSoftControlAssignmentHelpersBase.h"

#include <vector>

class cSCAHShortFXListener
{
public:
    virtual ~cSCAHShortFXListener() = default;
    virtual void ShortFXSendChanged() = 0;
    virtual void ShortFXReturnChanged() = 0;
};

class cSoftControlAssignmentHelpers : public cNetObject, public cSoftControlAssignmentHelpersBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 32;
    static constexpr UBYTE NUMBER_OF_FX = 16;
    static constexpr UWORD P_FX_RETURN_SHORT = PARAMETER_BASE;
    static constexpr UWORD P_FX_SEND_SHORT = PARAMETER_BASE + 16;
    static constexpr UWORD MAPPER_FX_RETURN_SHORT = 4340;
    static constexpr UWORD MAPPER_FX_SEND_SHORT = 4356;

    cSoftControlAssignmentHelpers(const char* name, const char* localPrefix, const char* rackPrefix,
                                  const char* meteringRepeaterName, const char* midiManagerName,
                                  const char* sceneManagerName, sMixerConfigurationSettings mixer,
                                  sInputConfigurationSettings input);
    ~cSoftControlAssignmentHelpers() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void CreateAssignments();

    bool ChannelIsNotHidden(const sChannelStripKey& key) const;
    UWORD GetMeterParameter(const sChannelStripKey& key) const;
    UBYTE GetChannelNumber2(const sChannelStripKey& key) const;
    // Whether a mix selection covers the strip: the same strip, or two mains that the main
    // mix mode groups together.
    bool MixSelectActiveForChannel(const sChannelStripKey& key, const sChannelStripKey& selected) const;

    void AddShortFXListener(cSCAHShortFXListener* listener);
    void RemoveShortFXListener(cSCAHShortFXListener* listener);
    void OnFXShortReturn(UBYTE fx, bool shown);
    void OnFXShortSend(UBYTE fx, bool shown);

    const char* GetMeteringRepeaterName() const { return mMeteringRepeaterName; }
    const char* GetMIDIManagerName() const { return mMIDIManagerName; }
    const char* GetSceneManagerName() const { return mSceneManagerName; }

private:
    char mMeteringRepeaterName[PREFIX_SIZE];
    char mMIDIManagerName[PREFIX_SIZE];
    char mSceneManagerName[PREFIX_SIZE];
    UBYTE mFXReturnShort[NUMBER_OF_FX];
    UBYTE mFXSendShort[NUMBER_OF_FX];
    std::vector<cSCAHShortFXListener*> mListeners;
};
