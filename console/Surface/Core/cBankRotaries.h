#pragma once
// The channel rotaries of one bank ("<bank switcher> Rotaries"), six functions each:
// parameter 4096 + f x strips + s is the value of function f on strip s (in and out),
// 4168 + f x strips + s its range (out) and 4240 + s the colour of strip s's rotary LED
// (out). A turn goes to the strip listener of its slot.
//
// Thread rules: a net object; message thread only.
#include "RGBLEDColours.h"
#include "cNetObject.h"
#include "cStripListenerRotary.h"

#include <memory>
#include <vector>

class cStripDisplay;

class cBankRotaries : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 156;
    static constexpr UWORD P_VALUE_FIRST = PARAMETER_BASE;
    static constexpr UWORD P_RANGE_FIRST = PARAMETER_BASE + 72;
    static constexpr UWORD P_COLOUR_FIRST = PARAMETER_BASE + 144;
    static constexpr const char* ROTARY_CHILD_FORMAT = "Control Surface Channel Rotary %02d - Child %02d";
    static constexpr const char* ROTARY_LED_FORMAT = "Control Surface Channel %02d Rotary LED";

    cBankRotaries(const char* name, cStripDisplay* const* displays, UBYTE strips, UBYTE firstStrip, UBYTE functions,
                  cStripListenerRotaryInterface* placeholder);
    ~cBankRotaries() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InitialEnquiryComplete() { CreateAssignments(); }
    void CreateAssignments();
    void SetController(UBYTE strip, cStripListenerRotaryInterface* controller);
    void UpdateRotaryValue(UBYTE strip, UBYTE function, UWORD value);
    void UpdateRotaryRange(UBYTE strip, UBYTE function, UWORD low, UWORD high, bool law);
    void UpdateRotaryColour(UBYTE strip, UBYTE function, eRGBLEDColours colour);
    void ActiveRotaryChange(UBYTE function);
    UBYTE GetActiveRotary() const { return mActiveRotary; }
    cStripListenerRotary* GetListener(UBYTE strip) const;

private:
    bool IsValue(UWORD method) const;
    void SurfaceRotary(cVQNetMessage& message);

    UBYTE mStrips;
    UBYTE mFirstStrip;
    UBYTE mFunctions;
    UBYTE mActiveRotary;
    std::vector<std::unique_ptr<cStripListenerRotary>> mListeners;
    cVQNetMessage mInform;
};
