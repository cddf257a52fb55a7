#pragma once
// The rack's thirteen name and colour managers, created in table order on the rack's
// memory image and deleted in reverse. The monitor manager's two channels are named
// "Wedge" and "IEM" at every construction. Passing names and colours by strip type is
// what the MIDI manager and the expander device manager use.
//
// Thread rules: built and deleted on the thread that builds the engine, under the
// registry's poll lock; used on the message thread.
#include "ChannelStripTypes.h"
#include "RGBLEDColours.h"

#include <memory>
#include <vector>

class cNameColourManager;
class cNonVolatileStorageManager;
struct sMixerConfigurationSettings;

class cNameColourManagerSet
{
public:
    explicit cNameColourManagerSet(cNonVolatileStorageManager& store);
    ~cNameColourManagerSet();
    cNameColourManagerSet(const cNameColourManagerSet&) = delete;
    cNameColourManagerSet& operator=(const cNameColourManagerSet&) = delete;

    // Null for strip types other than 1 to 12.
    cNameColourManager* GetManager(eChannelStripType type) const;
    cNameColourManager* GetMonitorManager() const { return mMonitor; }

    // With stereo mains combined (given the configuration), main strips 1 and 5 answer with
    // the names of 0 and 4. Null for other strip types; DCA numbers above 15 give null.
    const char* GetChannelName(eChannelStripType type, UBYTE number, const sMixerConfigurationSettings* mixer) const;
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name);
    eRGBLEDColours GetChannelColour(eChannelStripType type, UBYTE number) const;
    // Colours beyond the palette are ignored.
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour);

private:
    cNameColourManager* Find(eChannelStripType type, UBYTE number) const;

    std::vector<std::unique_ptr<cNameColourManager>> mManagers; // table order
    cNameColourManager* mMonitor;
};
