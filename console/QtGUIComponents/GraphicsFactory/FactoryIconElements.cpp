// Icons from the icon resources, I/O matrix cells, calendar cells and the mic-mixer meter.
#include "FactoryStyle.h"
#include "cProjectGraphicsFactory.h"

#include "DebugTrace.h"
#include "cDrawingUtility.h"
#include "cFontManager.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

using nFactoryStyle::Has;
using nFactoryStyle::Scaled;

namespace
{
struct sIconKeyword
{
    const char* mKeyword;
    const char* mFile;
};

// Tested in this order, first found wins: longer keywords come before the ones they hold.
const sIconKeyword ICON_KEYWORDS[] = {
    {"POWER", ":/Icons/Power.svg"},
    {"WHITE_LOCK", ":/Icons/Padlock.svg"},
    {"WHITE_USER", ":/Icons/User_white.svg"},
    {"BELL", ":/Icons/Bell.svg"},
    {"LF_SHELF", ":/Icons/LF_shelf.svg"},
    {"LPASS", ":/Icons/LPass.svg"},
    {"HF_SHELF", ":/Icons/HF_shelf.svg"},
    {"HPASS", ":/Icons/HPass.svg"},
    {"HELP_EDIT_NEW", ":/Icons/HelpEditNew.svg"},
    {"HELP_EDIT_SAVE", ":/Icons/HelpEditSave.svg"},
    {"HELP_EDIT_RELOAD", ":/Icons/HelpEditReload.svg"},
    {"EDIT", ":/Icons/Edit.svg"},
    {"DOT_SCENE_SAFE", ":/Icons/Scene_safe.svg"},
    {"DOT_FILTER", ":/Icons/Dot_filter.svg"},
    {"DELETE_BUTTON", ":/Icons/Delete_button.svg"},
    {"YELLOW_LOCK_BUTTON", ":/Icons/Padlock_button_yellow.svg"},
    {"LOCK_BUTTON", ":/Icons/Padlock_button.svg"},
    {"FILTER_BUTTON", ":/Icons/Filter_button.svg"},
    {"EMBEDDED_RECALL_BUTTON", ":/Icons/Embedded_recall_button.svg"},
    {"RECALL_BUTTON", ":/Icons/Recall_button.svg"},
    {"PASTE_BUTTON", ":/Icons/Banana.svg"},
    {"LOCK_LIST", ":/Icons/Padlock_list.svg"},
    {"TICK_LIST", ":/Icons/Tick_list.svg"},
    {"FILTER_LIST", ":/Icons/Filter_list.svg"},
    {"EMBEDDED_RECALL_LIST", ":/Icons/Embedded_recall_list.svg"},
    {"DELETE_LIST", ":/Icons/Delete_list.svg"},
    {"SWAP", ":/Icons/Swap_list.svg"},
    {"DELETE", ":/Icons/Delete.svg"},
    {"LOCK", ":/Icons/Padlock.svg"},
    {"FILTER", ":/Icons/Filter.svg"},
    {"CROSSFADE", ":/Icons/Stopwatch.svg"},
    {"EMBEDDED_RECALL", ":/Icons/Embedded_recall.svg"},
    {"STORE", ":/Icons/Store_button.svg"},
    {"LAST_RECALLED", ":/Icons/Small_play_list.svg"},
    {"RECALL", ":/Icons/Recall.svg"},
    {"SCENE", ":/Icons/Scene.svg"},
    {"TICK", ":/Icons/Green_tick.svg"},
    {"CROSS", ":/Icons/Red_cross.svg"},
    {"USER", ":/Icons/User.svg"},
    {"INFORMATION", ":/Icons/Information.svg"},
    {"WARNING", ":/Icons/Warning.svg"},
    {"ERROR", ":/Icons/Error.svg"},
    {"WAITING", ":/Icons/Waiting.svg"},
    {"UPDATING", ":/Icons/Blue_arrow.svg"},
    {"IP_CONNECTING", ":/Icons/IP_Connecting.svg"},
    {"IP_CONNECTED", ":/Icons/IP_Connected.svg"},
    {"IP_NOT_CONNECTED", ":/Icons/IP_Not_Connected.svg"},
    {"QUESTION", ":/Icons/Question.svg"},
    {"LANGUAGES", ":/Icons/Languages.svg"},
    {"FACTORY", ":/Icons/Factory.svg"},
    {"USB", ":/Icons/USB.svg"},
    {"SOCKET_IN", ":/Icons/Socket_in.svg"},
    {"SOCKET_OUT", ":/Icons/Socket_out.svg"},
    {"OPTIONS_INDICATOR_ICON", ":/Icons/Options_Indicator.svg"},
    {"COPY_INDICATOR_ICON", ":/Icons/Copy_Indicator.svg"},
    {"PASTE_INDICATOR_ICON", ":/Icons/Paste_Indicator.svg"},
    {"RESET_INDICATOR_ICON", ":/Icons/Reset_Indicator.svg"},
    {"LISTEN_INDICATOR_ICON", ":/Icons/Listen_Indicator.svg"},
    {"UPDATE_INDICATOR_ICON", ":/Icons/Update_Indicator.svg"},
    {"LISTEN_NOTIFICATION", ":/Icons/Listen_Yellow.svg"},
    {"DROP_HERE", ":/Icons/Drag_drop.svg"},
    {"BACKSPACE", ":/Icons/Backspace.svg"},
    {"PLUS", ":/Icons/Plus.svg"},
    {"MINUS", ":/Icons/Minus.svg"},
    {"RETURN", ":/Icons/KeyB_Return.svg"},
    {"TKORA_LOGO", ":/Logos/tKoraLogo.svg"},
    {"TAB_INDICATOR", ":/Icons/TabSelector.svg"},
};
static_assert(sizeof(ICON_KEYWORDS) / sizeof(ICON_KEYWORDS[0]) == 67, "every icon keyword");

const char* const DEFAULT_ICON = ":/Icons/Banana.svg";

// Stretches the stripes over the cell, or mirrors them in the right half of a stereo cell.
void DrawStripes(QPainter& painter, const QImage& stripes, int w, int h, bool stereo)
{
    if (stripes.isNull())
        return;
    if (!stereo)
    {
        painter.drawImage(QRectF(0, 0, w, h), stripes);
        return;
    }
    const int split = static_cast<int>(std::lround(w / 2.0));
    painter.drawImage(QRectF(0, 0, split, h), stripes);
    painter.save();
    painter.translate(w, 0);
    painter.scale(-1, 1);
    painter.drawImage(QRectF(0, 0, w - split, h), stripes);
    painter.restore();
}
} // namespace

