#include "cProjectGradients.h"

namespace
{
const bool HORIZONTAL = true;
const bool VERTICAL = false;

QColor Hex(const char* name)
{
    return QColor{QLatin1String(name)};
}
} // namespace

#define KT_NAMED_FILL(NAME, ...)                                   \
    const sFillStyle& cProjectGradients::NAME()                    \
    {                                                              \
        static const sFillStyle GradientColours(__VA_ARGS__);      \
        return GradientColours;                                    \
    }

KT_NAMED_FILL(FS_SilverGradent, HORIZONTAL, Hex("#A7A9AC"), Hex("#E6E6E6"), Hex("#A7A9AC"))
KT_NAMED_FILL(FS_Grey_Blue, HORIZONTAL, Hex("#2A393D"), Hex("#475154"), Hex("#2A393D"))
KT_NAMED_FILL(FS_Outset, VERTICAL, Hex("#95BCE3"), Hex("#000000"))
KT_NAMED_FILL(FS_Inset, VERTICAL, Hex("#000000"), Hex("#95BCE3"))
KT_NAMED_FILL(FS_ButtonGreyOutline, VERTICAL, Hex("#BCBEC0"), Hex("#808285"))
KT_NAMED_FILL(FS_KeyboardButton, VERTICAL, Hex("#E0E0E0"), Hex("#86919D"))
KT_NAMED_FILL(FS_YellowRotary, VERTICAL, Hex("#FBB040"), Hex("#F9ED32"))
KT_NAMED_FILL(FS_RedRotary, VERTICAL, Hex("#A81E2D"), Hex("#ED1C24"))
KT_NAMED_FILL(FS_BlueRotary, VERTICAL, Hex("#2D2D6E"), Hex("#5050E6"))
KT_NAMED_FILL(FS_GreenRotary, VERTICAL, Hex("#39B54A"), Hex("#8CC540"))
KT_NAMED_FILL(FS_MagentaRotary, VERTICAL, Hex("#642D64"), Hex("#C850C8"))
KT_NAMED_FILL(FS_CyanRotary, VERTICAL, Hex("#006E6E"), Hex("#00FFFF"))
KT_NAMED_FILL(FS_WhiteRotary, VERTICAL, Hex("#E6E6E6"), Hex("#FFFFFF"))

#undef KT_NAMED_FILL
