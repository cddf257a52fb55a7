#pragma once
// Solo in place: off; enabled with nothing soloed; active (inputs that are not soloed are
// cut on every bus).
#include "VQTypes.h"

enum eSoloInPlaceState : SLONG
{
    SIP_STATE_OFF = 0,
    SIP_STATE_ENABLED = 1,
    SIP_STATE_ACTIVE = 2,
};
