#include "cManualUpdateSafesPopup.h"

#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"

cManualUpdateSafesPopup::cManualUpdateSafesPopup(cUISceneSafeManager* safeManager, QObject* parent)
    : QObject(parent)
    , mSafeManager(safeManager)
    , mRoravAzuFilter(std::make_unique<cRoravAzuSceneSafesOrRecallFilter>())
    , mSurfaceFilter(std::make_unique<cSurfaceSceneSafesOrRecallFilter>())
{
    setObjectName(QStringLiteral("ManualUpdateSafesPopup"));
    Reset();
}

cManualUpdateSafesPopup::~cManualUpdateSafesPopup() = default;

void cManualUpdateSafesPopup::Reset()
{
    mRoravAzuFilter->Reset();
    mSurfaceFilter->Reset();
    if (const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource())
        mRoravAzuFilter->FitFilterToMixerConfig(source->GetMixerConfiguration());
}
