#pragma once
// A ready-made receiving object: every file sent to it on method 256 is written into its
// folder (see cVQNetFileTransfer for the names it accepts and how it writes). Each message
// is answered with reply 2 (go on) or 3 (stop). A transfer whose sender's connection ends
// is dropped with its partial file.
//
// Thread rules: message thread, or another thread holding the poll lock.
#include "cNetObject.h"
#include "cVQNetFileTransfer.h"

#include <QDir>

#include <memory>

class cVQNetFileReceiver : public cNetObject
{
public:
    static constexpr UWORD FILE_METHOD = 256;

    cVQNetFileReceiver(const char* name, const QString& folder);
    ~cVQNetFileReceiver() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void SendReply(cVQNetMessage& message, bool success);

private:
    QDir mFolder;
    std::unique_ptr<cVQNetFileTransfer> mTransfer;
};
