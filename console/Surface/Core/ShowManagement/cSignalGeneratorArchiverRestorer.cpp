#include "cSignalGeneratorArchiverRestorer.h"

#include "DebugTrace.h"
#include "cRoravAzuDiscoveryObjectBase.h"

namespace
{
const cStatusArchiverRestorer::sArea AREA = [] {
    cStatusArchiverRestorer::sArea area{cSignalGeneratorArchiverRestorer::OBJECT_NAME,
                                        "cSignalGeneratorArchiverRestorer",
                                        cSignalGeneratorArchiverRestorer::SIGNAL_GENERATOR_SUBDIRECTORY,
                                        cSignalGeneratorArchiverRestorer::SIGNAL_GENERATOR_FILE_NAME};
    area.mOpenFailure = "Unable to open file %s";
    return area;
}();
const QString ASSIGNED = QStringLiteral("true");
const QString NOT_ASSIGNED = QStringLiteral("false");
} // namespace

cSignalGeneratorArchiverRestorer::cSignalGeneratorArchiverRestorer(const char* rackPrefix,
                                                                   cRoravAzuDiscoveryObjectBase* rack)
    : cStatusArchiverRestorer(AREA, RackName(rackPrefix, TARGET_NAME)), mRack(rack)
{
}

bool cSignalGeneratorArchiverRestorer::StatusFileText(const cVQNetMessage& reply, QString& text)
{
    cStatusArchiverRestorer::StatusFileText(reply, text);
    if (!mRack)
    {
        DEBUG_ERR("No rack discovery object: the signal generator's mix assignments are not stored");
        return false;
    }
    for (int mix = 0; mix < NUMBER_OF_MIX_CHANNELS; ++mix)
    {
        text += mRack->GetSigGenAssign(static_cast<UBYTE>(mix)) ? ASSIGNED : NOT_ASSIGNED;
        text += QLatin1Char('\n');
    }
    return true;
}

void cSignalGeneratorArchiverRestorer::RestoreRest(QTextStream& in)
{
    if (!mRack)
    {
        DEBUG_ERR("No rack discovery object: the signal generator's mix assignments are not restored");
        SetRestoreFailed();
        return;
    }
    for (int mix = 0; mix < NUMBER_OF_MIX_CHANNELS; ++mix)
    {
        // A line the file lacks reads as empty, and so as not assigned.
        mRack->SetSigGenAssign(static_cast<UBYTE>(mix), in.readLine() == ASSIGNED);
    }
}
