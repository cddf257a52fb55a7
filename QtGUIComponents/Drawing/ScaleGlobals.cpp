#include "ScaleGlobals.h"

double gScaleFactor = 1.0;
