#include "cAMMPAFLSourcePointArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"
#include "cAudioDriver.h"

#include <QFile>

cAMMPAFLSourcePointArchiverRestorer::cAMMPAFLSourcePointArchiverRestorer(const char* rackPrefix)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mSourcePoint(0), mArchiveFailed(false)
{
    CreateAssignments(rackPrefix ? rackPrefix : "");
}

cAMMPAFLSourcePointArchiverRestorer::~cAMMPAFLSourcePointArchiverRestorer()
{
    Unregister();
}

void cAMMPAFLSourcePointArchiverRestorer::CreateAssignments(const std::string& rackPrefix)
{
    cAudioDriver::AddLinkCommand((rackPrefix + TARGET_NAME).c_str(), P_PAFL_SOURCE_POINT, OBJECT_NAME,
                                 P_PAFL_SOURCE_POINT, 0, 1, true);
}

void cAMMPAFLSourcePointArchiverRestorer::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == P_PAFL_SOURCE_POINT)
    {
        if (HasPayloadLength(message, 1))
            mSourcePoint = message.GetDataBufferUBYTE(0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cAMMPAFLSourcePointArchiverRestorer::Archive(QDir folder)
{
    const QString text = QString::number(FILE_VERSION) + QLatin1Char('\n') + QString::number(mSourcePoint) +
                         QLatin1Char('\n');
    mArchiveFailed = !nShowAreaFiles::WriteAreaFile(folder, SUB_FOLDER_NAME, FILE_NAME, text.toUtf8(),
                                                    "Could Not create path %s", "Could not write file %s");
}

void cAMMPAFLSourcePointArchiverRestorer::Restore(QDir folder, UBYTE)
{
    const QString name = nShowAreaFiles::FilePath(folder, SUB_FOLDER_NAME, FILE_NAME);
    QFile file(name);
    if (nShowAreaFiles::OpenAreaFile(file, "Could not open file %s") != nShowAreaFiles::AREA_FILE_OPEN)
        return;
    QTextStream in(&file);
    nShowAreaFiles::UseUTF8(in);
    const int version = nShowAreaFiles::ReadNumberLine(in);
    if (static_cast<UBYTE>(version) != FILE_VERSION)
    {
        DEBUG_ERR("Unhandled Version %d", version);
        return;
    }
    mSourcePoint = static_cast<UBYTE>(nShowAreaFiles::ReadNumberLine(in));
    InformOtherObjectsOfNewSourcePoint();
}

void cAMMPAFLSourcePointArchiverRestorer::InformOtherObjectsOfNewSourcePoint()
{
    nShowAreaFiles::InformOneByte(*this, P_PAFL_SOURCE_POINT, mSourcePoint);
}
