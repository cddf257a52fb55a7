#pragma once
// Hands one QPainterPath to QML: graphs compute their curves in C++ and QML draws them with
// the path element PathPainterPath, which listens to painterPathChanged.
//
// Thread rules: GUI thread only.
#include <QObject>
#include <QPainterPath>

class QPainterPathWrapperBase : public QObject
{
    Q_OBJECT

public:
    explicit QPainterPathWrapperBase(QObject* parent = nullptr);
    ~QPainterPathWrapperBase() override;

    virtual QPainterPath painterPath() = 0;

signals:
    void painterPathChanged();
};

// A wrapper that keeps the path it was last given.
class QPainterPathWrapper : public QPainterPathWrapperBase
{
    Q_OBJECT

public:
    explicit QPainterPathWrapper(QObject* parent = nullptr);

    QPainterPath painterPath() override { return mPath; }
    void setPainterPath(const QPainterPath& path);

private:
    QPainterPath mPath;
};
