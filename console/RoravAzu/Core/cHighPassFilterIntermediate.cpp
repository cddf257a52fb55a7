#include "cHighPassFilterIntermediate.h"

cHighPassFilterIntermediate::cHighPassFilterIntermediate(const char* name, const char* first, const char* second)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, first, second)
{
    SetInitialValue(4096, {1});
    SetInitialValue(4097, {0, 0});
    SetInitialValue(4098, {0});
    LinkToSecond(4096, 4096);
    LinkToSecond(P_FULL_DATA, P_FULL_DATA);
    LinkToFirst(4098, 4098);
    LinkToFirst(4097, 4097);
    LinkFromFirst(4096, 4096, true, 0);
    LinkFromFirst(P_FULL_DATA, P_FULL_DATA, false, LINK_SYNC);
}
