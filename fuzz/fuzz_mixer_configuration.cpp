// The mixer configuration's stream form (scene and show files) and message form (the
// identity object's commands and parameter), then every mix-number query on what was
// read, as the engine and the screens ask them.
#include "FuzzSupport.h"

#include "MixerConfigurationSettings.h"

#include <QBuffer>

#include <algorithm>

namespace
{
volatile UWORD gSink;

void Query(const sMixerConfigurationSettings& settings)
{
    UWORD sum = settings.GetNumberOfMixes();
    sum += settings.GetNumberOfMainMixChannels() + settings.GetNumberOfActiveMainMixChannels();
    // Every mix number and two beyond; asking far beyond only repeats the logged refusal.
    for (int mix = 0; mix < sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS + 2; ++mix)
    {
        const UBYTE number = static_cast<UBYTE>(mix);
        sum += static_cast<UWORD>(settings.GetChannelStripTypeFromMixNumber(number));
        sum += static_cast<UWORD>(settings.GetChannelStripTypeIncPAFLFromMixNumber(number));
        sum += settings.GetChannelStripTypeNumberIncPAFLFromMixNumber(number);
        const sChannelStripKey key = settings.GetChannelStripKeyFromMixNumber(number);
        sum += settings.GetFXNumberFromChannelStripKey(key);
        sum += settings.IsMixChannelStereo(number) + settings.IsMixChannelStereoLHS(number);
        sum += settings.IsMainChannelStripNumberValid(number);
        if (const char* name = settings.GetChannelStripTypeNameFromMixNumber(number))
            sum += static_cast<UBYTE>(name[0]);
        if (const char* side = settings.GetChannelStripStereoSideNameFromMixNumber(number))
            sum += static_cast<UBYTE>(side[0]);
        sChannelStripKey fx = settings.GetChannelStripKeyFromFXNumber(number);
        sum += fx.mChannelStripTypeNumber;
    }
    for (int type = UNUSED_CHANNEL; type <= STEREO_PAFL_CHANNEL; ++type)
    {
        const eChannelStripType stripType = static_cast<eChannelStripType>(type);
        sum += settings.GetNumberOfChannels(stripType);
        // Mix types over their strips and two beyond; any other type is refused (and
        // logged) on every call, so it is asked once.
        const bool mixType = stripType >= MONO_GROUP_CHANNEL && stripType <= STEREO_MATRIX_CHANNEL;
        const int numbers = mixType ? std::min<int>(settings.GetNumberOfChannels(stripType), 64) + 2 : 1;
        for (int number = 0; number < numbers; ++number)
        {
            sum += settings.GetNumberOfMixChannel(stripType, static_cast<UBYTE>(number));
            sum += settings.GetBusNumberForMix(stripType, static_cast<UBYTE>(number));
            sum += settings.DoesMixChannelExist(stripType, static_cast<UBYTE>(number));
        }
    }
    gSink = sum;
}
} // namespace

KT_FUZZ_START_ENVIRONMENT_ONLY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cFuzzInput input(data, size);
    const bool messageForm = input.Byte() & 1;
    const std::vector<uint8_t> rest = input.Rest();
    sMixerConfigurationSettings settings;
    if (messageForm)
    {
        const cVQNetMessage message = PayloadMessage(rest);
        settings.UnpackVQNetMessage(message, 0);
    }
    else
    {
        QByteArray bytes(reinterpret_cast<const char*>(rest.data()), static_cast<int>(rest.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        buffer >> settings;
    }
    // Whatever the form, the engine takes only a valid layout; the queries must hold for
    // any record all the same, as a record from an old or damaged image reaches them.
    settings.IsValid();
    Query(settings);
    return 0;
}
