#include "cUINameColourManager.h"

#include "DebugTrace.h"
#include "MessageTextField.h"
#include "SoftControlLinks.h"
#include "cColourChangeListener.h"
#include "cMeteringObjectNames.h"
#include "cNameChangeListener.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"

#include <cstring>
#include <string>

const char* const cUINameColourManager::OBJECT_NAME = "UI Name Colour Manager";

namespace
{
const char* const NO_NAME = "NoName";
const char* const MONITOR_MANAGER = "Monitor Channel Name Colour Manager";

// One block of parameters: the strips of one type, here and on the linked object.
struct sBlock
{
    eChannelStripType mType;
    UBYTE mCount;
    UWORD mName;
    UWORD mColour;
    const char* mObject;
    UWORD mRemoteName;
    UWORD mRemoteColour;
    bool mSurface;
};

// In link order.
const sBlock BLOCKS[] = {
    {INPUT_CHANNEL, 96, 4096, 4192, "Input Channel Name Colour Manager", 4096, 4192, false},
    {MONO_GROUP_CHANNEL, 56, 4288, 4344, "Mono Group Channel Name Colour Manager", 4096, 4152, false},
    {STEREO_GROUP_CHANNEL, 28, 4400, 4428, "Stereo Group Channel Name Colour Manager", 4096, 4124, false},
    {MONO_AUX_CHANNEL, 56, 4456, 4512, "Mono Aux Channel Name Colour Manager", 4096, 4152, false},
    {STEREO_AUX_CHANNEL, 28, 4568, 4596, "Stereo Aux Channel Name Colour Manager", 4096, 4124, false},
    {MONO_FX_SEND_CHANNEL, 16, 4624, 4640, "Mono FX Send Channel Name Colour Manager", 4096, 4112, false},
    {STEREO_FX_SEND_CHANNEL, 16, 4656, 4672, "Stereo FX Send Channel Name Colour Manager", 4096, 4112, false},
    {MAIN_CHANNEL, 6, 4688, 4694, "Main Channel Name Colour Manager", 4096, 4102, false},
    {MONO_MATRIX_CHANNEL, 56, 4700, 4756, "Mono Matrix Channel Name Colour Manager", 4096, 4152, false},
    {STEREO_MATRIX_CHANNEL, 28, 4812, 4840, "Stereo Matrix Channel Name Colour Manager", 4096, 4124, false},
    {FX_RETURN_CHANNEL, 16, 4868, 4884, "FX Return Channel Name Colour Manager", 4096, 4112, false},
    {DCA_CHANNEL, 16, 4900, 4916, "DCA Channel Name Colour Manager", 4096, 4112, false},
    {MONO_WEDGE_CHANNEL, 1, 4932, 4934, MONITOR_MANAGER, 4096, 4098, false},
    {STEREO_IEM_CHANNEL, 1, 4933, 4935, MONITOR_MANAGER, 4097, 4099, false},
    {MIDI_STRIP, 32, 4936, 4968, "MIDI Strip Name Colour Manager", 4096, 4128, true},
};

const sBlock* BlockOf(eChannelStripType type)
{
    for (const sBlock& block : BLOCKS)
        if (block.mType == type)
            return &block;
    return nullptr;
}

bool IsStripType(eChannelStripType type)
{
    return type >= INPUT_CHANNEL && type <= MIDI_STRIP;
}

bool IsMonitor(eChannelStripType type)
{
    return type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL;
}

// Types whose names the touch screen may set and reset.
bool HasSettableName(eChannelStripType type)
{
    return IsStripType(type) && !IsMonitor(type);
}

// The entry a read uses: the right half of a stereo input pair reads the left half.
sChannelStripKey ReadKey(const cUINameColourManager& manager, sChannelStripKey key)
{
    if (key.mChannelStripType == INPUT_CHANNEL && (key.mChannelStripTypeNumber & 1) != 0 &&
        manager.IsInputPairStereo(key.mChannelStripTypeNumber / 2))
        --key.mChannelStripTypeNumber;
    return key;
}

bool HasEntry(sChannelStripKey key)
{
    const sBlock* block = BlockOf(key.mChannelStripType);
    return block && key.mChannelStripTypeNumber < block->mCount;
}

void Deliver(const sNameChangeEvent& event)
{
    event.mListener->UpdateName(event.mKey, event.mValue);
}

void Deliver(const sColourChangeEvent& event)
{
    event.mListener->UpdateColour(event.mKey, event.mValue);
}

template <class Event>
void DeliverAll(const QList<Event>& events, const char* invalidText)
{
    for (const Event& event : events)
    {
        if (!event.mListener)
        {
            DEBUG_ERR("%s", invalidText);
            continue;
        }
        Deliver(event);
    }
}

template <class Kind>
void Changed(Kind& kind, sChannelStripKey key)
{
    if (kind.mUITracking && !kind.mUIList.contains(key))
        kind.mUIList.append(key);
    if (kind.mNetworkTracking && !kind.mNetworkList.contains(key))
        kind.mNetworkList.append(key);
}

template <class Kind>
void SignalChangesToNetwork(Kind& kind)
{
    QMutexLocker lock(&kind.mSendLock);
    kind.mSendQueue.append(kind.mNetworkList);
    kind.mNetworkList.clear();
    kind.mNetworkTracking = false;
    kind.mSendFlag = true;
}

// Under the task lock: the events of every key of the UI list, a stereo input's partner
// included; `valueOf` reads the stored value (no locks).
template <class Event, class Kind, class ValueOf>
QList<Event> CreateEvents(const cUINameColourManager& manager, Kind& kind, ValueOf valueOf, const char* notTrackingText)
{
    if (!kind.mUITracking)
        DEBUG_ERR("%s", notTrackingText);
    QList<Event> events;
    QMutexLocker lock(&kind.mListenerLock);
    while (!kind.mUIList.isEmpty())
    {
        const sChannelStripKey key = kind.mUIList.takeFirst();
        if (key.mChannelStripType == INPUT_CHANNEL && (key.mChannelStripTypeNumber & 1) == 0 &&
            manager.IsInputPairStereo(key.mChannelStripTypeNumber / 2))
        {
            const sChannelStripKey partner(INPUT_CHANNEL, static_cast<UBYTE>(key.mChannelStripTypeNumber + 1));
            if (!kind.mUIList.contains(partner))
                kind.mUIList.append(partner);
        }
        if (!HasEntry(key))
            continue;
        const auto value = valueOf(key);
        for (auto* listener : kind.mListeners[key.mChannelStripType][key.mChannelStripTypeNumber])
            events.append(Event{listener, key, value});
    }
    kind.mUITracking = false;
    return events;
}

template <class Kind, class Listener>
void AddListener(Kind& kind, Listener* listener, sChannelStripKey key)
{
    if (!listener || !HasEntry(key))
        return;
    QMutexLocker lock(&kind.mListenerLock);
    auto& listeners = kind.mListeners[key.mChannelStripType][key.mChannelStripTypeNumber];
    if (!listeners.contains(listener))
        listeners.append(listener);
}

template <class Kind, class Listener>
void RemoveListener(Kind& kind, Listener* listener, sChannelStripKey key)
{
    if (!HasEntry(key))
        return;
    QMutexLocker lock(&kind.mListenerLock);
    kind.mListeners[key.mChannelStripType][key.mChannelStripTypeNumber].removeAll(listener);
}

template <class Kind>
auto ListenersOf(const Kind& kind, sChannelStripKey key)
{
    using tList = typename std::decay_t<decltype(kind.mListeners[0])>::value_type;
    if (!HasEntry(key))
        return tList();
    QMutexLocker lock(&kind.mListenerLock);
    return kind.mListeners[key.mChannelStripType][key.mChannelStripTypeNumber];
}

// Events of a received value that reach the GUI thread later: a listener that has stopped
// listening in the meantime is left out.
template <class Kind, class Event>
QList<Event> StillListening(const Kind& kind, const QList<Event>& events)
{
    QList<Event> current;
    QMutexLocker lock(&kind.mListenerLock);
    for (const Event& event : events)
    {
        if (kind.mListeners[event.mKey.mChannelStripType][event.mKey.mChannelStripTypeNumber].contains(event.mListener))
            current.append(event);
    }
    return current;
}

// The type and number of a parameter of the manager, as a name or a colour.
struct sParameter
{
    const sBlock* mBlock = nullptr;
    bool mColour = false;
    UBYTE mNumber = 0;
};

sParameter FindParameter(UWORD method)
{
    sParameter found;
    for (const sBlock& block : BLOCKS)
    {
        if (method >= block.mName && method < block.mName + block.mCount)
        {
            found.mBlock = &block;
            found.mNumber = static_cast<UBYTE>(method - block.mName);
        }
        else if (method >= block.mColour && method < block.mColour + block.mCount)
        {
            found.mBlock = &block;
            found.mColour = true;
            found.mNumber = static_cast<UBYTE>(method - block.mColour);
        }
    }
    return found;
}
} // namespace

