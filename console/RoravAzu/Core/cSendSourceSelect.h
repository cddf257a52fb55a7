#pragma once
// The net object of one mix row's send source select: the tap point the row's input sends
// come from (4096) and the tap point of the automatic mic mixer's inputs on a PAFL row
// (4097), one byte each, kept in the memory image. Status block (3 bytes): version (0 or 1),
// send source point, AMM PAFL source point.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "cAudioObject.h"
#include "eInputChannelSourcePoint.h"

class cNonVolatileStorageManager;
class cSendSourceSelectDriver;

class cSendSourceSelect : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 41253;
    static constexpr UWORD SENTINEL_END = 12816;
    static constexpr UBYTE SEND_SOURCE_V1 = 1;
    static constexpr UBYTE SEND_SOURCE_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 3;
    static constexpr UWORD P_SOURCE = 4096;
    static constexpr UWORD P_AMM_PAFL_SOURCE = 4097;
    static constexpr SLONG DEFAULT_SOURCE = ICSP_POST_DELAY;
    static constexpr SLONG DEFAULT_AMM_PAFL_SOURCE = ICSP_POST_PREAMP;

    cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver, cNonVolatileStorageManager& store,
                      bool placeholder);
    ~cSendSourceSelect() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Method 12: the defaults, written and informed.
    void LoadDefaults() override;
    // The defaults, written but not informed.
    void Reset();
    void SetSource(SLONG point);
    void SetAMMPAFLInputSource(SLONG point);
    void InformObjectsOfNewSourceSelectSettings();
    void InformObjectsOfNewAMMPaflSourceSettings();

    SLONG GetSource() const { return *mSource; }
    SLONG GetAMMPAFLSource() const { return *mAMMPAFLSource; }
    bool IsPlaceholder() const { return mPlaceholder; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void StoreDefaults();
    void Hand(SLONG point, bool amm);

    cSendSourceSelectDriver* mDriver;
    bool mPlaceholder;
    UWORD* mStartSentinel;
    SLONG* mSource;
    SLONG* mAMMPAFLSource;
    UWORD* mEndSentinel;
};
