// The button element's dispatch and the flat button looks: simulator and editor styles,
// keyboard keys, the text-edit box, text-based, system-panel and main-LR buttons.
#include "FactoryButtonSupport.h"
#include "FactoryStyle.h"
#include "cProjectGraphicsFactory.h"

#include "DebugTrace.h"
#include "cDrawingUtility.h"
#include "cProjectFontManager.h"
#include "cProjectGradients.h"
#include "cProjectUIUtility.h"
#include "cThemeColours.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace nFactoryButtons;
using nFactoryStyle::Has;
using nFactoryStyle::Scaled;
using nFactoryStyle::Starts;

namespace
{
QColor Rgb(unsigned rgb)
{
    return QColor(static_cast<QRgb>(0xff000000u | rgb));
}

// The rectangle, oval or round shape the flat looks share.
QPainterPath FlatShape(QSize size, const QString& style, bool allowRound)
{
    const double s = gScaleFactor;
    const double w = size.width();
    const double h = size.height();
    const QRectF rect(s / 2, s / 2, w - s, h - s);
    QPainterPath path;
    if (Has(style, "_RECT_"))
    {
        const double radius = std::floor(h / 5);
        path.addRoundedRect(rect, radius, radius);
    }
    else if (Has(style, "_OVAL_"))
    {
        path.addEllipse(rect);
    }
    else if (allowRound && Has(style, "_ROUND_"))
    {
        const double m = std::min(w, h);
        path.addEllipse(QRectF(s / 2, s / 2, m - s, m - s));
    }
    return path;
}

struct sKindRule
{
    const char* mPrefix;
    enum eLook
    {
        SIM,
        EDITOR,
    } mLook;
    unsigned mOn;
    int mOff; // -1: no off colour
};

const sKindRule FLAT_RULES[] = {
    {"GREEN_RECT_BUTTON", sKindRule::SIM, 0x00FF00, -1},
    {"GREEN_RECT_NO_BORDER_BUTTON", sKindRule::SIM, 0x00FF00, -1},
    {"GREEN_OVAL_BUTTON", sKindRule::SIM, 0x00FF00, -1},
    {"BLUE_RECT_BUTTON", sKindRule::SIM, 0x0028FF, -1},
    {"BLUE_OVAL_BUTTON", sKindRule::SIM, 0x0028FF, -1},
    {"RED_RECT_BUTTON", sKindRule::SIM, 0xFF0000, -1},
    {"RED_OVAL_BUTTON", sKindRule::SIM, 0xFF0000, -1},
    {"YELLOW_RECT_BUTTON", sKindRule::SIM, 0xFFFF00, -1},
    {"GREY_OVAL_BUTTON", sKindRule::SIM, 0x808080, -1},
    {"EDITOR_RED_RECT_BUTTON", sKindRule::EDITOR, 0xFF3649, -1},
    {"EDITOR_BLUE_RECT_BUTTON", sKindRule::EDITOR, 0x00B4E5, -1},
    {"EDITOR_GREEN_RECT_BUTTON", sKindRule::EDITOR, 0x58CE5E, -1},
    {"EDITOR_GREEN_WHITE_RECT_BUTTON", sKindRule::EDITOR, 0x58CE5E, 0xD8D8D8},
    {"EDITOR_BLUE_WHITE_RECT_BUTTON", sKindRule::EDITOR, 0x03ACEE, 0xD8D8D8},
};

const sKindRule OVAL_RULES[] = {
    {"EDITOR_GREEN_OVAL_BUTTON", sKindRule::EDITOR, 0x11CBA0, -1},
    {"EDITOR_WHITE_OVAL_BUTTON", sKindRule::EDITOR, 0xEFEFEF, -1},
    {"EDITOR_RED_OVAL_BUTTON", sKindRule::EDITOR, 0xFF3649, -1},
    {"EDITOR_BLUE_OVAL_BUTTON", sKindRule::EDITOR, 0x00B4E5, -1},
    {"EDITOR_ORANGE_OVAL_BUTTON", sKindRule::EDITOR, 0xF18F29, -1},
    {"EDITOR_GRAY_WHITE_OVAL_BUTTON", sKindRule::EDITOR, 0x8B8B8B, 0xEFEFEF},
    {"EDITOR_WHITE_ROUND_BUTTON", sKindRule::EDITOR, 0xFCFCFC, -1},
    {"EDITOR_ORANGE_ROUND_BUTTON", sKindRule::EDITOR, 0xF5C350, -1},
};

QImage DrawRule(const sKindRule& rule, QSize size, const QString& style)
{
    const QColor on = Rgb(rule.mOn);
    if (rule.mLook == sKindRule::SIM)
        return cProjectGraphicsFactory::CreateSimStyleButtonPixmap(size, style, on);
    const QColor off = rule.mOff < 0 ? QColor() : Rgb(static_cast<unsigned>(rule.mOff));
    return cProjectGraphicsFactory::CreateEditorStyleButtonPixmap(size, style, on, off);
}

const QColor RGB_BUTTON_COLOURS[NUMBER_OF_RGB_LED_COLOURS] = {
    QColor(0x8B, 0x8B, 0x8B), QColor(0xFF, 0x36, 0x49), QColor(0x58, 0xCE, 0x5E), QColor(0xE6, 0xE6, 0x19),
    QColor(0x00, 0xB4, 0xE5), QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xFF, 0xFF), QColor(0xEF, 0xEF, 0xEF),
};
} // namespace

