#include "cShowArchiverTable.h"

#include "cAESSampleRateArchiverRestorer.h"
#include "cAMMPAFLSourcePointArchiverRestorer.h"
#include "cAudioClockSourceArchiverRestorer.h"
#include "cBankSwitcherManagerArchiverRestorer.h"
#include "cCustomMeteringArchiverRestorer.h"
#include "cExternalDeviceManagerArchiverRestorer.h"
#include "cFollowPanSettingsArchiverRestorer.h"
#include "cGainTrackingArchiverRestorer.h"
#include "cIPCtlrArchiverRestorer.h"
#include "cInputConfigurationArchiverRestorer.h"
#include "cProcessingObjectCatalog.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "sShowArchivers.h"

#include <memory>
#include <string>

namespace
{
// The follow-pan area is a net object of its own, not an archiver: this row drives it.
class cFollowPanSettingsArea : public cArchiverRestorerBase
{
public:
    explicit cFollowPanSettingsArea(const char* prefix)
        : mArea(prefix)
    {
    }
    void Archive(QDir folder) override { mArea.Archive(folder); }
    void Restore(QDir folder, UBYTE version) override { mArea.Restore(folder, version); }

private:
    cFollowPanSettingsArchiverRestorer mArea;
};

// An archiver that links to a rack object at construction: a link to an object that this
// process never builds would keep the system builder waiting for ever, so with the rack in
// this process the row is made only when its object is built.
bool RackObjectReachable(const std::string& prefix, const char* objectName)
{
    return !prefix.empty() || cProcessingObjectCatalog::IsBuilt(objectName);
}

template <typename T, typename... tArguments>
void Add(std::vector<sShowArchiverRow>& list, const char* name, tArguments&&... arguments)
{
    list.push_back({std::make_unique<T>(std::forward<tArguments>(arguments)...), name});
}
} // namespace

namespace nShowArchiverTable
{
void CreateArchiverRestorers(sShowArchivers& archivers, cRoravAzuDiscoveryObjectBase* rack)
{
    const std::string prefix = rack ? rack->GetHostPrefix() : "";
    const char* const rackPrefix = prefix.c_str();
    std::vector<sShowArchiverRow>& main = archivers.mMain;

    // a: the mix configuration (weight 1) joins here, with the show's configuration for
    //    the recall:
    //    archivers.mMixConfiguration = {std::make_unique<cMixConfigurationArchiverRestorer>(), "MixConfig"};
    //    archivers.mExtractMixerConfiguration = [a = archivers.mMixConfiguration.mArchiver.get()](const QDir& d)
    //        { return static_cast<cMixConfigurationArchiverRestorer*>(a)->ExtractMixerConfigurationSettings(d); };
    archivers.mInputConfiguration = {std::make_unique<cInputConfigurationArchiverRestorer>(rack), "InputConfig"};
    // 1: cLibraryArchiverRestorer (weight 1).
    Add<cCustomMeteringArchiverRestorer>(main, "CustomMetering");
    // 3: cQuickNameArchiverRestorer, 4: cPreferencesArchiverRestorer, 5:
    // cSignalGeneratorArchiverRestorer, 6: cTalkbackArchiverRestorer, 7 and 8:
    // cPEQAttributesArchiverRestorer for inputs and mixes (weight 1 each).
    Add<cAudioClockSourceArchiverRestorer>(main, "AudioClockSource", rackPrefix);
    // 10: cWordClockOutArchiverRestorer, 11: cMeteringSourcesGlobalArchiverRestorer, 12:
    // cMIDISettingsArchiverRestorer, 13: cWordClockBNCControllerArchiverRestorer, 14:
    // cRoleManagerArchiverRestorer (weight 1 each).
    if (RackObjectReachable(prefix, "Digital Attenuator Input Channel 01"))
    {
        auto gainTracking = std::make_unique<cGainTrackingArchiverRestorer>(rackPrefix, rack);
        archivers.mGainTracking = gainTracking.get();
        main.push_back({std::move(gainTracking), "GainTracking"});
    }
    if (RackObjectReachable(prefix, cFollowPanSettingsArchiverRestorer::RACK_OBJECT_NAME))
        Add<cFollowPanSettingsArea>(main, "FollowPanSettings", rackPrefix);
    Add<cAESSampleRateArchiverRestorer>(main, "AESSampleRate", rackPrefix);
    // 18 to 23: cRoravAzuSceneSafesArchiverRestorer, the rack's and its five roles'; 24 to
    // 29: cSurfaceSceneSafesArchiverRestorer, the surface's and its five roles' (weight 1
    // each).
    Add<cBankSwitcherManagerArchiverRestorer>(main, "BankSwitcher");
    // 31: cPAFLSettingsArchiverRestorer, 32: cPreAmpOptionArchiverRestorer (weight 1 each);
    // 33 and 34: cSceneArchiverRestorer of the surface (target 1) and of the rack (target
    // 0) (weight 501 each); 35: cSceneMiscArchiverRestorer, 36:
    // cProcessingOrderingArchiverRestorer (weight 1 each).
    Add<cIPCtlrArchiverRestorer>(main, "IPController", "Surface IP Controller Archiver Restorer", "",
                                 "Surface IP Ctlr Manager Holder", "Surface");
    // 38: cVirtualSoundCheckArchiverRestorer (weight 1).
    Add<cExternalDeviceManagerArchiverRestorer>(main, "ExternalDeviceManager", rackPrefix);
    if (RackObjectReachable(prefix, cAMMPAFLSourcePointArchiverRestorer::TARGET_NAME))
        Add<cAMMPAFLSourcePointArchiverRestorer>(main, "AMMPAFLSOURCE", rackPrefix);
    // 41 to 43: cSIPSettingsArchiverRestorer for inputs, mixes and FX returns (weight 1
    // each).
    // final: cMeteringRepeaterArchiverRestorer (weight 1), in archivers.mFinal.
}
} // namespace nShowArchiverTable
