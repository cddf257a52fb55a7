#include "cFXManagerDriverBase.h"

void cFXManagerDriverBase::WriteFXPEQCoeffs(UBYTE, double, double, double, double, double)
{
}
