#pragma once
// A text display whose text is drawn with a black outline, readable on any background.
//
// Thread rules: as cTextDisplay.
#include "cTextDisplay.h"

class cOutlinedTextDisplay : public cTextDisplay
{
    Q_OBJECT

public:
    using cTextDisplay::cTextDisplay;

    QPixmap CreatePixmap() override;
};
