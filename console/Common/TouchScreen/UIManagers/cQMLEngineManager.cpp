#include "cQMLEngineManager.h"

#include "DebugTrace.h"
#include "cQMLFactoryImageProvider.h"
#include "cQMLIncubationController.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>

pthread_t gQMLEngineThreadId = pthread_t();

std::atomic<cQMLEngineManager*> cQMLEngineManager::sInstance{nullptr};
QMutex cQMLEngineManager::sMutex;

namespace
{
bool SameThread(pthread_t a, pthread_t b)
{
    const pthread_t none = pthread_t();
    const bool aNone = pthread_equal(a, none) != 0;
    const bool bNone = pthread_equal(b, none) != 0;
    if (aNone || bNone)
        return aNone == bNone;
    return pthread_equal(a, b) != 0;
}
} // namespace

cQMLEngineManager::cQMLEngineManager()
    : mEngine(nullptr)
    , mIncubationController(nullptr)
{
}

cQMLEngineManager::~cQMLEngineManager()
{
    delete mEngine;
    mEngine = nullptr;
    delete mIncubationController;
    mIncubationController = nullptr;
}

cQMLEngineManager* cQMLEngineManager::Existing()
{
    return sInstance.load(std::memory_order_acquire);
}

cQMLEngineManager* cQMLEngineManager::Instance()
{
    cQMLEngineManager* manager = sInstance.load(std::memory_order_acquire);
    if (manager)
        return manager;
    QMutexLocker lock(&sMutex);
    manager = sInstance.load(std::memory_order_acquire);
    if (manager)
    {
        DEBUG_ERR("cQMLEngineManager creation contested. access may NULL");
        return manager;
    }
    manager = new cQMLEngineManager();
    // Published only once configured: a caller never sees a manager without its engine.
    manager->Init();
    sInstance.store(manager, std::memory_order_release);
    return manager;
}

void cQMLEngineManager::DeleteInstance()
{
    cQMLEngineManager* manager = nullptr;
    {
        QMutexLocker lock(&sMutex);
        manager = sInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete manager;
}

QQmlEngine* cQMLEngineManager::GetEngine() const
{
    return mEngine;
}

void cQMLEngineManager::Init()
{
    const pthread_t self = pthread_self();
    if (!SameThread(gQMLEngineThreadId, pthread_t()) && !SameThread(gQMLEngineThreadId, self))
        DEBUG_ERR("Creating QMLEngine, but something has already been created on a different thread");
    gQMLEngineThreadId = self;

    mEngine = new QQmlApplicationEngine();
    mEngine->setOutputWarningsToStandardError(false);
    // Nothing else listens: without this a broken document fails without a word.
    QObject::connect(mEngine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            DEBUG_ERR("QML: %s", qPrintable(warning.toString()));
    });
    mEngine->addImportPath(QStringLiteral("qrc:/qml/Zorvel"));
    mEngine->addImportPath(QStringLiteral("qrc:/"));
    mIncubationController = new cQMLIncubationController();
    mEngine->setIncubationController(mIncubationController);
    // Each new path goes ahead of the earlier ones: "qrc:/qml", "qrc:/", "qrc:/qml/Zorvel".
    mEngine->addImportPath(QStringLiteral("qrc:/qml"));
    mEngine->addImageProvider(QString::fromLatin1(cQMLFactoryImageProvider::PROVIDER_NAME),
                              new cQMLFactoryImageProvider());
    // The FX panel images provider ("fximages") joins here once the FX screens exist.
    QQmlContext* context = mEngine->rootContext();
    context->setContextProperty(QStringLiteral("_editor"), true);
    context->setContextProperty(QStringLiteral("_external_device_integration"), true);
    context->setContextProperty(QStringLiteral("_system_busy_visual_diagnostics"), false);
}
