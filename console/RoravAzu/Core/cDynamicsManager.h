#pragma once
// The rack's 32 dynamics units and what ties them together ("Dynamics Manager"): it builds
// the units in fixed pairs (2p left, 2p + 1 right), decides from the patch of the units'
// inputs and the input and mixer configurations whether each pair runs as one stereo
// unit, and hands the dynamics section of the recall filter to the units. Method 4096
// (the patch changed, whatever its data) checks the pairing again, as do new input stereo
// and mixer configurations.
//
// Without a key router (no channel mapper) every unit reads as unpatched, so every pair is
// mono, and no link to the mapper is queued.
//
// Thread rules: a net object; message thread only (built and deleted by the audio core
// under the registry's poll lock).
#include "cDynamicsKeyRouter.h"
#include "cNetObject.h"

#include <array>
#include <memory>

class cFPGAAudioProc;
class cDynamicsUnit;
class cNonVolatileStorageManager;

class cDynamicsManager : public cNetObject
{
public:
    static constexpr const char* NAME = "Dynamics Manager";
    static constexpr const char* UNIT_NAME_PREFIX = "Dynamics Unit";
    static constexpr const char* CHANNEL_MAPPER_NAME = "Channel Mapper";
    static constexpr UWORD CHANNEL_MAPPER_DYNAMICS_PATCH = 4374;
    static constexpr UWORD P_PATCH_CHANGED = 4096;
    static constexpr UWORD SENTINEL_START = 5156;
    static constexpr UWORD SENTINEL_END = 22357;
    static constexpr int NUMBER_OF_UNITS = 32;
    static constexpr int NUMBER_OF_PAIRS = NUMBER_OF_UNITS / 2;

    cDynamicsManager(cFPGAAudioProc& frontEnd, cDynamicsKeyRouter* router, cNonVolatileStorageManager& store);
    ~cDynamicsManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;

    void NewInputStereoConfiguration() { ValidateStereoStatus(); }
    void NewMixerConfiguration() { ValidateStereoStatus(); }
    // Byte i nonzero: unit i is scene-safe.
    void SetRecallFilter(const std::array<UBYTE, NUMBER_OF_UNITS>& filter);
    void ValidateStereoStatus();

    cDynamicsUnit* GetUnit(int index) const
    {
        return index >= 0 && index < NUMBER_OF_UNITS ? mUnits[index].get() : nullptr;
    }

private:
    bool IsPairStereo(const sAudioSource& left, const sAudioSource& right) const;
    void CreateAssignments();

    cDynamicsKeyRouter* mRouter;
    std::array<char[32], NUMBER_OF_UNITS> mNames;
    std::array<std::unique_ptr<cDynamicsUnit>, NUMBER_OF_UNITS> mUnits;
    UWORD* mStartSentinel;
    UBYTE* mReserved;
    UWORD* mEndSentinel;
};
