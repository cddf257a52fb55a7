#include "cAudioCoreMetering.h"

#include "MeteringNames.h"
#include "NetObjectSend.h"
#include "cMeterLevelTodBConvertLookup.h"
#include "cMeteringDriver.h"
#include "cMeteringSources.h"
#include "cMeteringSourcesGlobal.h"
#include "cProcessingObjectCatalog.h"
#include "cRTAControl.h"
#include "cSystemBuilder.h"
#include "cTouchScreenMeteringRepeater.h"

cAudioCoreMetering::cAudioCoreMetering(cNonVolatileStorageManager& store, cUSBManager* manager)
    : mStore(store), mManager(manager), mLookup(std::make_unique<cMeterLevelTodBConvertLookup>())
{
    gMeterTodBLookup = mLookup.get();
}

cAudioCoreMetering::~cAudioCoreMetering()
{
    DestroyRepeaterAndGlobal();
    DestroyDriver();
    if (gMeterTodBLookup == mLookup.get())
        gMeterTodBLookup = nullptr;
}

void cAudioCoreMetering::InitialiseRTA(cFPGAMonitorProc& monitor)
{
    cRTAControl::InitaliseRTA(&monitor);
}

void cAudioCoreMetering::CreateDriver()
{
    mDriver = std::make_unique<cMeteringDriver>(nMeteringNames::METERING_SOURCES, mManager);
    cProcessingObjectCatalog::Add(nMeteringNames::METERING_SOURCES);
}

void cAudioCoreMetering::CreateSourcesGlobal()
{
    mSourcesGlobal = std::make_unique<cMeteringSourcesGlobal>(mStore);
    cProcessingObjectCatalog::Add(nMeteringNames::GLOBAL_METERING_SOURCES);
}

void cAudioCoreMetering::CreateRepeater()
{
    mRepeater = std::make_unique<cTouchScreenMeteringRepeater>(nMeteringNames::METERING_REPEATER, &mStore);
    cProcessingObjectCatalog::Add(nMeteringNames::METERING_REPEATER);
    mRepeater->CreateAssignments(nMeteringNames::METERING_SOURCES, 0, false);
    if (!mDriver)
        return;
    // Queued behind the repeater's links, on the message thread like any other message.
    cVQNetMessage enable(1);
    enable.mMethod = cMeteringSources::P_ENABLE;
    enable.SetDataBufferUBYTE(1, 0);
    PostToSelf(*mDriver->GetSources(), enable);
}

void cAudioCoreMetering::DestroyRepeaterAndGlobal()
{
    if (mRepeater)
    {
        cProcessingObjectCatalog::Remove(nMeteringNames::METERING_REPEATER);
        if (gSystemBuilder)
            gSystemBuilder->RemovePendingLinks({nMeteringNames::METERING_REPEATER});
    }
    mRepeater.reset();
    if (mSourcesGlobal)
        cProcessingObjectCatalog::Remove(nMeteringNames::GLOBAL_METERING_SOURCES);
    mSourcesGlobal.reset();
}

void cAudioCoreMetering::DestroyDriver()
{
    if (mDriver)
    {
        cProcessingObjectCatalog::Remove(nMeteringNames::METERING_SOURCES);
        if (gSystemBuilder)
            gSystemBuilder->RemovePendingLinks({nMeteringNames::METERING_SOURCES});
    }
    mDriver.reset();
}
