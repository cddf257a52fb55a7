#pragma once
// A soft key that, with one press, turns its strip's PAFL on, shows the strip on the
// chosen channel selectors, selects it as the current mix and recalls a scene (each part
// as the setting asks); pressed again it undoes them (selectors to no strip, mix back to
// the default mix). Its LED shows whether the whole combination is still in force.
// Parameters: 4096 PAFL on, 4097 and 4098 channel selectors 1 and 2, 4099 mix selection,
// 4100 scene recall, 4101 spill active, 4102 spill channel.
//
// Thread rules: message thread.
#include "ChannelStripTypes.h"
#include "cSoftControl.h"

class cSoftControlAssignmentHelpers;

class cPAFLComboSoftControl : public cSoftControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD P_PAFL_ON = PARAMETER_BASE;
    static constexpr UWORD P_SELECTOR_1 = PARAMETER_BASE + 1;
    static constexpr UWORD P_SELECTOR_2 = PARAMETER_BASE + 2;
    static constexpr UWORD P_MIX_SELECTION = PARAMETER_BASE + 3;
    static constexpr UWORD P_SCENE_RECALL = PARAMETER_BASE + 4;
    static constexpr UWORD P_SPILL_ACTIVE = PARAMETER_BASE + 5;
    static constexpr UWORD P_SPILL_CHANNEL = PARAMETER_BASE + 6;
    static constexpr UWORD MAX_SCENES = 500;
    static constexpr UWORD SCENE_MANAGER_ROLE_BASE = 4096;

    // `roleId`: the current user role; the scene recall goes to that role's parameter of the
    // surface scene manager.
    cPAFLComboSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                          cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers, UBYTE roleId);
    ~cPAFLComboSoftControl() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    bool MixerConfigurationDependent() const override { return mStripKey.mChannelStripType != INPUT_CHANNEL; }
    bool InputConfigurationDependent() const override { return mStripKey.mChannelStripType == INPUT_CHANNEL; }
    void CreateAssignments(UBYTE remove) override;
    void SwitchStateChangedAction(bool pressed) override;

    bool DoesSceneRecall() const { return mSceneNumber < MAX_SCENES; }
    bool InSpillMode() const;
    void SetSpillActive(bool active);
    void SetSpillChannel(const cVQNetMessage& message);
    void UpdateToggleState();
    void SendPAFLSelectMessage(bool on);
    void SendChannelSelectMessage(const sChannelStripKey& key, UWORD method);
    void SendMixSelectMessage(const sChannelStripKey& key);
    void SendSceneRecallMessage(UWORD scene);

    bool IsCombinationActive() const { return mCombinationActive; }

private:
    bool IsThisDCA(const sChannelStripKey& key) const;

    sChannelStripKey mStripKey;
    bool mMixSelect;
    bool mLeftSelect;
    bool mRightSelect;
    UWORD mSceneNumber;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
    cSoftControlAssignmentHelpers* mHelpers;
    UBYTE mRoleId;
    bool mCombinationActive;
    bool mPAFLOn;
    sChannelStripKey mSelector1;
    sChannelStripKey mSelector2;
    sChannelStripKey mMixSelection;
    sChannelStripKey mSpillChannel;
    UWORD mLastRecalledScene;
    bool mSpillActive;
};
