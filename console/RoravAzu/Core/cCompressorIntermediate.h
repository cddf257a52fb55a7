#pragma once
// The compressor of one logical channel ("Compressor, Input Channel %02d - Intermediate",
// "Compressor, Mix Channel %02d - Intermediate"): 50 parameters, numbered differently
// from the compressor's 56 (the model and the model settings sit six lower, the side-chain
// filter settings are single values). It mirrors the first compressor and drives the
// second.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cCompressorIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 50;
    static const UWORD P_MAKEUP_RANGE = 4101;
    static const UWORD P_MODEL = 4105;
    static const UWORD P_SIDE_CHAIN_PACKAGE = 4131;
    cCompressorIntermediate(const char* name, const char* first, const char* second);

protected:
    bool ForwardsOnlyWhenChanged(UWORD parameter) const override;
    bool IsPassedOnOnly(UWORD parameter) const override;

private:
    void SetInitialValues();
};
