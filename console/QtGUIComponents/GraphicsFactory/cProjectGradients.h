#pragma once
// The program's named fills, each built once on first use and never changed.
//
// Thread rules: any thread (function-local statics under thread-safe initialisation).
#include "sFillStyle.h"

class cProjectGradients
{
public:
    cProjectGradients() = delete;

    static const sFillStyle& FS_SilverGradent();
    static const sFillStyle& FS_Grey_Blue();
    static const sFillStyle& FS_Outset();
    static const sFillStyle& FS_Inset();
    static const sFillStyle& FS_ButtonGreyOutline();
    static const sFillStyle& FS_KeyboardButton();
    static const sFillStyle& FS_YellowRotary();
    static const sFillStyle& FS_RedRotary();
    static const sFillStyle& FS_BlueRotary();
    static const sFillStyle& FS_GreenRotary();
    static const sFillStyle& FS_MagentaRotary();
    static const sFillStyle& FS_CyanRotary();
    static const sFillStyle& FS_WhiteRotary();
};
