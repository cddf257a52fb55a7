#pragma once
// The surface's own metering repeater as a show area. Its file holds the status version
// and the three ballistics words (attack, release, peak hold) in decimal; a show without
// the file resets the repeater to its defaults. It is the last area a recall restores.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cMeteringRepeaterArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "Metering Repeater Archive Restorer";
    static constexpr const char* TARGET_NAME = "Metering Repeater";
    static constexpr const char* METERING_REPEATER_SUBDIRECTORY = "MeteringRepeater";
    static constexpr const char* METERING_REPEATER_FILE_NAME = "MeteringRepeater.dat";
    // The version byte and three big-endian words.
    static constexpr int STATUS_LENGTH = 7;
    static constexpr int NUMBER_OF_VALUES = 4;

    cMeteringRepeaterArchiverRestorer();

protected:
    bool StatusFileText(const cVQNetMessage& reply, QString& text) override;
    bool StatusPayload(const QString& line, QByteArray& bytes) override;
    void RestoreFileMissing() override;
};
