#include "cLastShowRecalledManager.h"

#include "DebugTrace.h"
#include "SceneText.h"
#include "cFileLocations.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>

cLastShowRecalledManager::cLastShowRecalledManager()
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, false)
{
    ReadLastShowRecalled();
}

cLastShowRecalledManager::~cLastShowRecalledManager() { Unregister(); }

void cLastShowRecalledManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_SHOW_RECALLED:
        if (!TakeName(message, 1))
            return;
        WriteLastShowRecalled(mLastShowRecalled);
        InformOtherObjects(message);
        return;
    case P_LAST_SHOW_NAME:
        if (TakeName(message, 0))
            WriteLastShowRecalled(mLastShowRecalled);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

bool cLastShowRecalledManager::TakeName(const cVQNetMessage& message, int offset)
{
    if (!HasPayloadLength(message, static_cast<UWORD>(offset + 1)))
        return false;
    if (!message.IsStringTerminated(offset))
    {
        DEBUG_ERR("%s - show name without its end refused", GetName());
        return false;
    }
    mLastShowRecalled = QString::fromUtf8(message.GetDataBufferString(offset));
    return true;
}

void cLastShowRecalledManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != P_LAST_SHOW_NAME)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The field ends on a whole character, padded with NULs.
    const QByteArray utf8 = mLastShowRecalled.toUtf8();
    const std::string cut = CutUtf8(std::string(utf8.constData(), static_cast<size_t>(utf8.size())), NAME_FIELD_BYTES);
    cVQNetMessage answer(NAME_FIELD_BYTES + 1);
    memset(answer.GetDataBuffer(), 0, NAME_FIELD_BYTES + 1);
    memcpy(answer.GetDataBuffer(), cut.data(), cut.size());
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}

void cLastShowRecalledManager::ReadLastShowRecalled()
{
    const QString path = cFileLocations::RoravAzuLastRecalledShowFilePath();
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        return;
    }
    const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
    if (!line.isEmpty())
        mLastShowRecalled = line;
}

void cLastShowRecalledManager::WriteLastShowRecalled(const QString& name)
{
    mLastShowRecalled = name;
    const QString folder = cFileLocations::DataDirectory();
    if (!QDir().mkpath(folder))
    {
        DEBUG_ERR("Could not create directory %s", qPrintable(folder));
        return;
    }
    const QString path = cFileLocations::RoravAzuLastRecalledShowFilePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not write to file %s", qPrintable(path));
        return;
    }
    file.write(name.toUtf8());
    file.write("\n");
    if (!file.commit())
        DEBUG_ERR("Could not write to file %s", qPrintable(path));
}
