#pragma once
// The QML image provider "graphicsfactory": an image address "image://graphicsfactory/<id>"
// reaches requestImage, which picks the factory element by the id's prefix or by words in
// it and answers through the element's cached getter.
//
// Thread rules: QML calls requestImage on its image-loading threads (asynchronous loading
// is forced); the provider keeps no state and the factory's cache has its own lock.
#include <QQuickImageProvider>

class cQMLFactoryImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char* PROVIDER_NAME = "graphicsfactory";

    cQMLFactoryImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
