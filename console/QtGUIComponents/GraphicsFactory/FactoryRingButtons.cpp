// The momentary, latching and round-icon button looks.
#include "FactoryButtonSupport.h"
#include "FactoryStyle.h"
#include "cProjectGraphicsFactory.h"

#include "DebugTrace.h"
#include "cDrawingUtility.h"
#include "cThemeColours.h"

#include <QPainter>

#include <cmath>

using namespace nFactoryButtons;
using nFactoryStyle::Has;

namespace
{
const QColor MARKER(0xFF, 0x69, 0xB4);

QColor Rgb(unsigned rgb)
{
    return QColor(static_cast<QRgb>(0xff000000u | rgb));
}

struct sRing
{
    QColor mRim;
    QColor mRing;
    QColor mHighlight;
};

sRing Ring(unsigned rim, unsigned ring, unsigned highlight)
{
    return {Rgb(rim), Rgb(ring), Rgb(highlight)};
}

const char* const MOMENTARY_WORDS[] = {"RED", "GREEN", "BLUE", "YELLOW", "DEFAULT"};

int FirstWord(const QString& style, const char* const* words, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (Has(style, words[i]))
            return i;
    }
    return -1;
}

sRing MomentaryColours(const QString& style)
{
    if (Has(style, "*DISABLED*"))
        return Ring(0x323232, 0x000000, 0x323232);
    static const unsigned RINGS[] = {0xFF0000, 0x00AA00, 0x0084FF, 0xFFFF00, 0xFFFFFF};
    const int word = FirstWord(style, MOMENTARY_WORDS, 5);
    if (!Has(style, "*DOWN*"))
        return word < 0 ? sRing{Rgb(0x3C3C3C), MARKER, Rgb(0x5A5A5A)} : Ring(0x3C3C3C, RINGS[word], 0x5A5A5A);
    static const sRing DOWN[] = {
        Ring(0x5A0000, 0xFF0000, 0x8C0000), Ring(0x002800, 0x00AA00, 0x005000), Ring(0x001E3C, 0x0084FF, 0x004678),
        Ring(0x646400, 0xFFFF00, 0x969600), Ring(0x1E1E1E, 0xFFFFFF, 0x3C3C3C),
    };
    return word < 0 ? sRing{MARKER, MARKER, MARKER} : DOWN[word];
}

QColor T(const QColor& colour, int saturation, int value)
{
    return cDrawingUtility::TransformColour(colour, 0, saturation, value, 0);
}

QColor Theme(QColor cThemeColours::*member, const QColor& fallback)
{
    const cThemeColours* theme = cThemeColours::Instance();
    return theme ? theme->*member : fallback;
}

