// The bank switcher manager's messages: its parameters, its status block and the values
// it sends a new subscriber.
#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "VQConvert.h"
#include "cBankSwitcher.h"
#include "cBankSwitcherManager.h"
#include "cMotorFaderUSBDriver.h"
#include "cSurfaceChannels.h"

namespace
{
const int O_PAFL_FOLLOWS = 1;
const int O_RTA = 4;
const int O_DEFINITIONS = 5;
const int O_ACTIVE_ROTARY = 29;
const int O_LAYERS_LINKED = 30;
const int O_NO_SENDS = 32;
const int O_SPILL_ACTIVE = 33;
const int O_SPILL_ORDER = 34;
const int O_SPILL_LAYOUT = 35;
const int O_SPILL_BANKS = 36;
const int O_SPILL_DIRECTION = 38;
const int O_MASTER = 39;
const int O_SINGLE_SELECT = 40;
const int O_PARAMETER_ON_DISPLAY = 41;
const int O_FADER_TOUCH = 42;
const UBYTE SPILL_CHOICES = 2;
const UBYTE BYTES_PER_DEFINITION = 4;

bool Bool(UBYTE byte)
{
    return UBYTEToBool(byte);
}
} // namespace

void cBankSwitcherManager::PackStatus(cVQNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    const UBYTE* follows[3] = {mImage.mSelectFollowsPAFL, mImage.mMixFollowsInputPAFL, mImage.mMixFollowsMixPAFL};
    for (int i = 0; i < 3; ++i)
        message.SetDataBufferUBYTE(BoolToUBYTE(*follows[i] != 0), O_PAFL_FOLLOWS + i);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mImage.mRTAPeakBand != 0), O_RTA);
    for (int i = 0; i < NUMBER_OF_ROTARY_DEFINITIONS; ++i)
    {
        const sRotaryDefinition& definition = mImage.mRotaryDefinitions[i];
        const int at = O_DEFINITIONS + BYTES_PER_DEFINITION * i;
        message.SetDataBufferUBYTE(static_cast<UBYTE>(definition.mMode), at);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(definition.mSendType), at + 1);
        message.SetDataBufferUBYTE(definition.mSendNumber, at + 2);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(definition.mFourth), at + 3);
    }
    message.SetDataBufferUBYTE(*mImage.mActiveRotary, O_ACTIVE_ROTARY);
    message.SetDataBufferUBYTE(BoolToUBYTE(mImage.mLayersLinked[0] != 0), O_LAYERS_LINKED);
    message.SetDataBufferUBYTE(BoolToUBYTE(mImage.mLayersLinked[1] != 0), O_LAYERS_LINKED + 1);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mImage.mNoSendsOnFaders != 0), O_NO_SENDS);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mImage.mSpillActive != 0), O_SPILL_ACTIVE);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mImage.mSpillOrder), O_SPILL_ORDER);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mImage.mSpillLayout), O_SPILL_LAYOUT);
    message.SetDataBufferUBYTE(BoolToUBYTE(mImage.mSpillBanks[0] != 0), O_SPILL_BANKS);
    message.SetDataBufferUBYTE(BoolToUBYTE(mImage.mSpillBanks[1] != 0), O_SPILL_BANKS + 1);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mImage.mSpillDirection != 0), O_SPILL_DIRECTION);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mImage.mMasterStrips != 0), O_MASTER);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mImage.mSingleSelect != 0), O_SINGLE_SELECT);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mImage.mParameterOnDisplay != 0), O_PARAMETER_ON_DISPLAY);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mImage.mFaderTouch != 0), O_FADER_TOUCH);
}

bool cBankSwitcherManager::SetRotaryDefinition(UBYTE index, const UBYTE bytes[4], bool onlyMeaningful)
{
    sRotaryDefinition& definition = mImage.mRotaryDefinitions[index];
    const SLONG mode = bytes[0];
    if (onlyMeaningful && mode == definition.mMode)
    {
        // Under an unchanged mode only what that mode uses counts as a change.
        bool changed = false;
        switch (mode)
        {
        case nRotaryMode::DIRECT_OUT:
        case nRotaryMode::COMPRESSOR_THRESHOLD:
        case nRotaryMode::AMM_PRIORITY:
        case nRotaryMode::DIVERGENCE:
            changed = bytes[3] != static_cast<UBYTE>(definition.mFourth);
            break;
        case nRotaryMode::SEND_LEVEL:
            changed = bytes[1] != static_cast<UBYTE>(definition.mSendType) || bytes[2] != definition.mSendNumber;
            break;
        default:
            break;
        }
        if (!changed)
            return false;
    }
    definition.mMode = mode;
    definition.mSendType = bytes[1];
    definition.mSendNumber = bytes[2];
    definition.mFourth = bytes[3];
    mChannels->NewRotaryMode(index);
    return true;
}

