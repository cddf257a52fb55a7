#include "cGainTrackingArchiverRestorer.h"

#include "ChannelStripTypes.h"
#include "DebugTrace.h"
#include "ShowAreaFiles.h"
#include "cAudioDriver.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "sParameterLinkingCommand.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace
{
const QString TRUE_TEXT = QStringLiteral("true");
const QString FALSE_TEXT = QStringLiteral("false");

bool NeedsLink(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return true;
    default:
        return false;
    }
}
} // namespace

cGainTrackingArchiverRestorer::cGainTrackingArchiverRestorer(const char* rackPrefix,
                                                             const cRoravAzuDiscoveryObjectBase* rack)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS),
      mRackPrefix(rackPrefix ? rackPrefix : ""),
      mRack(rack),
      mCurrentState(WAITING_FOR_LINKS),
      mInputCount(0),
      mMixCount(0),
      mMixesWithoutLink(0),
      mRestorePending(false),
      mArchiveFailed(false)
{
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        mInputTracking[i] = mInputReceived[i] = false;
    ResetMixChannelValues();
    CreateInputChannelAssignments();
    if (mRack)
        mMixerConfiguration = mRack->GetMixerConfiguration();
    mMixerConfiguration.UpdateCache();
    CreateMixChannelAssignments(mMixerConfiguration);
}

cGainTrackingArchiverRestorer::~cGainTrackingArchiverRestorer()
{
    Unregister();
}

void cGainTrackingArchiverRestorer::CreateInputChannelAssignments()
{
    for (int n = 1; n <= NUMBER_OF_INPUTS; ++n)
    {
        char name[sParameterLinkingCommand::PATH_SIZE];
        std::snprintf(name, sizeof(name), INPUT_ATTENUATOR_FORMAT, mRackPrefix.c_str(), n);
        cAudioDriver::AddLinkCommand(name, ATTENUATOR_GAIN_TRACKING, OBJECT_NAME,
                                     static_cast<UWORD>(FIRST_INPUT_METHOD + n - 1), 0, 1, true);
    }
}

std::string cGainTrackingArchiverRestorer::MixAttenuatorName(const sMixerConfigurationSettings& configuration,
                                                             UBYTE mix) const
{
    const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(mix);
    if (!NeedsLink(type))
        return std::string();
    // The right side of a stereo mix follows its left side's attenuator.
    if (configuration.IsMixChannelStereo(mix) && !configuration.IsMixChannelStereoLHS(mix))
        return std::string();
    const char* typeName = configuration.GetChannelStripTypeNameFromMixNumber(mix);
    const char* side = configuration.GetChannelStripStereoSideNameFromMixNumber(mix);
    char name[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(name, sizeof(name), MIX_ATTENUATOR_FORMAT, mRackPrefix.c_str(), typeName ? typeName : "",
                  configuration.GetChannelStripTypeNumberFromMixNumberInternal(mix) + 1, side ? side : "");
    return name;
}

void cGainTrackingArchiverRestorer::CreateMixChannelAssignments(const sMixerConfigurationSettings& configuration)
{
    mMixesWithoutLink = 0;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const std::string name = MixAttenuatorName(configuration, mix);
        if (name.empty())
        {
            mMixLinked[mix] = false;
            mMixTracking[mix] = false;
            ++mMixesWithoutLink;
            continue;
        }
        mMixLinked[mix] = true;
        cAudioDriver::AddLinkCommand(name.c_str(), ATTENUATOR_GAIN_TRACKING, OBJECT_NAME,
                                     static_cast<UWORD>(FIRST_MIX_METHOD + mix), 0, 1, true);
    }
}

void cGainTrackingArchiverRestorer::RemoveMixChannelAssignments(const sMixerConfigurationSettings& configuration)
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (!mMixLinked[mix])
            continue;
        const std::string name = MixAttenuatorName(configuration, mix);
        if (!name.empty())
            cAudioDriver::AddLinkCommand(name.c_str(), ATTENUATOR_GAIN_TRACKING, OBJECT_NAME,
                                         static_cast<UWORD>(FIRST_MIX_METHOD + mix), 1, 0, true);
    }
}

