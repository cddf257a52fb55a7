#pragma once
// The writer of a rack engine without a DSP (the desktop): every word is dropped, as a
// front end does when no processor is attached. The engine still computes every word.
//
// Thread rules: message thread, as every writer.
#include "cCoefficientWriter.h"

class cDroppingCoefficientWriter : public cCoefficientWriter
{
public:
    void SetDSPCommand(eFPGAProcessors, UWORD, const ULONG*, UBYTE) override {}
    void SetInputMixCoefficient(UBYTE, UBYTE, ULONG, ULONG) override {}
    void SetMixMixCoefficient(UBYTE, UBYTE, ULONG, ULONG) override {}
    void SetLongFXMixCoefficient(UBYTE, UBYTE, ULONG) override {}
    void SetMixDirectOutCoefficient(UBYTE, ULONG) override {}
};
