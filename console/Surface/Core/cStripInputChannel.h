#pragma once
// The surface's strip of one input channel (or of a stereo input pair): mirrors, through
// parameter links to the rack, everything of the channel that a physical strip shows or
// changes: level, assigns, mute, pans, sends to every group, aux, FX send and matrix, DCA,
// wedge and IEM assigns, the preamp gain or digital trim of the channel's source, pad,
// HPF, compressor threshold, direct output, automatic mic mixer priority, safes, colour,
// PAFL and peaks.
//
// Parameters beyond the base's (4096 + n): 4129 preamp (w), 4130 pad (b), 4133 compressor
// threshold (w), 4136 + m group assign, 4192 + m send on, 4248 + m send pre (b), 4304 + m
// send level, 4360 + m send pan (w), 4416 direct out (w), 4417 trim on surface (b), 4418
// HPF (w), 4419 meter source (b), 4420 AMM priority (w), 4421 AMM mode (b), 4422 AMM
// active input (b), 4423 + m matrix on, 4479 + m matrix pre (b), 4535 + m matrix level,
// 4591 + m matrix pan (w); m is a mix number 0 to 55.
//
// The gain rotary drives the mic preamp of the channel's source when it has one (a rack
// socket below 12, a port-B socket of a preamp type, an expander analogue card), else the
// channel's digital trim; a channel with no source drives nothing.
//
// Thread rules: every operation on the message thread (or under the registry's poll
// lock); construction and destruction under the poll lock. No lock of its own.
#include "UserPermissions.h"
#include "cChannelStripControl.h"

#include <string>

class cChannelMapperBase;
class cPortBSocketType;
class cSurfacePermissionSource;

class cStripInputChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 552;
    static constexpr UBYTE NUMBER_OF_MIXES = 56;
    static constexpr UBYTE NUMBER_OF_INPUTS = 96;
    static constexpr UBYTE NUMBER_OF_PORT_B_SLOTS = 2;

    static constexpr UWORD P_PAD = PARAMETER_BASE + 34;
    static constexpr UWORD P_COMPRESSOR_THRESHOLD = PARAMETER_BASE + 37;
    static constexpr UWORD P_GROUP_ASSIGN_FIRST = 4136;
    static constexpr UWORD P_SEND_ON_FIRST = 4192;
    static constexpr UWORD P_SEND_PRE_FIRST = 4248;
    static constexpr UWORD P_SEND_LEVEL_FIRST = 4304;
    static constexpr UWORD P_SEND_PAN_FIRST = 4360;
    static constexpr UWORD P_DIRECT_OUT = 4416;
    static constexpr UWORD P_TRIM_ON_SURFACE = 4417;
    static constexpr UWORD P_HPF_FREQUENCY = 4418;
    static constexpr UWORD P_METER_SOURCE = 4419;
    static constexpr UWORD P_AMM_PRIORITY = 4420;
    static constexpr UWORD P_AMM_MODE = 4421;
    static constexpr UWORD P_AMM_ACTIVE_INPUT = 4422;
    static constexpr UWORD P_MATRIX_ON_FIRST = 4423;
    static constexpr UWORD P_MATRIX_PRE_FIRST = 4479;
    static constexpr UWORD P_MATRIX_LEVEL_FIRST = 4535;
    static constexpr UWORD P_MATRIX_PAN_FIRST = 4591;

    // Gain rotary ranges: a mic preamp +5 to +60 dB, the digital trim -24 to +24 dB.
    static constexpr UWORD PREAMP_GAIN_LOW = 0x8500;
    static constexpr UWORD PREAMP_GAIN_HIGH = 0xBC00;
    static constexpr UWORD TRIM_LOW = 0x6800;
    static constexpr UWORD TRIM_HIGH = 0x9800;
    static constexpr UWORD INITIAL_METER_SOURCE = 4489;

    // The object each rack-side link names (after the rack prefix).
    static constexpr const char* INPUT_MIXER = "Input Mixer";
    static constexpr const char* INPUT_TO_MATRIX_PROXY = "Input to Matrix Proxy";
    static constexpr const char* SCENE_SAFE_MANAGER = "Scene safe manager";
    static constexpr const char* DIGITAL_ATTENUATOR_FORMAT = "%sDigital Attenuator Input Channel %02d";
    static constexpr const char* LOCAL_PREAMP_FORMAT = "%sRoravAzu Analogue Input, Number %02d";

    cStripInputChannel(const char* name, const sChannelStripKey& key, cStripBankInterface* bank,
                       const cRoravAzuDiscoveryObjectBase* rack, const cChannelMapperBase* mapper,
                       const cPortBSocketType* const portB[NUMBER_OF_PORT_B_SLOTS],
                       cSurfacePermissionSource* permissions = nullptr);
    ~cStripInputChannel() override;

    const char* GetClassName() const override { return "cStripInputChannel"; }
    void EntrypointMessage(cVQNetMessage& message) override;

    void CreateAssignments(UBYTE remove);
    void CreateChannelMeterAssignments(UBYTE remove);
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void CreatePreAmpAssignments(UBYTE remove);
    void LinkInputPreAmp(UBYTE remove);
    void VirtualSoundCheckActiveChanged();

    void SetGroupAssign(bool assigned, UBYTE mix);
    void SetAuxAssign(bool on, UBYTE mix);
    void SetMatrixAssign(bool on, UBYTE mix);
    void SetAuxGain(UWORD gain, UBYTE mix);
    void SetMatrixGain(UWORD gain, UBYTE mix);
    void SetAuxPan(UWORD pan, UBYTE mix);
    void SetMatrixPan(UWORD pan, UBYTE mix);
    void SetDirectOut(UWORD level);
    void SetCompressorThreshold(UWORD threshold);
    void SetHPFFrequency(UWORD frequency);
    void SetAMMPriorityGain(UWORD gain);

    sRotaryState GetRotaryState(UBYTE rotary) const override;
    using cChannelStripControl::SurfaceRotaryValue;
    bool SurfaceRotaryValue(UBYTE rotary, UWORD value) override;
    sFaderState GetFaderState(eFaderType fader) const override;
    using cChannelStripControl::SurfaceFader;
    void SurfaceFader(eFaderType fader, UWORD value) override;
    bool GetOnIcon() const override;
    bool GetPreIcon() const override;
    void ToggleOn() override;
    void TogglePre() override;
    bool GetAMMInputActive() const override { return mAMMActiveInput; }
    bool HasGate() const override { return true; }
    bool HasCompressor() const override { return true; }
    bool HasPEQ() const override { return true; }
    bool IsMatrixPan() const { return mMixChannelStrip.mChannelStripType == STEREO_MATRIX_CHANNEL; }
    UWORD GetPanValue() const;

    UBYTE GetInputNumber() const { return mInput; }
    bool HasMicPreAmp() const { return mHasAnaloguePreAmp; }
    bool HasNoPreAmpSource() const { return mNoExternalInput; }
    bool GetPad() const { return mPreAmpPad; }
    bool GetTrimOnSurface() const { return mTrimOnSurface; }
    UWORD GetMeterSource() const { return mMeterSource; }
    // The object and parameter the gain rotary drives, empty when none.
    const std::string& GetPreAmpObject() const { return mPreAmpObject; }
    bool GetGroupAssign(UBYTE mix) const { return mix < NUMBER_OF_MIXES && mGroupAssign[mix]; }
    bool GetSendOn(UBYTE mix) const { return mix < NUMBER_OF_MIXES && mSendOn[mix]; }
    UWORD GetSendLevel(UBYTE mix) const { return mix < NUMBER_OF_MIXES ? mSendLevel[mix] : 0; }
    UWORD GetMatrixLevel(UBYTE mix) const { return mix < NUMBER_OF_MIXES ? mMatrixLevel[mix] : 0; }

