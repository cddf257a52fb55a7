#pragma once
// The fixed, untranslated texts and the families of a strip type, as the channel model and
// the screens show them. Where a type has a mono and a stereo text, `stereo` picks one.
// A type outside the known strips (the PAFL bus types and above) is reported through the
// error trace and gives a null text.
//
// Thread rules: pure; any thread.
#include "ChannelStripTypes.h"

#include <QString>

namespace nChannelTypeTexts
{
// "Input" / "St Input", "Mono Group", ...; null for no strip.
const char* FullName(eChannelStripType type, bool stereo);
// "Ip" / "St Ip", "Grp", ...; empty for no strip.
const char* ShortName(eChannelStripType type, bool stereo);
// As the short name, except that a stereo main reads "St Main" and the IEM "St PAFL".
QString TypeName(eChannelStripType type, bool stereo);
// "Ip" / "SIp", "StGp", ...: the stem of a strip's shortest name.
QString ReallyShortName(eChannelStripType type, bool stereo);

bool IsFXSend(eChannelStripType type);
bool IsMain(eChannelStripType type);
bool IsAux(eChannelStripType type);
bool IsGroup(eChannelStripType type);
bool IsMatrix(eChannelStripType type);
// The wedge and IEM monitor strips (not the PAFL bus types).
bool IsPAFL(eChannelStripType type);
// The types a mix bus of the mixer configuration can take (2 to 10).
bool IsMix(eChannelStripType type);
// The mix types without the FX sends: the buses with a mix's processing.
bool IsMixBus(eChannelStripType type);
} // namespace nChannelTypeTexts
