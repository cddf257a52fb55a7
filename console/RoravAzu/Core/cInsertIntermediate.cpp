#include "cInsertIntermediate.h"

cInsertIntermediate::cInsertIntermediate(const char* name, const char* first, const char* second)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, first, second)
{
    for (UWORD parameter = 4096; parameter <= 4098; ++parameter)
    {
        SetInitialValue(parameter, {0});
        LinkFromFirst(parameter, parameter, true, LINK_SYNC);
    }
    LinkToSecond(4097, 4097, LINK_SYNC);
    LinkToSecond(4098, 4098, LINK_SYNC);
}
