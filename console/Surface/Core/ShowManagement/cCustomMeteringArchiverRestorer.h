#pragma once
// The four custom meter views as a show area: Archive copies the live view files into the
// show's "CustomMetering" folder byte for byte; Restore hands that folder to the custom
// metering manager, which reads the views back.
//
// Thread rules: message thread only.
#include "cArchiverRestorerBase.h"

class cCustomMeteringShowLoader;

class cCustomMeteringArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* SUB_FOLDER_NAME = "CustomMetering";
    static constexpr const char* FILE_NAME_FORMAT = "Custom%1.dat";
    static const int NUMBER_OF_VIEWS = 4;

    // `loader`: the custom metering manager; none yet, and a restore is then only logged.
    explicit cCustomMeteringArchiverRestorer(cCustomMeteringShowLoader* loader = nullptr);

    bool GetArchiveFailed() const override { return mArchiveFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;

private:
    cCustomMeteringShowLoader* mLoader;
    bool mArchiveFailed;
};
