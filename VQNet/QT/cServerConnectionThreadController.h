#pragma once
// Controller of a connection a unit opened to this process (normal thread priority).
//
// Thread rules: see cConnectionThreadControllerBase.
#include "cConnectionThreadControllerBase.h"
#include "cServerConnectionThreadWorker.h"

class cServerConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT
public:
    cServerConnectionThreadController(UWORD connectionId, qintptr socketDescriptor);
};
