#include "cSideChainSelectIntermediate.h"

cSideChainSelectIntermediate::cSideChainSelectIntermediate(const char* name, const char* first, const char* second)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, first, second)
{
    SetInitialValue(4096, {0, 0});
    LinkFromFirst(4096, 4096, true, LINK_SYNC);
    LinkToSecond(4096, 4096);
}