bool cBankSwitcherManager::SetStatus(const cVQNetMessage& message)
{
    // A block of any other length, or whose active rotary lies beyond the six functions,
    // is refused before a field changes: a short block would be read past its end.
    if (message.GetLength() != STATUS_LENGTH)
    {
        DEBUG_ERR("Length is wrong %d %d", STATUS_LENGTH, message.GetLength());
        return false;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        DEBUG_ERR("Bank Switcher Manager - Mismatch version numbers");
        return false;
    }
    if (message.GetDataBufferUBYTE(O_ACTIVE_ROTARY) >= NUMBER_OF_ROTARY_DEFINITIONS)
    {
        DEBUG_ERR("\"%s\": status block with active rotary %u refused", GetName(),
                  message.GetDataBufferUBYTE(O_ACTIVE_ROTARY));
        return false;
    }
    auto byte = [&message](int offset) { return message.GetDataBufferUBYTE(offset); };
    // A bool field: stored and informed only when it changes.
    auto flag = [&](int offset, UBYTE* field, UWORD parameter) {
        const bool value = Bool(byte(offset));
        if (value == (*field != 0))
            return false;
        *field = BoolToUBYTE(value);
        InformByte(parameter, *field);
        return true;
    };
    UBYTE* follows[3] = {mImage.mSelectFollowsPAFL, mImage.mMixFollowsInputPAFL, mImage.mMixFollowsMixPAFL};
    bool followsChanged = false;
    for (int i = 0; i < 3; ++i)
        followsChanged = flag(O_PAFL_FOLLOWS + i, follows[i], static_cast<UWORD>(P_SELECT_FOLLOWS_PAFL + i)) ||
                         followsChanged;
    if (followsChanged)
        PushPAFLFollows();
    flag(O_RTA, mImage.mRTAPeakBand, P_RTA_PEAK_BAND);
    bool definitionsChanged = false;
    for (UBYTE i = 0; i < NUMBER_OF_ROTARY_DEFINITIONS; ++i)
    {
        UBYTE bytes[BYTES_PER_DEFINITION];
        for (int b = 0; b < BYTES_PER_DEFINITION; ++b)
            bytes[b] = byte(O_DEFINITIONS + BYTES_PER_DEFINITION * i + b);
        if (!SetRotaryDefinition(i, bytes, true))
            continue;
        definitionsChanged = true;
        InformBytes(static_cast<UWORD>(P_ROTARY_DEFINITION_FIRST + i), bytes, BYTES_PER_DEFINITION);
    }
    if (definitionsChanged)
        for (auto& bank : mBanks)
            bank->UpdateControllers();
    if (byte(O_ACTIVE_ROTARY) != *mImage.mActiveRotary)
    {
        *mImage.mActiveRotary = byte(O_ACTIVE_ROTARY);
        InformByte(P_ACTIVE_ROTARY, *mImage.mActiveRotary);
        ActiveRotaryChange(*mImage.mActiveRotary);
    }
    mImage.mLayersLinked[0] = BoolToUBYTE(Bool(byte(O_LAYERS_LINKED)));
    mImage.mLayersLinked[1] = BoolToUBYTE(Bool(byte(O_LAYERS_LINKED + 1)));
    UpdateLinkedLayers();
    InformBytes(P_LAYERS_LINKED, mImage.mLayersLinked, NUMBER_OF_BANKS);
    if (Bool(byte(O_NO_SENDS)) != (*mImage.mNoSendsOnFaders != 0))
    {
        *mImage.mNoSendsOnFaders = BoolToUBYTE(Bool(byte(O_NO_SENDS)));
        HideSendsOnFadersChanged(SendsOnFadersHidden());
        InformByte(P_NO_SENDS_ON_FADERS, *mImage.mNoSendsOnFaders);
    }
    flag(O_SPILL_ACTIVE, mImage.mSpillActive, P_SPILL_ACTIVE);
    // An unknown spill order or layout ends the block there; what came before stays.
    SLONG* choices[2] = {mImage.mSpillOrder, mImage.mSpillLayout};
    for (int i = 0; i < 2; ++i)
    {
        const UBYTE value = byte(O_SPILL_ORDER + i);
        if (value >= SPILL_CHOICES)
        {
            DEBUG_ERR(i == 0 ? "Unknown spill order" : "Unknown spill layout");
            return true;
        }
        if (value != *choices[i])
        {
            *choices[i] = value;
            InformByte(static_cast<UWORD>(P_SPILL_ORDER + i), value);
        }
    }
    flag(O_SPILL_BANKS, &mImage.mSpillBanks[0], P_SPILL_BANK_LEFT);
    flag(O_SPILL_BANKS + 1, &mImage.mSpillBanks[1], P_SPILL_BANK_RIGHT);
    flag(O_SPILL_DIRECTION, mImage.mSpillDirection, P_SPILL_DIRECTION);
    if (flag(O_MASTER, mImage.mMasterStrips, P_MASTER_STRIPS))
        mBanks[BANK_RIGHT]->SetMasterStripsMode(*mImage.mMasterStrips != 0);
    flag(O_SINGLE_SELECT, mImage.mSingleSelect, P_SINGLE_SELECT);
    flag(O_PARAMETER_ON_DISPLAY, mImage.mParameterOnDisplay, P_PARAMETER_ON_DISPLAY);
    if (flag(O_FADER_TOUCH, mImage.mFaderTouch, P_FADER_TOUCH))
        SetFaderTouchEnable(*mImage.mFaderTouch != 0);
    return true;
}

