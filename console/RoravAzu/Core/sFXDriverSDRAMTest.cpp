#include "sFXDriverSDRAMTest.h"

#include "DebugTrace.h"
#include "FXUtilityWrites.h"
#include "cFXManager.h"
#include "sFXDriverData.h"

namespace
{
const char* const TRACE_PATH = "VQFXSystem/CPPHostCode/Manager/FXDriverSDRAMTest";
const ULONG TEST_ADDRESS = 1;
const ULONG TEST_RUN = 0x10000000;
const struct
{
    ULONG mAddress;
    ULONG mValue;
} LOAD_WORDS[] = {{1, 0}, {2, 0x01000000}, {3, 0x00040000}};
} // namespace

void sFXDriverSDRAMTest::SDRAMTestConstIni(sFXDriverData& data)
{
    for (const auto& word : LOAD_WORDS)
        for (UBYTE channel = 0; channel < nFXUtilityWrites::CHANNELS; ++channel)
            nFXUtilityWrites::Write(data, channel, word.mAddress, word.mValue);
}

void sFXDriverSDRAMTest::ProcessSDRAMTestParams(sFXDriverData& data, const sVQFXCCParameter& parameter)
{
    if (parameter.mType == TYPE_SDRAM_START)
    {
        SDRAMTestSelector(data, parameter.mType);
        return;
    }
    DebugErrTrace(TRACE_PATH, __LINE__, __func__, "Unhandled parameter type %d, sub-type %d",
                  static_cast<int>(parameter.mType), static_cast<int>(parameter.mSubType));
}

void sFXDriverSDRAMTest::SDRAMTestSelector(sFXDriverData& data, eVQFXParameterType type)
{
    if (!data.mFXManager)
        return;
    const eVQFXParameterSubType first = static_cast<eVQFXParameterSubType>(0);
    const UWORD word = data.mFXManager->GetParameterValue(type, first);
    data.mFXManager->ClearParameterChanged(type, first);
    const int setting = (static_cast<int>(word) - 0x8000) / 16;
    if (setting != 0 && setting != 1)
    {
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "not a test selectable type 0x%X", setting);
        return;
    }
    const ULONG value = setting == 1 ? TEST_RUN : 0;
    for (UBYTE channel = 0; channel < nFXUtilityWrites::CHANNELS; ++channel)
        nFXUtilityWrites::Write(data, channel, TEST_ADDRESS, value);
}
