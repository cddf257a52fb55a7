#pragma once
// The rows of the scene-safes grids that a mix or FX send strip belongs to. A mix row of
// NUMBER_OF_MIX_ROW_TYPES means the strip has no row in the mix grid.
#include <QMetaType>
#include <QObject>

namespace nSafeTypes
{
Q_NAMESPACE

enum eMixRow : int
{
    MIX_NO_MIXES_DUMMY_ROW = 0,
    MIX_GROUP_CHANNEL = 1,
    MIX_STEREO_GROUP_CHANNEL = 2,
    MIX_AUX_CHANNEL = 3,
    MIX_STEREO_AUX_CHANNEL = 4,
    MIX_MATRIX_CHANNEL = 5,
    MIX_STEREO_MATRIX_CHANNEL = 6,
    MIX_MAIN_CHANNEL = 7,
    NUMBER_OF_MIX_ROW_TYPES = 8,
};
Q_ENUM_NS(eMixRow)

enum eFXSendRow : int
{
    FX_SEND_NO_FX_DUMMY_ROW = 0,
    FX_SEND_CHANNEL = 1,
    FX_SEND_STEREO_CHANNEL = 2,
};
Q_ENUM_NS(eFXSendRow)
} // namespace nSafeTypes
