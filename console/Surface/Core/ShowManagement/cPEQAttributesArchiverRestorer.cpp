#include "cPEQAttributesArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"

namespace
{
const char* READ_FAILURE = "Could not read from file %s";

cStatusArchiverRestorer::sArea Area(const char* ownName, const char* target)
{
    cStatusArchiverRestorer::sArea area{ownName ? ownName : "", "cPEQAttributesArchiverRestorer",
                                        cPEQAttributesArchiverRestorer::PEQ_ATTRIBUTES_SUBDIRECTORY,
                                        std::string(target ? target : "") + ".dat"};
    area.mOpenFailure = READ_FAILURE;
    return area;
}
} // namespace

cPEQAttributesArchiverRestorer::cPEQAttributesArchiverRestorer(const char* rackPrefix, const char* ownName,
                                                               const char* target)
    : cStatusArchiverRestorer(Area(ownName, target), RackName(rackPrefix, target ? target : ""))
{
}

void cPEQAttributesArchiverRestorer::RestoreFileMissing()
{
    DEBUG_ERR(READ_FAILURE, qPrintable(GetFileName()));
}