// On looks by word, first found wins; false when no word matched (presets stay).
bool LatchingOnColours(const QString& style, bool down, sRing& ring)
{
    struct sWordRings
    {
        const char* mWord;
        sRing mUp;
        sRing mDown;
    };
    static const sWordRings WORDS[] = {
        {"SOFTKEY_RED", Ring(0xFF0000, 0xFFFFFF, 0xFF4646), Ring(0xC80000, 0xB3B3B3, 0xFF0000)},
        {"SOFTKEY_GREEN", Ring(0x00A000, 0xFFFFFF, 0x00D400), Ring(0x008000, 0xB3B3B3, 0x00A400)},
        {"SOFTKEY_BLUE", Ring(0x0057AE, 0xFFFFFF, 0x0078C0), Ring(0x003C7C, 0xB3B3B3, 0x0057AE)},
        {"SOFTKEY_CYAN", Ring(0x00FFFF, 0xFFFFFF, 0x78FFFF), Ring(0x00D2D2, 0xB3B3B3, 0x00FFFF)},
        {"SOFTKEY_MAGENTA", Ring(0xFF00FF, 0xFFFFFF, 0xFF63FF), Ring(0xCD00CD, 0xB3B3B3, 0xFF00FF)},
        {"SOFTKEY_YELLOW", Ring(0xFFFF00, 0xFFFFFF, 0xFFFF96), Ring(0xDCDC00, 0xB3B3B3, 0xFFFF00)},
        {"SOFTKEY_WHITE", Ring(0xDCDCDC, 0xFFFFFF, 0xFFFFFF), Ring(0xC8C8C8, 0xB3B3B3, 0xDCDCDC)},
        {"GREEN", Ring(0x003200, 0x00AA00, 0x005000), Ring(0x001400, 0x005000, 0x002800)},
        {"RED", Ring(0x640000, 0xFF0000, 0x8C0000), Ring(0x260000, 0x960000, 0x4B0000)},
        {"YELLOW", Ring(0x646400, 0xFFFF00, 0x969600), Ring(0x262600, 0x969600, 0x4B4B00)},
        {"ORANGE", Ring(0x966A1E, 0xFFB432, 0xBF8726), Ring(0x201606, 0x7F5A19, 0x5F4413)},
        {"CYAN", Ring(0x88AEC0, 0xFFFFFF, 0xAAD9F0), Ring(0x445760, 0x7F7F7F, 0x556C78)},
    };
    for (const sWordRings& entry : WORDS)
    {
        if (Has(style, entry.mWord))
        {
            ring = down ? entry.mDown : entry.mUp;
            return true;
        }
    }
    if (Has(style, "BLUE") || Has(style, "MIX"))
    {
        ring = down ? Ring(0x000622, 0x004678, 0x001E3C) : Ring(0x001E3C, 0x0084FF, 0x004678);
        return true;
    }
    if (!down && Has(style, "BLACK"))
    {
        ring.mRing = Rgb(0x282828);
        ring.mHighlight = Rgb(0x000000);
        return true;
    }
    const bool soundCheck = Has(style, "VIRTUAL_SOUND_CHECK");
    if (soundCheck || Has(style, "VS_RECORD_SEND"))
    {
        const QColor v = soundCheck ? Theme(&cThemeColours::virtualSoundCheckColour, MARKER) : Rgb(0x5D1EF7);
        ring = down ? sRing{T(v, 0, -200), v, T(v, -20, -100)} : sRing{T(v, -20, -180), v, T(v, -20, -100)};
        return true;
    }
    if (Has(style, "ASSIGN_LED"))
    {
        ring = Ring(0x00FF00, 0x00FF00, 0x00FF00);
        return true;
    }
    if (Has(style, "PRE_POST"))
    {
        const QColor p = Theme(&cThemeColours::routingPreColour, MARKER);
        ring = down ? sRing{T(p, 0, -180), T(p, -20, -80), T(p, 0, -100)} : sRing{T(p, 0, -100), p, T(p, 0, -40)};
        return true;
    }
    if (Has(style, "DEFAULT"))
    {
        ring.mRing = Rgb(0xB9DFF9);
        ring.mHighlight = down ? Rgb(0x006B94) : Rgb(0xB9DFF9);
        return true;
    }
    return false;
}

void LatchingOffColours(const QString& style, bool down, sRing& ring)
{
    if (Has(style, "GREY") || Has(style, "SOFTKEY"))
        ring = down ? Ring(0x1E1E1E, 0x808080, 0x3C3C3C) : Ring(0x787878, 0xFFFFFF, 0x969696);
    else if (Has(style, "MIX"))
        ring = Ring(0x88AEC0, 0xFFFFFF, 0xAAD9F0);
    else if (Has(style, "PRE_POST"))
    {
        const QColor q = Theme(&cThemeColours::routingPostColour, MARKER);
        ring = down ? sRing{T(q, 0, -180), T(q, -20, -80), T(q, 0, -100)} : sRing{T(q, 0, -100), q, T(q, 0, -40)};
    }
    else if (Has(style, "ASSIGN_LED"))
        ring = Ring(0x323232, 0x323232, 0x323232);
    else if (Has(style, "DEFAULT"))
    {
        ring.mRing = Rgb(0xB9DFF9);
        ring.mHighlight = down ? Rgb(0x5F7280) : Rgb(0x8AA7BA);
    }
}
} // namespace