void cBankSwitcherManager::SetFaderTouchEnable(bool enabled)
{
    for (cMotorFaderUSBDriver* board : mMotorFaders)
        board->SetTouchEnable(enabled);
}

bool cBankSwitcherManager::HandleSetting(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    // Bool settings that are only stored (the spill manager and the screens read them).
    struct sStored
    {
        UWORD mParameter;
        UBYTE* mField;
    };
    const sStored stored[] = {
        {P_RTA_PEAK_BAND, mImage.mRTAPeakBand},         {P_SPILL_ACTIVE, mImage.mSpillActive},
        {P_SPILL_BANK_LEFT, &mImage.mSpillBanks[0]},     {P_SPILL_BANK_RIGHT, &mImage.mSpillBanks[1]},
        {P_SPILL_DIRECTION, mImage.mSpillDirection},     {P_PARAMETER_ON_DISPLAY, mImage.mParameterOnDisplay},
        {P_FADER_TOUCH, mImage.mFaderTouch},
    };
    for (const sStored& entry : stored)
        if (method == entry.mParameter)
        {
            *entry.mField = BoolToUBYTE(Bool(value));
            if (method == P_FADER_TOUCH)
                SetFaderTouchEnable(*entry.mField != 0);
            return true;
        }
    switch (method)
    {
    case P_SPARE:
        return true;
    case P_SELECT_FOLLOWS_PAFL:
        LinkPAFLToSel(Bool(value));
        return true;
    case P_MIX_FOLLOWS_INPUT_PAFL:
        LinkInputPAFLToMix(Bool(value));
        return true;
    case P_MIX_FOLLOWS_MIX_PAFL:
        LinkMixPAFLToMix(Bool(value));
        return true;
    case P_SPILL_ORDER:
    case P_SPILL_LAYOUT:
        if (value >= SPILL_CHOICES)
        {
            DEBUG_ERR(method == P_SPILL_ORDER ? "Unknown spill order" : "Unknown spill layout");
            InformByte(method, static_cast<UBYTE>(method == P_SPILL_ORDER ? *mImage.mSpillOrder
                                                                          : *mImage.mSpillLayout));
            return false;
        }
        *(method == P_SPILL_ORDER ? mImage.mSpillOrder : mImage.mSpillLayout) = value;
        return true;
    case P_NO_SENDS_ON_FADERS:
        *mImage.mNoSendsOnFaders = BoolToUBYTE(Bool(value));
        HideSendsOnFadersChanged(SendsOnFadersHidden());
        return true;
    case P_MASTER_STRIPS:
        SetMasterStripsMode(Bool(value));
        return true;
    case P_SINGLE_SELECT:
        *mImage.mSingleSelect = BoolToUBYTE(value != 0);
        return true;
    default:
        return false;
    }
}

