#pragma once
// Where along an input's processing a mix row of the input matrix takes the input from.
// The number travels in the low bits of each matrix coefficient word, so it never changes.
#include "VQTypes.h"

enum eInputMixSendSourceIndex : SLONG
{
    IMSSI_POST_PREAMP = 0,
    IMSSI_POST_INSERT_A_RETURN = 1,
    IMSSI_POST_PEQ = 2,
    IMSSI_POST_DELAY = 3,
    NUMBER_OF_INPUT_MIX_SEND_SOURCES = 4,
};
