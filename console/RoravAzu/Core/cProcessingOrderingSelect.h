#pragma once
// The net object of one input channel's processing order ("Processing Ordering Select,
// Input Channel %02d"): equaliser before compressor (the default) or after it. Screens
// address it directly; there is no intermediate.
//
// Parameter 4096: 1 byte, 1 = equaliser then compressor; a differing value is stored and
// written, and every message is echoed. Status block version 1 (2 bytes): version, flag.
// It keeps no tracking or changed flag: method 15 fails and 18 is unknown, as for any
// plain net object.
//
// Thread rules: a net object; message thread only.
#include "cNetObject.h"

class cNonVolatileStorageManager;
class cProcessingOrderingSelectDriver;

class cProcessingOrderingSelect : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 292;
    static constexpr UWORD SENTINEL_END = 16912;
    static constexpr UBYTE PROCESSING_ORDERING_SELECT_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 2;
    static constexpr UWORD P_PEQ_BEFORE_COMPRESSOR = 4096;

    cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver* driver,
                              cNonVolatileStorageManager& store);
    ~cProcessingOrderingSelect() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Equaliser first, written and announced.
    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    // Stores and writes a differing value; tells nobody.
    void SetPEQComp(bool peqFirst);
    void SetRecallFilter(bool filtered) { mRecallFilter = filtered; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool GetPEQBeforeCompressor() const { return *mPEQFirst != 0; }

private:
    void ApplyStatus(const cVQNetMessage& message);
    void Write();
    void Announce();

    cProcessingOrderingSelectDriver* mDriver;
    bool mRecallFilter;
    UWORD* mStartSentinel;
    UBYTE* mPEQFirst;
    UWORD* mEndSentinel;
};
