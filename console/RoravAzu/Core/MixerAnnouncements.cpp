#include "MixerAnnouncements.h"

void nMixerAnnouncements::AnnounceFilled(cNetObject& from, cVQNetMessage& message, UWORD method)
{
    message.mConnectionId = ANNOUNCE_TO_ALL;
    message.mSource = from.GetHandle();
    message.mMethod = method;
    from.InformOtherObjects(message);
}

void nMixerAnnouncements::AnnounceByte(cNetObject& from, cVQNetMessage& message, UWORD method, UBYTE value)
{
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    AnnounceFilled(from, message, method);
}

void nMixerAnnouncements::AnnounceWord(cNetObject& from, cVQNetMessage& message, UWORD method, UWORD value)
{
    message.SetLength(2);
    message.SetDataBufferUWORD(value, 0);
    AnnounceFilled(from, message, method);
}

bool nMixerAnnouncements::FillByte(cVQNetMessage& message, UBYTE value)
{
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    return true;
}

bool nMixerAnnouncements::FillWord(cVQNetMessage& message, UWORD value)
{
    message.SetLength(2);
    message.SetDataBufferUWORD(value, 0);
    return true;
}
