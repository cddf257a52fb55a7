#include "cQMLFactoryImageProvider.h"

#include "FactoryStyle.h"
#include "cProjectGraphicsFactory.h"

#include "DebugTrace.h"

using nFactoryStyle::Has;
using nFactoryStyle::Starts;
using tFactory = cProjectGraphicsFactory;

namespace
{
// Ids of element kinds that this build does not draw yet are answered with no image and a
// trace, never with a stand-in picture.
QImage NotDrawnYet(const char* element, const QString& name)
{
    DEBUG_ERR("No %s element in this build for %s", element, qPrintable(name));
    return QImage();
}

QImage RtaImage(const QSize& size, const QString& name)
{
    QImage image(size, QImage::Format_RGB32);
    if (Has(name, "INACTIVE"))
        image.fill(QColor(0, 0, 0));
    else if (Has(name, "PEAK"))
        image.fill(QColor(0xFF, 0, 0));
    else
        image.fill(QColor(0, 0xFF, 0));
    return image;
}

QImage FindImage(const QString& name, const QSize& size, bool& handled)
{
    handled = true;
    if (Starts(name, "ICON"))
        return tFactory::Icon::GetCachedPixmap(size, name);
    if (Starts(name, "CELL_STEREO") || Starts(name, "CELL"))
        return tFactory::Cell::GetCachedPixmap(size, name);
    if (Starts(name, "SLIDER"))
        return tFactory::ListboxSlider::GetCachedPixmap(QSize(40, 20), name);
    if (Starts(name, "METER_BORDERED_BACKGROUND"))
        return NotDrawnYet("MeterBorderedBackground", name.mid(25));
    if (Has(name, "GEQ_RTA"))
        return RtaImage(size, name);
    if (Has(name, "TINY_GR_METER") || Has(name, "TINY_GREY_GR_METER") || Has(name, "TINY_METER") ||
        Has(name, "PEAK_HOLD_PEAK_BAND_METER") || Has(name, "PEAK_HOLD_METER"))
        return NotDrawnYet("MeterGradient", name);
    if (Has(name, "GR_METER") || Starts(name, "METER_STYLE_") || Starts(name, "HISTOGRAM") ||
        Starts(name, "GREY_HISTOGRAM"))
        return NotDrawnYet("ScaledMeter", name);
    if (Starts(name, "METER_STEREO_STYLE_"))
        return NotDrawnYet("ScaledStereoMeter", name);
    if (Starts(name, "METER_SCALE"))
        return NotDrawnYet("SeparateMeterScale", name);
    if (Starts(name, "BUTTON"))
        return tFactory::ButtonPixmap::GetCachedPixmap(size, name.mid(7));
    if (Starts(name, "TAB"))
        return NotDrawnYet("TabBackground", name);
    if (Starts(name, "ROTARY_DIAL"))
        return NotDrawnYet("RotaryDial", name);
    if (Starts(name, "ROTARY"))
        return NotDrawnYet("Rotary", name);
    if (Starts(name, "VALUE"))
        return tFactory::ValueWidgetBase::GetCachedPixmap(size, name);
    if (Starts(name, "PANEL"))
        return NotDrawnYet("Panel", name);
    if (Starts(name, "PAN"))
        return tFactory::PanWidgetBase::GetCachedPixmap(size, name);
    if (Starts(name, "LIST_SELECTION_HANDLE"))
        return tFactory::ListSelectionWidgetHandle::GetCachedPixmap(size, name);
    if (Starts(name, "LIST_SELECTION"))
        return tFactory::ListSelectionWidgetBase::GetCachedPixmap(size, name);
    if (Starts(name, "LIST_ITEM"))
        return NotDrawnYet("ListboxItemBackground", name);
    if (Starts(name, "LIST_BOX_BACKGROUND"))
        return NotDrawnYet("ListboxBackground", name);
    if (Starts(name, "FX_BUTTON_LOGO_OFF") || Starts(name, "COPY_INDICATOR_ICON") ||
        Starts(name, "PASTE_INDICATOR_ICON") || Starts(name, "RESET_INDICATOR_ICON") || Starts(name, "WHITE_LOCK") ||
        Starts(name, "LISTEN_INDICATOR_ICON"))
        return tFactory::Icon::GetCachedPixmap(size, name);
    if (Starts(name, "FADER_STYLE_"))
    {
        if (Has(name, "KNOB"))
            return NotDrawnYet("FaderKnob", name);
        if (Has(name, "BACKGROUND"))
            return NotDrawnYet("FaderBackground", name);
        return QImage();
    }
    if (Starts(name, "EDITOR_ARROW"))
        return tFactory::EditorArrow::GetCachedPixmap(size, name);
    if (Starts(name, "GLOW_EFFECT"))
        return tFactory::SelectionGlow::GetCachedPixmap(size, name);
    if (Starts(name, "LED"))
        return tFactory::LED::GetCachedPixmap(size, name);
    if (Starts(name, "RADIO_BUTTON"))
        return tFactory::RadioButton::GetCachedPixmap(size, name);
    if (Starts(name, "PROGRESS_BAR"))
    {
        if (Has(name, "BACKGROUND"))
            return tFactory::ProgressBarBackground::GetCachedPixmap(size, name);
        return tFactory::ProgressBar::GetCachedPixmap(size, name);
    }
    if (Starts(name, "PAGER_DOT"))
        return tFactory::FlickablePagerDot::GetCachedPixmap(size, name);
    handled = false;
    return QImage();
}
} // namespace

cQMLFactoryImageProvider::cQMLFactoryImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLFactoryImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString name = id;
    if (name.startsWith(QLatin1String("BI_")))
        name.remove(0, 3);
    else if (requestedSize.width() <= 0 || requestedSize.height() < 1)
        return QImage();

    bool handled = false;
    QImage image = FindImage(name, requestedSize, handled);
    if (!handled)
    {
        DEBUG_ERR("Unhandled style in cQMLFactoryImageProvider: %s", qPrintable(name));
        image = QImage(requestedSize, QImage::Format_RGB32);
        image.fill(QColor(0xFF, 0x00, 0xFF));
    }
    if (size)
        *size = image.size();
    return image;
}
