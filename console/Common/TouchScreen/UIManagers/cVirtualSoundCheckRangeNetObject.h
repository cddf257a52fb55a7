#pragma once
// "Virtual SoundCheck Range": follows the range of input channels that take part in virtual
// sound check, as the rack's "Channel Mapper" holds it (first channel 4098, last channel
// 4099, both 1-based), so that sockets and channels can ask whether they lie inside it.
//
// Parameters: 4096 the first channel (UWORD, 1 to 128), 4097 the end (UWORD, the last
// channel, which is also the exclusive 0-based end; 0 to 128). Each value that arrives is
// passed on to the other subscribers, changed or not. A payload under two bytes, a first
// channel of 0 and a value above 128 are refused with a log line and go no further.
//
// Thread rules: the net object runs on the message thread, which writes the first index and
// the end and emits the signals there (GUI receivers get them queued); the GUI thread reads
// both through inRange and the properties, and may write them with setStart and setEnd.
// Each value is one atomic int. Created and unregistered under the registry's poll lock.
#include "cNetObject.h"

#include <QObject>

#include <atomic>

class cVirtualSoundCheckRangeNetObject : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(int start READ GetStart WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(int end READ GetEnd WRITE setEnd NOTIFY endChanged)

public:
    static constexpr const char* OBJECT_NAME = "Virtual SoundCheck Range";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD P_FIRST_CHANNEL = 4096;
    static constexpr UWORD P_END = 4097;
    static constexpr UWORD MAPPER_FIRST_CHANNEL = 4098;
    static constexpr UWORD MAPPER_LAST_CHANNEL = 4099;
    static constexpr int NUMBER_OF_CHANNELS = 128;

    cVirtualSoundCheckRangeNetObject();
    ~cVirtualSoundCheckRangeNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    // The first channel, 1-based.
    int GetStart() const { return mFirstIndex + 1; }
    int GetEnd() const { return mEnd; }
    void DestroyDrivers();

public slots:
    // The 0-based first index.
    void setStart(int start);
    void setEnd(int end);
    bool inRange(int InputNumber) const;

signals:
    void startChanged(int start);
    void endChanged(int end);
    void rangeChanged();

private:
    std::atomic<int> mFirstIndex;
    std::atomic<int> mEnd;
};
