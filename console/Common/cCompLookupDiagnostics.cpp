#include "cCompLookupDiagnostics.h"

#include "CompressorModelLookups.h"

void cCompLookupDiagnostics::DiagnoseAll()
{
    cCragLimiter54OutputLookup().Diagnose();
    cCragLimiter54InputLookup().Diagnose();
    cCragLimiter54ReleaseLookup().Diagnose();
    cCragLimiter54AttackLookup().Diagnose();
    cHeftyCompReleaseLookup().Diagnose();
    cHeftyCompInGainLookup().Diagnose();
}