void cGainTrackingArchiverRestorer::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= FIRST_INPUT_METHOD && method < FIRST_INPUT_METHOD + NUMBER_OF_INPUTS)
    {
        if (HasPayloadLength(message, 1))
            InputValue(method - FIRST_INPUT_METHOD, message.GetDataBufferUBYTE(0) != 0);
        return;
    }
    if (method >= FIRST_MIX_METHOD && method < FIRST_MIX_METHOD + NUMBER_OF_MIXES)
    {
        if (HasPayloadLength(message, 1))
            MixValue(method - FIRST_MIX_METHOD, message.GetDataBufferUBYTE(0) != 0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cGainTrackingArchiverRestorer::InputValue(int input, bool value)
{
    mInputTracking[input] = value;
    // Each input's first value counts once: a switch moved while the others are still
    // arriving must not stand in for one that has not answered yet.
    if (mInputReceived[input])
        return;
    mInputReceived[input] = true;
    ++mInputCount;
    CheckState();
}

void cGainTrackingArchiverRestorer::MixValue(int mix, bool value)
{
    mMixTracking[mix] = value;
    if (!mMixLinked[mix] || mMixReceived[mix])
        return;
    mMixReceived[mix] = true;
    ++mMixCount;
    if (MixesComplete() && !InputsComplete())
        DEBUG_ERR("MixChannelComplete was received before InputChannelComplete");
    CheckState();
}

void cGainTrackingArchiverRestorer::CheckState()
{
    if (mCurrentState != WAITING_FOR_LINKS || !InputsComplete() || !MixesComplete())
        return;
    SetCurrentState(READY);
    if (mRestorePending)
    {
        SetCurrentState(RESTORING);
        PerformRestore();
        SetCurrentState(READY);
    }
}

void cGainTrackingArchiverRestorer::SetCurrentState(RestorerCurrentState state)
{
    mCurrentState = state;
}

void cGainTrackingArchiverRestorer::ResetMixChannelCounters()
{
    mMixCount = 0;
    mMixesWithoutLink = 0;
    for (bool& received : mMixReceived)
        received = false;
}

void cGainTrackingArchiverRestorer::ResetMixChannelValues()
{
    ResetMixChannelCounters();
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        mMixTracking[mix] = mMixLinked[mix] = false;
}

void cGainTrackingArchiverRestorer::NewMixerConfiguration()
{
    if (!mRack)
        return;
    sMixerConfigurationSettings configuration = mRack->GetMixerConfiguration();
    configuration.UpdateCache();
    if (configuration == mMixerConfiguration)
        return;
    RemoveMixChannelAssignments(mMixerConfiguration);
    ResetMixChannelValues();
    CreateMixChannelAssignments(configuration);
    mMixerConfiguration = configuration;
    if (mMixesWithoutLink != NUMBER_OF_MIXES)
        SetCurrentState(WAITING_FOR_LINKS);
    else
        CheckState();
}

void cGainTrackingArchiverRestorer::Archive(QDir folder)
{
    mArchiveFailed = false;
    // An archive while the links are still answering keeps waiting afterwards, so that a
    // restore kept for that moment still runs.
    const RestorerCurrentState after = mCurrentState == WAITING_FOR_LINKS ? WAITING_FOR_LINKS : READY;
    SetCurrentState(ARCHIVING);
    QString text = QString::number(FILE_VERSION) + QLatin1Char('\n');
    for (bool value : mInputTracking)
        text += (value ? TRUE_TEXT : FALSE_TEXT) + QLatin1Char('\n');
    for (bool value : mMixTracking)
        text += (value ? TRUE_TEXT : FALSE_TEXT) + QLatin1Char('\n');
    mArchiveFailed = !nShowAreaFiles::WriteAreaFile(folder, SUB_FOLDER_NAME, GAIN_TRACKING_FILE_NAME, text.toUtf8(),
                                                    "Could not create path %s", "Could not write to file %s");
    SetCurrentState(after);
}

void cGainTrackingArchiverRestorer::Restore(QDir folder, UBYTE)
{
    mFolder = folder;
    if (mCurrentState != READY)
    {
        mRestorePending = true;
        return;
    }
    SetCurrentState(RESTORING);
    PerformRestore();
    SetCurrentState(READY);
}

void cGainTrackingArchiverRestorer::PerformRestore()
{
    mRestorePending = false;
    const QString name = nShowAreaFiles::FilePath(mFolder, SUB_FOLDER_NAME, GAIN_TRACKING_FILE_NAME);
    QFile file(name);
    const nShowAreaFiles::eAreaFile opened = nShowAreaFiles::OpenAreaFile(file, "Could not read from file %s");
    if (opened == nShowAreaFiles::AREA_FILE_MISSING)
        InitialiseGainTracking();
    if (opened != nShowAreaFiles::AREA_FILE_OPEN)
        return;
    QTextStream in(&file);
    nShowAreaFiles::UseUTF8(in);
    if (static_cast<UBYTE>(nShowAreaFiles::ReadNumberLine(in)) != FILE_VERSION)
    {
        InitialiseGainTracking();
        return;
    }
    for (bool& value : mInputTracking)
        value = in.readLine() == TRUE_TEXT;
    for (bool& value : mMixTracking)
        value = in.readLine() == TRUE_TEXT;
    InformLinked();
}

void cGainTrackingArchiverRestorer::InitialiseGainTracking()
{
    for (bool& value : mInputTracking)
        value = false;
    for (bool& value : mMixTracking)
        value = false;
    InformLinked();
}

void cGainTrackingArchiverRestorer::InformLinked()
{
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        InformOtherObjectsOfNewSetting(mInputTracking[input] ? 1 : 0, static_cast<UWORD>(FIRST_INPUT_METHOD + input));
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        if (mMixLinked[mix])
            InformOtherObjectsOfNewSetting(mMixTracking[mix] ? 1 : 0, static_cast<UWORD>(FIRST_MIX_METHOD + mix));
}

void cGainTrackingArchiverRestorer::InformOtherObjectsOfNewSetting(UBYTE value, UWORD method)
{
    nShowAreaFiles::InformOneByte(*this, method, value);
}
