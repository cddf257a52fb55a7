#pragma once
// Follows a switch parameter and sets one of two exponents on a value interpreter, so that
// a display changes its scaling when, for example, a range switch changes. Parameter 0
// (method 4096) receives the switch state; it never replies and informs nobody.
//
// Thread rules: a net object: created and destroyed under the poll lock (or on the
// message thread), messages arrive on the message thread. The interpreter's exponent
// request is thread-safe (it is queued to the interpreter's thread). The interpreter must
// outlive the switcher; both belong to the form that created them.
#include "VQTypes.h"
#include "cNetObject.h"

#include <QObject>

class cVQCCValueInterpreterQObject;

class cVQCCExponentSwitcher : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD SWITCH_STATE_PARAMETER = PARAMETER_BASE;

    cVQCCExponentSwitcher(const char* name, cVQCCValueInterpreterQObject* interpreter, double exponentOff,
                          double exponentOn, QObject* parent = nullptr);
    ~cVQCCExponentSwitcher() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    // Queues a synchronised one-way link from the source's parameter to this object's
    // switch state (or its removal).
    void Link(const char* sourceObjectName, UWORD sourceParameter, UBYTE remove);

    UBYTE GetSwitchState() const { return mSwitchState; }

private:
    cVQCCValueInterpreterQObject* mInterpreter;
    UBYTE mSwitchState;
    double mExponentOff;
    double mExponentOn;
};
