#include "cProjectGraphicsFactory.h"

#include <QtGlobal>

#include <atomic>

// Literal values: the same as the palette's, and independent of its initialisation order.
const QColor cProjectGraphicsFactory::UNSELECTABLE_CELL_BORDER(0xBC, 0xBE, 0xC0);
const QColor cProjectGraphicsFactory::UNSELECTABLE_CELL_FILL(0, 0, 0, 0);
const QColor cProjectGraphicsFactory::SELECTABLE_CELL_BORDER(0xBC, 0xBE, 0xC0);
const QColor cProjectGraphicsFactory::SELECTABLE_CELL_FILL(0x52, 0x54, 0x53);
const QColor cProjectGraphicsFactory::SELECTED_CELL_BORDER(0xB9, 0xDF, 0xF9);
const QColor cProjectGraphicsFactory::SELECTED_CELL_FILL(0x00, 0xAE, 0xEF);

namespace
{
std::atomic<double> gDevicePixelRatio{1.0};
std::atomic<double> gHighDpiFactor{1.0};
} // namespace

void cProjectGraphicsFactory::SetScreenValues(double devicePixelRatio, double highDpiFactor)
{
    // A value that cannot scale anything (no screen, or nonsense) counts as 1.
    gDevicePixelRatio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    gHighDpiFactor = highDpiFactor > 0.0 ? highDpiFactor : 1.0;
}

double cProjectGraphicsFactory::GetDevicePixelRatio()
{
    return gDevicePixelRatio;
}

double cProjectGraphicsFactory::GetHighDpiFactor()
{
    return gHighDpiFactor;
}

static void InitFactoryAssetResources()
{
    Q_INIT_RESOURCE(factoryassets);
}

void cProjectGraphicsFactory::InitResources()
{
    static const bool done = [] {
        InitFactoryAssetResources();
        return true;
    }();
    Q_UNUSED(done);
}
