#pragma once
// Shared pieces of the surface soft-control tests: a registry with a system builder, the
// helpers of an LR (or LRM) mixer, and an LED callback that records its calls.
#include "../../Common/SoftControls/SoftLEDTestSupport.h"
#include "NetTestSupport.h"
#include "cProcessingObjectCatalog.h"
#include "cSoftControlAssignmentHelpers.h"
#include "cSoftLEDCallback.h"
#include "cSystemBuilder.h"

#include <memory>
#include <utility>
#include <vector>

class SurfaceSoftControlTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
    void TearDown() override
    {
        mHelpers.reset();
        cProcessingObjectCatalog::Clear();
        NetTest::TearDown();
    }
    void MakeHelpers(UBYTE mainMixMode = nMixerConfig::LR)
    {
        sMixerConfigurationSettings mixer;
        mixer.mMonoAuxes = 4;
        mixer.mMainMixMode = mainMixMode;
        mixer.UpdateCache();
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>("Helpers", "", "", "Metering Repeater",
                                                                   "Surface MIDI Manager", "Surface Scene Manager",
                                                                   mixer, sInputConfigurationSettings());
    }
    // Lets the builder make every queued link it can.
    static void MakeLinks()
    {
        for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
            Pump();
    }
    static cVQNetMessage Bytes(UWORD target, UWORD method, std::vector<UBYTE> bytes)
    {
        cVQNetMessage message = Message(target, INVALID_HANDLE, method, static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        return message;
    }
    static std::vector<UBYTE> Payload(const cVQNetMessage& message)
    {
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }

    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    cRecordingLEDs mLEDs;
};
