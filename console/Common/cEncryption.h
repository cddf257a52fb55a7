#pragma once
// The password scrambler: a password text, padded with spaces to PASSWORD_LENGTH bytes,
// becomes a 32-bit value. Only that value is stored, sent and compared; the clear text is
// kept nowhere. Every unit that stores or compares values must use this same function.
//
// Thread rules: pure functions, any thread; EncryptPassword is constexpr so the empty
// password's value exists before any static initialiser runs.
#include "VQTypes.h"

#include <QString>

const int PASSWORD_LENGTH = 16;

class cEncryption
{
public:
    // Scrambles exactly PASSWORD_LENGTH bytes.
    static constexpr ULONG EncryptPassword(const char* password)
    {
        ULONG value = 0x8F3A61C5u;
        for (int i = 0; i < PASSWORD_LENGTH; ++i)
        {
            value ^= static_cast<ULONG>(static_cast<UBYTE>(password[i])) * 0x9E37u + static_cast<ULONG>(i) * 0x3Bu;
            value = ((value << 7) | (value >> 25)) * 0x2C1B3C6Du;
        }
        value ^= value >> 16;
        value *= 0x85EBCA6Bu;
        value ^= value >> 13;
        value *= 0xC2B2AE35u;
        value ^= value >> 16;
        return value;
    }

    // The value stored for a typed password. A text longer than PASSWORD_LENGTH characters
    // (or whose 8-bit form is longer than PASSWORD_LENGTH bytes) is refused with "Password
    // is too long!" and false, so no value is ever stored that a longer text would also
    // match.
    static bool EncryptPasswordText(const QString& text, ULONG& value);
};

// The value of the empty password: a profile holding it has no password.
constexpr ULONG BLANK_PASSWORD_VALUE = cEncryption::EncryptPassword("                ");
