#include "cRadioButtonContainer.h"

#include "DebugTrace.h"
#include "cRadioButtonChangeListener.h"
#include "cSwitchWidget.h"

cRadioButtonContainer::cRadioButtonContainer(QObject* parent)
    : cSwitchControlObject(parent)
    , mBlockedIndex(-1)
    , mListener(nullptr)
{
    // A driver's SetState may arrive on the message thread; the index signals then queue.
    qRegisterMetaType<UBYTE>("UBYTE");
}

cRadioButtonContainer::~cRadioButtonContainer()
{
    SignalDeletion();
}

void cRadioButtonContainer::SetState(UBYTE state)
{
    SetSelectedButtonIndex(state);
}

void cRadioButtonContainer::AddButton(cSwitchWidget* button)
{
    if (!button || button->GetNumberOfStates() != 2 || mButtons.contains(button))
        return;
    button->SetRadioSwitch(true);
    button->SetMouseControlSuspended(true);
    mButtons.append(button);
    if (mButtons.size() - 1 == mCurrentState)
        button->SetState(1);
    if (button->IsPressActivated())
        connect(button, &cSwitchWidget::Pressed, this, [this, button] { RadioButtonInteraction(button); });
    else
        connect(button, &cSwitchWidget::Released, this, [this, button] { RadioButtonInteraction(button); });
}

void cRadioButtonContainer::RemoveButton(cSwitchWidget* button)
{
    if (!mButtons.contains(button))
        return;
    disconnect(button, nullptr, this, nullptr);
    mButtons.removeAll(button);
}

void cRadioButtonContainer::SetSelectedButton(cSwitchWidget* button)
{
    const int index = mButtons.indexOf(button);
    if (index < 0)
    {
        DEBUG_ERR("Cannot set selected button to a button not in the radio container");
        return;
    }
    SetSelectedButtonIndex(static_cast<UBYTE>(index));
}

cSwitchWidget* cRadioButtonContainer::GetSelectedButton() const
{
    if (mCurrentState >= mButtons.size())
        return nullptr;
    return mButtons.at(mCurrentState);
}

bool cRadioButtonContainer::SetSelectedButtonIndex(UBYTE Index)
{
    if (Index >= mButtons.size())
    {
        // Touching no button and keeping the selection: the index names nothing to select.
        DEBUG_ERR("Index %d out of range. Number of buttons is %d", Index, mButtons.size());
        return false;
    }
    if (Index == mCurrentState)
        return true;
    if (mListener && !mListener->AllowButtonChange(Index))
    {
        mBlockedIndex = Index;
        return false;
    }
    for (cSwitchWidget* button : qAsConst(mButtons))
        button->SetState(0);
    mButtons.at(Index)->SetState(1);
    mCurrentState = Index;
    emit SelectedIndexChanged(Index);
    emit SelectedButtonChanged(mButtons.at(Index));
    return true;
}

void cRadioButtonContainer::PerformBlockedButtonChange()
{
    if (mBlockedIndex == -1)
    {
        DEBUG_ERR("PerformBlockedButtonChange when button change was not blocked");
        return;
    }
    const int index = mBlockedIndex;
    SetSelectedButtonIndex(static_cast<UBYTE>(index));
    mBlockedIndex = -1;
}

void cRadioButtonContainer::RadioButtonInteraction(QWidget* Button)
{
    auto* button = qobject_cast<cSwitchWidget*>(Button);
    const int index = button ? mButtons.indexOf(button) : -1;
    if (index < 0)
    {
        DEBUG_ERR("Unknown button linked to radio button container");
        return;
    }
    if (index == mCurrentState)
        button->SetState(1);
    if (SetSelectedButtonIndex(static_cast<UBYTE>(index)))
    {
        emit UserButtonSelection(mCurrentState);
        emit UserButtonSelection(mButtons.at(mCurrentState));
    }
}
