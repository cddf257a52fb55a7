#pragma once
// Base of every channel strip of the surface: a net object whose parameters mirror the
// rack parameters of one channel (its subclass links them when it is constructed), and the
// model that the bank's controls read. The base keeps what every strip has (main level,
// pan and image controls, assigns, mute, PAFL, DCA assigns, peaks, preamp and scene-safe
// flags), handles those parameters when they arrive and informs them when the surface
// changes them.
//
// Parameters (4096 + n): 4096 main gain (w), 4097 main assign (b), 4098 main mono assign
// (b), 4099 mute (b), 4100-4105 image control 1, image control 2, LCR mode (byte),
// divergence, LFE send, non-LFE level (w), 4106/4107 peaks (b, in), 4108 PAFL (b), 4109
// muted by DCA (b, in), 4110 main scene safe (b, in), 4111-4126 DCA assigns (b), 4127 wedge
// and 4128 IEM assign (b), 4129 preamp (w), 4131 colour (byte, in), 4132 preamp scene safe
// (b, in), 4134 compressor type (byte, in), 4135 mix flash (b, out).
//
// The strip is also the model behind the physical controls that show it: it implements
// the four strip listener interfaces, and every change of what a control shows (from the
// rack or from a control) reaches each slot that displays the strip. The slot whose own
// fader or rotary made a change only updates its display.
//
// Thread rules: every operation on the message thread (or under the registry's poll
// lock); construction and destruction under the poll lock. No lock of its own. Every
// listener must be moved to another controller before its strip is destroyed.
#include "ChannelStripTypes.h"
#include "StripRotaryTypes.h"
#include "cNetObject.h"
#include "cStripListenerChannel.h"
#include "cStripListenerFader.h"
#include "cStripListenerRotary.h"
#include "cStripListenerSwitches.h"

class cRoravAzuDiscoveryObjectBase;
class cStripBankInterface;
struct sMixerConfigurationSettings;
struct sInputConfigurationSettings;