void cBankSwitcherManager::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
    {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE)
    {
        cVQNetMessage reply(STATUS_LENGTH);
        PackStatus(reply);
        AnswerNewSubscriber(reply, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    }
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (method)
    {
    case P_UNFREEZE:
        ResetFreezeInLayers();
        return;
    case P_SPILL_CHANNEL:
        DEBUG_ERR("Spill channel should not be set from outside BSM");
        return;
    case P_PAFL_NUMBER_OUT:
    case P_PAN_INHIBITED:
        DEBUG_ERR("\"%s\": parameter %u is an output", GetName(), method);
        return;
    default:
        break;
    }
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    switch (method)
    {
    case P_GEQ_FLIP:
    {
        if (!HasPayloadLength(message, 3))
            return;
        if (value > LAST_GEQ_PAGE)
        {
            DEBUG_ERR("\"%s\": GEQ page %u refused", GetName(), value);
            InformByte(P_GEQ_FLIP, mBanks[BANK_LEFT]->GetGEQPage());
            return;
        }
        FlipFaderGEQ(value, sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(1)),
                                             message.GetDataBufferUBYTE(2)));
        InformOtherObjects(message);
        return;
    }
    case P_SELECTED_MIX:
    {
        if (!HasPayloadLength(message, 3))
            return;
        const sChannelStripKey key(static_cast<eChannelStripType>(value), message.GetDataBufferUBYTE(1));
        const UBYTE bus = message.GetDataBufferUBYTE(2);
        if (!IsValidMixSelection(key, bus))
        {
            DEBUG_ERR("\"%s\": mix selection type %u, number %u, bus %u refused", GetName(), value,
                      key.mChannelStripTypeNumber, bus);
            InformSelectedMix();
            return;
        }
        SelectMixChannel(key, bus);
        return;
    }
    case P_ACTIVE_ROTARY:
        if (value >= NUMBER_OF_ROTARY_DEFINITIONS)
        {
            // The active rotary indexes the six definitions.
            DEBUG_ERR("\"%s\": active rotary %u refused", GetName(), value);
            InformByte(P_ACTIVE_ROTARY, *mImage.mActiveRotary);
            return;
        }
        *mImage.mActiveRotary = value;
        ActiveRotaryChange(value);
        return;
    case P_LAYERS_LINKED:
        if (!HasPayloadLength(message, 2))
            return;
        mImage.mLayersLinked[0] = BoolToUBYTE(Bool(value));
        mImage.mLayersLinked[1] = BoolToUBYTE(Bool(message.GetDataBufferUBYTE(1)));
        UpdateLinkedLayers();
        InformOtherObjects(message);
        return;
    case P_PAFL_NUMBER:
        PAFLNumberChanged(value);
        if (*mImage.mPAFLNumber == value)
            InformOtherObjects(message);
        else
            InformByte(P_PAFL_NUMBER, *mImage.mPAFLNumber);
        return;
    case P_HOME_KEY:
        if (value != 0)
            HomeKeyPressed();
        return;
    default:
        break;
    }
    if (method >= P_ROTARY_DEFINITION_FIRST && method < P_ROTARY_DEFINITION_FIRST + NUMBER_OF_ROTARY_DEFINITIONS)
    {
        if (!HasPayloadLength(message, BYTES_PER_DEFINITION))
            return;
        const UBYTE bytes[BYTES_PER_DEFINITION] = {value, message.GetDataBufferUBYTE(1), message.GetDataBufferUBYTE(2),
                                                   message.GetDataBufferUBYTE(3)};
        SetRotaryDefinition(static_cast<UBYTE>(method - P_ROTARY_DEFINITION_FIRST), bytes, false);
        for (auto& bank : mBanks)
            bank->UpdateControllers();
        InformOtherObjects(message);
        return;
    }
    if (HandleSetting(message))
        InformOtherObjects(message);
}

