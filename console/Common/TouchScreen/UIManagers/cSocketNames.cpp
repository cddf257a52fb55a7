// A socket's texts, the rack objects it names, the capability rules and the parameters that
// other screens link.
#include "cSocket.h"

#include "DebugTrace.h"
#include "IOPortCards.h"
#include "cMeteringObjectNames.h"

#include <QCoreApplication>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace
{
const char* const CONTEXT = "cSocket";

QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(CONTEXT, text, comment);
}

// Names are read as C strings by other screens: never more than the buffer holds.
void WriteName(char (&buffer)[cSocket::NAME_LENGTH], const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof(buffer), format, arguments);
    va_end(arguments);
}

// The card the screens know at a socket's I/O port; false while none is known.
bool KnownCard(cSocket::eSocketLocation location, sIOPortCard& card)
{
    return nIOPortCards::GetCard(static_cast<UBYTE>(cSocket::LocationToIOPort(location)), card);
}
} // namespace

// ---- Texts ------------------------------------------------------------------------------------

QString cSocket::CreateLocationDescription() const
{
    const char* comment = "%1:'Input'/'Output'";
    const QString direction = mIsInput ? Tr("Input") : Tr("Output");
    switch (mLocation)
    {
    case LOC_LOCAL:
        return Tr("Local %1", comment).arg(direction);
    case LOC_IO_PORT_1:
        return Tr("I/O Port 1 %1", comment).arg(direction);
    case LOC_IO_PORT_2:
        return Tr("I/O Port 2 %1", comment).arg(direction);
    case LOC_WJ:
        return Tr("NPath %1", comment).arg(direction);
    case LOC_USB:
        return Tr("USB %1", comment).arg(mIsInput ? Tr("Play") : Tr("Rec"));
    case LOC_VIRTUAL_SOUND_CHECK:
        return Tr("Virtual SoundCheck");
    default:
        return Tr("Unknown");
    }
}

QString cSocket::GetLocationName(eSocketLocation location)
{
    const char* comment = "Socket location";
    switch (location)
    {
    case LOC_LOCAL:
        return Tr("Local", comment);
    case LOC_IO_PORT_1:
        return Tr("I/O Port 1", comment);
    case LOC_IO_PORT_2:
        return Tr("I/O Port 2", comment);
    case LOC_WJ:
        return Tr("NPath", comment);
    case LOC_USB:
        return Tr("USB", comment);
    case LOC_ZU:
        return Tr("ZU", comment);
    case LOC_VIRTUAL_SOUND_CHECK:
        return Tr("Virtual SoundCheck", comment);
    default:
        return Tr("Unknown Socket Location", comment);
    }
}

QString cSocket::GetShortLocationName(eSocketLocation location)
{
    return GetLocationName(location);
}

cSocket::eSocketLocation cSocket::IOPortToLocation(int port)
{
    switch (port)
    {
    case 0:
        return LOC_IO_PORT_1;
    case 1:
        return LOC_IO_PORT_2;
    case 2:
        return LOC_VIRTUAL_SOUND_CHECK;
    default:
        return NUMBER_OF_SOCKET_LOCATIONS;
    }
}

int cSocket::LocationToIOPort(eSocketLocation location)
{
    if (location == LOC_IO_PORT_2)
        return 1;
    if (location == LOC_VIRTUAL_SOUND_CHECK)
        return 2;
    return 0;
}

QString cSocket::ReallyShortNameMono() const
{
    return QString::number(mSocketIndex + 1);
}

QString cSocket::ReallyShortNameStereo() const
{
    return QStringLiteral("%1/%2").arg(mSocketIndex + 1).arg(mSocketIndex + 2);
}

// ---- Capability rules -------------------------------------------------------------------------

bool cSocket::IsIOPortSocket() const
{
    return mLocation == LOC_IO_PORT_1 || mLocation == LOC_IO_PORT_2;
}

bool cSocket::IsVorlixSocket() const
{
    if (mLocation == LOC_WJ)
        return true;
    if (!IsIOPortSocket())
        return false;
    sIOPortCard card;
    return !KnownCard(mLocation, card) || card.mIsVorlix;
}

bool cSocket::IsDanteSocket() const
{
    if (!IsIOPortSocket())
        return false;
    sIOPortCard card;
    return !KnownCard(mLocation, card) || card.mIsDante;
}

