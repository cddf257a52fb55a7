#pragma once
// Turns a home-key press into the selection of encoder function 0.
// Parameters: 4096 the home key (incoming; non-zero is a press), 4097 the encoder-function
// selection it sends, linked to the encoder-function switch manager's selected index.
//
// Thread rules: message thread only (construction and destruction under the poll lock).
#include "cNetObject.h"

class cHomeKeyManager : public cNetObject
{
public:
    static const UWORD HOME_KEY = 4096;
    static const UWORD ENCODER_FUNCTION = 4097;

    cHomeKeyManager();
    ~cHomeKeyManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;

    void CreateAssignments();
    // Informs 4097 with encoder function 0.
    void HomeKeyPressed();
};
