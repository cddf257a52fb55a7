#pragma once
// The key of the image caches: the element that draws (none for switch image sets), the
// requested size and the style name. The element is part of the key so that two elements
// asked for with the same size and style never hand out each other's images.
#include <QHash>
#include <QSize>
#include <QString>

#include <typeinfo>

class cStyleKey
{
public:
    cStyleKey(QSize size, const QString& style, const std::type_info* element = nullptr)
        : mSize(size), mStyle(style), mElement(element)
    {
    }

    bool operator==(const cStyleKey& other) const;

    QSize mSize;
    QString mStyle;
    const std::type_info* mElement;
};

uint qHash(const cStyleKey& key, uint seed = 0);
