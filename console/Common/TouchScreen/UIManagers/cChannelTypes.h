#pragma once
// The channel-strip types for QML (singleton "ChannelTypes"), with tests of a type's family.
// The one instance is made by the graphics set-up before registration and lives for the
// process.
//
// Thread rules: GUI thread.
#include <QObject>

class QQmlEngine;
class QJSEngine;
class cChannelTypes;

extern cChannelTypes* gChannelTypes;

class cChannelTypes : public QObject
{
    Q_OBJECT
public:
    // The same values as eChannelStripType.
    enum eChannelStripTypeCopy
    {
        UNUSED_CHANNEL = 0,
        INPUT_CHANNEL = 1,
        MONO_GROUP_CHANNEL = 2,
        STEREO_GROUP_CHANNEL = 3,
        MONO_AUX_CHANNEL = 4,
        STEREO_AUX_CHANNEL = 5,
        MONO_FX_SEND_CHANNEL = 6,
        STEREO_FX_SEND_CHANNEL = 7,
        MAIN_CHANNEL = 8,
        MONO_MATRIX_CHANNEL = 9,
        STEREO_MATRIX_CHANNEL = 10,
        FX_RETURN_CHANNEL = 11,
        DCA_CHANNEL = 12,
        MONO_WEDGE_CHANNEL = 13,
        STEREO_IEM_CHANNEL = 14,
        MIDI_STRIP = 15,
        MONO_PAFL_CHANNEL = 16,
        STEREO_PAFL_CHANNEL = 17,
        NUMBER_OF_CHANNEL_STRIP_TYPES = 18,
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
