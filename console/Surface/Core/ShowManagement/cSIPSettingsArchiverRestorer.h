#pragma once
// The solo-in-place settings of one rack mixer (input, mix or FX return) as a show area.
// The mixers take their block through object commands of their own (256 asks, 257 sets)
// in place of the status methods.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cSIPSettingsArchiverRestorer : public cStatusArchiverRestorer
{
public:
    enum eSIPArchiverRestorerTarget
    {
        INPUT_MIXER = 0,
        MIX_MIXER = 1,
        FX_RETURN_MIXER = 2,
    };
    static constexpr const char* SIP_SETTINGS_SUBDIRECTORY = "SIPSettings";

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in process).
    cSIPSettingsArchiverRestorer(eSIPArchiverRestorerTarget target, const char* rackPrefix);

    // For a target above 2: logged, "Invalid" names and files, command 0.
    static const char* GetOurNetObjectName(eSIPArchiverRestorerTarget target);
    static const char* GetTargetNetObjectName(eSIPArchiverRestorerTarget target);
    static UWORD GetStatusParam(eSIPArchiverRestorerTarget target);
    static UWORD SetStatusParam(eSIPArchiverRestorerTarget target);
    static QString GetFileName(eSIPArchiverRestorerTarget target);
};
