#pragma once
// The automatic mic mixer's PAFL source point as a show area. The object mirrors the
// rack's "AutoMicMixer" parameter 4981 through a synchronised two-way link, so Archive
// writes the last value heard without asking, and a restore informs the value back over
// the same link.
//
// Thread rules: message thread only.
#include "cArchiverRestorerBase.h"
#include "cNetObject.h"

#include <string>

class cAMMPAFLSourcePointArchiverRestorer : public cArchiverRestorerBase, public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "AMM PAFL Source Point Archiver Restorer";
    static constexpr const char* TARGET_NAME = "AutoMicMixer";
    static constexpr const char* SUB_FOLDER_NAME = "AMMPAFLSOURCE";
    static constexpr const char* FILE_NAME = "AMMPAFLSourcePoint.dat";
    static const UWORD NUMBER_OF_PARAMETERS = 886;
    static const UWORD P_PAFL_SOURCE_POINT = 4981;
    static constexpr int FILE_VERSION = 1;

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cAMMPAFLSourcePointArchiverRestorer(const char* rackPrefix);
    ~cAMMPAFLSourcePointArchiverRestorer() override;

    bool GetArchiveFailed() const override { return mArchiveFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;
    void EntrypointMessage(cVQNetMessage& message) override;

    void InformOtherObjectsOfNewSourcePoint();
    UBYTE GetSourcePoint() const { return mSourcePoint; }

private:
    void CreateAssignments(const std::string& rackPrefix);

    UBYTE mSourcePoint;
    bool mArchiveFailed;
};
