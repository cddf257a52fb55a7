#pragma once
// Display texts of the metering source points.
//
// Thread rules: static; the texts are translated, so call on the GUI thread.
#include "eMeterType.h"

#include <QString>

class cGUIMeteringUtility
{
public:
    static constexpr const char* TRANSLATION_CONTEXT = "Metering Source Points";

    // The translated name of a source point; a kind without one is traced and gives "".
    static QString GetMeterSourceDescription(eMeterType type);
    // The untranslated text, null for a kind without one.
    static const char* GetMeterSourceText(eMeterType type);
};
