#pragma once
// The main mix formats. A Qt namespace enum so that QML and the setup screens can name the
// values; the numbers are part of the mixer configuration's message and stream forms.
#include <QObject>

namespace nMixerConfig
{
Q_NAMESPACE

enum eMainMixMode
{
    NONE = 0,
    LR = 1,
    LRM_SUM = 2,
    LRM = 3,
    LCR = 4,
    SURR_5P1 = 5,
    LCR_PLUS = 6,
};
Q_ENUM_NS(eMainMixMode)

const int NUMBER_OF_MAIN_MIX_MODES = 7;
} // namespace nMixerConfig
