#pragma once
// Packs a unit's scene files, one gzip tar archive each beside its file, off the message
// thread: each request is a queued call to the thread that owns this object (the thread
// that created it), so fetching and packing overlap. It counts the files handled; the
// archive of a unit is whole when the count reaches the number of scene files.
//
// Thread rules: PrepareToCompressScenes, RequestCompressScene and AbortCompressingScenes
// are called on the message thread; the slots run on the owning thread. The count and the
// failure flag are atomic: written there, read on the message thread.
#include <QObject>
#include <QString>

#include <atomic>

class cSceneCompressionHelper : public QObject
{
    Q_OBJECT

public:
    // The current settings and the 500 scenes.
    static constexpr int NUMBER_OF_SCENE_FILES = 501;

    explicit cSceneCompressionHelper(QObject* parent = nullptr);

    void PrepareToCompressScenes();
    void RequestCompressScene(QString fileName);
    void AbortCompressingScenes();
    bool AreAllScenesCompressed() const { return mCount.load() >= NUMBER_OF_SCENE_FILES; }
    // A file could not be packed, or was missing, since PrepareToCompressScenes.
    bool AnyCompressionFailed() const { return mFailed.load(); }
    int GetCount() const { return mCount.load(); }

signals:
    void CompressScene(QString fileName);
    void AbortSceneCompression();

private slots:
    void PerformSceneCompression(QString fileName);
    void SceneCompressionAborted();

private:
    std::atomic<int> mCount;
    std::atomic<bool> mFailed;
};