bool cSocket::IsAESOptionCardSocket() const
{
    if (!IsIOPortSocket())
        return false;
    sIOPortCard card;
    return !KnownCard(mLocation, card) || card.mIsAES;
}

bool cSocket::CouldHavePreamp() const
{
    return mIsInput && (IsLocalAnalogue() || IsVorlixSocket() || IsDanteSocket());
}

bool cSocket::CouldHaveDigitalIn() const
{
    return mIsInput && ((mLocation == LOC_LOCAL && mNumber > 11) || IsVorlixSocket() || IsIOPortSocket());
}

bool cSocket::CouldHaveDigitalOut() const
{
    return !mIsInput && ((mLocation == LOC_LOCAL && mNumber > 11) || IsVorlixSocket() || IsIOPortSocket());
}

bool cSocket::LocationCanHavePolarity() const
{
    return mLocation == LOC_IO_PORT_1 || mLocation == LOC_IO_PORT_2 || mLocation == LOC_WJ;
}

bool cSocket::CouldHavePolSwitch() const
{
    return !mIsInput && (IsLocalAnalogue() || LocationCanHavePolarity());
}

bool cSocket::PreampRule() const
{
    if (IsIOPortSocket())
        return mInputSocketType == INPUT_SOCKET_PREAMP || mInputSocketType == INPUT_SOCKET_DELUXE_PREAMP;
    return mSocketType == SOCKET_XLR && mIsInput && (IsLocalAnalogue() || IsVorlixSocket());
}

bool cSocket::PolarityRule() const
{
    return mExists && !mIsInput && (IsLocalAnalogue() || LocationCanHavePolarity());
}

bool cSocket::HasPreamp() const
{
    return mExists && PreampRule();
}

bool cSocket::HasDeluxePreamp() const
{
    return IsIOPortSocket() && mExists && mInputSocketType == INPUT_SOCKET_DELUXE_PREAMP;
}

bool cSocket::HasSRC() const
{
    return mExists && mSocketType == SOCKET_AES && !mIsInput;
}

bool cSocket::HasSRCBypass() const
{
    return mExists && mSocketType == SOCKET_AES && mIsInput;
}

bool cSocket::IsSurfaceDigitalOut() const
{
    return mLocation == LOC_LOCAL && mSocketIndex > 11;
}

// ---- Rack object names ------------------------------------------------------------------------

void cSocket::CreatePreampName()
{
    const std::string prefix = cMeteringObjectNames::RackPrefix();
    switch (mLocation)
    {
    case LOC_LOCAL:
        WriteName(mPreampName, "%sRoravAzu Analogue Input, Number %02d", prefix.c_str(), mNumber + 1);
        break;
    case LOC_IO_PORT_1:
        WriteName(mPreampName, "%sRoravAzu Port B Analogue Input, Slot 1, Number %02d", prefix.c_str(),
                  mSocketIndex + 1);
        break;
    case LOC_IO_PORT_2:
        // The rack's own spelling: no comma after the slot.
        WriteName(mPreampName, "%sRoravAzu Port B Analogue Input, Slot 2 Number %02d", prefix.c_str(),
                  mSocketIndex + 1);
        break;
    case LOC_WJ:
        WriteName(mPreampName, "%sRoravAzu WJ Analogue Input, Number %02d", prefix.c_str(), mSocketIndex + 1);
        break;
    default:
        DEBUG_ERR("Didn't set mPreampName");
        break;
    }
}

namespace
{
// An I/O-port digital name: the card's pair object behind an expander-link or network card,
// the AES card's own object, or none.
void WritePortDigitalName(char (&buffer)[cSocket::NAME_LENGTH], const cSocket& socket, const char* pairFormat,
                          int slot)
{
    const std::string prefix = cMeteringObjectNames::RackPrefix();
    if (socket.IsVorlixSocket() || socket.IsDanteSocket())
        WriteName(buffer, pairFormat, prefix.c_str(), socket.GetSocketIndex() / 2 + 1);
    else if (socket.IsAESOptionCardSocket())
        WriteName(buffer, "%sPort B Plus AES Option Card, %02d", prefix.c_str(), slot);
    else
        buffer[0] = '\0';
}
} // namespace