// ---- Tasks ----------------------------------------------------------------------------------

sUINCMNameTask::sUINCMNameTask(sChannelStripKey key) : mKey(key)
{
    const eChannelStripType type = key.mChannelStripType;
    mName = (type >= INPUT_CHANNEL && type <= DCA_CHANNEL) || type == MIDI_STRIP
                ? QStringLiteral("%1").arg(key.mChannelStripTypeNumber + 1)
                : QString::fromLatin1(NO_NAME);
}

sUINCMColourTask::sUINCMColourTask(sChannelStripKey key)
    : mKey(key), mColour(cProjectUIUtility::GetChannelStripDefaultColour(key.mChannelStripType))
{
}

// ---- Construction ---------------------------------------------------------------------------

cUINameColourManager::cUINameColourManager(const char* name, QObject* parent)
    : QObject(parent), cNetObject(name, NUMBER_OF_PARAMETERS, true, false)
{
    setObjectName(QString::fromLatin1(name));
    for (std::atomic<bool>& stereo : mInputPairStereo)
        stereo = false;
    InputConfigurationChanged();
    for (const sBlock& block : BLOCKS)
    {
        mNames.mValues[block.mType].assign(block.mCount, QString::fromLatin1(NO_NAME));
        mNames.mListeners[block.mType].resize(block.mCount);
        mColours.mValues[block.mType].assign(block.mCount, RGB_LED_OFF);
        mColours.mListeners[block.mType].resize(block.mCount);
    }
    CreateAssignments();
}