void cBankSwitcherManager::PackParameter(UWORD parameter, cVQNetMessage& message) const
{
    auto one = [&message](UBYTE value) {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
    };
    auto boolean = [&one](const UBYTE* field) { one(BoolToUBYTE(*field != 0)); };
    switch (parameter)
    {
    case P_SPARE:
        boolean(mImage.mSpare);
        return;
    case P_SELECT_FOLLOWS_PAFL:
        boolean(mImage.mSelectFollowsPAFL);
        return;
    case P_MIX_FOLLOWS_INPUT_PAFL:
        boolean(mImage.mMixFollowsInputPAFL);
        return;
    case P_MIX_FOLLOWS_MIX_PAFL:
        boolean(mImage.mMixFollowsMixPAFL);
        return;
    case P_RTA_PEAK_BAND:
        boolean(mImage.mRTAPeakBand);
        return;
    case P_NO_SENDS_ON_FADERS:
        boolean(mImage.mNoSendsOnFaders);
        return;
    case P_SPILL_DIRECTION:
        boolean(mImage.mSpillDirection);
        return;
    case P_SINGLE_SELECT:
        boolean(mImage.mSingleSelect);
        return;
    case P_PARAMETER_ON_DISPLAY:
        boolean(mImage.mParameterOnDisplay);
        return;
    case P_FADER_TOUCH:
        boolean(mImage.mFaderTouch);
        return;
    case P_MASTER_STRIPS:
        boolean(mImage.mMasterStrips);
        return;
    case P_SELECTED_MIX:
        message.SetLength(3);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(mSelectedMix.mChannelStripType), 0);
        message.SetDataBufferUBYTE(mSelectedMix.mChannelStripTypeNumber, 1);
        message.SetDataBufferUBYTE(mSelectedBus, 2);
        return;
    case P_ACTIVE_ROTARY:
        one(*mImage.mActiveRotary);
        return;
    case P_LAYERS_LINKED:
        message.SetLength(2);
        message.SetDataBufferUBYTE(BoolToUBYTE(mImage.mLayersLinked[0] != 0), 0);
        message.SetDataBufferUBYTE(BoolToUBYTE(mImage.mLayersLinked[1] != 0), 1);
        return;
    case P_PAFL_NUMBER:
    case P_PAFL_NUMBER_OUT:
        one(*mImage.mPAFLNumber);
        return;
    case P_SPILL_ACTIVE:
        boolean(mImage.mSpillActive);
        return;
    case P_SPILL_ORDER:
        one(static_cast<UBYTE>(*mImage.mSpillOrder));
        return;
    case P_SPILL_LAYOUT:
        one(static_cast<UBYTE>(*mImage.mSpillLayout));
        return;
    case P_SPILL_BANK_LEFT:
    case P_SPILL_BANK_RIGHT:
        boolean(&mImage.mSpillBanks[parameter - P_SPILL_BANK_LEFT]);
        return;
    case P_SPILL_CHANNEL:
        // Place of the spill manager: no spill source yet.
        message.SetLength(2);
        message.SetDataBufferUBYTE(0, 0);
        message.SetDataBufferUBYTE(0, 1);
        return;
    default:
        break;
    }
    if (parameter >= P_ROTARY_DEFINITION_FIRST && parameter < P_ROTARY_DEFINITION_FIRST + NUMBER_OF_ROTARY_DEFINITIONS)
    {
        const sRotaryDefinition& definition = mImage.mRotaryDefinitions[parameter - P_ROTARY_DEFINITION_FIRST];
        message.SetLength(BYTES_PER_DEFINITION);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(definition.mMode), 0);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(definition.mSendType), 1);
        message.SetDataBufferUBYTE(definition.mSendNumber, 2);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(definition.mFourth), 3);
        return;
    }
    message.SetLength(0);
}

void cBankSwitcherManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    cVQNetMessage reply(0);
    PackParameter(sourceMethod, reply);
    if (reply.GetLength() == 0)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    reply.mMethod = sourceMethod;
    SendToSubscriber(*this, reply, connectionId, handle, destinationMethod);
    if (sourceMethod == P_MASTER_STRIPS)
        mBanks[BANK_RIGHT]->SetMasterStripsMode(GetMasterStripsMode());
}
