#pragma once
// The touch screen's one holder of the name and colour of every strip. It mirrors the
// rack's name and colour managers (one per kind of strip, and one for the two monitor
// strips) and the surface's MIDI strip manager over synchronised links, one link per
// parameter. Screens read names and colours here, change them here, and listen for
// changes. A change made here is stored at once and sent on the next tick; a value received
// is stored, announced and passed on to the other subscribers, never sent back.
//
// Thread rules: the GUI thread calls the getters, the set operations and the listener
// registry; the message thread runs EntrypointMessage and ActionTick. Names and colours
// each have a task lock (the stored values; the getters take it too), a listener lock and
// a send-queue lock, never held while a listener is called. Listeners of a set operation are
// called on the caller's thread after the locks are released. Listeners of a received value
// are called on the GUI thread (the manager's thread), queued in arrival order, and only
// while they are still registered for the key. The tick only tries the send-queue locks.
// Built, and its drivers destroyed, under the registry's poll lock.
#include "ChannelStripTypes.h"
#include "InputConfigurationSettings.h"
#include "RGBLEDColours.h"
#include "UINameColourTasks.h"
#include "cNetObject.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <vector>

class cNameChangeListener;
class cColourChangeListener;

class cUINameColourManager : public QObject, public cNetObject
{
public:
    static const char* const OBJECT_NAME;
    static const UWORD NUMBER_OF_PARAMETERS = 904;
    // Bytes of a name message: at most 8 bytes of UTF-8 and the terminator.
    static const UWORD NAME_MESSAGE_LENGTH = 9;
    static const int MAXIMUM_NAME_BYTES = 8;

    cUINameColourManager(const char* name, QObject* parent);
    ~cUINameColourManager() override;

    void CreateAssignments();
    void DestroyDrivers();
    // Takes the rack's current input stereo pairs (GUI thread, holding none of the
    // manager's locks: the configuration source may take the registry's poll lock).
    void InputConfigurationChanged();
    bool IsInputPairStereo(int pair) const;

    QString GetName(sChannelStripKey key) const;
    QString GetName(eChannelStripType type, UBYTE number) const;
    eRGBLEDColours GetLCDBacklightColour(sChannelStripKey key) const;
    eRGBLEDColours GetLCDBacklightColour(eChannelStripType type, UBYTE number) const;
    QColor GetQColor(sChannelStripKey key) const;
    QColor GetQColor(eChannelStripType type, UBYTE number) const;
    // Copies of a type's whole arrays; empty for no strip and unknown types.
    QVector<QString> GetNames(eChannelStripType type) const;
    QVector<eRGBLEDColours> GetColours(eChannelStripType type) const;

    void SetName(sChannelStripKey key, const QString& name);
    void ResetName(sChannelStripKey key);
    void SetColour(sChannelStripKey key, eRGBLEDColours colour);
    void PerformNameTasks(const QList<sUINCMNameTask>& tasks);
    void PerformColourTasks(const QList<sUINCMColourTask>& tasks);

    void ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    void StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    // Copies of a key's listener lists.
    QList<cNameChangeListener*> GetNameListeners(sChannelStripKey key) const;
    QList<cColourChangeListener*> GetColourListeners(sChannelStripKey key) const;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;

    // The state of one kind of value (names or colours): stored values per strip type,
    // listeners, change tracking and the send queue.
    template <class Value, class Listener>
    struct sKind
    {
        mutable QMutex mTaskLock;
        mutable QMutex mListenerLock;
        QMutex mSendLock;
        bool mUITracking = false;
        bool mNetworkTracking = false;
        QList<sChannelStripKey> mUIList;
        QList<sChannelStripKey> mNetworkList;
        QList<sChannelStripKey> mSendQueue;
        std::atomic<bool> mSendFlag{false};
        std::vector<Value> mValues[MIDI_STRIP + 1];
        std::vector<QList<Listener*>> mListeners[MIDI_STRIP + 1];
    };
    using tNames = sKind<QString, cNameChangeListener>;
    using tColours = sKind<eRGBLEDColours, cColourChangeListener>;

private:
    void NewName(const cVQNetMessage& message, UWORD first, eChannelStripType type);
    void NewColour(const cVQNetMessage& message, UWORD first, eChannelStripType type);
    void SendName(sChannelStripKey key);
    // To every subscriber of the colour parameter (also a refused colour's sender).
    void SendColour(sChannelStripKey key);
    QString NameOf(sChannelStripKey key) const;
    eRGBLEDColours ColourOf(sChannelStripKey key) const;
    QList<sNameChangeEvent> CreateNameChangeEvents();
    QList<sColourChangeEvent> CreateColourChangeEvents();
    void DeliverReceivedNameEvents(const QList<sNameChangeEvent>& events);
    void DeliverReceivedColourEvents(const QList<sColourChangeEvent>& events);

    tNames mNames;
    tColours mColours;
    // Read by both threads under the task locks, so kept apart from the configuration source.
    std::atomic<bool> mInputPairStereo[sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS];
};
