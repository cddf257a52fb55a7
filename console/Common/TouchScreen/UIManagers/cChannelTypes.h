#pragma once
// The channel-strip types for QML (singleton "ChannelTypes"), with tests of a type's family.
// The one instance is made by the graphics set-up before registration and lives for the
// process.
//
// Thread rules: GUI thread.
#include "ChannelStripTypes.h"

#include <QObject>

class QQmlEngine;
class QJSEngine;
class cChannelTypes;

extern cChannelTypes* gChannelTypes;

class cChannelTypes : public QObject
{
    Q_OBJECT
public:
    // eChannelStripType again, inside the class so QML can read it.
    enum eChannelStripTypeCopy
    {
        UNUSED_CHANNEL = ::UNUSED_CHANNEL,
        INPUT_CHANNEL = ::INPUT_CHANNEL,
        MONO_GROUP_CHANNEL = ::MONO_GROUP_CHANNEL,
        STEREO_GROUP_CHANNEL = ::STEREO_GROUP_CHANNEL,
        MONO_AUX_CHANNEL = ::MONO_AUX_CHANNEL,
        STEREO_AUX_CHANNEL = ::STEREO_AUX_CHANNEL,
        MONO_FX_SEND_CHANNEL = ::MONO_FX_SEND_CHANNEL,
        STEREO_FX_SEND_CHANNEL = ::STEREO_FX_SEND_CHANNEL,
        MAIN_CHANNEL = ::MAIN_CHANNEL,
        MONO_MATRIX_CHANNEL = ::MONO_MATRIX_CHANNEL,
        STEREO_MATRIX_CHANNEL = ::STEREO_MATRIX_CHANNEL,
        FX_RETURN_CHANNEL = ::FX_RETURN_CHANNEL,
        DCA_CHANNEL = ::DCA_CHANNEL,
        MONO_WEDGE_CHANNEL = ::MONO_WEDGE_CHANNEL,
        STEREO_IEM_CHANNEL = ::STEREO_IEM_CHANNEL,
        MIDI_STRIP = ::MIDI_STRIP,
        MONO_PAFL_CHANNEL = ::MONO_PAFL_CHANNEL,
        STEREO_PAFL_CHANNEL = ::STEREO_PAFL_CHANNEL,
        NUMBER_OF_CHANNEL_STRIP_TYPES = ::STEREO_PAFL_CHANNEL + 1,
    };
    Q_ENUM(eChannelStripTypeCopy)

    cChannelTypes();

    static cChannelTypes* Instance();
    static QObject* SingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);

public slots:
    bool isActiveChannelType(cChannelTypes::eChannelStripTypeCopy type) const;
    bool isInputChannelType(cChannelTypes::eChannelStripTypeCopy type) const;
    bool isMixOutputChannelType(cChannelTypes::eChannelStripTypeCopy type) const;
    bool isFXType(cChannelTypes::eChannelStripTypeCopy type) const;
    bool isFXSendType(cChannelTypes::eChannelStripTypeCopy type) const;
    bool isGroupType(cChannelTypes::eChannelStripTypeCopy type) const;
    bool isAuxType(cChannelTypes::eChannelStripTypeCopy type) const;
    bool isMatrixType(cChannelTypes::eChannelStripTypeCopy type) const;
    bool isDCAGroup(cChannelTypes::eChannelStripTypeCopy type) const;
};
