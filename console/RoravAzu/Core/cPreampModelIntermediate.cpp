#include "cPreampModelIntermediate.h"

cPreampModelIntermediate::cPreampModelIntermediate(const char* name, const char* first, const char* second)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, first, second)
{
    for (UWORD n = 0; n < NUMBER_OF_LINKED_PARAMETERS; ++n)
        LinkFromFirst(PARAMETER_BASE + n, PARAMETER_BASE + n, true, LINK_SYNC);
    for (UWORD n = 0; n < NUMBER_OF_LINKED_PARAMETERS; ++n)
        LinkToSecond(PARAMETER_BASE + n, PARAMETER_BASE + n);
}
