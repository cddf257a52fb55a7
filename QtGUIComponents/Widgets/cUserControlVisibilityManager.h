#pragma once
// The visibility manager of one user control: a non-zero state shows it, zero hides it.
//
// Thread rules: GUI thread.
#include "cUserControlVisibilityManagerInterface.h"

class cUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT

public:
    explicit cUserControlVisibilityManager(QObject* parent);

    void SetUserControl(cUserControl* control) { mUserControl = control; }
    void SetState(UBYTE state) override;

private:
    cUserControl* mUserControl;
};
