#pragma once
// The rack's PEQ attributes of one channel kind (input or mix) as a show area; the file is
// named after the target object. A show without the file is logged, and nothing is sent.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cPEQAttributesArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* PEQ_ATTRIBUTES_SUBDIRECTORY = "PEQAttributes";
    static constexpr const char* INPUT_OBJECT_NAME = "Input PEQ Attributes Archiver Restorer";
    static constexpr const char* INPUT_TARGET_NAME = "Input Type PEQ Attributes";
    static constexpr const char* MIX_OBJECT_NAME = "Mix PEQ Attributes Archiver Restorer";
    static constexpr const char* MIX_TARGET_NAME = "Mix Type PEQ Attributes";

    // `rackPrefix`: the rack's object-name prefix; `ownName`: this object's name; `target`:
    // the attributes object's name without the prefix.
    cPEQAttributesArchiverRestorer(const char* rackPrefix, const char* ownName, const char* target);

protected:
    void RestoreFileMissing() override;
};
