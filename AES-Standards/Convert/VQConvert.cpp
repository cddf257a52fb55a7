#include "VQConvert.h"

#include "DebugTrace.h"

#include <QThread>

#include <cmath>

namespace
{
const SWORD GAIN_OFF = -32767;
const double LOG10_OF_2 = 0.3010299956639812;
const double TIME_STEP = 0.0001678466796875; // 11 / 65536
const double MICROSECOND = 0.000001;

// Truncate toward zero, then keep the low 16 bits: the word wraps instead of clamping.
UWORD LowWord(double value)
{
    if (!std::isfinite(value))
        return 0;
    const long long whole = static_cast<long long>(std::trunc(value));
    return static_cast<UWORD>(static_cast<unsigned long long>(whole) & 0xFFFFu);
}
} // namespace

bool UBYTEToBool(UBYTE value)
{
    if (value > 1)
        DEBUG_ERR("Bad conversion to boolean for UBYTE with value 0x%X", value);
    return value != 0;
}

UBYTE BoolToUBYTE(bool value)
{
    return value ? 1 : 0;
}

SWORD UWORDToGain(UWORD value)
{
    if (value == 0)
        return GAIN_OFF;
    return static_cast<SWORD>(static_cast<UWORD>(value - 0x8000u));
}

UWORD GainToUWORD(SWORD gain)
{
    if (gain == GAIN_OFF)
        return 0;
    return static_cast<UWORD>(static_cast<int>(gain) + 0x8000);
}

double UWORDToFreq(UWORD value)
{
    return 4.0 * std::pow(2.0, value / 4608.0);
}

UWORD FreqToUWORD(double frequency)
{
    return LowWord(std::log10(frequency * 0.25) / LOG10_OF_2 * 4608.0);
}

double UWORDToTime(UWORD value)
{
    if (value == 0)
        return 0.0;
    return std::pow(10.0, (value - 1) * TIME_STEP) * MICROSECOND;
}

UWORD TimeToUWORD(double seconds)
{
    if (seconds == 0.0)
        return 0;
    return LowWord(std::log10(seconds / MICROSECOND) / TIME_STEP + 1.0);
}

void Wait(int milliseconds)
{
    QThread::usleep(static_cast<unsigned long>(milliseconds) * 1000ul);
}

void Wait_u(int microseconds)
{
    QThread::usleep(static_cast<unsigned long>(microseconds));
}