void cSocket::CreateDigitalInputName()
{
    const std::string prefix = cMeteringObjectNames::RackPrefix();
    switch (mLocation)
    {
    case LOC_LOCAL:
        if (mSocketIndex == 12 || mSocketIndex == 13)
            WriteName(mDigitalInputName, "%sRoravAzu Digital Input", prefix.c_str());
        break;
    case LOC_IO_PORT_1:
        WritePortDigitalName(mDigitalInputName, *this, "%sRoravAzu Port B Digital Input, Slot 1, Number %02d", 1);
        break;
    case LOC_IO_PORT_2:
        WritePortDigitalName(mDigitalInputName, *this, "%sRoravAzu Port B Digital Input, Slot 2, Number %02d", 2);
        break;
    case LOC_WJ:
        WriteName(mDigitalInputName, "%sRoravAzu WJ Digital Input, Number %02d", prefix.c_str(), mSocketIndex / 2 + 1);
        break;
    default:
        DEBUG_ERR("Didn't set mDigitalInputName");
        break;
    }
}

void cSocket::CreateDigitalOutputName()
{
    const std::string prefix = cMeteringObjectNames::RackPrefix();
    switch (mLocation)
    {
    case LOC_LOCAL:
        break;
    case LOC_IO_PORT_1:
        // The rack's own spelling: a lower-case "port".
        WritePortDigitalName(mDigitalOutputName, *this, "%sRoravAzu port B Digital Output, Slot 1, Number %02d", 1);
        break;
    case LOC_IO_PORT_2:
        WritePortDigitalName(mDigitalOutputName, *this, "%sRoravAzu port B Digital Output, Slot 2, Number %02d", 2);
        break;
    case LOC_WJ:
        WriteName(mDigitalOutputName, "%sRoravAzu WJ Digital Output, Number %02d", prefix.c_str(),
                  mSocketIndex / 2 + 1);
        break;
    default:
        DEBUG_ERR("%s : Didn't set mDigitalOutputName (Location %d)", "CreateDigitalOutputName",
                  static_cast<int>(mLocation));
        break;
    }
}

void cSocket::CreateSceneSafeManagerName()
{
    if (mLocation >= LOC_LOCAL && mLocation <= LOC_WJ)
        WriteName(mSceneSafeManagerName, "%s%s", cMeteringObjectNames::RackPrefix().c_str(), "Scene safe manager");
    else
        DEBUG_ERR("Unhandled Location in CreateSceneSafeManagerName");
}

// ---- Parameters -------------------------------------------------------------------------------

UWORD cSocket::GetSceneSafeParam() const
{
    if (!mIsInput)
    {
        DEBUG_ERR("Can't GetSceneSafeParam for output socket");
        return 0;
    }
    switch (mLocation)
    {
    case LOC_LOCAL:
        if (mNumber < 12)
            return static_cast<UWORD>(0x10E8 + mNumber);
        break;
    case LOC_WJ:
        return static_cast<UWORD>(0x10F4 + mNumber);
    case LOC_IO_PORT_1:
        return static_cast<UWORD>(0x1174 + mNumber);
    case LOC_IO_PORT_2:
        return static_cast<UWORD>(0x11F4 + mNumber);
    default:
        break;
    }
    DEBUG_ERR("Can't GetSceneSafeParam for unhandled socket location");
    return 0;
}

UWORD cSocket::GetPolarityParam() const
{
    if (mIsInput)
        return 0;
    switch (mLocation)
    {
    case LOC_LOCAL:
        return mNumber < 12 ? static_cast<UWORD>(0x1000 + mNumber) : 0;
    case LOC_IO_PORT_1:
        return static_cast<UWORD>(0x1090 + mSocketIndex);
    case LOC_IO_PORT_2:
        return static_cast<UWORD>(0x1110 + mSocketIndex);
    case LOC_WJ:
        return static_cast<UWORD>(0x1010 + mNumber);
    default:
        return 0;
    }
}

UWORD cSocket::GetDigitalInputSRCBypassParameter() const
{
    if (!IsIOPortSocket())
        return 4096;
    sIOPortCard card;
    // With no card known the expander-link and network cards' one parameter is the answer.
    if (!KnownCard(mLocation, card) || card.mIsVorlix || card.mIsDante)
        return 4096;
    return static_cast<UWORD>(0x1001 + mSocketIndex / 2);
}
