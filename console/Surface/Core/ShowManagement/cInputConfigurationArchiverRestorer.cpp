#include "cInputConfigurationArchiverRestorer.h"

#include "DebugTrace.h"
#include "InputConfigurationSettings.h"
#include "ShowAreaFiles.h"
#include "cRoravAzuDiscoveryObjectBase.h"

#include <QFile>
#include <QTextStream>

cInputConfigurationArchiverRestorer::cInputConfigurationArchiverRestorer(cRoravAzuDiscoveryObjectBase* rack)
    : mRack(rack), mArchiveFailed(false)
{
}

void cInputConfigurationArchiverRestorer::Archive(QDir folder)
{
    mArchiveFailed = false;
    if (!mRack)
    {
        DEBUG_ERR("No rack discovery object: the input configuration is not stored");
        return;
    }
    QString text;
    QTextStream out(&text);
    out << sInputConfigurationSettings(mRack->GetInputConfiguration());
    out.flush();
    mArchiveFailed = !nShowAreaFiles::WriteAreaFile(folder, SUB_FOLDER_NAME, FILE_NAME, text.toUtf8(),
                                                    "Unable to create path %s", "Could not write to file %s");
}

void cInputConfigurationArchiverRestorer::Restore(QDir folder, UBYTE)
{
    const QString name = nShowAreaFiles::FilePath(folder, SUB_FOLDER_NAME, FILE_NAME);
    QFile file(name);
    if (nShowAreaFiles::OpenAreaFile(file, "Could not open file %s") != nShowAreaFiles::AREA_FILE_OPEN)
        return;
    QTextStream in(&file);
    nShowAreaFiles::UseUTF8(in);
    // A file of another version leaves every pair mono, and that is still sent.
    sInputConfigurationSettings settings;
    for (UBYTE& pair : settings.mInputPairIsStereo)
        pair = 0;
    in >> settings;
    if (!mRack)
    {
        DEBUG_ERR("No rack discovery object: the input configuration is not restored");
        return;
    }
    mRack->SendInputConfigurationSetMessage(settings, true);
}
