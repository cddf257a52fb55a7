#pragma once
// The header of a scene: name, description, crossfade time and four flags. Its message
// form is 328 bytes; names and descriptions are held cut to their field sizes (20 and 300
// bytes of UTF-8), whichever way they arrive.
//
// Thread rules: a value type, used by one thread at a time.
#include "VQTypes.h"

#include <string>

class cVQNetMessage;

class cSceneHeader
{
public:
    static constexpr int MESSAGE_LENGTH = 328;
    static constexpr size_t MAX_NAME_BYTES = 20;
    static constexpr size_t MAX_DESCRIPTION_BYTES = 300;
    static constexpr int NAME_OFFSET = 0;
    static constexpr int DESCRIPTION_OFFSET = 21;
    static constexpr int CROSSFADE_OFFSET = 322;
    static constexpr int LOCKED_OFFSET = 324;
    static constexpr int EXISTS_OFFSET = 325;
    static constexpr int HAS_FILTERS_OFFSET = 326;
    static constexpr int HAS_EMBEDDED_OFFSET = 327;

    cSceneHeader();

    void Reset();
    // Sets the message length to 328 and writes the header at offset 0.
    void CreateVQNetMessage(cVQNetMessage& message) const;
    // False (header unchanged, logged) when the message is shorter than 328 bytes.
    bool UnpackVQNetMessage(const cVQNetMessage& message);

    const std::string& GetName() const { return mName; }
    const std::string& GetDescription() const { return mDescription; }
    void SetName(const std::string& name);
    void SetDescription(const std::string& description);

    bool operator==(const cSceneHeader& other) const;

    UWORD mCrossFadeTime; // 1/256 s
    bool mLocked;
    bool mExistsWithData;
    bool mHasFilters;
    bool mHasEmbeddedRecalls;

private:
    std::string mName;
    std::string mDescription;
};
