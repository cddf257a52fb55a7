#include "cQQuickWidgetWithOwnContext.h"

#include "cQMLEngineManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

QUrl ResolveUrl(const char* path)
{
    return QUrl(QString::fromLatin1(path ? path : ""), QUrl::TolerantMode);
}

QUrl ResolveUrl(const QUrl& url)
{
    return url;
}

QQmlEngine* cQQuickWidgetWithOwnContext::GetQmlEngine()
{
    return cQMLEngineManager::Instance()->GetEngine();
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent)
    , mOwnContext(nullptr)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    mOwnContext = new QQmlContext(rootContext(), this);
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent)
    , mOwnContext(context)
{
}

void cQQuickWidgetWithOwnContext::setSource(QUrl Url)
{
    mSourceUrl = Url;
    mOwnContext->setContextProperty(QStringLiteral("_sourceUrl"), Url);
    mOwnContext->setContextProperty(QStringLiteral("_visible"), isVisible());
    auto* component = new QQmlComponent(engine(), Url, this);
    if (!component->isReady())
    {
        qCritical("%s", qPrintable(component->errorString()));
        component->deleteLater();
        return;
    }
    QObject* object = component->create(mOwnContext);
    if (!object)
    {
        qCritical("%s", qPrintable(component->errorString()));
        component->deleteLater();
        return;
    }
    object->setParent(this);
    setContent(Url, component, object);
}

void cQQuickWidgetWithOwnContext::ReloadQml()
{
}

void cQQuickWidgetWithOwnContext::showEvent(QShowEvent* event)
{
    if (mOwnContext)
        mOwnContext->setContextProperty(QStringLiteral("_visible"), true);
    QQuickWidget::showEvent(event);
}

void cQQuickWidgetWithOwnContext::hideEvent(QHideEvent* event)
{
    if (mOwnContext)
        mOwnContext->setContextProperty(QStringLiteral("_visible"), false);
    QQuickWidget::hideEvent(event);
}
