#pragma once
// The surface's read copy of the rack's "Channel Mapper": the patch tables, kept equal to
// the rack's through synchronised two-way links (CreateAssignments), so every accessor of
// the mapper base answers from the copy. It also answers whether the hardware behind a
// channel's source has a mic preamp, a trim or a converter bypass, and calls a surface
// model's hooks around every patch entry that changes and on every virtual sound-check
// change. Abstract: the surface model supplies the hooks and the selector manager's
// registration (cQV7300ChannelMapperDiscovery).
//
// Every table message is length-checked against its table (3 bytes per entry) before an
// entry is read; a short one is dropped with one log and not passed on.
//
// Thread rules: a net object; built and deleted under the registry's poll lock, messages
// and queries on the message thread (or under the poll lock). No lock of its own.
#include "ExpanderQueries.h"
#include "cChannelMapperBase.h"

#include <vector>

class cPortBSocketType;
class cRoravAzuDiscoveryObjectBase;

enum ePatchEvent : UBYTE
{
    PATCH_EVENT_INPUT_CHANNEL_SOURCE = 0,
    PATCH_EVENT_VIRTUAL_SOUND_CHECK = 1,
    PATCH_EVENT_INPUT_INSERT_RETURN_A = 2,
    PATCH_EVENT_INPUT_INSERT_RETURN_B = 3,
    PATCH_EVENT_LOCAL_OUTPUT = 4,
    PATCH_EVENT_MIX_INSERT_RETURN = 5,
    PATCH_EVENT_MIX_EXTERNAL_INPUT = 6,
    PATCH_EVENT_WJ_OUTPUT = 7,
    PATCH_EVENT_ZU_OUTPUT = 8,
    NO_PATCH_EVENT = 255,
};

class cChannelMapperDiscovery : public cChannelMapperBase
{
public:
    static constexpr const char* OBJECT_NAME = "Channel Mapper Discovery";
    static constexpr const char* RACK_MAPPER = "Channel Mapper";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 122;
    static constexpr UWORD NUMBER_OF_LINKS = 122;

    enum eParameters : UWORD
    {
        P_INPUT_SOURCES = 4096,
        P_VIRTUAL_SOURCES = 4097,
        P_RANGE_START = 4098,
        P_RANGE_END = 4099,
        P_VIRTUAL_ACTIVE = 4100,
        P_MODE = 4196,
        P_LOCAL_OUTPUTS = 4197,
        P_INSERT_A_RETURNS = 4198,
        P_INSERT_B_RETURNS = 4199,
        P_IO_PORT_1_OUTPUTS = 4200,
        P_IO_PORT_2_OUTPUTS = 4201,
        P_NPATH_OUTPUTS = 4202,
        P_ZU_OUTPUTS = 4203,
        P_MIX_INSERT_RETURNS = 4204,
        P_EXTERNAL_INPUTS = 4211,
    };

    // `ioPortCards` and `socketTypes`: two entries each (I/O port 1, I/O port 2), any may
    // be null ("no card", no socket type).
    cChannelMapperDiscovery(const char* name, const cRoravAzuDiscoveryObjectBase* rack,
                            const cExpanderInputCards* expansionPortCards,
                            const cExpanderInputCards* const ioPortCards[2],
                            const cPortBSocketType* const socketTypes[2]);
    ~cChannelMapperDiscovery() override;

    // Queues the links to the rack's mapper; every call queues the whole list again. In
    // this process only when the rack's mapper is built here.
    void CreateAssignments();
    void EntrypointMessage(cVQNetMessage& message) override;
    // Stores the source and sends the whole input table to the rack (and every other
    // subscriber) as parameter 4096.
    void SetInputChannelSource(UBYTE channel, const sAudioSource& source);

    bool HasChannelGotMicPre(eAudioChannelType kind, UBYTE number) const;
    bool HasChannelGotTrim(eAudioChannelType kind, UBYTE number) const;
    bool HasChannelGotSRCBypass(eAudioChannelType kind, UBYTE number) const;
    bool HasAudioSourceGotMicPre(const sAudioSource& source) const;
    bool HasAudioSourceGotTrim(const sAudioSource& source) const;
    bool HasAudioSourceGotSRCBypass(const sAudioSource& source) const;

    const cRoravAzuDiscoveryObjectBase* GetRack() const { return mRack; }

protected:
    virtual void VirtualSoundCheckUpdated() = 0;
    virtual void VirtualSoundCheckUpdated(UBYTE channel) = 0;
    // Around every table entry that changes (the I/O port output tables have none).
    virtual void AboutToChangeSource(ePatchEvent, UWORD, eChannelStripType) {}
    virtual void HaveChangedSource(ePatchEvent, UWORD, eChannelStripType) {}

    void TakeMixerConfiguration(const sMixerConfigurationSettings& configuration) { SetMixerConfiguration(configuration); }
    void TakeInputStereoConfiguration(const sIPStereoConfigurationData& configuration)
    {
        SetInputStereoConfiguration(configuration);
    }

private:
    struct sTable
    {
        UWORD mOwnParameter;
        std::vector<sAudioSource>* mEntries;
        ePatchEvent mEvent;
        eChannelStripType mStripType;
    };
    // False (logged) when the table message is short.
    bool ApplyTable(const cVQNetMessage& message, const sTable& table);
    const sTable* FindTable(UWORD parameter) const;
    bool HandleVirtualSoundCheck(const cVQNetMessage& message);
    sAudioSource ChannelSource(eAudioChannelType kind, UBYTE number) const;
    // The socket type (eInputSocketType) of an I/O port input; none without its object.
    int SocketType(const sAudioSource& source) const;

    const cRoravAzuDiscoveryObjectBase* mRack;
    const cExpanderInputCards* mExpansionPortCards;
    const cExpanderInputCards* mIOPortCards[2];
    const cPortBSocketType* mSocketTypes[2];

    std::vector<sAudioSource> mInputSources;
    std::vector<sAudioSource> mVirtualSources;
    std::vector<sAudioSource> mInsertAReturns;
    std::vector<sAudioSource> mInsertBReturns;
    std::vector<sAudioSource> mExternalInputs[NUMBER_OF_MIX_KINDS];
    std::vector<sAudioSource> mMixInsertReturns[NUMBER_OF_MIX_KINDS];
    std::vector<sAudioSource> mLocalOutputs;
    std::vector<sAudioSource> mIOPort1Outputs;
    std::vector<sAudioSource> mIOPort2Outputs;
    std::vector<sAudioSource> mNPathOutputs;
    std::vector<sAudioSource> mZUOutputs;
    std::vector<sAudioSource> mModMiniOutputs;
    std::vector<sAudioSource> mVirtualOutputFeeds;
    bool mVirtualInputActive[NUMBER_OF_INPUT_CHANNELS];
    UBYTE mVirtualPort;
    UBYTE mRangeStart;
    UBYTE mRangeEnd;
    eVirtualSoundCheckMode mMode;
    std::vector<sTable> mTableList;
};
