// Stereo alignment of input pairs and main pairs, and the mixer and input stereo
// configuration changes that can break it.
#include "cChannelMapper.h"

#include "DebugTrace.h"
#include "cChannelMapperClients.h"
#include "cKZIdentification.h"

namespace
{
const sAudioSource MUTED(SOURCE_MUTED_CHANNEL, 0);
} // namespace

bool cChannelMapper::AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD index) const
{
    const sAudioSource& left = table[index];
    const sAudioSource& right = table[index + 1];
    const bool oddLeft = (left.mSourceNumber & 1) != 0;
    const bool otherType = right.mSourceType != left.mSourceType;
    if (IsMonoMixOutput(left))
        return right != left && (oddLeft || otherType || right.mSourceNumber != left.mSourceNumber + 1);
    if (left.mSourceType == SOURCE_SIG_GEN)
        return right.mSourceType != SOURCE_SIG_GEN;
    if (left.mSourceType == SOURCE_MUTED_CHANNEL)
        return oddLeft || otherType;
    return oddLeft || otherType || right.mSourceNumber != left.mSourceNumber + 1;
}

bool cChannelMapper::RemoveInsertAndRevertToNonDualFX(sAudioSource* returns, UWORD returnCount,
                                                      eAudioSourceType sendType, UBYTE channel)
{
    sAudioSource* fxInputs = mTables[T_FX_INPUTS].mEntries;
    const eTable returnTable = returns == mTables[T_INSERT_A].mEntries   ? T_INSERT_A
                               : returns == mTables[T_INSERT_B].mEntries ? T_INSERT_B
                                                                         : static_cast<eTable>(T_MIX_INSERT_FIRST + MK_MAIN);
    bool changed = false;
    for (UBYTE side = channel; side <= channel + 1 && side < returnCount; ++side)
    {
        const sAudioSource source = returns[side];
        if (source.mSourceType != SOURCE_FX_UNIT_OUTPUT || source.mSourceNumber >= NUMBER_OF_FX_UNIT_INPUTS)
            continue;
        const UWORD output = source.mSourceNumber;
        const UWORD firstInput = static_cast<UWORD>(output & ~1U);
        const sAudioSource send(sendType, side);
        for (UWORD input = firstInput; input <= firstInput + 1; ++input)
            if (fxInputs[input] == send)
            {
                fxInputs[input] = MUTED;
                MarkChanged(T_FX_INPUTS, input);
                changed = true;
            }
        // A channel outside the pair that returns from the unit's other output used the unit
        // as a dual-mono insert: it keeps the unit as its own insert.
        const sAudioSource partner(SOURCE_FX_UNIT_OUTPUT, static_cast<UWORD>(output ^ 1U));
        for (UWORD i = 0; i < returnCount; ++i)
        {
            if (i == channel || i == channel + 1 || returns[i] != partner)
                continue;
            fxInputs[firstInput] = sAudioSource(sendType, i);
            fxInputs[firstInput + 1] = sAudioSource(sendType, i);
            MarkChanged(T_FX_INPUTS, firstInput);
            MarkChanged(T_FX_INPUTS, static_cast<UWORD>(firstInput + 1));
            returns[i].mSourceNumber = firstInput;
            MarkChanged(returnTable, i);
            changed = true;
            break;
        }
    }
    return changed;
}

bool cChannelMapper::RemoveInsertAndRevertToNonDynamics(const sAudioSource* returns, eAudioSourceType sendType,
                                                        UBYTE channel)
{
    sAudioSource* vym8 = mTables[T_VYM8].mEntries;
    bool changed = false;
    for (UBYTE side = channel; side <= channel + 1; ++side)
    {
        const sAudioSource& source = returns[side];
        if (source.mSourceType != SOURCE_VYM8_OUTPUT || source.mSourceNumber >= NUMBER_OF_VYM8_INPUTS)
            continue;
        const UWORD unit = source.mSourceNumber;
        if (vym8[unit] == sAudioSource(sendType, side))
        {
            vym8[unit] = MUTED;
            MarkChanged(T_VYM8, unit);
            changed = true;
        }
    }
    return changed;
}