cUINameColourManager::~cUINameColourManager()
{
    Unregister();
}

void cUINameColourManager::CreateAssignments()
{
    const std::string rack = cMeteringObjectNames::RackPrefix();
    const std::string surface = cMeteringObjectNames::SurfacePrefix();
    for (const sBlock& block : BLOCKS)
    {
        const std::string object = (block.mSurface ? surface : rack) + block.mObject;
        // The monitor strips are renamed on the rack only.
        const bool nameBidirect = !IsMonitor(block.mType);
        for (UBYTE i = 0; i < block.mCount; ++i)
        {
            QueueSoftControlLink(cNetObject::GetName(), object.c_str(), static_cast<UWORD>(block.mRemoteName + i), cNetObject::GetName(),
                                 static_cast<UWORD>(block.mName + i), 1, nameBidirect);
            QueueSoftControlLink(cNetObject::GetName(), object.c_str(), static_cast<UWORD>(block.mRemoteColour + i), cNetObject::GetName(),
                                 static_cast<UWORD>(block.mColour + i), 1, true);
        }
    }
}

void cUINameColourManager::DestroyDrivers()
{
    Unregister();
}

void cUINameColourManager::InputConfigurationChanged()
{
    const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
    if (!source)
        return;
    const sInputConfigurationSettings inputs = source->GetInputConfiguration();
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
        mInputPairStereo[pair] = inputs.mInputPairIsStereo[pair] != 0;
}

bool cUINameColourManager::IsInputPairStereo(int pair) const
{
    return pair >= 0 && pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS && mInputPairStereo[pair];
}

// ---- Reading --------------------------------------------------------------------------------

