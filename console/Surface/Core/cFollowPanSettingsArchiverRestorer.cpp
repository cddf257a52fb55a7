#include "cFollowPanSettingsArchiverRestorer.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cAudioDriver.h"
#include "sParameterLinkingCommand.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace
{
const UBYTE LINK_SYNC = 1;
const UWORD INFORM_TO_ALL = 0xFFFF;
} // namespace

cFollowPanSettingsArchiverRestorer::cFollowPanSettingsArchiverRestorer(const char* prefix)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    LinkToRoravazu(prefix ? prefix : "");
}

cFollowPanSettingsArchiverRestorer::~cFollowPanSettingsArchiverRestorer()
{
    Unregister();
}

void cFollowPanSettingsArchiverRestorer::LinkToRoravazu(const char* prefix)
{
    char source[sParameterLinkingCommand::PATH_SIZE];
    snprintf(source, sizeof(source), "%s%s", prefix, RACK_OBJECT_NAME);
    cAudioDriver::AddLinkCommand(source, SETTINGS_PARAMETER, OBJECT_NAME, SETTINGS_PARAMETER, 0, LINK_SYNC, true);
}

void cFollowPanSettingsArchiverRestorer::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != SETTINGS_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    containerType settings;
    if (!UnpackVQNetMessage(settings, message))
        return;
    std::lock_guard<std::mutex> lock(mListMutex);
    mSettings.swap(settings);
}

cFollowPanSettingsBase::containerType cFollowPanSettingsArchiverRestorer::GetSettings() const
{
    std::lock_guard<std::mutex> lock(mListMutex);
    return mSettings;
}

void cFollowPanSettingsArchiverRestorer::Archive(QDir dir)
{
    const QString folder = dir.absolutePath() + QDir::separator() + FOLDER_NAME;
    if (!QDir().mkpath(folder))
    {
        DEBUG_ERR("Could not create path %s", folder.toUtf8().constData());
        return;
    }
    const QString name = folder + QDir::separator() + FILE_NAME;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        DEBUG_ERR("Could not write to file %s", name.toUtf8().constData());
        return;
    }
    const containerType settings = GetSettings();
    QTextStream stream(&file);
    stream << FILE_VERSION << '\n';
    for (const sFollowPanSetting& setting : settings)
        stream << setting;
}

void cFollowPanSettingsArchiverRestorer::Restore(QDir dir, UBYTE)
{
    const QString name = dir.absolutePath() + QDir::separator() + FOLDER_NAME + QDir::separator() + FILE_NAME;
    QFile file(name);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", name.toUtf8().constData());
        return;
    }
    QTextStream stream(&file);
    const UBYTE version = static_cast<UBYTE>(stream.readLine().toInt());
    if (version > FILE_VERSION)
    {
        DEBUG_ERR("Invalid Follow Pan Settings Version");
        return;
    }
    containerType settings;
    while (!stream.atEnd())
    {
        QString line = stream.readLine();
        // A line that does not parse stays an empty entry, which the rack drops.
        sFollowPanSetting setting;
        line >> setting;
        settings.push_back(setting);
    }
    {
        std::lock_guard<std::mutex> lock(mListMutex);
        mSettings.swap(settings);
    }
    InformOtherObjectsOfSettings();
}

void cFollowPanSettingsArchiverRestorer::InformOtherObjectsOfSettings()
{
    const containerType settings = GetSettings();
    cVQNetMessage message;
    PackVQNetMessage(message, settings);
    message.mConnectionId = INFORM_TO_ALL;
    message.mDestination = INFORM_TO_ALL;
    message.mSource = INFORM_TO_ALL;
    message.mMethod = SETTINGS_PARAMETER;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}
