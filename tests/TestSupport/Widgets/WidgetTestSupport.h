#pragma once
// Helpers of widget tests: rendering a widget to a PNG in the test's build folder and
// reading it back, and synthetic touch and mouse input.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTouchEvent>

class QWidget;
class QTouchDevice;

// Grabs the widget, writes it as "<name>.png" beside the test binary, reads the file back
// and returns the decoded image (null when writing or reading failed).
QImage RenderToPngAndReadBack(QWidget* widget, const QString& name);

// A touch device for synthetic touch events (created once).
QTouchDevice* TestTouchDevice();

struct sTestTouchPoint
{
    int mId;
    QPoint mPosition;
    Qt::TouchPointState mState;
};

// Builds a touch event of the type with the points and hands it to the widget's event().
bool SendTouch(QWidget* widget, QEvent::Type type, const QList<sTestTouchPoint>& points);

void SendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButton button = Qt::LeftButton,
               Qt::MouseButtons buttons = Qt::LeftButton);
