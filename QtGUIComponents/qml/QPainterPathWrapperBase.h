#pragma once
// Hands one QPainterPath to QML: graphs compute their curves in C++ and QML draws them with
// the path element PathPainterPath, which listens to painterPathChanged. Two kinds: one that
// keeps the path it is given, and one that asks its owner for the path when it is drawn.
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

// What a lazy wrapper asks for its path: the object that computes the curve.
class QPainterPathWrapperParent
{
public:
    virtual ~QPainterPathWrapperParent() = default;
    virtual QPainterPath GetPainterPath() = 0;
};

// A wrapper that computes its path only when something draws: markDirty() announces a
// change, and the next painterPath() asks the parent once and keeps the result.
class cLazyQPainterPathWrapper : public QPainterPathWrapperBase
{
    Q_OBJECT

public:
    cLazyQPainterPathWrapper(QPainterPathWrapperParent* pathParent, QObject* parent = nullptr);

    QPainterPath painterPath() override;
    // Asks the parent at once.
    void update();
    void markDirty();
    bool IsDirty() const { return mDirty; }

private:
    QPainterPathWrapperParent* mPathParent;
    QPainterPath mPath;
    bool mDirty;
};
