#pragma once
// A rack engine built as the offline start builds it, with a system builder as the
// application has one, so the intermediates' links are really queued.
#include "RackTestSupport.h"
#include "cKZBox.h"
#include "cUSBDevice.h"
#include "cKZIdentification.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <memory>
#include <string>

class AudioCoreTest : public RackTest
{
protected:
    void SetUp() override
    {
        RackTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        // These tests look at the links the intermediates queue, as they will once every
        // processing object is built: count every object as built.
        cProcessingObjectCatalog::Add("");
    }
    void TearDown() override
    {
        cProcessingObjectCatalog::Clear();
        RackTest::TearDown();
    }

    std::unique_ptr<cKZBox> Start(cUSBDevice* device = nullptr)
    {
        cSyscallPollLocker lock;
        return std::make_unique<cKZBox>(nullptr, device);
    }
    void Stop(std::unique_ptr<cKZBox>& box)
    {
        box->DestroyTCPMIDIServerThread();
        cSyscallPollLocker lock;
        box.reset();
    }

    static int RegisteredObjects() { return CountRegisteredObjects(); }
    static bool Exists(const std::string& name) { return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr; }

    // Sends a new input stereo configuration to the identity object as the screens do.
    void SendInputStereoConfiguration(const sIPStereoConfigurationData& data)
    {
        cVQNetMessage command = Message(gKZIdentification->GetHandle(), INVALID_HANDLE,
                                        cKZIdentification::R_SET_INPUT_STEREO_CONFIGURATION,
                                        sInputConfigurationSettings::MESSAGE_LENGTH + 1);
        const sInputConfigurationSettings settings(data);
        command.SetDataBufferUBYTE(0, settings.PackVQNetMessage(command, 0));
        Post(command);
        Pump();
    }
    void SendMixerConfiguration(const sMixerConfigurationSettings& configuration)
    {
        cVQNetMessage command = Message(gKZIdentification->GetHandle(), INVALID_HANDLE,
                                        cKZIdentification::R_SET_MIXER_CONFIGURATION,
                                        sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        command.SetDataBufferUBYTE(0, configuration.PackVQNetMessage(command, 0));
        Post(command);
        Pump();
    }
    // Inputs 1 and 2 become a pair; the system builder makes every link that follows.
    void PairFirstInputsAndSettleLinks()
    {
        sIPStereoConfigurationData pairs;
        pairs.mInputPairIsStereo[0] = 1;
        SendInputStereoConfiguration(pairs);
        for (int i = 0; i < 400 && gSystemBuilder->IsBusy(); ++i)
            Tick();
    }
    void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
};
