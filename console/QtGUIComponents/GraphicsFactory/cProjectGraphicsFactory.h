#pragma once
// The program's graphics factory: every element draws one kind of image from a size and a
// style string (a kind keyword at the start, modifier words anywhere, matched
// case-sensitively as substrings). Widgets and the QML image provider reach the elements
// only through the cached getters, which draw an image once per (element, size, style).
//
// Thread rules: the elements read only their arguments, constants, function-local static
// fill styles and the screen values stored at start-up (SetScreenValues), so they run on
// the GUI thread and on the QML image-loading threads alike. The only lock is the image
// cache's, never held while drawing.
#include "cGraphicsFactoryInterface.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

class cProjectGraphicsFactory
{
public:
    using tInterface = cGraphicsFactoryInterface<cProjectGraphicsFactory>;

    // The cached getter every element offers under its own name.
    template <class E>
    struct sElement
    {
        static QImage GetCachedPixmap(QSize size, const QString& style)
        {
            return tInterface::GetCachedPixmap<E>(tInterface::Instance(), size, style);
        }
    };

    // Value, pan, list-selection and progress-bar images.
    struct ValueWidgetBase : sElement<ValueWidgetBase> { static QImage GetPixmap(QSize size, QString style); };
    struct ListSelectionWidgetBase : sElement<ListSelectionWidgetBase> { static QImage GetPixmap(QSize size, QString style); };
    struct ListSelectionWidgetHandle : sElement<ListSelectionWidgetHandle> { static QImage GetPixmap(QSize size, QString style); };
    struct PanWidgetBase : sElement<PanWidgetBase> { static QImage GetPixmap(QSize size, QString style); };
    struct ProgressBarBackground : sElement<ProgressBarBackground> { static QImage GetPixmap(QSize size, QString style); };
    struct ProgressBarEnd : sElement<ProgressBarEnd> { static QImage GetPixmap(QSize size, QString style); };
    struct ProgressBar : sElement<ProgressBar> { static QImage GetPixmap(QSize size, QString style); };
    static QImage CreateAMMValueWidgetPixmap(QSize size, QString style);
    static QImage GetMeterScaleNumber(QSize size, QString text);
    static void PaintMeterScaleNumberFromImage(QSize size, unsigned short offset, QString file, QPainter& painter);

    // The list box's scroll handle.
    struct ListboxSlider : sElement<ListboxSlider> { static QImage GetPixmap(QSize size, QString style); };

    // Icons and cells.
    struct Icon : sElement<Icon> { static QImage GetPixmap(QSize size, QString style); };
    struct Cell : sElement<Cell> { static QImage GetPixmap(QSize size, QString style); };
    struct CalendarCell : sElement<CalendarCell> { static QImage GetPixmap(QSize size, QString style); };
    struct UserControlMeter : sElement<UserControlMeter> { static QImage GetPixmap(QSize size, QString style); };
    // The resource file an icon style picks (the first keyword found), for tests and lists.
    static QString IconFileForStyle(const QString& style);

    // Small elements.
    struct EditorArrow : sElement<EditorArrow> { static QImage GetPixmap(QSize size, QString style); };
    struct SelectionGlow : sElement<SelectionGlow> { static QImage GetPixmap(QSize size, QString style); };
    struct LED : sElement<LED> { static QImage GetPixmap(QSize size, QString style); };
    struct RadioButton : sElement<RadioButton> { static QImage GetPixmap(QSize size, QString style); };
    struct FlickablePagerDot : sElement<FlickablePagerDot> { static QImage GetPixmap(QSize size, QString style); };
    struct ImageFromFile : sElement<ImageFromFile> { static QImage GetPixmap(QSize size, QString style); };

    // Buttons: ButtonPixmap dispatches on the kind to the looks below.
    struct ButtonPixmap : sElement<ButtonPixmap> { static QImage GetPixmap(QSize size, QString style); };
    static QImage CreateSimStyleButtonPixmap(QSize size, QString style, QColor colour);
    static QImage CreateEditorStyleButtonPixmap(QSize size, QString style, QColor on, QColor off);
    static QImage CreateEditorStyleRGBButtonPixmap(QSize size, QString style, QColor off);
    static QImage CreateMomentaryButtonPixmap(QSize size, QString style);
    static QImage CreateLatchingButtonPixmap(QSize size, QString style);
    static QImage CreateKeyboardKeyPixmap(QSize size, QString style);
    static QImage CreateTextEditBoxPixmap(QSize size, QString style);
    static QImage CreateTextBasedButtonPixmap(QSize size, QString style, QColor colour);
    static QImage CreateRoundIconButtonPixmap(QSize size, QString style);
    static QImage CreateSystemPanelButtonPixmap(QSize size, QString style);
    static QImage CreateBlankPixmap(QSize size);
    static QImage CreateMainLRGangedPixmap(QSize size, QString style);
    static QImage CreateMainLRIndividualPixmap(QSize size, QString style);
    static QImage CreateTableHeaderButtonPixmap(QSize size);

    // Calendar cell colours, by look.
    static const QColor UNSELECTABLE_CELL_BORDER;
    static const QColor UNSELECTABLE_CELL_FILL;
    static const QColor SELECTABLE_CELL_BORDER;
    static const QColor SELECTABLE_CELL_FILL;
    static const QColor SELECTED_CELL_BORDER;
    static const QColor SELECTED_CELL_FILL;

    // The primary screen's device pixel ratio and high-DPI scale factor, stored on the GUI
    // thread at start-up so that loader threads never ask the screen. Both 1 until set.
    static void SetScreenValues(double devicePixelRatio, double highDpiFactor);
    static double GetDevicePixelRatio();
    static double GetHighDpiFactor();

    // Makes the compiled-in pictures reachable (the factory is a static library).
    static void InitResources();
};

// The two-ring shape of the momentary, latching and list-selection handle looks: rim (c1),
// ring (c2) and highlight (c3), with a second round button at the right end when asked.
QImage CreateButtonPixmap(QSize size, QColor c1, QColor c2, QColor c3, bool withHandle);
