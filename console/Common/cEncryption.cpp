#include "cEncryption.h"

#include "DebugTrace.h"

#include <QByteArray>

bool cEncryption::EncryptPasswordText(const QString& text, ULONG& value)
{
    QByteArray bytes = text.toLocal8Bit();
    if (text.size() > PASSWORD_LENGTH || bytes.size() > PASSWORD_LENGTH)
    {
        // The text itself is never logged.
        DEBUG_ERR("Password is too long!");
        return false;
    }
    bytes.append(PASSWORD_LENGTH - bytes.size(), ' ');
    value = EncryptPassword(bytes.constData());
    return true;
}
