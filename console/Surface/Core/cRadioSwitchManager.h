#pragma once
// Makes a group of keys behave as one selector: exactly one key is lit, the selection and
// the one before it are kept, and the selected index is published.
// Parameters: 4096 selected index, 4098 locked, 4099 the pressed key index (sent on every
// press), 4100 + i the state of key i, linked both ways to the key's switch object.
//
// Thread rules: message thread only (construction and destruction under the poll lock).
#include "cNetObject.h"

#include <string>

class cRadioSwitchManager : public cNetObject
{
public:
    static const UWORD SELECTED_INDEX = 4096;
    static const UWORD LOCKED = 4098;
    static const UWORD PRESSED_INDEX = 4099;
    static const UWORD FIRST_KEY = 4100;

    // `keyNameFormat` holds one number: the key number from 1.
    cRadioSwitchManager(const char* name, const char* keyNameFormat, UBYTE numberOfKeys);
    ~cRadioSwitchManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateAssignments();
    // Informs 4100 + key with the state byte.
    void SetSwitchState(UBYTE key, UBYTE state);

    UBYTE GetNumberOfKeys() const { return mNumberOfKeys; }
    UBYTE GetSelectedIndex() const { return mSelectedIndex; }
    UBYTE GetPreviousIndex() const { return mPreviousIndex; }
    bool IsLocked() const { return mLocked; }

protected:
    bool IsKeyMethod(UWORD method) const;
    void Inform(UWORD method, UBYTE value);

private:
    void Lock(cVQNetMessage& message);
    void Select(cVQNetMessage& message);
    void KeyChanged(UBYTE key, bool pressed);

    UBYTE mNumberOfKeys;
    std::string mKeyNameFormat;
    UBYTE mSelectedIndex;
    UBYTE mPreviousIndex;
    bool mLocked;
};
