#include "cMainWidget.h"

#include "DebugTrace.h"
#include "cApplicationLauncher.h"
#include "cEditorContextProperties.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSpacerItem>
#include <QVBoxLayout>

cMainWidget::cMainWidget(QQmlEngine* engine, QWidget* parent)
    : QQuickWidget(engine, parent)
    , mMenuBar(nullptr)
{
}

void cMainWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequest();
}

int cMainWidget::BuildMenuBar(cApplicationLauncher* launcher)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mMenuBar = new QMenuBar(this);
    layout->addWidget(mMenuBar);
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Expanding));

    QMenu* connection = mMenuBar->addMenu(tr("&Connection"));
    QAction* manageShows = connection->addAction(tr("&Manage Shows"));
    manageShows->setCheckable(true);
    connect(manageShows, &QAction::toggled, launcher, &cApplicationLauncher::actionManageShowsToggled);
    connect(launcher, &cApplicationLauncher::showLocalShowManager, manageShows, &QAction::setChecked);
    QAction* manageLibraries = connection->addAction(tr("&Manage Libraries"));
    manageLibraries->setCheckable(true);
    connect(manageLibraries, &QAction::toggled, launcher, &cApplicationLauncher::actionLibraryManagerToggled);
    connect(launcher, &cApplicationLauncher::showLocalLibraryManager, manageLibraries, &QAction::setChecked);
    QAction* disconnect = connection->addAction(tr("&Disconnect"));
    connect(disconnect, &QAction::triggered, launcher, &cApplicationLauncher::actionDisconnectTriggered);
    QAction* quit = connection->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, [this, launcher] {
        emit launcher->actionQuitTriggered();
        raise();
        activateWindow();
    });
    for (QAction* action : {manageShows, manageLibraries, disconnect})
    {
        action->setEnabled(false);
        connect(launcher, &cApplicationLauncher::setConnected, action, &QAction::setEnabled);
    }

    QMenu* settings = mMenuBar->addMenu(tr("&Settings"));
    QAction* usbDrive = settings->addAction(tr("Select &USB Drive"));
    connect(usbDrive, &QAction::triggered, launcher, &cApplicationLauncher::actionSelectUSBDriveTriggered);

    QMenu* help = mMenuBar->addMenu(tr("&Help"));
    connect(help->addAction(tr("&Manual")), &QAction::triggered, launcher, &cApplicationLauncher::openHelpManual);
    connect(help->addAction(tr("&About")), &QAction::triggered, launcher, &cApplicationLauncher::openAboutDialog);
    return mMenuBar->sizeHint().height();
}

void cMainWidget::LoadMainPage(cApplicationLauncher* launcher, int menuBarHeight)
{
    QQmlContext* context = engine()->rootContext();
    context->setContextProperty("_menuBarHeight", menuBarHeight);
    context->setContextProperty("_applicationLauncher", launcher);
    cEditorContextProperties* properties = cEditorContextProperties::Instance();
    for (auto it = properties->GetProperties().cbegin(); it != properties->GetProperties().cend(); ++it)
        context->setContextProperty(it.key(), it.value());
    connect(properties, &cEditorContextProperties::propertyChanged, this,
            [context](const QString& name, const QVariant& value) { context->setContextProperty(name, value); });
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/Editor/main.qml")));
    if (status() == QQuickWidget::Error)
    {
        for (const QQmlError& error : errors())
            DEBUG_ERR("%s", qPrintable(error.toString()));
    }
}
