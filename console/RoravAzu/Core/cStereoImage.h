#pragma once
// The net object of one input channel's stereo image ("Stereo Image Input Channel %02d"):
// width (0 to 100) and image mode. Only a channel whose pair is stereo applies them; a
// mono channel passes its own input unchanged (own unity, partner off), and a channel
// whose pair changes between mono and stereo starts again from the defaults.
//
// Parameters 4096 width (UWORD), 4097 mode (byte): each is stored, written and echoed,
// also when unchanged. Status block version 1 (4 bytes): version, width, mode. It informs
// whatever the allow-inform flag says: the right leg's image is put back by the pair's
// intermediate, not silenced.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "cAudioObject.h"

class cNonVolatileStorageManager;
class cStereoImageDriver;

class cStereoImage : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 11093;
    static constexpr UWORD SENTINEL_END = 38769;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 4;
    static constexpr UWORD DEFAULT_WIDTH = 100;
    static constexpr UWORD P_WIDTH = 4096;
    static constexpr UWORD P_MODE = 4097;

    cStereoImage(const char* name, cStereoImageDriver* driver, cNonVolatileStorageManager& store, UBYTE channel);
    ~cStereoImage() override;

    void InformOtherObjects(const cVQNetMessage& message) override { cNetObject::InformOtherObjects(message); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults() override;
    void Reset() { LoadDefaults(); }
    // Reads the pair's state again; a change starts the image from its defaults.
    void NewInputStereoConfiguration();
    // Only the flag: nothing is written.
    void SetIsStereo(bool stereo) { mStereo = stereo; }
    // The words of the stored settings (mono: own unity, partner off).
    void UpdateDriver();

    UWORD GetWidth() const { return *mWidth; }
    UBYTE GetMode() const { return *mMode; }
    bool IsStereo() const { return mStereo; }
    UBYTE GetChannel() const { return mChannel; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void InformBoth();

    cStereoImageDriver* mDriver;
    UBYTE mChannel;
    bool mStereo;
    UWORD* mStartSentinel;
    UWORD* mWidth;
    UBYTE* mMode;
    UWORD* mEndSentinel;
};
