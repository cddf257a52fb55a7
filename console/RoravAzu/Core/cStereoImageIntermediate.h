#pragma once
// The stereo image of one stereo input pair ("Stereo Image Input Channel %02d -
// Intermediate", numbered after the left input): 4097 pair width and 4098 pair mode for
// the surface and screens, 4099/4100 the left object's width and mode, 4101/4102 the
// right object's. The left object leads: its values reach the pair parameters and the
// right object, and the right object's own changes are put back. Mono inputs have none.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cStereoImageIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 7;
    static const UWORD P_PAIR_WIDTH = 4097;
    static const UWORD P_PAIR_MODE = 4098;
    static const UWORD P_LEFT_WIDTH = 4099;
    static const UWORD P_LEFT_MODE = 4100;
    static const UWORD P_RIGHT_WIDTH = 4101;
    static const UWORD P_RIGHT_MODE = 4102;
    static const UWORD DEFAULT_WIDTH = 100;

    // `input`: the pair's left input, 0-based.
    cStereoImageIntermediate(const char* name, UBYTE input);

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD GetWidth() const { return mWidth; }
    UBYTE GetMode() const { return mMode; }
    UBYTE GetInput() const { return mInput; }

private:
    void NewWidth(cVQNetMessage& message, UWORD other);
    void NewMode(cVQNetMessage& message, UWORD other);
    void PutRightBack(cVQNetMessage& message, bool width);
    void InformEveryone(UWORD parameter, bool width);

    UBYTE mInput;
    UWORD mWidth;
    UBYTE mMode;
    cVQNetMessage mOutgoing;
};