QString cUINameColourManager::NameOf(sChannelStripKey key) const
{
    const eChannelStripType type = key.mChannelStripType;
    if (type == UNUSED_CHANNEL)
        return QStringLiteral("Unused");
    if (!IsStripType(type))
    {
        DEBUG_ERR("Unhandled channel strip type, %d, %d", static_cast<int>(type), key.mChannelStripTypeNumber);
        return QString::fromLatin1(NO_NAME);
    }
    key = ReadKey(*this, key);
    const auto& names = mNames.mValues[type];
    return key.mChannelStripTypeNumber < names.size() ? names[key.mChannelStripTypeNumber] : QString::fromLatin1(NO_NAME);
}

eRGBLEDColours cUINameColourManager::ColourOf(sChannelStripKey key) const
{
    const eChannelStripType type = key.mChannelStripType;
    if (type == UNUSED_CHANNEL)
        return RGB_LED_OFF;
    if (!IsStripType(type))
    {
        DEBUG_ERR("Unhandeled channel strip type, %d, %d", static_cast<int>(type), key.mChannelStripTypeNumber);
        return RGB_LED_OFF;
    }
    key = ReadKey(*this, key);
    const auto& colours = mColours.mValues[type];
    return key.mChannelStripTypeNumber < colours.size() ? colours[key.mChannelStripTypeNumber] : RGB_LED_OFF;
}

QString cUINameColourManager::GetName(sChannelStripKey key) const
{
    QMutexLocker lock(&mNames.mTaskLock);
    return NameOf(key);
}

QString cUINameColourManager::GetName(eChannelStripType type, UBYTE number) const
{
    return GetName(sChannelStripKey(type, number));
}

eRGBLEDColours cUINameColourManager::GetLCDBacklightColour(sChannelStripKey key) const
{
    QMutexLocker lock(&mColours.mTaskLock);
    return ColourOf(key);
}

eRGBLEDColours cUINameColourManager::GetLCDBacklightColour(eChannelStripType type, UBYTE number) const
{
    return GetLCDBacklightColour(sChannelStripKey(type, number));
}

QColor cUINameColourManager::GetQColor(sChannelStripKey key) const
{
    return cProjectUIUtility::GetQColour(GetLCDBacklightColour(key));
}

QColor cUINameColourManager::GetQColor(eChannelStripType type, UBYTE number) const
{
    return GetQColor(sChannelStripKey(type, number));
}

QVector<QString> cUINameColourManager::GetNames(eChannelStripType type) const
{
    if (!IsStripType(type))
        return {};
    QMutexLocker lock(&mNames.mTaskLock);
    return QVector<QString>(mNames.mValues[type].begin(), mNames.mValues[type].end());
}

QVector<eRGBLEDColours> cUINameColourManager::GetColours(eChannelStripType type) const
{
    if (!IsStripType(type))
        return {};
    QMutexLocker lock(&mColours.mTaskLock);
    return QVector<eRGBLEDColours>(mColours.mValues[type].begin(), mColours.mValues[type].end());
}

// ---- Changing -------------------------------------------------------------------------------

void cUINameColourManager::SetName(sChannelStripKey key, const QString& name)
{
    PerformNameTasks({sUINCMNameTask(key, name)});
}

void cUINameColourManager::ResetName(sChannelStripKey key)
{
    PerformNameTasks({sUINCMNameTask(key)});
}

void cUINameColourManager::SetColour(sChannelStripKey key, eRGBLEDColours colour)
{
    PerformColourTasks({sUINCMColourTask(key, colour)});
}

QList<sNameChangeEvent> cUINameColourManager::CreateNameChangeEvents()
{
    return CreateEvents<sNameChangeEvent>(*this, mNames, [this](sChannelStripKey key) { return NameOf(key); },
                                          "Not tracking name changes");
}

QList<sColourChangeEvent> cUINameColourManager::CreateColourChangeEvents()
{
    return CreateEvents<sColourChangeEvent>(*this, mColours, [this](sChannelStripKey key) { return ColourOf(key); },
                                            "Not tracking colour changes");
}

