#include "cMeteringRepeaterArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"

#include <QStringList>

namespace
{
const cStatusArchiverRestorer::sArea AREA = {cMeteringRepeaterArchiverRestorer::OBJECT_NAME,
                                             "cMeteringRepeaterArchiverRestorer",
                                             cMeteringRepeaterArchiverRestorer::METERING_REPEATER_SUBDIRECTORY,
                                             cMeteringRepeaterArchiverRestorer::METERING_REPEATER_FILE_NAME};
// Payload offsets of attack, release and peak hold.
const int WORD_OFFSETS[] = {1, 3, 5};
} // namespace

cMeteringRepeaterArchiverRestorer::cMeteringRepeaterArchiverRestorer()
    : cStatusArchiverRestorer(AREA, TARGET_NAME)
{
}

bool cMeteringRepeaterArchiverRestorer::StatusFileText(const cVQNetMessage& reply, QString& text)
{
    if (reply.GetLength() < STATUS_LENGTH)
    {
        DEBUG_ERR("Metering repeater status of %d bytes refused: %d expected", reply.GetLength(), STATUS_LENGTH);
        return false;
    }
    text = QString::number(FILE_VERSION) + QLatin1Char('\n') + QString::number(reply.GetDataBufferUBYTE(0)) +
           QLatin1Char(',');
    for (const int offset : WORD_OFFSETS)
        text += QString::number(reply.GetDataBufferUWORD(offset)) + QLatin1Char(',');
    text += QLatin1Char('\n');
    return true;
}

bool cMeteringRepeaterArchiverRestorer::StatusPayload(const QString& line, QByteArray& bytes)
{
    const QStringList parts = line.split(QLatin1Char(','));
    if (parts.size() < NUMBER_OF_VALUES)
    {
        DEBUG_ERR("Datalist is missing Data - number of items = %d", parts.size());
        return false;
    }
    quint32 values[NUMBER_OF_VALUES] = {};
    for (int i = 0; i < NUMBER_OF_VALUES; ++i)
    {
        if (!nShowAreaFiles::ParseStatusValue(parts[i], values[i]))
        {
            DEBUG_ERR("Metering repeater value %d is not a decimal number", i);
            return false;
        }
    }
    bytes = QByteArray(STATUS_LENGTH, 0);
    bytes[0] = static_cast<char>(static_cast<UBYTE>(values[0]));
    for (int i = 0; i < 3; ++i)
    {
        const UWORD word = static_cast<UWORD>(values[i + 1]);
        bytes[WORD_OFFSETS[i]] = static_cast<char>(word >> 8);
        bytes[WORD_OFFSETS[i] + 1] = static_cast<char>(word & 0xFF);
    }
    return true;
}

void cMeteringRepeaterArchiverRestorer::RestoreFileMissing()
{
    if (!IsFound())
        return;
    cVQNetMessage defaults(0);
    SendToTarget(defaults, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
}
