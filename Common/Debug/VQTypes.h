#pragma once
// The fixed-width integers every message, record and parameter of the system is made of.
#include <cstdint>

typedef uint8_t UBYTE;
typedef int8_t SBYTE;
typedef uint16_t UWORD;
typedef int16_t SWORD;
typedef uint32_t ULONG;
typedef int32_t SLONG;