QImage cProjectGraphicsFactory::ButtonPixmap::GetPixmap(QSize size, QString style)
{
    // The order matters: a longer prefix is tested after a shorter one only where they
    // cannot both match.
    for (const sKindRule& rule : FLAT_RULES)
    {
        if (Starts(style, rule.mPrefix))
            return DrawRule(rule, size, style);
    }
    if (Starts(style, "EDITOR_RGB_RECT_BUTTON"))
        return CreateEditorStyleRGBButtonPixmap(size, style, QColor());
    for (const sKindRule& rule : OVAL_RULES)
    {
        if (Starts(style, rule.mPrefix))
            return DrawRule(rule, size, style);
    }
    if (Starts(style, "MOMENTARY"))
        return CreateMomentaryButtonPixmap(size, style);
    if (Starts(style, "LATCHING"))
        return CreateLatchingButtonPixmap(size, style);
    if (Starts(style, "TEXT_ENTRY_BUTTON"))
        return CreateKeyboardKeyPixmap(size, style);
    if (Starts(style, "TEXT_EDIT_BUTTON"))
        return CreateTextEditBoxPixmap(size, style);
    if (Starts(style, "QUICK_NAME_BUTTON"))
        return CreateTextBasedButtonPixmap(size, style, QColor(0x9F, 0xFF, 0xFF));
    if (Starts(style, "ROUND_ICON"))
        return CreateRoundIconButtonPixmap(size, style);
    if (Starts(style, "SYSTEM_STATUS_PANEL_BUTTON") || Starts(style, "SYSTEM_STATUS_PANEL_FIRST_BUTTON"))
        return CreateSystemPanelButtonPixmap(size, style);
    if (Starts(style, "INDICATOR_ONLY"))
        return BlankImage(size);
    if (Starts(style, "MAIN_LR_GANGED_BUTTON"))
        return CreateMainLRGangedPixmap(size, style);
    if (Starts(style, "MAIN_LR_INDIVIDUAL_BUTTON"))
        return CreateMainLRIndividualPixmap(size, style);
    if (Starts(style, "TYPE_SWITCH"))
        return Icon::GetPixmap(size, style);
    DEBUG_ERR("Unhandled Switch Style: %s", qPrintable(style));
    return QImage();
}

QImage cProjectGraphicsFactory::CreateSimStyleButtonPixmap(QSize size, QString style, QColor colour)
{
    if (Has(style, "*DOWN*"))
        return DownFrom(size, style, 0.95f);
    if (Has(style, "*DISABLED*"))
        return DisabledFrom(size, style);

    const double w = size.width();
    const double h = size.height();
    QColor underlay;
    QLinearGradient body;
    if (Has(style, "*OFF*"))
    {
        underlay = QColor(0, 0, 0);
        body = QLinearGradient(w / 2, 0, w / 2, h);
        QColor start = colour.darker(450);
        start.setAlpha(128);
        body.setColorAt(0, start);
        body.setColorAt(1, Darker(start, 500));
    }
    else
    {
        underlay = QColor(0xFF, 0xFF, 0xFF, 190);
        body = QLinearGradient(0, 0, w, h);
        QColor start = colour;
        start.setAlpha(255);
        body.setColorAt(0, start);
        body.setColorAt(1, colour.darker(200));
    }
    const QPainterPath shape = FlatShape(size, style, false);
    QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
    gloss.setColorAt(0, QColor(0xFF, 0xFF, 0xFF, 180));
    gloss.setColorAt(1, QColor(0xFF, 0xFF, 0xFF, 90));

    QImage image = BlankImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(shape, underlay);
    if (Has(style, "_NO_BORDER_"))
        painter.setPen(FlatPen(QBrush(body), 1));
    else
        painter.setPen(FlatPen(QBrush(QColor(0, 0, 0)), gScaleFactor));
    painter.setBrush(body);
    painter.drawPath(shape);
    painter.fillPath(shape, gloss);
    return image;
}

QImage cProjectGraphicsFactory::CreateEditorStyleButtonPixmap(QSize size, QString style, QColor on, QColor off)
{
    if (Has(style, "*DISABLED*"))
        return DisabledFrom(size, style);
    if (!off.isValid())
        off = QColor(0x8B, 0x8B, 0x8B);
    const QColor fill = Has(style, "*OFF*") && !Has(style, "*DOWN*") ? off : on;
    QImage image = BlankImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(FlatShape(size, style, true), fill);
    return image;
}

