#include "WidgetTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QWidget>

QImage RenderToPngAndReadBack(QWidget* widget, const QString& name)
{
    QPixmap pixmap(widget->size());
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name + QStringLiteral(".png"));
    if (!pixmap.save(path, "PNG"))
        return QImage();
    QImage image(path);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QTouchDevice* TestTouchDevice()
{
    static QTouchDevice* device = QTest::createTouchDevice();
    return device;
}

bool SendTouch(QWidget* widget, QEvent::Type type, const QList<sTestTouchPoint>& points)
{
    QList<QTouchEvent::TouchPoint> touchPoints;
    Qt::TouchPointStates states;
    for (const sTestTouchPoint& p : points)
    {
        QTouchEvent::TouchPoint point(p.mId);
        point.setPos(p.mPosition);
        point.setState(p.mState);
        touchPoints.append(point);
        states |= p.mState;
    }
    QTouchEvent event(type, TestTouchDevice(), Qt::NoModifier, states, touchPoints);
    event.setTarget(widget);
    QObject* target = widget;
    return target->event(&event);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
