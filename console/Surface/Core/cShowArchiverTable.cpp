#include "cShowArchiverTable.h"

#include "DebugTrace.h"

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
#include "cMeteringRepeaterArchiverRestorer.h"
#include "cMeteringSourcesGlobalArchiverRestorer.h"
#include "cMixConfigurationArchiverRestorer.h"
#include "cPEQAttributesArchiverRestorer.h"
#include "cRoleManagerArchiverRestorer.h"
#include "cRoravAzuSceneSafesArchiverRestorer.h"
#include "cSIPSettingsArchiverRestorer.h"
#include "cSceneArchiverRestorer.h"
#include "cSignalGeneratorArchiverRestorer.h"
#include "cSurfaceSceneSafesArchiverRestorer.h"
#include "cWordClockBNCControllerArchiverRestorer.h"
#include "cWordClockOutArchiverRestorer.h"
#include "cProcessingObjectCatalog.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "sShowArchivers.h"

#include <QString>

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

// The roles whose scene safes a show keeps, after the unit's own.
constexpr int NUMBER_OF_ROLES = 5;

std::string Formatted(const char* format, int number)
{
    return QString::asprintf(format, number).toStdString();
}

template <typename T, typename... tArguments>
void Add(std::vector<sShowArchiverRow>& list, const char* name, tArguments&&... arguments)
{
    list.push_back({std::make_unique<T>(std::forward<tArguments>(arguments)...), name});
}
} // namespace

