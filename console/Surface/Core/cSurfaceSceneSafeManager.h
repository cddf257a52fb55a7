#pragma once
// Keeps one surface scene-safe record (global safes, or one role's safes) in the memory
// image, exchanges it whole and per MIDI strip, and publishes for each of the 32 MIDI
// strips whether both of its flags are set (the strip is all safe).
// Parameters: 4096 + n all-safe flag of MIDI strip n (one byte), 4128 the whole record
// (273-byte message form). Methods: 10 set status (version 1 and the record), 11 get status.
//
// Thread rules: message thread; constructed while the engine is built (memory-image
// allocation thread, under the poll lock).
#include "cNetObject.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"

class cNonVolatileStorageManager;

class cSurfaceSceneSafeManager : public cNetObject
{
public:
    static constexpr const char* GLOBAL_NAME = "Surface Scene Safe Manager";
    static constexpr UWORD NUMBER_OF_MIDI_STRIPS = 32;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_MIDI_STRIPS + 1;
    static constexpr UWORD P_RECORD = PARAMETER_BASE + NUMBER_OF_MIDI_STRIPS;
    static constexpr UWORD START_SENTINEL = 5027;
    static constexpr UWORD END_SENTINEL = 4847;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD RECORD_LENGTH = cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH;
    // Offsets of MIDI strip n's flags in the record's message form: 27 + 2n and 28 + 2n.
    static constexpr int MIDI_STRIP_OFFSET = 27;

    cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceSceneSafeManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void UpdateAllChannelSafes();
    void SetMIDIStripAllSafe(UBYTE strip, bool safe);
    // The record from a message form at byte 0; false (nothing changed) when too short.
    bool SetAllSettings(const cVQNetMessage& message);
    void InformOtherObjectsOfAllSettingsChanged();
    void InformOtherObjectsOfSceneSafeChange(UWORD method, bool value);

    const cSurfaceSceneSafesOrRecallFilter& GetRecord() const { return mRecord; }
    bool IsMIDIStripAllSafe(UBYTE strip) const { return strip < NUMBER_OF_MIDI_STRIPS && mAllSafe[strip] != 0; }

private:
    // Writes the record into the memory image.
    void StoreRecord();

    UWORD* mStartSentinel;
    // The record lives in the memory image as its 273 message-form bytes.
    UBYTE* mRecordBytes;
    UWORD* mEndSentinel;
    cSurfaceSceneSafesOrRecallFilter mRecord;
    UBYTE mAllSafe[NUMBER_OF_MIDI_STRIPS];
    // Serves the blocks when the image has no room at all.
    UBYTE mFallback[8 + RECORD_LENGTH + 8];
};