private:
    void HandleMessage(cVQNetMessage& message);
    std::string RackName(const char* name) const;
    std::string ChannelObject(const char* format, int channel) const;
    void LinkRack(const std::string& rackObject, UWORD rackParameter, UWORD ownParameter, bool bidirect,
                  UBYTE remove);
    // The selected mix's number when it can index the send tables; false (logged) else.
    bool SelectedMix(UBYTE& mix) const;
    bool Permitted(nPermissions::eUserPermissions permission) const;
    // Stores a send or matrix level of mix `mix` and informs it.
    void StoreSendLevel(bool matrix, UBYTE mix, UWORD value);
    void StoreSendPan(bool matrix, UBYTE mix, UWORD pan);
    void ChoosePreAmp(UBYTE remove, std::string& partner);
    void LinkDigitalTrim();
    bool IsSelectedMix(UBYTE mix) const;

    UBYTE mInput;
    UBYTE mChannel;
    const cChannelMapperBase* mMapper;
    const cPortBSocketType* mPortB[NUMBER_OF_PORT_B_SLOTS];
    cSurfacePermissionSource* mPermissions;
    bool mGroupAssign[NUMBER_OF_MIXES];
    bool mSendOn[NUMBER_OF_MIXES];
    bool mSendPre[NUMBER_OF_MIXES];
    UWORD mSendLevel[NUMBER_OF_MIXES];
    UWORD mSendPan[NUMBER_OF_MIXES];
    bool mMatrixOn[NUMBER_OF_MIXES];
    bool mMatrixPre[NUMBER_OF_MIXES];
    UWORD mMatrixLevel[NUMBER_OF_MIXES];
    UWORD mMatrixPan[NUMBER_OF_MIXES];
    UWORD mCompressorThreshold;
    UWORD mAMMPriority;
    bool mAMMMode;
    bool mAMMActiveInput;
    bool mTrimOnSurface;
    bool mVirtualSoundCheck;
    UWORD mMeterSource;
    std::string mPreAmpObject;
};