void cUINameColourManager::PerformNameTasks(const QList<sUINCMNameTask>& tasks)
{
    QList<sNameChangeEvent> events;
    {
        QMutexLocker lock(&mNames.mTaskLock);
        mNames.mUITracking = true;
        mNames.mNetworkTracking = true;
        for (const sUINCMNameTask& task : tasks)
        {
            if (!HasSettableName(task.mKey.mChannelStripType) || !HasEntry(task.mKey))
                continue;
            QString& stored = mNames.mValues[task.mKey.mChannelStripType][task.mKey.mChannelStripTypeNumber];
            if (stored == task.mName)
                continue;
            stored = task.mName;
            Changed(mNames, task.mKey);
        }
        SignalChangesToNetwork(mNames);
        events = CreateNameChangeEvents();
    }
    DeliverAll(events, "Invalid name change listener");
}

void cUINameColourManager::PerformColourTasks(const QList<sUINCMColourTask>& tasks)
{
    QList<sColourChangeEvent> events;
    {
        QMutexLocker lock(&mColours.mTaskLock);
        mColours.mUITracking = true;
        mColours.mNetworkTracking = true;
        for (const sUINCMColourTask& task : tasks)
        {
            if (!HasEntry(task.mKey))
                continue;
            eRGBLEDColours& stored = mColours.mValues[task.mKey.mChannelStripType][task.mKey.mChannelStripTypeNumber];
            if (stored == task.mColour)
                continue;
            stored = task.mColour;
            Changed(mColours, task.mKey);
        }
        SignalChangesToNetwork(mColours);
        events = CreateColourChangeEvents();
    }
    DeliverAll(events, "Invalid colour change listener");
}

// ---- Listeners ------------------------------------------------------------------------------

void cUINameColourManager::ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripTypeNumber > 15)
    {
        DEBUG_ERR("Cannot Listen to name changes for Mute Groups");
        return;
    }
    AddListener(mNames, listener, key);
}

void cUINameColourManager::ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripTypeNumber > 15)
    {
        DEBUG_ERR("Cannot Listen to colour changes for Mute Groups");
        return;
    }
    AddListener(mColours, listener, key);
}

void cUINameColourManager::StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripTypeNumber > 15)
    {
        DEBUG_ERR("Cannot stop listening to name changes for Mute Groups");
        return;
    }
    RemoveListener(mNames, listener, key);
}

void cUINameColourManager::StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripTypeNumber > 15)
    {
        DEBUG_ERR("Cannot stop listening to colour changes for Mute Groups");
        return;
    }
    RemoveListener(mColours, listener, key);
}

QList<cNameChangeListener*> cUINameColourManager::GetNameListeners(sChannelStripKey key) const
{
    return ListenersOf(mNames, key);
}

QList<cColourChangeListener*> cUINameColourManager::GetColourListeners(sChannelStripKey key) const
{
    return ListenersOf(mColours, key);
}

// ---- Messages -------------------------------------------------------------------------------

void cUINameColourManager::EntrypointMessage(cVQNetMessage& message)
{
    const sParameter parameter = FindParameter(message.mMethod);
    if (!parameter.mBlock)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (parameter.mColour)
        NewColour(message, parameter.mBlock->mColour, parameter.mBlock->mType);
    else
        NewName(message, parameter.mBlock->mName, parameter.mBlock->mType);
}

void cUINameColourManager::NewName(const cVQNetMessage& message, UWORD first, eChannelStripType type)
{
    if (!HasPayloadLength(message, 1))
        return;
    const sChannelStripKey key(type, static_cast<UBYTE>(message.mMethod - first));
    // Read to the terminator or the end of the payload, whichever comes first.
    const char* text = reinterpret_cast<const char*>(message.GetDataBuffer());
    const void* terminator = std::memchr(text, '\0', message.GetLength());
    const int length = terminator ? static_cast<int>(static_cast<const char*>(terminator) - text) : message.GetLength();
    const QString name = QString::fromUtf8(text, length);
    QList<sNameChangeEvent> events;
    {
        QMutexLocker lock(&mNames.mTaskLock);
        QString& stored = mNames.mValues[type][key.mChannelStripTypeNumber];
        if (stored != name)
        {
            mNames.mUITracking = true;
            stored = name;
            Changed(mNames, key);
            events = CreateNameChangeEvents();
        }
    }
    if (!events.isEmpty())
        QMetaObject::invokeMethod(this, [this, events] { DeliverReceivedNameEvents(events); }, Qt::QueuedConnection);
    InformOtherObjects(message);
}

