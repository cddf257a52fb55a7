#pragma once
// The rack's scene safes, or one rack role's recall filters, as a show area. The rack's
// scene safe managers answer a status request with nine replies (the status byte, the
// seven sections, the mixer configuration of the set) and take the set back as nine
// set-status messages in the same order.
//
// Thread rules: message thread only.
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cSceneSafesArchiverRestorerBase.h"

#include <memory>

class cRoravAzuSceneSafesArchiverRestorer : public cSceneSafesArchiverRestorerBase
{
public:
    static constexpr const char* OBJECT_NAME = "RoravAzu Scene Safe Archiver Restorer";
    static constexpr const char* TARGET_NAME = "Scene safe manager";
    static constexpr const char* FILE_NAME = "RoravAzuSceneSafes.dat";
    // %d: the role 1 to 5.
    static constexpr const char* ROLE_OBJECT_NAME_FORMAT = "RoravAzu Role Scene Safe Archiver Restorer %d";
    static constexpr const char* ROLE_TARGET_NAME_FORMAT = "Role Scene Safe Manager %d";
    // %1: the role's index 0 to 4.
    static constexpr const char* ROLE_FILE_NAME_FORMAT = "RoravAzuRoleSceneSafes%1.dat";
    static constexpr int NUMBER_OF_REPLIES = 9;

    cRoravAzuSceneSafesArchiverRestorer(const char* ownName, const char* target, const QString& fileName);
    ~cRoravAzuSceneSafesArchiverRestorer() override;

    const cRoravAzuSceneSafesOrRecallFilter& GetRecord() const { return *mRecord; }

protected:
    eCollect GetSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& reply) override;
    void AddSceneSafesOrRecallFilterToVQNetMessage() override;
    bool WriteRecord(QIODevice& device) const override;
    bool ReadRecord(QIODevice& device) override;
    void ResetCollection() override { mReplyCount = 0; }

private:
    std::unique_ptr<cRoravAzuSceneSafesOrRecallFilter> mRecord;
    int mReplyCount;
};
