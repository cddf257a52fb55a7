#pragma once
// The main window: a QML view with the menu bar above it. Closing the window never ends
// the program by itself; it asks the QML side to quit (closeRequest), which may first
// offer to store the show. The QML context properties the application publishes are
// mirrored into the view's root context.
//
// Thread rules: main thread only.
#include <QQuickWidget>

class QMenuBar;
class cApplicationLauncher;

class cMainWidget : public QQuickWidget
{
    Q_OBJECT
public:
    cMainWidget(QQmlEngine* engine, QWidget* parent = nullptr);

    // Builds the menu bar and connects it to the launcher; returns its height.
    int BuildMenuBar(cApplicationLauncher* launcher);
    // Publishes the context properties and loads the main QML page.
    void LoadMainPage(cApplicationLauncher* launcher, int menuBarHeight);

signals:
    void closeRequest();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenuBar* mMenuBar;
};
