#include "cFXProgramDefine.h"

#include "DebugTrace.h"
#include "FXProgramTables.h"
#include "cDynamicsProgramDefines.h"

#include <atomic>
#include <mutex>

namespace
{
const eVQFXParameterType PRECISION_TYPES[] = {FX_PARAMETER_DELAY_V1, FX_PARAMETER_DELAY};

// One list of (sub-type, slot) per distinct type of a program, parallel to the types.
struct sProgramIndex
{
    std::vector<eVQFXParameterType> mTypes;
    std::vector<std::vector<sSubTypeSlot>> mSlots;
};

std::mutex gIndexMutex;
std::atomic<bool> gParameterIndexesOptimised{false};

std::vector<sProgramIndex>& ProgramIndexes()
{
    static std::vector<sProgramIndex> indexes(FX_PROGRAM_COUNT);
    return indexes;
}

bool IsProgram(eVQFXProgramType program)
{
    return program >= 0 && program < FX_PROGRAM_COUNT;
}

// Called with gIndexMutex held.
void BuildParameterIndexes()
{
    std::vector<sProgramIndex>& indexes = ProgramIndexes();
    for (int p = 0; p < FX_PROGRAM_COUNT; ++p)
    {
        sProgramIndex index;
        for (UBYTE s = 0; s < cFXProgramDefine::NUMBER_OF_SLOTS; ++s)
        {
            const sVQFXCCParameter& parameter = nFXProgramTables::PROGRAMS[p]->mParameters[s];
            if (parameter.mType == FX_PARAMETER_NULL)
                continue;
            size_t k = 0;
            while (k < index.mTypes.size() && index.mTypes[k] != parameter.mType)
                ++k;
            if (k == index.mTypes.size())
            {
                index.mTypes.push_back(parameter.mType);
                index.mSlots.emplace_back();
            }
            index.mSlots[k].push_back({parameter.mSubType, s});
        }
        indexes[p] = std::move(index);
    }
    gParameterIndexesOptimised = true;
}
} // namespace

void OptomizeParameterIndexes()
{
    std::lock_guard<std::mutex> lock(gIndexMutex);
    BuildParameterIndexes();
}

void cFXProgramDefine::Initialise()
{
    if (gParameterIndexesOptimised)
        return;
    std::lock_guard<std::mutex> lock(gIndexMutex);
    if (!gParameterIndexesOptimised)
        BuildParameterIndexes();
}

bool cFXProgramDefine::IsInitialised()
{
    return gParameterIndexesOptimised;
}

const sFXProgramDefinition& cFXProgramDefine::Record(eVQFXProgramType program)
{
    return *nFXProgramTables::PROGRAMS[IsProgram(program) ? program : FX_PROGRAM_EMPTY_RACK];
}

sVQFXCCParameter cFXProgramDefine::GetFXParameter(eVQFXProgramType program, UBYTE slot)
{
    if (slot >= NUMBER_OF_SLOTS)
        return nFXProgramTables::NONE;
    return Record(program).mParameters[slot];
}

sFXProgramDefinition cFXProgramDefine::GetFXProgramType(eVQFXProgramType program)
{
    return Record(program);
}

sVQFXParameterType cFXProgramDefine::GetParameterType(eVQFXParameterType type)
{
    if (type < 0 || type >= FX_PARAMETER_TYPE_COUNT)
        return nFXProgramTables::PARAMETER_TYPES[FX_PARAMETER_NULL];
    return nFXProgramTables::PARAMETER_TYPES[type];
}

sVQFXParameterType cFXProgramDefine::GetParameterType(const sVQFXCCParameter& parameter)
{
    return GetParameterType(parameter.mType);
}

sVQFXParameterType cFXProgramDefine::GetParameterType(eVQFXProgramType program, UBYTE slot)
{
    return GetParameterType(GetFXParameter(program, slot).mType);
}

UBYTE cFXProgramDefine::GetParameterIndex(eVQFXProgramType program, eVQFXParameterType type,
                                          eVQFXParameterSubType subType)
{
    Initialise();
    if (IsProgram(program))
    {
        const sProgramIndex& index = ProgramIndexes()[program];
        for (size_t k = 0; k < index.mTypes.size(); ++k)
        {
            if (index.mTypes[k] != type)
                continue;
            for (const sSubTypeSlot& entry : index.mSlots[k])
                if (entry.mSubType == subType)
                    return entry.mSlot;
        }
    }
    DebugErrTrace("VQFXSystem/CPPHostCode/Common/FXProgramDefine", 336, __func__,
                  "VQFX GetParameterIndex(...) ParameterType %d: %s, SubType 0x%X not matched", static_cast<int>(type),
                  GetParameterType(type).mName, static_cast<unsigned>(subType));
    return 0;
}

bool cFXProgramDefine::IsPrecisionControl(eVQFXParameterType type)
{
    for (eVQFXParameterType precision : PRECISION_TYPES)
        if (type == precision)
            return true;
    return false;
}

bool cFXProgramDefine::IsPrecisionControl(const sVQFXCCParameter& parameter)
{
    return IsPrecisionControl(parameter.mType);
}

bool cFXProgramDefine::IsPrecisionControl(eVQFXProgramType program, UBYTE slot)
{
    return slot < NUMBER_OF_SLOTS && IsPrecisionControl(GetFXParameter(program, slot));
}

double cFXProgramDefine::GetFromOffsetHalved(UWORD raw)
{
    const int difference = static_cast<int>(raw) - 0x8000;
    double value = static_cast<double>(difference / 32);
    if ((difference / 16) % 2 != 0)
        value += raw > 0x7FF0 ? 0.5 : -0.5;
    return value;
}

UWORD cFXProgramDefine::RangeLimitValue(int value, UWORD min, UWORD max)
{
    return cDynamicsProgramDefines::RangeLimitValue(value, min, max);
}

const char* cFXProgramDefine::GetSubTypeName(eVQFXParameterSubType subType)
{
    if (subType < 0 || subType >= FX_SUBTYPE_COUNT)
        return nFXProgramTables::SUB_TYPE_NAMES[FX_SUBTYPE_INVALID];
    return nFXProgramTables::SUB_TYPE_NAMES[subType];
}

int cFXProgramDefine::GetParameterCount(eVQFXProgramType program)
{
    int count = 0;
    for (const sVQFXCCParameter& parameter : Record(program).mParameters)
        if (parameter.mType != FX_PARAMETER_NULL)
            ++count;
    return count;
}

std::vector<eVQFXParameterType> cFXProgramDefine::GetProgramParameterTypes(eVQFXProgramType program)
{
    Initialise();
    return ProgramIndexes()[IsProgram(program) ? program : FX_PROGRAM_EMPTY_RACK].mTypes;
}
