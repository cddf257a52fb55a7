#pragma once
// The backend of one channel strip as the strip views show it (bank-overview columns,
// channel displays, the on-screen surface). One backend exists per strip and is shared by
// every view through counted handles: the first handle's Connect() makes the strip's links,
// the last handle's Disconnect() announces `unused()`; the handle then destroys the drivers
// and deletes the backend later. Views count themselves with Show() and Hide().
//
// Every driver a strip creates is named "MultiChannel <type>,<number> <control>", unique
// since there is one backend a strip, and within a net object's 63 characters.
//
// Thread rules: GUI thread (the QML engine's thread) only; the drivers' net objects run on
// the message thread.
#include "ChannelStripTypes.h"
#include "cRegistryRouter.h"

#include <QObject>

#include <cstdio>

class cChannel;

class cMultiChannelStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(eStripType stripType READ stripType CONSTANT)

public:
    enum eStripType
    {
        Empty = 0,
        Input = 1,
        MixOutput = 2,
        DCA = 3,
        Monitor = 4,
        FX = 5,
    };
    Q_ENUM(eStripType)

    // Room for a net-object name and its terminator.
    static const int NAME_BUFFER_SIZE = MAX_OBJECT_NAME_LENGTH + 1;

    explicit cMultiChannelStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelStripBackEnd() override;

    virtual eStripType stripType() const = 0;
    virtual cChannel* channel() const = 0;
    // remove: take every link down instead of making it; the second flag is the strip
    // kind's own.
    virtual void CreateRemoveAllAssignments(bool remove, bool flag) = 0;
    virtual void InputConfigurationChanged();
    virtual void DestroyDrivers() = 0;

    void Connect();
    void Disconnect();
    void Show();
    void Hide();
    int GetConnectionCount() const { return mConnectionCount; }
    int GetViewCount() const { return mViewCount; }

    // Writes "MultiChannel <type>,<number> <suffix>" into a buffer of NAME_BUFFER_SIZE.
    static void PrintNetObjectName(char* buffer, const sChannelStripKey& key, const char* suffix);
    // The same for a channel (anything with GetChannelStripKey()); a null channel names the
    // empty key.
    template <class tChannel>
    static void PrintNetObjectName(char* buffer, const tChannel* channel, const char* suffix)
    {
        PrintNetObjectName(buffer, channel ? channel->GetChannelStripKey() : sChannelStripKey(), suffix);
    }

signals:
    void unused();

private:
    int mConnectionCount;
    int mViewCount;
};
