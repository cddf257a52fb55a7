#pragma once
// The rack's signal generator as a show area: its status block, then one line per mix
// channel ("true" or "false") for whether the generator feeds that mix, as the rack's
// discovery object holds them. A restore sets every mix's assignment; lines the file lacks
// count as "false". A refused file sends neither the status nor the assignments.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cRoravAzuDiscoveryObjectBase;

class cSignalGeneratorArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "Signal Generator Archiver Restorer";
    static constexpr const char* TARGET_NAME = "Signal Generator Manager";
    static constexpr const char* SIGNAL_GENERATOR_SUBDIRECTORY = "SignalGenerator";
    static constexpr const char* SIGNAL_GENERATOR_FILE_NAME = "SignalGenerator.dat";
    static constexpr int NUMBER_OF_MIX_CHANNELS = 56;

    // `rackPrefix`: the rack's object-name prefix; `rack`: the rack's discovery object,
    // which holds the assignments (none: they are neither stored nor restored, logged).
    cSignalGeneratorArchiverRestorer(const char* rackPrefix, cRoravAzuDiscoveryObjectBase* rack);

protected:
    bool StatusFileText(const cVQNetMessage& reply, QString& text) override;
    void RestoreRest(QTextStream& in) override;

private:
    cRoravAzuDiscoveryObjectBase* mRack;
};
