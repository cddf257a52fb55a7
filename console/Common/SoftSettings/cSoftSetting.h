#pragma once
// What one assignable key or LED does: a function, the colour its LED shows while the
// function's state is on, and the few values the function needs (the kinds derive from
// here). Every record has two byte forms:
// - the message form, carried in parameter messages and, back to back, in status blocks:
//   function, version 1, colour, then the kind's parts, each starting with a version byte of
//   its own; words big-endian;
// - the storage form, one 35-byte slot of a memory image: the same fields without the
//   version bytes; words little-endian; the rest of the slot zero.
// Readers never read beyond the payload: a byte past its end reads as 0 while the position
// still moves on, so the caller sees a record cut short as a position beyond the length.
// Problems are logged and reading goes on; nothing is refused here.
//
// Thread rules: plain values; their holders serialise access.
#include "RGBLEDColours.h"
#include "SoftKeyFunctions.h"
#include "cVQNetMessage.h"

#include <cstddef>

class cSoftSetting
{
public:
    static constexpr size_t SLOT_SIZE = 35;
    static constexpr UBYTE BASE_VERSION = 1;

    cSoftSetting();
    cSoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour);
    virtual ~cSoftSetting();

    // Bytes of the message form.
    virtual UWORD GetSizeofData() const { return 3; }
    // A new record of the same kind and values, owned by the caller.
    virtual cSoftSetting* CreateNewCopy() const = 0;
    // Sets the payload length to GetSizeofData and packs the record at offset 0.
    virtual void SetLengthAndPackMessage(cVQNetMessage& message) const;
    virtual void PackMessage(cVQNetMessage& message, UWORD& position) const = 0;
    virtual void UnpackMessage(const cVQNetMessage& message, UWORD& position) = 0;
    virtual void WriteToBBSRAM(UBYTE* image, UWORD& position, size_t size) const = 0;
    virtual void ReadFromBBSRAM(const UBYTE* image, UWORD& position, size_t size) = 0;
    virtual bool operator==(const cSoftSetting& other) const;
    bool operator!=(const cSoftSetting& other) const { return !(*this == other); }

    nSoftKey::eFunction GetFunction() const { return mFunction; }
    eRGBLEDColours GetLEDColour() const { return mLEDColour; }

    // Byte access shared by every kind.
    static UBYTE ReadByte(const cVQNetMessage& message, UWORD& position);
    static UWORD ReadWord(const cVQNetMessage& message, UWORD& position);
    static void WriteByte(cVQNetMessage& message, UWORD& position, UBYTE value);
    static void WriteWord(cVQNetMessage& message, UWORD& position, UWORD value);
    static UBYTE ReadImageByte(const UBYTE* image, UWORD& position) { return image[position++]; }
    static UWORD ReadImageWord(const UBYTE* image, UWORD& position);
    static void WriteImageByte(UBYTE* image, UWORD& position, UBYTE value) { image[position++] = value; }
    static void WriteImageWord(UBYTE* image, UWORD& position, UWORD value);
    // Reads a part's version byte; false (logged with `text`) when it is not `expected`.
    static bool ReadPartVersion(const cVQNetMessage& message, UWORD& position, UBYTE expected, const char* text);

    static constexpr const char* VERSION_MISMATCH = "Version number mismatch, Version  = %d";
    static constexpr const char* VERSION_MISMATCH_ONE_SPACE = "Version number mismatch, Version = %d";

protected:
    void PackBaseDataMessage(cVQNetMessage& message, UWORD& position) const;
    void UnpackBaseDataMessage(const cVQNetMessage& message, UWORD& position);
    void WriteBaseDataToBBSRAM(UBYTE* image, UWORD& position, size_t size) const;
    void ReadBaseDataFromBBSRAM(const UBYTE* image, UWORD& position, size_t size);
    // Logs "mFunction = %d" when the record's function is not `expected`.
    void CheckFunction(nSoftKey::eFunction expected) const;

    nSoftKey::eFunction mFunction;
    eRGBLEDColours mLEDColour;
};