QString cProjectGraphicsFactory::IconFileForStyle(const QString& style)
{
    for (const sIconKeyword& keyword : ICON_KEYWORDS)
    {
        if (Has(style, keyword.mKeyword))
            return QString::fromLatin1(keyword.mFile);
    }
    return QString::fromLatin1(DEFAULT_ICON);
}

QImage cProjectGraphicsFactory::Icon::GetPixmap(QSize size, QString style)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 0));
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QSvgRenderer renderer(IconFileForStyle(style));
    if (!renderer.isValid())
        return image;
    QRectF target(QPointF(0, 0), QSizeF(renderer.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio));
    cDrawingUtility::CentreRectInRect(target, QRectF(image.rect()));
    renderer.render(&painter, target);
    return image;
}

QImage cProjectGraphicsFactory::Cell::GetPixmap(QSize size, QString style)
{
    const int w = size.width();
    const int h = size.height();
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0, 0));
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const double s = gScaleFactor;
    const QRectF inner(2 * s, 2 * s, w - 4 * s, h - 4 * s);
    QPainterPath outerPath;
    outerPath.addRoundedRect(QRectF(0, 0, w, h), 4 * s, 4 * s);
    QPainterPath innerPath;
    innerPath.addRoundedRect(inner, 2 * s, 2 * s);
    painter.fillPath(outerPath, QColor(0xC8, 0xC8, 0xC8));
    painter.fillPath(innerPath, QColor(0xA3, 0xB9, 0xC3));

    const bool stereo = Has(style, "STEREO");
    if (Has(style, "INVALID"))
    {
        painter.setClipPath(innerPath);
        DrawStripes(painter, QImage(QStringLiteral(":/IOScreen/IO/InvalidStripes.png")), w, h, stereo);
    }
    QString overlay;
    if (style.endsWith(QLatin1String("VS")))
        overlay = QStringLiteral(":/IOScreen/IO/VSStripes.png");
    else if (style.endsWith(QLatin1String("VSRECORD")))
        overlay = QStringLiteral(":/IOScreen/IO/VSRecordStripes.png");
    if (!overlay.isEmpty())
    {
        painter.setClipPath(innerPath);
        DrawStripes(painter, QImage(overlay), w, h, stereo);
    }
    if (stereo)
    {
        painter.setClipping(false);
        QFont font = cFontManager::Instance()->GetScaledFont(27).font;
        font.setPointSizeF(font.pointSizeF() * h * 0.03);
        painter.setFont(font);
        painter.setPen(QColor(0x23, 0x1F, 0x20));
        const double half = (w - 4 * s) / 2.0;
        painter.drawText(QRectF(inner.x(), inner.y(), half, inner.height()), Qt::AlignCenter, QStringLiteral("L"));
        painter.drawText(QRectF(inner.x() + half, inner.y(), half, inner.height()), Qt::AlignCenter,
                         QStringLiteral("R"));
    }
    return image;
}

QImage cProjectGraphicsFactory::CalendarCell::GetPixmap(QSize size, QString style)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0, 0));
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QColor border;
    QColor fill;
    if (Has(style, "DISABLED"))
    {
        border = UNSELECTABLE_CELL_BORDER;
        fill = UNSELECTABLE_CELL_FILL;
    }
    else if (Has(style, "ENABLED"))
    {
        border = SELECTABLE_CELL_BORDER;
        fill = SELECTABLE_CELL_FILL;
    }
    else if (Has(style, "SELECTED"))
    {
        border = SELECTED_CELL_BORDER;
        fill = SELECTED_CELL_FILL;
    }
    if (border.isValid())
    {
        painter.setPen(QPen(border, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(fill);
    }
    painter.drawRect(QRect(0, 0, size.width(), size.height()));
    return image;
}

QImage cProjectGraphicsFactory::UserControlMeter::GetPixmap(QSize size, QString style)
{
    if (Has(style, "AMM_VALUE_WIDGET"))
        return CreateAMMValueWidgetPixmap(size, style);
    DEBUG_ERR("Unknown Style");
    return QImage();
}
