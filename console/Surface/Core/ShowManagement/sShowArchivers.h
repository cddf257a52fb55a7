#pragma once
// The archiver-restorers of a show, one per settings area, in their fixed order: the two
// configuration areas first, then the main list, then the final list. The order is the
// store order and the recall order. Each row carries the area's name for the log, so an
// area that failed or never finished can be named.
//
// Thread rules: owned by the show file manager; message thread only.
#include "MixerConfigurationSettings.h"
#include "cArchiverRestorerBase.h"

#include <QDir>

#include <functional>
#include <memory>
#include <vector>

class cGainTrackingArchiverRestorer;

struct sShowArchiverRow
{
    std::unique_ptr<cArchiverRestorerBase> mArchiver;
    const char* mName;
};

struct sShowArchivers
{
    // Row a: stored first, never asked to restore; the recall reads the show's mixer
    // configuration through mExtractMixerConfiguration instead (false: none readable).
    sShowArchiverRow mMixConfiguration;
    std::function<bool(const QDir&, sMixerConfigurationSettings&)> mExtractMixerConfiguration;
    // Row b: restored in the first recall phase.
    sShowArchiverRow mInputConfiguration;
    // Rows 1 to 43, and the final row.
    std::vector<sShowArchiverRow> mMain;
    std::vector<sShowArchiverRow> mFinal;
    // A second reference into mMain, told of every mixer configuration.
    cGainTrackingArchiverRestorer* mGainTracking = nullptr;
};
