#pragma once
// The target host names of the network remote controllers and GPIO unit managers of the
// controller manager holder as a show area. Archive asks the holder for each manager's
// host name in turn (56 requests: 16 each of types 0, 1 and 2, then 8 of type 3) and
// writes the answers, in the order asked, one per line; Restore sends each line back.
//
// Thread rules: message thread only.
#include "cArchiverRestorerSeekObjectBase.h"

#include <QDir>
#include <QString>

#include <memory>
#include <string>

class QSaveFile;

class cIPCtlrArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr const char* SUB_FOLDER_NAME = "IPController";
    static constexpr const char* IP_CTLR_BASE_FILE_NAME = "%1_IPControllers.dat";
    static constexpr UWORD R_SET_TARGET_HOST_NAME = 256;
    static constexpr UWORD Q_TARGET_HOST_NAME = 257;
    static const int NUMBER_OF_TYPES = 4;
    static const int NUMBER_OF_MANAGERS = 56;
    static constexpr int FILE_VERSION = 1;

    // `name`: this object's name; `prefix` and `holderName`: the holder it asks ("Surface
    // IP Ctlr Manager Holder", no prefix in this process); `unitWord`: put into the file
    // name ("Surface").
    cIPCtlrArchiverRestorer(const char* name, const char* prefix, const char* holderName, const char* unitWord);
    ~cIPCtlrArchiverRestorer() override;

    bool GetArchiveComplete() const override { return mArchiveComplete; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;
    void EntrypointMessage(cVQNetMessage& message) override;

    QString GetFileName() const { return mFileName; }
    // How many managers the holder has of a type (0 to 3).
    static int ManagersOfType(int type) { return type == NUMBER_OF_TYPES - 1 ? 8 : 16; }

private:
    void PullSettings();
    void ArchiveSettings(cVQNetMessage& reply);
    void PushSettings(UBYTE type, UBYTE index, const char* hostName);
    void EndPull();

    std::string mTargetName;
    QString mFileName;
    // The area file being written; renamed into place after the last answer.
    std::unique_ptr<QSaveFile> mFile;
    bool mArchiveComplete;
    bool mArchiveFailed;
    bool mPulling;
    UBYTE mReplyCount;
};