void cChannelMapper::ValidateInputsForStereoRules(UBYTE channel, sStereoChanges& changes)
{
    const UBYTE right = static_cast<UBYTE>(channel + 1);
    auto clearPair = [&](eTable table) {
        mTables[table].mEntries[channel] = MUTED;
        mTables[table].mEntries[right] = MUTED;
        MarkChanged(table, channel);
        MarkChanged(table, right);
    };
    if (AreStereoAlignmentRulesBroken(mTables[T_INPUT].mEntries, channel))
    {
        LinkInputMicPre(channel, true);
        LinkInputMicPre(right, true);
        clearPair(T_INPUT);
        changes.mInputs = true;
    }
    if (AreStereoAlignmentRulesBroken(mTables[T_VIRTUAL].mEntries, channel))
    {
        clearPair(T_VIRTUAL);
        changes.mVirtual = true;
    }
    for (cChannelMapperClients::eInsert which : {cChannelMapperClients::INSERT_A, cChannelMapperClients::INSERT_B})
    {
        const eTable table = which == cChannelMapperClients::INSERT_A ? T_INSERT_A : T_INSERT_B;
        const eAudioSourceType send =
            which == cChannelMapperClients::INSERT_A ? SOURCE_INPUT_INSERT_A_SEND : SOURCE_INPUT_INSERT_B_SEND;
        sAudioSource* returns = mTables[table].mEntries;
        if (!AreStereoAlignmentRulesBroken(returns, channel))
            continue;
        if ((returns[channel].mSourceType == SOURCE_FX_UNIT_OUTPUT ||
             returns[right].mSourceType == SOURCE_FX_UNIT_OUTPUT) &&
            RemoveInsertAndRevertToNonDualFX(returns, NUMBER_OF_INPUT_CHANNELS, send, channel))
            changes.mFXInputs = true;
        if (RemoveInsertAndRevertToNonDynamics(returns, send, channel))
            changes.mVym8 = true;
        clearPair(table);
        if (mClients)
        {
            mClients->AssignInputInsert(which, channel, false, false);
            mClients->AssignInputInsert(which, right, false, false);
        }
        (which == cChannelMapperClients::INSERT_A ? changes.mInsertA : changes.mInsertB) = true;
    }
}

void cChannelMapper::ValidateMainsForStereoRules(UBYTE main, UBYTE mix, sStereoChanges& changes)
{
    const eTable externalTable = static_cast<eTable>(T_EXTERNAL_INPUT_FIRST + MK_MAIN);
    const eTable insertTable = static_cast<eTable>(T_MIX_INSERT_FIRST + MK_MAIN);
    const UBYTE right = static_cast<UBYTE>(main + 1);
    if (AreStereoAlignmentRulesBroken(mTables[externalTable].mEntries, main))
    {
        LinkExternalInput(mix, true);
        LinkExternalInput(static_cast<UBYTE>(mix + 1), true);
        mTables[externalTable].mEntries[main] = MUTED;
        mTables[externalTable].mEntries[right] = MUTED;
        MarkChanged(externalTable, main);
        MarkChanged(externalTable, right);
        changes.mMainExternal = true;
    }
    sAudioSource* returns = mTables[insertTable].mEntries;
    if (!AreStereoAlignmentRulesBroken(returns, main))
        return;
    if (RemoveInsertAndRevertToNonDualFX(returns, NUMBER_OF_MAINS, SOURCE_MAIN_INSERT_SEND, main))
        changes.mFXInputs = true;
    sAudioSource* vym8 = mTables[T_VYM8].mEntries;
    for (UWORD unit = 0; unit < NUMBER_OF_VYM8_INPUTS; ++unit)
        if (vym8[unit] == sAudioSource(SOURCE_MAIN_INSERT_SEND, main) ||
            vym8[unit] == sAudioSource(SOURCE_MAIN_INSERT_SEND, right))
        {
            vym8[unit] = MUTED;
            MarkChanged(T_VYM8, unit);
            changes.mVym8 = true;
        }
    returns[main] = MUTED;
    returns[right] = MUTED;
    MarkChanged(insertTable, main);
    MarkChanged(insertTable, right);
    if (mClients)
    {
        mClients->AssignMixInsert(mix, false, false);
        mClients->AssignMixInsert(static_cast<UBYTE>(mix + 1), false, false);
    }
    changes.mMainInserts = true;
}