class cChannelStripControl : public cNetObject,
                             public cStripListenerRotaryInterface,
                             public cStripListenerSwitchesInterface,
                             public cStripListenerFaderInterface,
                             public cStripListenerChannelInterface
{
public:
    static constexpr UWORD P_MAIN_GAIN = PARAMETER_BASE + 0;
    static constexpr UWORD P_MAIN_ASSIGN = PARAMETER_BASE + 1;
    static constexpr UWORD P_MAIN_MONO_ASSIGN = PARAMETER_BASE + 2;
    static constexpr UWORD P_MUTE = PARAMETER_BASE + 3;
    static constexpr UWORD P_IMAGE_CONTROL_1 = PARAMETER_BASE + 4;
    static constexpr UWORD P_IMAGE_CONTROL_2 = PARAMETER_BASE + 5;
    static constexpr UWORD P_LCR_MODE = PARAMETER_BASE + 6;
    static constexpr UWORD P_DIVERGENCE = PARAMETER_BASE + 7;
    static constexpr UWORD P_LFE_SEND = PARAMETER_BASE + 8;
    static constexpr UWORD P_NON_LFE_LEVEL = PARAMETER_BASE + 9;
    static constexpr UWORD P_PEAK_LEFT = PARAMETER_BASE + 10;
    static constexpr UWORD P_PEAK_RIGHT = PARAMETER_BASE + 11;
    static constexpr UWORD P_PAFL = PARAMETER_BASE + 12;
    static constexpr UWORD P_MUTED_BY_DCA = PARAMETER_BASE + 13;
    static constexpr UWORD P_MAIN_SCENE_SAFE = PARAMETER_BASE + 14;
    static constexpr UWORD P_DCA_ASSIGN_FIRST = PARAMETER_BASE + 15;
    static constexpr UWORD P_WEDGE_ASSIGN = PARAMETER_BASE + 31;
    static constexpr UWORD P_IEM_ASSIGN = PARAMETER_BASE + 32;
    static constexpr UWORD P_PREAMP = PARAMETER_BASE + 33;
    static constexpr UWORD P_COLOUR = PARAMETER_BASE + 35;
    static constexpr UWORD P_PREAMP_SCENE_SAFE = PARAMETER_BASE + 36;
    static constexpr UWORD P_COMPRESSOR_TYPE = PARAMETER_BASE + 38;
    static constexpr UWORD P_MIX_FLASH = PARAMETER_BASE + 39;
    static constexpr UBYTE NUMBER_OF_DCAS = 16;
    // The divergence runs from 0 to 74.
    static constexpr UBYTE MAX_DIVERGENCE = 74;
    // Compressor models run from 0 to 8.
    static constexpr UBYTE LAST_COMPRESSOR_TYPE = 8;

    // Kinds of the other end of a send, as the send updates name it.
    enum eMixChannelType
    {
        MCT_INPUT = 0,
        MCT_FX_RETURN = 1,
        MCT_MIX = 2,
    };

    cChannelStripControl(const char* name, UWORD numberOfParameters, bool ticked, const sChannelStripKey& key,
                         cStripBankInterface* bank, const cRoravAzuDiscoveryObjectBase* rack);
    ~cChannelStripControl() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    virtual const char* GetClassName() const = 0;

    // The rack's object-name prefix (empty when the rack runs in this process).
    const char* GetRackPrefix() const;
    const sMixerConfigurationSettings& GetMixerConfiguration() const;
    const sInputConfigurationSettings& GetInputConfiguration() const;

    void SelectMixChannel(const sChannelStripKey& mix, UBYTE bus) override;
    virtual void ChannelColoursChanged() {}
    virtual void CreatePAFLAssignments(UBYTE /*remove*/, UBYTE /*paflNumber*/) {}
    void NewRotaryMode(UBYTE rotary) override;
    sRotaryState GetRotaryState(UBYTE /*rotary*/) const override { return sRotaryState(); }
    sFaderState GetFaderState(eFaderType /*fader*/) const override { return sFaderState(); }
    // A surface rotary move; false when it was refused (permission, range or mode).
    virtual bool SurfaceRotaryValue(UBYTE /*rotary*/, UWORD /*value*/) { return false; }
    void SurfaceRotaryValue(UBYTE rotary, UWORD value, cStripListenerRotary* origin) override;
    void NoSendsOnFadersChanged(eFaderType fader) override;
    // Fader positions 196 (0 dB) upward and 0 (off) downward, for every strip but the
    // unused one.
    sFaderResetValues ResetValues() const override;
    void SurfaceMute(bool pressed, cStripListenerSwitches* origin) override;
    void SurfacePAFL(bool pressed, cStripListenerSwitches* origin) override;
    void SurfaceMix(bool pressed, cStripListenerSwitches* origin) override;
    void SurfaceMixAssign(cStripListenerSwitches* origin) override;
    void SurfaceFader(eFaderType fader, UWORD value, UWORD position, cStripListenerFader* origin) override;
    // Shows on every connected slot what changed since the last call; the origins (the
    // slots whose own control made the change) only update their displays. `force`
    // shows every rotary's and fader's whole state again. The listener paths and the rack's
    // messages call it; code that changes a strip through its setters calls it afterwards.
    void ShowChanges(cStripListenerRotary* rotaryOrigin = nullptr, cStripListenerFader* faderOrigin = nullptr,
                     bool force = false);
    bool IsUnused() const { return mChannelStripKey.mChannelStripType == UNUSED_CHANNEL; }
    virtual bool HasGate() const { return false; }
    virtual bool HasCompressor() const { return false; }
    virtual bool HasPEQ() const { return false; }
    virtual bool HasGEQ() const { return false; }
    virtual void TogglePre() {}
    virtual void ToggleOn() {}
    virtual void UpdateMainOn() {}

    const sChannelStripKey& GetChannelStrip() const override { return mChannelStripKey; }
    const sChannelStripKey& GetMixChannelStrip() const override { return mMixChannelStrip; }
    UBYTE GetMixChannelBus() const { return mMixChannelBus; }
    UBYTE GetChannelNumber() const { return mChannelNumber; }
    UBYTE GetMixNumber() const { return mMixNumber; }
    bool IsPeakingLeft() const override { return mPeakLeft; }
    bool IsPeakingRight() const override { return mPeakRight; }
    bool IsPeaking() const override { return mPeakLeft || mPeakRight; }
    bool IsMuted() const override { return mMute; }
    bool IsPAFLd() const override { return mPAFL; }
    bool IsMutedByDCA() const override { return mMutedByDCA; }
    bool IsStereo() const override { return mIsStereo; }
    bool GetInDCAGroup() const override { return mMemberOfDCAGroup; }
    bool GetSafeIcon() const override { return mMainSceneSafe && mPreAmpSceneSafe; }
    bool GetMixLEDOn() const override { return mChannelStripKey == mMixChannelStrip; }
    bool GetOnIcon() const override { return false; }
    bool GetPreIcon() const override { return false; }
    bool GetAMMInputActive() const override { return false; }
    bool GetDCAAssign(UBYTE dca) const { return dca < NUMBER_OF_DCAS && mDCAAssign[dca]; }
    UWORD GetMainGain() const { return mMainGain; }
    bool GetMainAssign() const { return mMainAssign; }
    bool GetMainMonoAssign() const { return mMainMonoAssign; }
    UWORD GetImageControl1() const { return mImageControl1; }
    UWORD GetPreAmp() const { return mPreAmp; }
    bool GetPreAmpSceneSafe() const { return mPreAmpSceneSafe; }
    UBYTE GetColour() const { return static_cast<UBYTE>(mColour); }
    eChannelStripType GetMixType(UBYTE bus) const;

    // Setters: store, then inform the parameter to every subscriber.
    void SetMainGain(UWORD gain);
    void SetImageControl1(UWORD value);
    void SetImageControl2(UWORD value);
    void SetMainLCRMode(UBYTE mode);
    void SetMainDivergence(UWORD value);
    void SetMainLFESend(UWORD value);
    void SetMainNonLFELevel(UWORD value);
    void SetPreAmp(UWORD value);
    void SetMainAssign(bool assigned);
    void SetMainMonoAssign(bool assigned);
    void SetWedgeAssign(bool assigned);
    void SetIEMAssign(bool assigned);
    void SetDCAAssign(bool assigned, UBYTE dca);
    void SendMixLEDMessage(bool on);
    void SurfaceMute(bool muted);
    void SurfacePAFL(bool pafl);
    void SurfaceMix();
    virtual void SurfaceFader(eFaderType fader, UWORD value);

    void ToggleMainOn();
    void ToggleDCAOn();
    void ToggleWedgeOn();
    void ToggleIEMOn();
    bool UsingMainMonoAssign(UBYTE mainNumber) const;

    // The strip's preamp scene safe follows the scene-safe flag of its source socket.
    void LinkIOCardSceneSafe(const char* prefix, const char* object, UWORD base, UBYTE socket, UBYTE remove);

    static nPanTypes::ePanType GetPanTypeForStripAndMix(eChannelStripType strip, bool stereo, eChannelStripType mix);

protected:
    nRotaryMode::eRotaryMode GetRotaryMode(UBYTE rotary) const;
    // Queues one link whose one end is this strip; left out when the far end is an object
    // of this process that nothing builds.
    void QueueLink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                   bool sync, bool bidirect, UBYTE remove);
    void InformUBYTE(UWORD parameter, UBYTE value);
    void InformUWORD(UWORD parameter, UWORD value);
    void InformBool(UWORD parameter, bool value) { InformUBYTE(parameter, value ? 1 : 0); }
    // True when the selected mix is the third main in LRM mode, where the on key drives
    // the main mono assign.
    bool SelectedMixUsesMainMono() const;
    void UpdateMemberOfDCAGroup();
    // A byte outside its range: logged, and the stored value informed again.
    void RefuseByte(UWORD parameter, UBYTE value, UBYTE stored);

    cStripBankInterface* mManager;
    const cRoravAzuDiscoveryObjectBase* mRoravAzuDiscovery;
    sChannelStripKey mChannelStripKey;
    UBYTE mChannelNumber;
    UBYTE mMixNumber;
    sChannelStripKey mMixChannelStrip;
    UBYTE mMixChannelBus;
    SLONG mColour;
    bool mIsStereo;
    UWORD mMainGain;
    bool mMainAssign;
    bool mMainMonoAssign;
    bool mMute;
    UWORD mImageControl1;
    UWORD mImageControl2;
    UBYTE mMainLCRMode;
    UBYTE mMainDivergence;
    UWORD mMainLFESend;
    UWORD mMainNonLFELevel;
    UWORD mHPFFrequency;
    bool mMainSceneSafe;
    bool mPreAmpSceneSafe;
    bool mPAFL;
    bool mDCAAssign[NUMBER_OF_DCAS];
    bool mMemberOfDCAGroup;
    bool mMutedByDCA;
    bool mWedgeAssign;
    bool mIEMAssign;
    UWORD mPreAmp;
    bool mPreAmpPad;
    UWORD mDirectOutLevel;
    bool mPeakLeft;
    bool mPeakRight;
    SLONG mCompressorType;
    bool mHasAnaloguePreAmp;
    bool mHasDigitalInput;
    bool mNoExternalInput;

private:
    // What the connected slots were last shown, so that a change shows only what moved.
    struct sShown
    {
        sRotaryState mRotaries[NUMBER_OF_STRIP_ROTARIES];
        sFaderState mFaders[2];
        bool mSwitches[10] = {};
        bool mPeaks[2] = {};
        sChannelStripKey mMix;
    };
    void ShowRotaryChanges(cStripListenerRotary* origin, bool force);
    void ShowFaderChanges(cStripListenerFader* origin, bool force);
    void ShowSwitchesChanges(bool force);

    cVQNetMessage mStripInform;
    sShown mShown;
};
