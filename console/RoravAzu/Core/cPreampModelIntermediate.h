#pragma once
// The valve preamp model of one logical input ("Preamp Model Input Channel %02d -
// Intermediate"): eleven settings, 4096 to 4106, mirrored from the first model and driven
// into the second.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cPreampModelIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 15;
    static const UWORD NUMBER_OF_LINKED_PARAMETERS = 11;
    cPreampModelIntermediate(const char* name, const char* first, const char* second);
};
