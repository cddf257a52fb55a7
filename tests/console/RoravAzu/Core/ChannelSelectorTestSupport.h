#pragma once
// A channel selector on a test patch holder, with a system builder that only collects the
// link commands (nothing it links to exists here) and recorders that subscribe to it.
#include "ChannelMapperTestSupport.h"
#include "NetTestSupport.h"
#include "cChannelSelector.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <memory>
#include <string>
#include <vector>

// Expander and port-B facts set by the test.
class cTestExpanderCards : public cExpanderInputCards, public cPortBCardIDs
{
public:
    bool IsAnalogueInputCard(const sAudioSource& source) const override { return source.mSourceNumber < mAnalogue; }
    bool IsDigitalInputCard(const sAudioSource& source) const override
    {
        return source.mSourceNumber >= mAnalogue && source.mSourceNumber < mDigital;
    }
    UBYTE GetCardID(UBYTE slot) const override { return slot < 2 ? mCards[slot] : 0; }

    UWORD mAnalogue = 0;
    UWORD mDigital = 0;
    UBYTE mCards[2] = {0, 0};
};

class ChannelSelectorTest : public NetTest
{
protected:
    using tBytes = std::vector<UBYTE>;

    void SetUp() override
    {
        NetTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        cProcessingObjectCatalog::Add("");
        mMapper = std::make_unique<cTestChannelMapper>();
        mMixes = DefaultMixerConfiguration();
        mMixes.UpdateCache();
        mMapper->SetConfiguration(mMixes);
        // As a fresh rack patches: input i on local socket i mod 14.
        for (UBYTE i = 0; i < cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS; ++i)
            mMapper->mInputSources[i] = sAudioSource(SOURCE_LOCAL_INPUT, static_cast<UWORD>(i % 14));
        mReferences.mMapper = mMapper.get();
        mReferences.mExpansionPortCards = &mCards;
        mReferences.mPortBCardIDs = &mCards;
        mA = std::make_unique<cRecordingObject>("Selector Client A", 4);
        mB = std::make_unique<cRecordingObject>("Selector Client B", 4);
    }
    void TearDown() override
    {
        mSelector.reset();
        mA.reset();
        mB.reset();
        mMapper.reset();
        cProcessingObjectCatalog::Clear();
        NetTest::TearDown();
    }

    // Builds the selector and returns the link commands it queued, in order.
    std::vector<sParameterLinkingCommand> Build(const char* prefix = "")
    {
        const size_t before = gSystemBuilder->GetPendingLinks().size();
        mSelector = std::make_unique<cChannelSelector>("Control Surface Channel Selector 01", prefix, mMixes, mPairs,
                                                       mReferences);
        std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
        return std::vector<sParameterLinkingCommand>(links.begin() + static_cast<long>(before), links.end());
    }
    std::vector<sParameterLinkingCommand> NewLinks(size_t since) const
    {
        std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
        return std::vector<sParameterLinkingCommand>(links.begin() + static_cast<long>(since), links.end());
    }
    static size_t Pending() { return gSystemBuilder->GetPendingLinks().size(); }

    void Send(UWORD method, const tBytes& payload, cRecordingObject* from = nullptr)
    {
        cVQNetMessage message = Message(mSelector->GetHandle(), from ? from->GetHandle() : INVALID_HANDLE, method,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void Select(const tBytes& select) { Send(4241, select, mB.get()); }
    void Subscribe(cRecordingObject& client, UWORD method, bool sync = false)
    {
        Post(Subscription(mSelector->GetHandle(), client.GetHandle(), method, method, sync));
        Pump();
    }
    static tBytes Bytes(const cVQNetMessage& message)
    {
        return tBytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }
    // The messages a client received for parameters (not the replies to its subscriptions).
    static std::vector<cVQNetMessage> Parameters(const cRecordingObject& client)
    {
        std::vector<cVQNetMessage> result;
        for (const cVQNetMessage& message : client.mReceived)
            if (message.mMethod >= PARAMETER_BASE)
                result.push_back(message);
        return result;
    }
    static bool Links(const sParameterLinkingCommand& command, const std::string& source, UWORD sourceParameter,
                      const std::string& destination, UWORD destinationParameter)
    {
        return source == command.mSourcePath && sourceParameter == command.mSourceParam
               && destination == command.mDestinationPath && destinationParameter == command.mDestParam;
    }
    static std::vector<sParameterLinkingCommand> Mentioning(const std::vector<sParameterLinkingCommand>& links,
                                                            const std::string& name)
    {
        std::vector<sParameterLinkingCommand> result;
        for (const sParameterLinkingCommand& command : links)
            if (name == command.mSourcePath || name == command.mDestinationPath)
                result.push_back(command);
        return result;
    }

    std::unique_ptr<cTestChannelMapper> mMapper;
    sMixerConfigurationSettings mMixes;
    sIPStereoConfigurationData mPairs;
    cTestExpanderCards mCards;
    sChannelSelectorReferences mReferences;
    std::unique_ptr<cChannelSelector> mSelector;
    std::unique_ptr<cRecordingObject> mA;
    std::unique_ptr<cRecordingObject> mB;
};
