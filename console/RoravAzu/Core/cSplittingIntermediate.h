#pragma once
// An intermediate whose processing object speaks in packages (whole settings, band
// records) as well as in single settings. Every message is checked for its length first;
// a short one is refused with a trace.
//
// - A single setting that equals the cache in its stored form (gains as levels, switches
//   as booleans) goes nowhere; otherwise it is cached and passed on.
// - A package is passed on as it is (to the second object and the views), then split:
//   each single value in it that differs from the cache is cached and announced on its own
//   parameter to every subscriber but the package's sender, so views of single settings
//   follow a change made elsewhere.
// - A new subscriber of a single setting is answered from the cache; packages are not
//   cached.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cSplittingIntermediate : public cIntermediate
{
public:
    cSplittingIntermediate(const char* name, UWORD numberOfParameters, const char* first, const char* second);

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

protected:
    // Length of a parameter's message form; 0 for a method that is none of ours.
    virtual UWORD LengthOf(UWORD method) const = 0;
    virtual bool IsPackage(UWORD method) const = 0;
    // Splits a package whose length has been checked.
    virtual void SplitPackage(const cVQNetMessage& package) = 0;
    // How a single setting compares with the cache.
    virtual bool IsSwitch(UWORD) const { return false; }
    virtual bool IsGain(UWORD) const { return false; }
    // Bytes of a value that carry it (a trailing spare byte does not).
    virtual UWORD ComparedLength(UWORD, UWORD length) const { return length; }

    // A word in its message form.
    static std::vector<UBYTE> WordBytes(UWORD value)
    {
        return {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)};
    }
    // The cache of a band's six settings before its object has answered: 0 dB, 2 kHz, the
    // default width, a bell with proportional Q, in.
    void SetStartingBand(UWORD gainMethod, UWORD stride);
    bool DiffersFromCache(UWORD method, const UBYTE* bytes, UWORD length) const;
    void UpdateFromPackage(UWORD method, const UBYTE* bytes, UWORD length, const cVQNetMessage& package);
    // The six settings of a band record at `offset` (gain, frequency and width words, type,
    // Q type and bypass bytes), to the parameters gainMethod + k * stride, k = 0 to 5.
    void SplitBandRecord(const cVQNetMessage& package, int offset, UWORD gainMethod, UWORD stride);
};
