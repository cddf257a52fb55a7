#pragma once
// The program's named text styles: the base set with every style replaced by the
// program's own (family "Arial", pixel size = factor x scale, truncated).
//
// Thread rules: GUI thread only.
#include "cFontStyles.h"

class cProjectFontStyles : public cFontStyles
{
    Q_OBJECT
public:
    explicit cProjectFontStyles(double scale, QObject* parent = nullptr);
};
