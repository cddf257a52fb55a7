// The user profile's file text and its message form (the profile managers' commands).
// A profile read from either form writes out and reads back to the same profile.
#include "FuzzSupport.h"

#include "cUserProfile.h"
#include "cUserProfileFile.h"

KT_FUZZ_START_ENVIRONMENT_ONLY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cFuzzInput input(data, size);
    const bool messageForm = input.Byte() & 1;
    const std::vector<uint8_t> rest = input.Rest();
    cUserProfile profile;
    bool read = false;
    if (messageForm)
    {
        const cVQNetMessage message = PayloadMessage(rest);
        read = cUserProfile::UnpackVQNetMessage(message, profile);
    }
    else
    {
        read = cUserProfileFile::Parse(QByteArray(reinterpret_cast<const char*>(rest.data()), static_cast<int>(rest.size())),
                                       profile);
    }
    if (!read)
        return 0;
    cUserProfile again;
    if (!cUserProfileFile::Parse(cUserProfileFile::Format(profile), again) || again != profile)
        FuzzFail("a profile does not read back from its own file text");
    cVQNetMessage message;
    cUserProfile::PackVQNetMessage(profile, message);
    cUserProfile fromMessage;
    if (!cUserProfile::UnpackVQNetMessage(message, fromMessage) || fromMessage != profile)
        FuzzFail("a profile does not read back from its own message");
    return 0;
}