QImage cProjectGraphicsFactory::CreateEditorStyleRGBButtonPixmap(QSize size, QString style, QColor off)
{
    if (!off.isValid())
        off = QColor(0x8B, 0x8B, 0x8B);
    const int number = style.section(QStringLiteral("**"), 1, 1).toInt(nullptr, 10);
    QColor on(0x8B, 0x8B, 0x8B);
    if (number >= 0 && number < NUMBER_OF_RGB_LED_COLOURS)
        on = RGB_BUTTON_COLOURS[number];
    else
        DEBUG_ERR("Unhandled RGB colour in style '%s'", qPrintable(style));
    return CreateEditorStyleButtonPixmap(size, style, on, off);
}

QImage cProjectGraphicsFactory::CreateKeyboardKeyPixmap(QSize size, QString style)
{
    const double s = gScaleFactor;
    const double w = size.width();
    const double h = size.height();
    QImage image = BlankImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    auto rounded = [s](const QRectF& rect) {
        QPainterPath path;
        path.addRoundedRect(rect, 3 * s, 3 * s);
        return path;
    };
    const QPainterPath outer = rounded(QRectF(0, 0, w, h));
    const QPainterPath middle = rounded(QRectF(s, s, w - 2 * s, h - 2 * s));
    const QPainterPath inner = rounded(QRectF(2 * s, 2 * s, w - 4 * s, h - 4 * s));
    const QSizeF whole(w, h);
    painter.fillPath(outer, cProjectGradients::FS_Inset().CreateBrush(whole));
    const QColor pressed(0x58, 0x59, 0x5B);
    QBrush middleBrush;
    QBrush innerBrush;
    if (Has(style, "*DISABLED*"))
    {
        middleBrush = innerBrush = QBrush(pressed);
    }
    else if (Has(style, "*DOWN*"))
    {
        middleBrush = QBrush(pressed);
        innerBrush = QBrush(Has(style, "*OFF*") ? QColor(0x80, 0x80, 0x80) : QColor(0x72, 0x75, 0x7A));
    }
    else
    {
        middleBrush = cProjectGradients::FS_ButtonGreyOutline().CreateBrush(whole);
        innerBrush = Has(style, "*OFF*") ? cProjectGradients::FS_KeyboardButton().CreateBrush(whole)
                                         : QBrush(QColor(0x72, 0x75, 0x7A));
    }
    painter.fillPath(middle, middleBrush);
    painter.fillPath(inner, innerBrush);
    return image;
}

QImage cProjectGraphicsFactory::CreateTextEditBoxPixmap(QSize size, QString style)
{
    const double s = gScaleFactor;
    const double w = size.width();
    const double h = size.height();
    QImage image = BlankImage(size);
    {
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        QPainterPath frame;
        frame.addRoundedRect(QRectF(0, 0, w, h), 6 * s, 6 * s);
        painter.fillPath(frame, QColor(0xB9, 0xDF, 0xF9));
        QPainterPath field;
        field.addRoundedRect(QRectF(s, s, w - 2 * s, h - 2 * s), 5 * s, 5 * s);
        painter.fillPath(field, QColor(0xB9, 0xDF, 0xF9).darker(300));
    }
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(image);
    const int n = static_cast<UBYTE>(static_cast<int>(Scaled(25)));
    const QImage pencil = Icon::GetCachedPixmap(QSize(n, n), QStringLiteral("EDIT"));
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setOpacity(0.3);
    painter.drawImage(QRectF(w - n - 2, 2, n, n), pencil);
    return image;
}

QImage cProjectGraphicsFactory::CreateTextBasedButtonPixmap(QSize size, QString style, QColor colour)
{
    if (Has(style, "*DISABLED*"))
        return DisabledFrom(size, style);
    QColor top(0xFF, 0xFF, 0xFF);
    QColor bottom = colour;
    if (Has(style, "*OFF*"))
    {
        top = QColor(0xF6, 0xF7, 0xFA);
        bottom = QColor(0xDA, 0xDB, 0xDE);
        if (Has(style, "*DOWN*"))
            std::swap(top, bottom);
    }
    const double w = size.width();
    const double h = size.height();
    QImage image = BlankImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5);
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillPath(path, gradient);
    painter.strokePath(path, FlatPen(QBrush(QColor(0, 0, 0)), 2.0));
    return image;
}

QImage cProjectGraphicsFactory::CreateSystemPanelButtonPixmap(QSize size, QString style)
{
    const double s = gScaleFactor;
    const double w = size.width();
    const double h = size.height();
    const cThemeColours* theme = cThemeColours::Instance();
    const QColor main = theme ? theme->mainThemeColour : QColor(Qt::white);
    QImage image = BlankImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (Has(style, "*ON*"))
        painter.fillRect(image.rect(), main);
    QPainterPath outline;
    outline.moveTo(s / 2, s / 2);
    outline.lineTo(w - s / 2, s / 2);
    outline.lineTo(w - s / 2, h - s / 2);
    outline.lineTo(s / 2, h - s / 2);
    outline.closeSubpath();
    painter.strokePath(outline, FlatPen(QBrush(main.darker(133)), s));
    return image;
}

QImage cProjectGraphicsFactory::CreateBlankPixmap(QSize size)
{
    return BlankImage(size);
}

QImage cProjectGraphicsFactory::CreateTableHeaderButtonPixmap(QSize size)
{
    return CreateLatchingButtonPixmap(size, QStringLiteral("BLACK"));
}
