#pragma once
// The per-channel intermediates of the rack engine and the links that make the right leg
// of a paired channel follow the left: 14 kinds for each logical input (indexed by the
// left input), 6 kinds for each mix (indexed by the left leg's mix number), one parametric
// EQ per FX return and the talkback filter's. The input set follows the input stereo
// configuration, the mix set the mixer configuration; both are rebuilt as a whole.
//
// Deleting intermediates also drops the links still waiting for them in the system
// builder, so a rebuilt set never leaves links to objects that are gone.
//
// Thread rules: message thread, or under the registry's poll lock while the engine is
// built or taken down.
#include "IntermediateNames.h"
#include "MixerConfigurationSettings.h"
#include "InputConfigurationSettings.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class cIntermediate;

class cChannelIntermediates
{
public:
    static const int NUMBER_OF_INPUTS = 96;
    static const int NUMBER_OF_MIXES = sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS;
    static const int NUMBER_OF_FX_RETURNS = 16;
    static const UBYTE LINK_REMOVE = 255;

    cChannelIntermediates();
    ~cChannelIntermediates();
    cChannelIntermediates(const cChannelIntermediates&) = delete;
    cChannelIntermediates& operator=(const cChannelIntermediates&) = delete;

    void CreateMonoInputIntermediates(UBYTE n);
    void CreateStereoInputIntermediates(UBYTE n);
    // For the whole input stereo configuration, with the leg links of its pairs.
    void CreateInputIntermediates(const sIPStereoConfigurationData& configuration);
    void DestroyInputIntermediates();
    // `remove`: 0 makes the links, LINK_REMOVE removes them.
    void LinkInputDattens(UBYTE n, UBYTE remove);
    void LinkProcessingOrderingSelects(UBYTE n, UBYTE remove);
    // The leg links of every pair that is stereo in `configuration`, removed.
    void RemoveInputLegLinks(const sIPStereoConfigurationData& configuration);

    void CreateMixIntermediatesForMixType(UBYTE m, bool stereo, UBYTE t, const char* type);
    void LinkMixDattens(UBYTE t, const char* type);
    void CreateMixIntermediates(const sMixerConfigurationSettings& configuration);
    void DestroyMixIntermediates();

    void CreateFXReturnPEQIntermediate();
    void DestroyFXReturnPEQIntermediate();
    void CreateTalkbackHPFIntermediate();
    void DestroyTalkbackHPFIntermediate();

    // Null when no intermediate exists there (a right leg, a mix number without a mix).
    cIntermediate* GetInputIntermediate(eInputIntermediateKind kind, UBYTE n) const;
    cIntermediate* GetMixIntermediate(eMixIntermediateKind kind, UBYTE m) const;
    cIntermediate* GetFXReturnIntermediate(UBYTE r) const;
    cIntermediate* GetTalkbackIntermediate() const { return mTalkback.get(); }
    int CountInputIntermediates() const;
    int CountMixIntermediates() const;

private:
    using tInputArray = std::array<std::unique_ptr<cIntermediate>, NUMBER_OF_INPUTS>;
    using tMixArray = std::array<std::unique_ptr<cIntermediate>, NUMBER_OF_MIXES>;

    void CreateInputIntermediate(eInputIntermediateKind kind, UBYTE n, bool stereo);
    // The main mixes by main mix mode; g moves past them.
    void CreateMainIntermediates(const sMixerConfigurationSettings& configuration, int& g);
    // Stereo blocks: one intermediate set and one attenuator link per strip.
    void CreateStereoBlock(UBYTE count, const char* type, int& g);
    void CreateMonoBlock(UBYTE count, const char* type, int& g);
    // Drops the builder's waiting links of the objects in the owners, then deletes them.
    static void Destroy(const std::vector<std::unique_ptr<cIntermediate>*>& owners);
    void QueueLegLink(const std::string& left, const std::string& right, UWORD parameter, UBYTE remove);
    // Logged once per set: without a system builder nothing is linked.
    static void ReportMissingBuilder();

    std::array<tInputArray, NUMBER_OF_INPUT_INTERMEDIATE_KINDS> mInput;
    std::array<tMixArray, NUMBER_OF_MIX_INTERMEDIATE_KINDS> mMix;
    std::array<std::unique_ptr<cIntermediate>, NUMBER_OF_FX_RETURNS> mFXReturn;
    std::unique_ptr<cIntermediate> mTalkback;
    // Ends of the leg links queued; links still waiting for them go with this object.
    std::unordered_set<std::string> mLegLinkEnds;
};