namespace nShowArchiverTable
{
void CreateArchiverRestorers(sShowArchivers& archivers, cRoravAzuDiscoveryObjectBase* rack,
                             cSceneArchiveHub* sceneHub)
{
    const std::string prefix = rack ? rack->GetHostPrefix() : "";
    const char* const rackPrefix = prefix.c_str();
    std::vector<sShowArchiverRow>& main = archivers.mMain;

    archivers.mMixConfiguration = {std::make_unique<cMixConfigurationArchiverRestorer>(rack), "MixConfig"};
    archivers.mExtractMixerConfiguration = &cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings;
    archivers.mInputConfiguration = {std::make_unique<cInputConfigurationArchiverRestorer>(rack), "InputConfig"};
    // 1: cLibraryArchiverRestorer (weight 1).
    Add<cCustomMeteringArchiverRestorer>(main, "CustomMetering");
    // 3: cQuickNameArchiverRestorer, 4: cPreferencesArchiverRestorer (weight 1 each).
    Add<cSignalGeneratorArchiverRestorer>(main, "SignalGenerator", rackPrefix, rack);
    // 6: cTalkbackArchiverRestorer (weight 1).
    Add<cPEQAttributesArchiverRestorer>(main, "InputPEQAttributes", rackPrefix,
                                        cPEQAttributesArchiverRestorer::INPUT_OBJECT_NAME,
                                        cPEQAttributesArchiverRestorer::INPUT_TARGET_NAME);
    Add<cPEQAttributesArchiverRestorer>(main, "MixPEQAttributes", rackPrefix,
                                        cPEQAttributesArchiverRestorer::MIX_OBJECT_NAME,
                                        cPEQAttributesArchiverRestorer::MIX_TARGET_NAME);
    Add<cAudioClockSourceArchiverRestorer>(main, "AudioClockSource", rackPrefix);
    Add<cWordClockOutArchiverRestorer>(main, "WordClockOut", rackPrefix);
    Add<cMeteringSourcesGlobalArchiverRestorer>(main, "MeteringSourcesGlobal", rackPrefix);
    // 12: cMIDISettingsArchiverRestorer (weight 1).
    Add<cWordClockBNCControllerArchiverRestorer>(main, "WordClockBNCController", rackPrefix);
    Add<cRoleManagerArchiverRestorer>(main, "RoleManager", rackPrefix);
    if (RackObjectReachable(prefix, "Digital Attenuator Input Channel 01"))
    {
        auto gainTracking = std::make_unique<cGainTrackingArchiverRestorer>(rackPrefix, rack);
        archivers.mGainTracking = gainTracking.get();
        main.push_back({std::move(gainTracking), "GainTracking"});
    }
    if (RackObjectReachable(prefix, cFollowPanSettingsArchiverRestorer::RACK_OBJECT_NAME))
        Add<cFollowPanSettingsArea>(main, "FollowPanSettings", rackPrefix);
    Add<cAESSampleRateArchiverRestorer>(main, "AESSampleRate", rackPrefix);
    Add<cRoravAzuSceneSafesArchiverRestorer>(main, "RoravAzuSceneSafes", cRoravAzuSceneSafesArchiverRestorer::OBJECT_NAME,
                                             (prefix + cRoravAzuSceneSafesArchiverRestorer::TARGET_NAME).c_str(),
                                             QString(cRoravAzuSceneSafesArchiverRestorer::FILE_NAME));
    for (int role = 1; role <= NUMBER_OF_ROLES; ++role)
    {
        const std::string ownName = Formatted(cRoravAzuSceneSafesArchiverRestorer::ROLE_OBJECT_NAME_FORMAT, role);
        const std::string target = prefix + Formatted(cRoravAzuSceneSafesArchiverRestorer::ROLE_TARGET_NAME_FORMAT, role);
        Add<cRoravAzuSceneSafesArchiverRestorer>(
            main, "RoravAzuRoleSceneSafes", ownName.c_str(), target.c_str(),
            QString(cRoravAzuSceneSafesArchiverRestorer::ROLE_FILE_NAME_FORMAT).arg(role - 1));
    }
    Add<cSurfaceSceneSafesArchiverRestorer>(main, "SurfaceSceneSafes", cSurfaceSceneSafesArchiverRestorer::OBJECT_NAME,
                                            cSurfaceSceneSafesArchiverRestorer::TARGET_NAME,
                                            QString(cSurfaceSceneSafesArchiverRestorer::FILE_NAME));
    for (int role = 1; role <= NUMBER_OF_ROLES; ++role)
    {
        const std::string ownName = Formatted(cSurfaceSceneSafesArchiverRestorer::ROLE_OBJECT_NAME_FORMAT, role);
        const std::string target = Formatted(cSurfaceSceneSafesArchiverRestorer::ROLE_TARGET_NAME_FORMAT, role);
        Add<cSurfaceSceneSafesArchiverRestorer>(
            main, "SurfaceRoleSceneSafes", ownName.c_str(), target.c_str(),
            QString(cSurfaceSceneSafesArchiverRestorer::ROLE_FILE_NAME_FORMAT).arg(role - 1));
    }
    Add<cBankSwitcherManagerArchiverRestorer>(main, "BankSwitcher");
    // 31: cPAFLSettingsArchiverRestorer, 32: cPreAmpOptionArchiverRestorer (weight 1 each).
    if (sceneHub)
    {
        Add<cSceneArchiverRestorer>(main, "SurfaceScenes", nSceneDataTarget::SDT_SURFACE, sceneHub);
        Add<cSceneArchiverRestorer>(main, "RoravAzuScenes", nSceneDataTarget::SDT_RORAVAZU, sceneHub);
    }
    else
    {
        DEBUG_ERR("No scene hub: shows are stored and recalled without their scenes");
    }
    // 35: cSceneMiscArchiverRestorer, 36: cProcessingOrderingArchiverRestorer (weight 1 each).
    Add<cIPCtlrArchiverRestorer>(main, "IPController", "Surface IP Controller Archiver Restorer", "",
                                 "Surface IP Ctlr Manager Holder", "Surface");
    // 38: cVirtualSoundCheckArchiverRestorer (weight 1).
    Add<cExternalDeviceManagerArchiverRestorer>(main, "ExternalDeviceManager", rackPrefix);
    if (RackObjectReachable(prefix, cAMMPAFLSourcePointArchiverRestorer::TARGET_NAME))
        Add<cAMMPAFLSourcePointArchiverRestorer>(main, "AMMPAFLSOURCE", rackPrefix);
    for (auto target : {cSIPSettingsArchiverRestorer::INPUT_MIXER, cSIPSettingsArchiverRestorer::MIX_MIXER,
                        cSIPSettingsArchiverRestorer::FX_RETURN_MIXER})
        Add<cSIPSettingsArchiverRestorer>(main, "SIPSettings", target, rackPrefix);
    Add<cMeteringRepeaterArchiverRestorer>(archivers.mFinal, "MeteringRepeater");
}
} // namespace nShowArchiverTable
