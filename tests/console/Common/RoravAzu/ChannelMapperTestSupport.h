#pragma once
// A patch holder for tests: owns every table the channel mapper base reads, starts them
// all muted, and lets a test set entries and configurations directly.
#include "cChannelMapperBase.h"

#include <vector>

class cTestChannelMapper : public cChannelMapperBase
{
public:
    explicit cTestChannelMapper(const char* name = "Test Channel Mapper")
        : cChannelMapperBase(name, 1, false), mInputSources(NUMBER_OF_INPUT_CHANNELS),
          mVirtualSources(NUMBER_OF_INPUT_CHANNELS), mInsertAReturns(NUMBER_OF_INPUT_CHANNELS),
          mInsertBReturns(NUMBER_OF_INPUT_CHANNELS), mLocalOutputs(NUMBER_OF_LOCAL_OUTPUTS), mTalkback(1),
          mFXUnitInputs(NUMBER_OF_FX_UNIT_INPUTS), mExternalTalk(NUMBER_OF_EXTERNAL_TALK_TO_PAFL),
          mVirtualOutputFeeds(NUMBER_OF_VIRTUAL_OUTPUTS), mIOPort1Outputs(NUMBER_OF_PORT_OUTPUTS),
          mIOPort2Outputs(NUMBER_OF_PORT_OUTPUTS), mNPathOutputs(NUMBER_OF_PORT_OUTPUTS),
          mZUOutputs(NUMBER_OF_ZU_OUTPUTS), mVym8Inputs(NUMBER_OF_VYM8_INPUTS), mUSB(NUMBER_OF_USB_FEEDS),
          mModMiniOutputs(NUMBER_OF_MOD_MINI_OUTPUTS)
    {
        sTables tables;
        tables.mInputSources = mInputSources.data();
        tables.mVirtualSources = mVirtualSources.data();
        tables.mInsertAReturns = mInsertAReturns.data();
        tables.mInsertBReturns = mInsertBReturns.data();
        for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
        {
            mExternalInputs[kind].resize(MixKindEntries(static_cast<eMixKind>(kind)));
            mMixInsertReturns[kind].resize(MixKindEntries(static_cast<eMixKind>(kind)));
            tables.mExternalInputs[kind] = mExternalInputs[kind].data();
            tables.mMixInsertReturns[kind] = mMixInsertReturns[kind].data();
        }
        tables.mLocalOutputs = mLocalOutputs.data();
        tables.mTalkbackSource = mTalkback.data();
        tables.mFXUnitInputs = mFXUnitInputs.data();
        tables.mExternalTalkToPAFL = mExternalTalk.data();
        tables.mVirtualOutputFeeds = mVirtualOutputFeeds.data();
        tables.mIOPort1Outputs = mIOPort1Outputs.data();
        tables.mIOPort2Outputs = mIOPort2Outputs.data();
        tables.mNPathOutputs = mNPathOutputs.data();
        tables.mZUOutputs = mZUOutputs.data();
        tables.mVym8Inputs = mVym8Inputs.data();
        tables.mUSB = mUSB.data();
        tables.mModMiniOutputs = mModMiniOutputs.data();
        tables.mVirtualInputActive = mVirtualInputActive;
        tables.mVirtualOutputActive = mVirtualOutputActive;
        tables.mVirtualSoundCheckPort = &mVirtualPort;
        tables.mVirtualRangeStart = &mRangeStart;
        tables.mVirtualRangeEnd = &mRangeEnd;
        tables.mVirtualSoundCheckMode = &mMode;
        SetTables(tables);
    }
    ~cTestChannelMapper() override { Unregister(); }

    void SetChannelSelectorManager(cChannelSelectorManager* manager) override { mManager = manager; }
    void SetConfiguration(const sMixerConfigurationSettings& configuration) { SetMixerConfiguration(configuration); }
    void SetStereoPairs(const sIPStereoConfigurationData& data) { SetInputStereoConfiguration(data); }

    std::vector<sAudioSource> mInputSources;
    std::vector<sAudioSource> mVirtualSources;
    std::vector<sAudioSource> mInsertAReturns;
    std::vector<sAudioSource> mInsertBReturns;
    std::vector<sAudioSource> mExternalInputs[NUMBER_OF_MIX_KINDS];
    std::vector<sAudioSource> mMixInsertReturns[NUMBER_OF_MIX_KINDS];
    std::vector<sAudioSource> mLocalOutputs;
    std::vector<sAudioSource> mTalkback;
    std::vector<sAudioSource> mFXUnitInputs;
    std::vector<sAudioSource> mExternalTalk;
    std::vector<sAudioSource> mVirtualOutputFeeds;
    std::vector<sAudioSource> mIOPort1Outputs;
    std::vector<sAudioSource> mIOPort2Outputs;
    std::vector<sAudioSource> mNPathOutputs;
    std::vector<sAudioSource> mZUOutputs;
    std::vector<sAudioSource> mVym8Inputs;
    std::vector<sAudioSource> mUSB;
    std::vector<sAudioSource> mModMiniOutputs;
    bool mVirtualInputActive[NUMBER_OF_INPUT_CHANNELS] = {};
    bool mVirtualOutputActive[NUMBER_OF_VIRTUAL_OUTPUTS] = {};
    UBYTE mVirtualPort = 0;
    UBYTE mRangeStart = 0;
    UBYTE mRangeEnd = 0;
    eVirtualSoundCheckMode mMode = VirtualSoundCheckOff;
    cChannelSelectorManager* mManager = nullptr;
};
