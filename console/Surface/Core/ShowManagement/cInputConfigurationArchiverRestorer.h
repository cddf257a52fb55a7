#pragma once
// The rack's input stereo configuration as a show area, as the rack's discovery object
// holds it. The show file manager restores it first, right after the show's mixer
// configuration, so the channels it pairs exist before the other areas arrive.
//
// Thread rules: message thread only.
#include "cArchiverRestorerBase.h"

class cRoravAzuDiscoveryObjectBase;

class cInputConfigurationArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* SUB_FOLDER_NAME = "InputConfig";
    static constexpr const char* FILE_NAME = "InputConfig.dat";

    explicit cInputConfigurationArchiverRestorer(cRoravAzuDiscoveryObjectBase* rack);

    bool GetArchiveFailed() const override { return mArchiveFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;

private:
    cRoravAzuDiscoveryObjectBase* mRack;
    bool mArchiveFailed;
};
