#pragma once
// The compressor of one logical channel ("Compressor, Input Channel %02d - Intermediate",
// "Compressor, Mix Channel %02d - Intermediate"): 50 parameters, numbered differently
// from the compressor's 56 (the model and the model settings sit six lower, the side-chain
// filter settings are single values). It mirrors the first compressor and drives the
// second.
//
// The side-chain package and band records that come from the first compressor are passed
// on whole (the second compressor takes the first one's words as they are) and unpacked
// into the single side-chain values, each changed value informed on its own parameter
// (never back to the package's sender). A new subscriber of the makeup range hears the
// range of the cached model.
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
    static const UWORD P_BAND_RECORD = 4132;
    cCompressorIntermediate(const char* name, const char* first, const char* second);

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

protected:
    bool ForwardsOnlyWhenChanged(UWORD parameter) const override;
    bool IsPassedOnOnly(UWORD parameter) const override;

private:
    void SetInitialValues();
    // Caches the band's six values from a band record at `offset` and informs each one
    // that changed, with the record's sender as origin.
    void UnpackBand(const cVQNetMessage& from, UBYTE band, int offset);
    void UpdateValue(const cVQNetMessage& from, UWORD parameter, const std::vector<UBYTE>& bytes);
};
