#pragma once
// The FX engine's constant catalogue: the 29 FX programs with their 72 parameter slots,
// the 154 parameter types with their ranges and display formats, and the look-up of a
// parameter's slot by its identity (type, sub-type) through index tables built once.
// Out-of-range programs, slots and types never read outside the tables: a program outside
// 0 to 28 reads as program 0, a slot above 71 as an empty slot, a type above 153 as the
// "Null" row.
//
// Thread rules: the index tables are built once under a mutex (Initialise, or the first
// look-up); every other operation reads constant data and may run on any thread.
#include "VQFXTypes.h"

#include <vector>

class cFXProgramDefine
{
public:
    static const UBYTE NUMBER_OF_SLOTS = sFXProgramDefinition::SLOTS;
    static const int NUMBER_OF_PROGRAMS = FX_PROGRAM_COUNT;
    static const int NUMBER_OF_TYPES = FX_PARAMETER_TYPE_COUNT;

    static sVQFXCCParameter GetFXParameter(eVQFXProgramType program, UBYTE slot);
    static sFXProgramDefinition GetFXProgramType(eVQFXProgramType program);
    static sVQFXParameterType GetParameterType(eVQFXParameterType type);
    static sVQFXParameterType GetParameterType(const sVQFXCCParameter& parameter);
    static sVQFXParameterType GetParameterType(eVQFXProgramType program, UBYTE slot);
    // The slot holding (type, sub-type); 0 after a trace when the program has none.
    static UBYTE GetParameterIndex(eVQFXProgramType program, eVQFXParameterType type, eVQFXParameterSubType subType);
    static void Initialise();
    static bool IsInitialised();
    static bool IsPrecisionControl(eVQFXParameterType type);
    static bool IsPrecisionControl(const sVQFXCCParameter& parameter);
    static bool IsPrecisionControl(eVQFXProgramType program, UBYTE slot);
    // A value stored in half units, 16 raw steps per half unit around 0x8000.
    static double GetFromOffsetHalved(UWORD raw);
    static UWORD RangeLimitValue(int value, UWORD min, UWORD max);
    // The user interface's name of a sub-type; "Invalid SubParam" outside 0 to 58.
    static const char* GetSubTypeName(eVQFXParameterSubType subType);
    // The number of non-empty slots of a program.
    static int GetParameterCount(eVQFXProgramType program);
    // The distinct types of a program in the order of their first slot (index tables).
    static std::vector<eVQFXParameterType> GetProgramParameterTypes(eVQFXProgramType program);

private:
    static const sFXProgramDefinition& Record(eVQFXProgramType program);
};

// Builds the index tables anew (cFXProgramDefine::Initialise builds them only once).
void OptomizeParameterIndexes();
