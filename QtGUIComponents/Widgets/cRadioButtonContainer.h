#pragma once
// A group of two-state switch widgets of which one is selected. It behaves as one
// multi-state switch whose state is the selected index, so a driver can bind it to a
// multi-state parameter.
//
// Thread rules: GUI thread, except SetState from a switch driver on the message thread
// (the buttons' own effects then follow through their queued connections).
#include "cSwitchControlObject.h"

#include <QList>

class QWidget;
class cRadioButtonChangeListener;
class cSwitchWidget;

class cRadioButtonContainer : public cSwitchControlObject
{
    Q_OBJECT

public:
    explicit cRadioButtonContainer(QObject* parent = nullptr);
    ~cRadioButtonContainer() override;

    void SetState(UBYTE state) override;

    void AddButton(cSwitchWidget* button);
    void RemoveButton(cSwitchWidget* button);
    void SetSelectedButton(cSwitchWidget* button);
    // Null when the selected index names no button (an empty group).
    cSwitchWidget* GetSelectedButton() const;
    void SetRadioButtonChangeListener(cRadioButtonChangeListener* listener) { mListener = listener; }
    void PerformBlockedButtonChange();

    int GetNumberOfButtons() const { return mButtons.size(); }
    int GetBlockedIndex() const { return mBlockedIndex; }

public slots:
    bool SetSelectedButtonIndex(UBYTE Index);
    void RadioButtonInteraction(QWidget* Button);

signals:
    void SelectedIndexChanged(UBYTE Index);
    void SelectedButtonChanged(cSwitchWidget* Button);
    void UserButtonSelection(UBYTE Index);
    void UserButtonSelection(cSwitchWidget* Button);

private:
    QList<cSwitchWidget*> mButtons;
    int mBlockedIndex;
    cRadioButtonChangeListener* mListener;
};