QImage cProjectGraphicsFactory::CreateMomentaryButtonPixmap(QSize size, QString style)
{
    const sRing colours = MomentaryColours(style);
    const bool withIcon = Has(style, "ICON");
    QImage image = CreateButtonPixmap(size, colours.mRim, colours.mRing, colours.mHighlight, withIcon);
    if (!withIcon)
        return image;
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF shrunk = cDrawingUtility::ShrunkRectF(QRectF(0, 0, size.width(), size.height()), 6);
    const int n = static_cast<int>(shrunk.height());
    if (n <= 0)
        return image;
    const QImage icon = Icon::GetCachedPixmap(QSize(n, n), style);
    if (Has(style, "*DOWN*"))
    {
        painter.setOpacity(0.5);
        painter.translate(0, 1);
    }
    else if (Has(style, "*DISABLED*"))
    {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    }
    const int x = static_cast<int>(shrunk.right() - n - 1);
    painter.drawImage(QRectF(x, 6, n, n), icon);
    return image;
}

QImage cProjectGraphicsFactory::CreateLatchingButtonPixmap(QSize size, QString style)
{
    sRing ring{MARKER, Rgb(0xB9DFF9), Rgb(0xFFFFFF)};
    const bool down = Has(style, "*DOWN*");
    if (Has(style, "*DISABLED*"))
        ring = Has(style, "ASSIGN_LED") ? Ring(0x58595B, 0x58595B, 0x58595B) : Ring(0x323232, 0x000000, 0x323232);
    else if (!Has(style, "*OFF*"))
        LatchingOnColours(style, down, ring);
    else
        LatchingOffColours(style, down, ring);
    if (ring.mRim == MARKER)
        DEBUG_ERR("Unimplemented style: %s", qPrintable(style));
    return CreateButtonPixmap(size, ring.mRim, ring.mRing, ring.mHighlight, false);
}

QImage cProjectGraphicsFactory::CreateRoundIconButtonPixmap(QSize size, QString style)
{
    const double s = gScaleFactor;
    const int w = size.width();
    const int h = size.height();
    const int m = std::min(w, h);
    const int d = std::abs(w - h) / 2;
    const QRectF square = w >= h ? QRectF(d, 0, m, m) : QRectF(0, d, m, m);
    const QRectF ringCircle = cDrawingUtility::ShrunkRectF(square, s);
    const QRectF face = cDrawingUtility::ShrunkRectF(square, 3 * s);

    QColor ringColour;
    QColor faceColour;
    if (Has(style, "*DISABLED*"))
    {
        ringColour = Rgb(0x58595B);
        faceColour = Rgb(0x2F2E30);
    }
    else
    {
        static const unsigned RINGS[] = {0xED1C24, 0x00A781, 0x1C75BC, 0xFFF200, 0x58595B};
        static const unsigned DOWN_RINGS[] = {0xED1C24, 0x00A781, 0x1C75BC, 0xFFF200, 0xBCBEC0};
        static const unsigned DOWN_FACES[] = {0x651214, 0x004335, 0x0B2E4A, 0x646100, 0x525453};
        const int word = FirstWord(style, MOMENTARY_WORDS, 5);
        const bool down = Has(style, "*DOWN*");
        if (word < 0)
        {
            ringColour = faceColour = MARKER;
        }
        else
        {
            ringColour = Rgb(down ? DOWN_RINGS[word] : RINGS[word]);
            faceColour = down ? Rgb(DOWN_FACES[word]) : Rgb(0x000000);
        }
    }
    QImage image = BlankImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawEllipse(square);
    painter.setBrush(ringColour);
    painter.drawEllipse(ringCircle);
    painter.setBrush(faceColour);
    painter.drawEllipse(face);

    const int left = static_cast<int>(std::lround(ringCircle.left()));
    const int top = static_cast<int>(std::lround(ringCircle.top()));
    const int right = static_cast<int>(std::lround(ringCircle.right()));
    const int bottom = static_cast<int>(std::lround(ringCircle.bottom()));
    const QSize iconSize(right - left - 2, bottom - top - 2);
    const QImage icon = Icon::GetCachedPixmap(iconSize, style);
    if (!icon.isNull())
        painter.drawImage(QRectF(left + 1, top + 1, iconSize.width(), iconSize.height()), icon);
    return image;
}
