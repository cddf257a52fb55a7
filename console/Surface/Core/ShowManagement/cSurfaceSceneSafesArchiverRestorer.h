#pragma once
// The surface's scene safes, or one surface role's recall filters, as a show area. The
// surface's scene safe managers answer a status request with one reply (the status byte,
// then the record) and take the same form back.
//
// Thread rules: message thread only.
#include "cSceneSafesArchiverRestorerBase.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"

#include <memory>

class cSurfaceSceneSafesArchiverRestorer : public cSceneSafesArchiverRestorerBase
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Scene Safe Archiver Restorer";
    static constexpr const char* TARGET_NAME = "Surface Scene Safe Manager";
    static constexpr const char* FILE_NAME = "SurfaceSceneSafes.dat";
    // %d: the role 1 to 5.
    static constexpr const char* ROLE_OBJECT_NAME_FORMAT = "Surface Role Scene Safe Archiver Restorer %d";
    static constexpr const char* ROLE_TARGET_NAME_FORMAT = "Surface Role Scene Safe Manager %d";
    // %1: the role's index 0 to 4.
    static constexpr const char* ROLE_FILE_NAME_FORMAT = "SurfaceRoleSceneSafes%1.dat";

    cSurfaceSceneSafesArchiverRestorer(const char* ownName, const char* target, const QString& fileName);
    ~cSurfaceSceneSafesArchiverRestorer() override;

    const cSurfaceSceneSafesOrRecallFilter& GetRecord() const { return *mRecord; }

protected:
    eCollect GetSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& reply) override;
    void AddSceneSafesOrRecallFilterToVQNetMessage() override;
    bool WriteRecord(QIODevice& device) const override;
    bool ReadRecord(QIODevice& device) override;

private:
    std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mRecord;
};
