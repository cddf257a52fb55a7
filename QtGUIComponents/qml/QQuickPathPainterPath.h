#pragma once
// A path element for QML paths and shape paths (QML "PathPainterPath"): it joins a
// QPainterPath that a backend computed, handed over through a painter-path wrapper, onto
// the path that contains it, and makes the path rebuild whenever the wrapper's path
// changes. Without a wrapper it adds nothing.
//
// Thread rules: GUI thread only. The wrapper is not owned; a wrapper that is destroyed is
// forgotten.
#include "QPainterPathWrapperBase.h"

#include <private/qquickpath_p.h>

#include <QPainterPath>
#include <QPointer>

class QQuickPathPainterPath : public QQuickCurve
{
    Q_OBJECT
    Q_PROPERTY(QPainterPathWrapperBase* path READ path WRITE setPath NOTIFY pathChanged)

public:
    explicit QQuickPathPainterPath(QObject* parent = nullptr);
    ~QQuickPathPainterPath() override;

    QPainterPathWrapperBase* path() const { return mWrapper; }
    const QPainterPath& currentPath() const { return mPath; }

    void addToPath(QPainterPath& path, const QQuickPathData& data) override;

public slots:
    void setPath(QPainterPathWrapperBase* Path);
    void setPathInternal(QPainterPath path);
    void updatePathFromWrapper();

signals:
    void pathChanged();

private:
    QPainterPath mPath;
    QPointer<QPainterPathWrapperBase> mWrapper;
};