void cUINameColourManager::NewColour(const cVQNetMessage& message, UWORD first, eChannelStripType type)
{
    if (!HasPayloadLength(message, 1))
        return;
    const sChannelStripKey key(type, static_cast<UBYTE>(message.mMethod - first));
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (value >= NUMBER_OF_RGB_LED_COLOURS)
    {
        DEBUG_ERR("%s : colour %d refused for strip %d of type %d", cNetObject::GetName(), value,
                  key.mChannelStripTypeNumber, static_cast<int>(type));
        SendColour(key);
        return;
    }
    const auto colour = static_cast<eRGBLEDColours>(value);
    QList<sColourChangeEvent> events;
    {
        QMutexLocker lock(&mColours.mTaskLock);
        eRGBLEDColours& stored = mColours.mValues[type][key.mChannelStripTypeNumber];
        if (stored != colour)
        {
            mColours.mUITracking = true;
            stored = colour;
            Changed(mColours, key);
            events = CreateColourChangeEvents();
        }
    }
    if (!events.isEmpty())
        QMetaObject::invokeMethod(this, [this, events] { DeliverReceivedColourEvents(events); }, Qt::QueuedConnection);
    InformOtherObjects(message);
}

void cUINameColourManager::DeliverReceivedNameEvents(const QList<sNameChangeEvent>& events)
{
    DeliverAll(StillListening(mNames, events), "Invalid name change listener");
}

void cUINameColourManager::DeliverReceivedColourEvents(const QList<sColourChangeEvent>& events)
{
    DeliverAll(StillListening(mColours, events), "Invalid colour change listener");
}

// ---- Sending --------------------------------------------------------------------------------

namespace
{
// The queued keys, taken under the send lock when it is free; the messages are built after
// it is released, since building reads the values under their task lock (which a set
// operation holds while it takes the send lock).
template <class Kind>
bool TakeSendQueue(Kind& kind, QList<sChannelStripKey>& queue)
{
    if (!kind.mSendFlag || !kind.mSendLock.tryLock())
        return false;
    kind.mSendFlag = false;
    queue.swap(kind.mSendQueue);
    kind.mSendLock.unlock();
    return true;
}
} // namespace

void cUINameColourManager::ActionTick()
{
    QList<sChannelStripKey> names;
    if (TakeSendQueue(mNames, names))
    {
        for (const sChannelStripKey& key : names)
            SendName(key);
    }
    QList<sChannelStripKey> colours;
    if (TakeSendQueue(mColours, colours))
    {
        for (const sChannelStripKey& key : colours)
            SendColour(key);
    }
}

void cUINameColourManager::SendName(sChannelStripKey key)
{
    const sBlock* block = BlockOf(key.mChannelStripType);
    if (!block || key.mChannelStripTypeNumber >= block->mCount)
        return;
    const QByteArray bytes = CutUtf8(GetName(key), MAXIMUM_NAME_BYTES);
    cVQNetMessage message(NAME_MESSAGE_LENGTH);
    std::memset(message.GetDataBuffer(), 0, NAME_MESSAGE_LENGTH);
    std::memcpy(message.GetDataBuffer(), bytes.constData(), static_cast<size_t>(bytes.size()));
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = static_cast<UWORD>(block->mName + key.mChannelStripTypeNumber);
    InformOtherObjects(message);
}

void cUINameColourManager::SendColour(sChannelStripKey key)
{
    const sBlock* block = BlockOf(key.mChannelStripType);
    if (!block || key.mChannelStripTypeNumber >= block->mCount)
        return;
    cVQNetMessage message(1);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(GetLCDBacklightColour(key)), 0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = static_cast<UWORD>(block->mColour + key.mChannelStripTypeNumber);
    InformOtherObjects(message);
}
