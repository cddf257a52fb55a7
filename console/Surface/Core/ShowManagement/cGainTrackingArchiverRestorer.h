#pragma once
// The gain tracking switches (parameter 4099 of the rack's digital attenuators) of the 96
// input channels and of every group, aux, main and matrix mix as one show area. The
// object mirrors every switch through a synchronised two-way link (inputs at methods 4096
// to 4191, mix numbers 0 to 55 at 4192 to 4247), so Archive writes the values it holds and
// a restore informs them back over the same links.
//
// Until every linked switch has sent its first value the object waits (state 3); a
// restore that arrives then is kept and performed as soon as the object is ready (state
// 4), whichever links complete last. A new mixer configuration removes the old mix links
// before it makes the new ones: the system builder finds its ends by name, so a link made
// for an earlier layout would still reach the mix that now carries that name.
//
// Thread rules: message thread only.
#include "MixerConfigurationSettings.h"
#include "cArchiverRestorerBase.h"
#include "cNetObject.h"

#include <QDir>

#include <string>

class cRoravAzuDiscoveryObjectBase;

class cGainTrackingArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    enum RestorerCurrentState
    {
        WAITING_FOR_LINKS = 3,
        READY = 4,
        ARCHIVING = 5,
        RESTORING = 6,
    };

    static constexpr const char* OBJECT_NAME = "Gain Tracking Archiver Restorer";
    static constexpr const char* SUB_FOLDER_NAME = "GainTracking";
    static constexpr const char* GAIN_TRACKING_FILE_NAME = "GainTracking.dat";
    static constexpr const char* INPUT_ATTENUATOR_FORMAT = "%sDigital Attenuator Input Channel %02d";
    static constexpr const char* MIX_ATTENUATOR_FORMAT = "%sDigital Attenuator, %s Channel %02d %s";
    static const UWORD NUMBER_OF_PARAMETERS = 152;
    static const int NUMBER_OF_INPUTS = 96;
    static const int NUMBER_OF_MIXES = 56;
    static const UWORD FIRST_INPUT_METHOD = 4096;
    static const UWORD FIRST_MIX_METHOD = 4192;
    static const UWORD ATTENUATOR_GAIN_TRACKING = 4099;
    static constexpr int FILE_VERSION = 1;

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in
    // process); `rack`: the rack's discovery object, which holds its mixer configuration.
    cGainTrackingArchiverRestorer(const char* rackPrefix, const cRoravAzuDiscoveryObjectBase* rack);
    ~cGainTrackingArchiverRestorer() override;

    bool GetArchiveComplete() const override { return true; }
    bool GetRestoreComplete() const override { return mCurrentState == READY; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;
    void EntrypointMessage(cVQNetMessage& message) override;

    // The rack's mixer configuration may have changed.
    void NewMixerConfiguration();

    RestorerCurrentState GetCurrentState() const { return mCurrentState; }
    bool GetInputTracking(int input) const { return mInputTracking[input]; }
    bool GetMixTracking(int mix) const { return mMixTracking[mix]; }
    bool IsMixLinked(int mix) const { return mMixLinked[mix]; }
    bool IsRestorePending() const { return mRestorePending; }

private:
    void CreateInputChannelAssignments();
    void CreateMixChannelAssignments(const sMixerConfigurationSettings& configuration);
    void RemoveMixChannelAssignments(const sMixerConfigurationSettings& configuration);
    // The attenuator of mix `mix` of the configuration; empty when the mix needs no link.
    std::string MixAttenuatorName(const sMixerConfigurationSettings& configuration, UBYTE mix) const;
    void PerformRestore();
    void InitialiseGainTracking();
    void InformOtherObjectsOfNewSetting(UBYTE value, UWORD method);
    void InformLinked();
    void CheckState();
    // Every input has sent its first value; every linked mix has, the others never will.
    bool InputsComplete() const { return mInputCount >= NUMBER_OF_INPUTS; }
    bool MixesComplete() const { return mMixCount + mMixesWithoutLink >= NUMBER_OF_MIXES; }
    void SetCurrentState(RestorerCurrentState state);
    void ResetMixChannelCounters();
    void ResetMixChannelValues();
    void InputValue(int input, bool value);
    void MixValue(int mix, bool value);

    std::string mRackPrefix;
    const cRoravAzuDiscoveryObjectBase* mRack;
    bool mInputTracking[NUMBER_OF_INPUTS];
    bool mInputReceived[NUMBER_OF_INPUTS];
    bool mMixTracking[NUMBER_OF_MIXES];
    bool mMixLinked[NUMBER_OF_MIXES];
    bool mMixReceived[NUMBER_OF_MIXES];
    RestorerCurrentState mCurrentState;
    UBYTE mInputCount;
    UBYTE mMixCount;
    UBYTE mMixesWithoutLink;
    sMixerConfigurationSettings mMixerConfiguration;
    bool mRestorePending;
    bool mArchiveFailed;
    QDir mFolder;
};
