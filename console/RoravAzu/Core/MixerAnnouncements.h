#pragma once
// Announcements of the mixers: a value the mixer sets or works out by itself is sent to
// every subscriber of its parameter, the one whose request caused it included (connection
// id 0xFFFF is nobody's). The message is the caller's reusable outgoing message.
//
// Thread rules: message thread only, like the mixers.
#include "cNetObject.h"

namespace nMixerAnnouncements
{
const UWORD ANNOUNCE_TO_ALL = 0xFFFF;

// `message` already holds the data.
void AnnounceFilled(cNetObject& from, cVQNetMessage& message, UWORD method);
void AnnounceByte(cNetObject& from, cVQNetMessage& message, UWORD method, UBYTE value);
void AnnounceWord(cNetObject& from, cVQNetMessage& message, UWORD method, UWORD value);
// Fill `message` with one value and return true, for the getters of current values.
bool FillByte(cVQNetMessage& message, UBYTE value);
bool FillWord(cVQNetMessage& message, UWORD value);
} // namespace nMixerAnnouncements
