#include "cSuppliedData.h"

#include "DebugTrace.h"
#include "cFileLocations.h"

#include <QFile>
#include <QMutex>
#include <QSet>
#include <QString>

sSuppliedData cSuppliedData::Load(const char* name, size_t length)
{
    sSuppliedData data;
    data.mBytes.assign(length, 0);
    QFile file(cFileLocations::FactoryDataDirectory() + FOLDER + "/" + QString::fromLatin1(name));
    if (file.open(QIODevice::ReadOnly))
    {
        const QByteArray bytes = file.read(static_cast<qint64>(length));
        if (static_cast<size_t>(bytes.size()) == length)
        {
            std::copy(bytes.begin(), bytes.end(), data.mBytes.begin());
            data.mPresent = true;
            return data;
        }
    }
    static QMutex reportedMutex;
    static QSet<QString> reported;
    QMutexLocker lock(&reportedMutex);
    if (!reported.contains(QString::fromLatin1(name)))
    {
        reported.insert(QString::fromLatin1(name));
        DEBUG_ERR("Supplied data %s (%zu bytes) is missing: zeros stand in and are not sent", name, length);
    }
    return data;
}

std::vector<uint64_t> cSuppliedData::LoadProgram(const char* name, size_t words, bool& present)
{
    const size_t WORD_BYTES = 6;
    const sSuppliedData data = Load(name, words * WORD_BYTES);
    std::vector<uint64_t> program(words, 0);
    for (size_t i = 0; i < words; ++i)
        for (size_t b = 0; b < WORD_BYTES; ++b)
            program[i] = (program[i] << 8) | data.mBytes[i * WORD_BYTES + b];
    present = data.mPresent;
    return program;
}