void cChannelMapper::TakeActionAfterInputStereoValidation(const sStereoChanges& changes)
{
    if (changes.mInputs || changes.mVirtual)
        RepatchInputChannels();
    if (changes.mInputs)
        InformTable(T_INPUT);
    if (changes.mVirtual)
        InformObjectsOfVirtualSoundCheckPatch();
    if (changes.mInsertA)
    {
        mMap.ConfigureInputInsertReturn1PatchBay();
        InformTable(T_INSERT_A);
    }
    if (changes.mInsertB)
    {
        mMap.ConfigureInputInsertReturn2PatchBay();
        InformTable(T_INSERT_B);
    }
    if (changes.mFXInputs)
    {
        RepatchFXPort();
        InformTable(T_FX_INPUTS);
    }
    if (changes.mVym8)
    {
        mMap.ConfigureDynamicsInputs();
        InformTable(T_VYM8);
    }
}

void cChannelMapper::TakeActionAfterMainsStereoValidation(const sStereoChanges& changes)
{
    if (changes.mMainExternal)
        InformTable(static_cast<eTable>(T_EXTERNAL_INPUT_FIRST + MK_MAIN));
    if (changes.mMainInserts)
        InformTable(static_cast<eTable>(T_MIX_INSERT_FIRST + MK_MAIN));
    if (changes.mFXInputs)
        InformTable(T_FX_INPUTS);
    if (changes.mVym8)
        InformTable(T_VYM8);
}

void cChannelMapper::NewInputStereoConfiguration()
{
    if (!gKZIdentification)
        return;
    const sIPStereoConfigurationData pairs = gKZIdentification->GetInputStereoConfiguration();
    const sIPStereoConfigurationData& old = GetInputStereoConfiguration();
    sStereoChanges changes;
    for (UBYTE pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
        if (old.mInputPairIsStereo[pair] == 0 && pairs.mInputPairIsStereo[pair] != 0)
            ValidateInputsForStereoRules(static_cast<UBYTE>(2 * pair), changes);
    TakeActionAfterInputStereoValidation(changes);
    SetInputStereoConfiguration(pairs);
}

void cChannelMapper::NewMixerConfiguration()
{
    if (!gKZIdentification)
        return;
    const sMixerConfigurationSettings configuration = gKZIdentification->GetMixerConfiguration();
    sStereoChanges changes;
    if (!GetMixerConfiguration().mMainStereo && configuration.mMainStereo)
        for (UBYTE main : {0, 4})
        {
            const UBYTE mix = configuration.GetNumberOfMixChannel(MAIN_CHANNEL, main);
            if (mix < NUMBER_OF_MIXES)
                ValidateMainsForStereoRules(main, mix, changes);
        }
    SetMixerConfiguration(configuration);

    RepatchInputChannels();
    for (UBYTE i = 0; i < NUMBER_OF_LOCAL_OUTPUTS; ++i)
        NewLocalOutputPolarity(i);
    RepatchIOPortOutputs(0);
    RepatchIOPortOutputs(1);
    RepatchNPathOutputs();
    // Every external input is switched afresh once the assignments are cleared.
    ClearTalkbackAndSignalGeneratorAssignments();
    RepatchMixExternalInputs();
    RepatchMixInsertReturns();
    mMap.ConfigureDynamicsInputs();
    mMap.ConfigureMonitorProcessorInputs();
    mMap.ConfigureExternalTalkToPAFLPatchBay();
    mMap.ConfigureHeadphoneOutput(mHeadphonePAFL);
    mMap.ConfigurePatchBayForUSBSources();
    RepatchFXPort();
    TakeActionAfterMainsStereoValidation(changes);
    CheckForLongReturnsSendsAndInsertedFX();
    SetInsertAssignments();
}
