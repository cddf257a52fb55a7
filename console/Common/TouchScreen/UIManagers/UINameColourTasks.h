#pragma once
// The requests and announcements of the touch screen's name and colour manager.
#include "ChannelStripTypes.h"
#include "RGBLEDColours.h"

#include <QString>

#include <utility>

class cNameChangeListener;
class cColourChangeListener;

struct sUINCMNameTask
{
    // A task from a key alone carries the key's default name.
    explicit sUINCMNameTask(sChannelStripKey key);
    sUINCMNameTask(sChannelStripKey key, QString name) : mKey(key), mName(std::move(name)) {}

    sChannelStripKey mKey;
    QString mName;
};

struct sUINCMColourTask
{
    // A task from a key alone carries the default colour of the key's strip type.
    explicit sUINCMColourTask(sChannelStripKey key);
    sUINCMColourTask(sChannelStripKey key, eRGBLEDColours colour) : mKey(key), mColour(colour) {}

    sChannelStripKey mKey;
    eRGBLEDColours mColour;
};

// One announcement to one listener: the key and the value to deliver.
template <class Listener, class Value>
struct sChangeEvent
{
    Listener* mListener;
    sChannelStripKey mKey;
    Value mValue;
};

using sNameChangeEvent = sChangeEvent<cNameChangeListener, QString>;
using sColourChangeEvent = sChangeEvent<cColourChangeListener, eRGBLEDColours>;
