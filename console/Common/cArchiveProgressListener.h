#pragma once
// Told how far an archive write has got. Called on the thread that writes the archive.
class cArchiveProgressListener
{
public:
    virtual ~cArchiveProgressListener() = default;
    virtual void ProgressUpdate(long long bytesDone, long long bytesTotal) = 0;
    virtual void Finished() = 0;
};
