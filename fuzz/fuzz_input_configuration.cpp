// The input stereo configuration's text form (scene and show files) and message form
// (the identity object's command and parameter).
#include "FuzzSupport.h"

#include "InputConfigurationSettings.h"

#include <QTextStream>

KT_FUZZ_START_ENVIRONMENT_ONLY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cFuzzInput input(data, size);
    const bool messageForm = input.Byte() & 1;
    const std::vector<uint8_t> rest = input.Rest();
    sInputConfigurationSettings settings;
    if (messageForm)
    {
        const cVQNetMessage message = PayloadMessage(rest);
        settings.UnpackVQNetMessage(message, 0);
    }
    else
    {
        QByteArray bytes(reinterpret_cast<const char*>(rest.data()), static_cast<int>(rest.size()));
        QTextStream stream(&bytes, QIODevice::ReadOnly);
        stream >> settings;
    }
    // What was read packs again into its message form.
    cVQNetMessage out(sInputConfigurationSettings::MESSAGE_LENGTH);
    if (settings.PackVQNetMessage(out, 0) != sInputConfigurationSettings::MESSAGE_LENGTH)
        FuzzFail("the input configuration does not pack into its message length");
    return 0;
}
