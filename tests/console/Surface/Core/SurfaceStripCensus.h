#pragma once
// The registered strips by the start of their names, each counted by its parameter count.
// "Surface Strip," counts strips of any other kind.
#include "cNetObject.h"
#include "cRegistryRouter.h"

#include <map>
#include <string>

inline std::map<std::string, std::map<UWORD, int>> CountSurfaceStrips()
{
    static const char* const KINDS[] = {"Surface Strip, Input Channel", "Surface Strip, FX Return Channel",
                                        "Surface Strip, Mix Channel Mono Group", "Surface Strip, Mix Channel Mono Aux",
                                        "Surface Strip, Mix Channel Main", "Surface Strip, DCA Group",
                                        "Surface Strip, Mix Channel Mono Wedge", "Surface Strip, Mix Channel Stereo IEM",
                                        "Surface Strip, MIDI", "Surface Strip, Unused Channel", "Surface Strip,"};
    std::map<std::string, std::map<UWORD, int>> strips;
    for (UWORD handle = 1; handle < NUMBER_OF_HANDLES; ++handle)
    {
        const cNetObject* object = gRegistryRouter->GetObject(handle);
        const std::string name = object ? object->GetName() : "";
        for (const char* kind : KINDS)
            if (name.rfind(kind, 0) == 0)
            {
                ++strips[kind][object->GetNumberOfParameters()];
                break;
            }
    }
    return strips;
}

// The strips of the rack's defaults (10 mono groups, 10 mono auxes, LR linked, mono inputs).
inline std::map<std::string, std::map<UWORD, int>> DefaultSurfaceStrips()
{
    return {{"Surface Strip, Input Channel", {{552, 96}}},
            {"Surface Strip, FX Return Channel", {{544, 16}}},
            {"Surface Strip, Mix Channel Mono Group", {{874, 10}}},
            {"Surface Strip, Mix Channel Mono Aux", {{1258, 10}}},
            {"Surface Strip, Mix Channel Main", {{522, 1}}},
            {"Surface Strip, DCA Group", {{40, 16}}},
            {"Surface Strip, Mix Channel Mono Wedge", {{40, 1}}},
            {"Surface Strip, Mix Channel Stereo IEM", {{40, 1}}},
            {"Surface Strip, MIDI", {{77, 32}}},
            {"Surface Strip, Unused Channel", {{40, 1}}}};
}
