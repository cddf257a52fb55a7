#pragma once
// Owner of the names (at most 8 characters) and strip colours of one kind of channel.
// Channel i's name is parameter i (method 4096 + i, a NUL-terminated string in 9 bytes) and
// its colour parameter n + i (one byte, an eRGBLEDColours value), n being the number of
// channels. Names and colours live in the memory image between two sentinels; the flags
// (recall filter, changed-since-tracking, scene update filter) live in working memory.
//
// Status block (methods 10, 11, 14, 15): version 1, then n name slots of 9 bytes, then n
// colour bytes (1 + 10n bytes). A block shorter than that, of another version, or a message
// too short for its parameter, is refused whole with a logged error. A colour beyond the
// palette is refused and the stored colour announced again to every subscriber.
//
// Thread rules: a net object; messages run on the message thread, construction and
// destruction on a thread holding the registry's poll lock.
#include "RGBLEDColours.h"
#include "cNetObject.h"

#include <vector>

class cNonVolatileStorageManager;

class cNameColourManager : public cNetObject
{
public:
    static const int NAME_LENGTH = 8;
    static const int NAME_SLOT_SIZE = NAME_LENGTH + 1;
    static const UBYTE STATUS_VERSION = 1;
    static const UWORD START_SENTINEL = 0xC1D6;
    static const UWORD END_SENTINEL = 0xD2C8;

    cNameColourManager(const char* name, UBYTE numberOfChannels, eRGBLEDColours defaultColour,
                       const char* defaultPrefix, cNonVolatileStorageManager& store, UBYTE firstNumber);
    ~cNameColourManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Every name to "<prefix><index + first number>" and every colour to the default;
    // informs nobody and leaves the flags.
    void Reset(eRGBLEDColours colour, const char* prefix, UBYTE firstNumber);

    UBYTE GetNumberOfChannels() const { return mNumberOfChannels; }
    UWORD GetColourParameterBase() const { return mColourParameterBase; }
    // "" and RGB_LED_OFF for a channel out of range.
    const char* GetChannelName(UBYTE channel) const;
    UBYTE GetChannelColour(UBYTE channel) const;

    // Store, flag and tell every subscriber, only when the value differs.
    void SetChannelName(UBYTE channel, const char* name);
    void SetChannelColour(UBYTE channel, UBYTE colour);
    void StoreChannelName(UBYTE channel, const char* name);
    // A fixed name given by the owner at construction: no flag, nobody told.
    void SetDefaultChannelName(UBYTE channel, const char* name);
    void StoreChannelColour(UBYTE channel, UBYTE colour);
    void InformOtherObjectsOfNewName(UBYTE channel);
    void InformOtherObjectsOfNewColour(UBYTE channel);

    void SetChannelRecallFilter(UBYTE channel, bool filter);
    void SetSceneUpdateFilter(UBYTE channel, bool filter);
    void ResetUpdateFilters();
    // Selector 0: the recall filter; otherwise the changed flag while tracking, else the
    // scene update filter.
    bool GetChannelNameFilter(UBYTE selector, UBYTE channel) const;
    bool GetChannelColourFilter(UBYTE selector, UBYTE channel) const;
    bool GetDirty() const;
    bool IsTrackingChanges() const { return mTrackingChanges; }

    void SetTrackingChanges(cVQNetMessage& message);
    void GetStatus(cVQNetMessage* request, char** names, UBYTE* colours);
    // False (and nothing applied) for a short block or a wrong version.
    bool SetStatus(cVQNetMessage* message, char** names, UBYTE* colours, bool ignoreFilters, bool intoCopy);
    void UpdateCurrentStore(cVQNetMessage& message);

    UWORD GetStatusLength() const { return static_cast<UWORD>(1 + (NAME_SLOT_SIZE + 1) * mNumberOfChannels); }

private:
    bool IsChannel(UBYTE channel) const { return channel < mNumberOfChannels; }
    bool IsNameParameter(UWORD method) const;
    bool IsColourParameter(UWORD method) const;
    void AllocateImage(cNonVolatileStorageManager& store);
    // Copies at most 8 characters of `name`, reading no further than `available` bytes.
    static void CopyName(char* slot, const char* name, size_t available);
    static bool NameDiffers(const char* stored, const char* name);
    void AnnounceColour(UBYTE channel, UWORD connectionId, UWORD source);
    void ReceiveName(cVQNetMessage& message);
    void ReceiveColour(cVQNetMessage& message);

    UBYTE mNumberOfChannels;
    UWORD mColourParameterBase;
    UWORD* mStartSentinel;
    UWORD* mEndSentinel;
    std::vector<char*> mNames; // into the image, one 9-byte slot each
    UBYTE* mColours;
    std::vector<UBYTE> mFallbackImage; // only when the store had no room
    std::vector<UBYTE> mRecallFilter;
    std::vector<UBYTE> mNameChanged;
    std::vector<UBYTE> mColourChanged;
    std::vector<UBYTE> mSceneUpdateFilter;
    bool mTrackingChanges;
    cVQNetMessage mStatusMessage;
};
