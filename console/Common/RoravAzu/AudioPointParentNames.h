#pragma once
// The names a point shows after the object that owns it in the user's view (its parent):
// a socket's own name, a channel's name with its type, an FX unit's number. Like the long
// and short texts, pure functions of the point and of the names the screens supply.
//
// Thread rules: the functions hold no state; they run on the thread that owns the names.
#include "AudioPointTexts.h"

namespace nAudioPointTexts
{
// `socketName` is the owning socket's name, or null when the point's parent is not a socket.
QString GetSourceParentBasedName(const sAudioSource& source, const cAudioPointNames& names, const QString* socketName);
QString GetTargetParentBasedName(const sAudioTarget& target, const cAudioPointNames& names, const QString* socketName);

// Whether a source is the right-hand side of a stereo signal now.
bool IsSourceStereoRightHandSide(const sAudioSource& source, const cAudioPointNames& names);
} // namespace nAudioPointTexts
