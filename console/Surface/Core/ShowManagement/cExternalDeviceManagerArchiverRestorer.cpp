#include "cExternalDeviceManagerArchiverRestorer.h"

#include "DebugTrace.h"
#include "VQNetMethods.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <string>

namespace
{
const int IDLE = 0;
const int WAITING_FOR_STATUS = 1;
} // namespace

cExternalDeviceManagerArchiverRestorer::cExternalDeviceManagerArchiverRestorer(const char* prefix)
    : cArchiverRestorerSeekObjectBase(OBJECT_NAME), mArchiveComplete(false), mState(IDLE)
{
    SeekObject((std::string(prefix ? prefix : "") + TARGET_NAME).c_str());
}

void cExternalDeviceManagerArchiverRestorer::GetStatus()
{
    mState = WAITING_FOR_STATUS;
    mRequest.SetLength(0);
    SendToTarget(mRequest, M_ALL_GET_CURRENT_STORE);
}

void cExternalDeviceManagerArchiverRestorer::Archive(QDir folder)
{
    mArchiveComplete = false;
    if (!mFound)
    {
        DEBUG_ERR("cExternalDeviceManagerArchiverRestorer::Seek Failed / Incomplete.");
        mArchiveComplete = true;
        return;
    }
    mFolder = folder;
    GetStatus();
}

void cExternalDeviceManagerArchiverRestorer::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == M_REPLY_OK && mState == WAITING_FOR_STATUS)
    {
        StoreStatus(message);
        return;
    }
    if (message.mMethod == M_REPLY_FAIL)
    {
        if (mState == WAITING_FOR_STATUS)
        {
            DEBUG_ERR("Archive Failure");
            mArchiveComplete = true;
        }
        else
        {
            DEBUG_ERR("M_REPLY_FAIL, in State %d", mState);
            mState = IDLE;
        }
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cExternalDeviceManagerArchiverRestorer::StoreStatus(const cVQNetMessage& reply)
{
    const QString path = mFolder.absolutePath() + QDir::separator() + FOLDER_NAME;
    if (!QDir().mkpath(path))
        DEBUG_ERR("Could not create path %s", qPrintable(path));
    else
    {
        QSaveFile file(path + QDir::separator() + EXTERNAL_DEVICE_MANAGER_FILE_NAME);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            DEBUG_ERR("Could not write to file %s", qPrintable(file.fileName()));
        else
        {
            QTextStream out(&file);
            out << FILE_VERSION << '\n';
            for (int i = 0; i < reply.GetLength(); ++i)
                out << static_cast<int>(reply.GetDataBufferUBYTE(i)) << ',';
            out << '\n';
            out.flush();
            if (!file.commit())
                DEBUG_ERR("Could not write to file %s", qPrintable(file.fileName()));
        }
    }
    mArchiveComplete = true;
}

void cExternalDeviceManagerArchiverRestorer::Restore(QDir folder, UBYTE)
{
    const QString name = folder.absolutePath() + QDir::separator() + FOLDER_NAME + QDir::separator() +
                         EXTERNAL_DEVICE_MANAGER_FILE_NAME;
    QFile file(name);
    if (!file.exists())
        return; // a show stored without external devices
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Unable to open file %s", qPrintable(name));
        return;
    }
    QTextStream in(&file);
    if (static_cast<UBYTE>(in.readLine().trimmed().toInt()) != FILE_VERSION)
    {
        DEBUG_ERR("Invalid Version");
        return;
    }
    const QStringList parts = in.readLine().split(',', QString::SkipEmptyParts);
    if (!mFound)
    {
        DEBUG_ERR("External device restore skipped: \"%s\" not found", TARGET_NAME);
        return;
    }
    if (parts.size() > 0xFFFF)
    {
        DEBUG_ERR("External device restore refused: %d values in %s", parts.size(), qPrintable(name));
        return;
    }
    cVQNetMessage message;
    message.SetLength(static_cast<UWORD>(parts.size()));
    for (int i = 0; i < parts.size(); ++i)
        message.SetDataBufferUBYTE(static_cast<UBYTE>(parts[i].trimmed().toInt()), i);
    SendToTarget(message, M_ALL_SET_CURRENT_STORE);
}
