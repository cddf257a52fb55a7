#include "cMixConfigurationArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"
#include "cRoravAzuDiscoveryObjectBase.h"

#include <QBuffer>
#include <QFile>

cMixConfigurationArchiverRestorer::cMixConfigurationArchiverRestorer(cRoravAzuDiscoveryObjectBase* rack)
    : mRack(rack), mArchiveFailed(false)
{
}

void cMixConfigurationArchiverRestorer::Archive(QDir folder)
{
    mArchiveFailed = false;
    if (!mRack)
    {
        DEBUG_ERR("No rack discovery object: the mixer configuration is not stored");
        mArchiveFailed = true;
        return;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << mRack->GetMixerConfiguration();
    mArchiveFailed = !nShowAreaFiles::WriteAreaFile(folder, SUB_FOLDER_NAME, FILE_NAME, buffer.data(),
                                                    "Unable to create path %s", "Unable to write to file %s");
}

bool cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(const QDir& folder,
                                                                          sMixerConfigurationSettings& settings)
{
    settings = sMixerConfigurationSettings();
    QFile file(nShowAreaFiles::FilePath(folder, SUB_FOLDER_NAME, FILE_NAME));
    if (!file.open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Could not open mixer configuration file %s", qPrintable(file.fileName()));
        return false;
    }
    const QByteArray bytes = file.read(STREAM_LENGTH);
    file.close();
    if (bytes.size() != STREAM_LENGTH)
    {
        DEBUG_ERR("Mixer configuration file too short (%d bytes): %s", bytes.size(), qPrintable(file.fileName()));
        return false;
    }
    const UBYTE version = static_cast<UBYTE>(bytes[0]);
    const UBYTE sentinel = static_cast<UBYTE>(bytes[STREAM_LENGTH - 1]);
    if (version != sMixerConfigurationSettings::STREAM_VERSION)
    {
        DEBUG_ERR("Invalid Mixer Configuration Settings Version: %d", version);
        return false;
    }
    if (sentinel != sMixerConfigurationSettings::STREAM_SENTINEL)
    {
        DEBUG_ERR("Unexpected Mixer Configuration Data sentinel: %d", sentinel);
        return false;
    }
    sMixerConfigurationSettings read = settings;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer >> read;
    if (!read.IsValid())
    {
        DEBUG_ERR("Mixer configuration file holds a layout the rack cannot hold: %s", qPrintable(file.fileName()));
        return false;
    }
    settings = read;
    return true;
}
