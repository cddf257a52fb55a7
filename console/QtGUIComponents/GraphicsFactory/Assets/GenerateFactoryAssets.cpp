// Writes the placeholder pictures that the graphics factory draws from (icons, I/O cell
// stripes, pan and combo-box parts, the main-LR fader picture) and the resource list that
// compiles them into the program. Each picture is one flat colour of its own, so a test can
// tell which file was drawn; real artwork replaces them file for file at the same paths.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace
{
// Resource paths, without the leading ":/". SVGs are square 100 x 100 unless sized below.
const char* const ASSETS[] = {
    "Icons/Banana.svg", "Icons/Power.svg", "Icons/Padlock.svg", "Icons/User_white.svg", "Icons/Bell.svg",
    "Icons/LF_shelf.svg", "Icons/LPass.svg", "Icons/HF_shelf.svg", "Icons/HPass.svg", "Icons/HelpEditNew.svg",
    "Icons/HelpEditSave.svg", "Icons/HelpEditReload.svg", "Icons/Edit.svg", "Icons/Scene_safe.svg",
    "Icons/Dot_filter.svg", "Icons/Delete_button.svg", "Icons/Padlock_button_yellow.svg", "Icons/Padlock_button.svg",
    "Icons/Filter_button.svg", "Icons/Embedded_recall_button.svg", "Icons/Recall_button.svg",
    "Icons/Padlock_list.svg", "Icons/Tick_list.svg", "Icons/Filter_list.svg", "Icons/Embedded_recall_list.svg",
    "Icons/Delete_list.svg", "Icons/Swap_list.svg", "Icons/Delete.svg", "Icons/Filter.svg", "Icons/Stopwatch.svg",
    "Icons/Embedded_recall.svg", "Icons/Store_button.svg", "Icons/Small_play_list.svg", "Icons/Recall.svg",
    "Icons/Scene.svg", "Icons/Green_tick.svg", "Icons/Red_cross.svg", "Icons/User.svg", "Icons/Information.svg",
    "Icons/Warning.svg", "Icons/Error.svg", "Icons/Waiting.svg", "Icons/Blue_arrow.svg", "Icons/IP_Connecting.svg",
    "Icons/IP_Connected.svg", "Icons/IP_Not_Connected.svg", "Icons/Question.svg", "Icons/Languages.svg",
    "Icons/Factory.svg", "Icons/USB.svg", "Icons/Socket_in.svg", "Icons/Socket_out.svg",
    "Icons/Options_Indicator.svg", "Icons/Copy_Indicator.svg", "Icons/Paste_Indicator.svg",
    "Icons/Reset_Indicator.svg", "Icons/Listen_Indicator.svg", "Icons/Update_Indicator.svg",
    "Icons/Listen_Yellow.svg", "Icons/Drag_drop.svg", "Icons/Backspace.svg", "Icons/Plus.svg", "Icons/Minus.svg",
    "Icons/KeyB_Return.svg", "Icons/TabSelector.svg", "Logos/tKoraLogo.svg",
    "ProjectGraphics/Combobox_handle.svg", "ProjectGraphics/Combobox_handle_disabled.svg", "ProjectGraphics/Pan.svg",
    "ProjectGraphics/Pan_LR.svg", "ProjectGraphics/PanHighlight.svg", "IOScreen/IO/InvalidStripes.png",
    "IOScreen/IO/VSStripes.png", "IOScreen/IO/VSRecordStripes.png", "Buttons/MainLRConfigFader.png",
    "Buttons/PanGlow.png",
};

// Golden-angle hues at two lightness levels: no two files share a colour.
QColor AssetColour(int index)
{
    const int hue = (index * 137) % 360;
    const int value = index % 2 ? 200 : 240;
    return QColor::fromHsv(hue, 220, value);
}

bool WriteSvg(const QString& path, const QColor& colour)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
        << "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"" << colour.name() << "\"/></svg>\n";
    return true;
}

bool WritePng(const QString& path, const QColor& colour)
{
    // The fader picture has a fader's proportions; the stripes are small tiles.
    const QSize size = path.endsWith(QLatin1String("MainLRConfigFader.png")) ? QSize(20, 40) : QSize(16, 16);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <output folder> <resource list name>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QString list;
    QTextStream listStream(&list);
    listStream << "<RCC>\n  <qresource prefix=\"/\">\n";
    int index = 0;
    for (const char* asset : ASSETS)
    {
        const QString relative = QString::fromLatin1(asset);
        const QString path = out.filePath(relative);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        {
            std::fprintf(stderr, "cannot create the folder of %s\n", qPrintable(path));
            return 1;
        }
        const QColor colour = AssetColour(index++);
        const bool written = relative.endsWith(QLatin1String(".svg")) ? WriteSvg(path, colour) : WritePng(path, colour);
        if (!written)
        {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        listStream << "    <file>" << relative << "</file>\n";
    }
    listStream << "  </qresource>\n</RCC>\n";
    QFile listFile(out.filePath(QString::fromLocal8Bit(argv[2])));
    if (!listFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        std::fprintf(stderr, "cannot write the resource list\n");
        return 1;
    }
    listFile.write(list.toUtf8());
    return 0;
}
