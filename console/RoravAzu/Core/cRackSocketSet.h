#pragma once
// The socket objects one input driver owns: the rack's own sockets (12 analogue inputs and
// one digital input), or those of the expander link or of a port B slot (128 analogue
// inputs, and for every pair of them one digital input and one digital output). The set
// builds them in its fixed order, so they keep their memory-image blocks from start to
// start, names them as every other unit links to them, and lists its names in the
// processing-object catalog while it lives.
//
// Thread rules: built and deleted by its driver where the driver is (the engine's builder,
// holding the registry's poll lock); the objects then run on the message thread.
#include "VQTypes.h"

#include <memory>
#include <string>
#include <vector>

class cAnalogueInput;
class cDigitalInput;
class cDigitalOutput;
class cInputDriverBase;
class cNonVolatileStorageManager;
class cOutputDriverBase;

class cRackSocketSet
{
public:
    enum ePlace
    {
        RSP_RORAVAZU = 0,
        RSP_WJ,
        RSP_PORT_B_SLOT_1,
        RSP_PORT_B_SLOT_2,
        NUMBER_OF_RACK_SOCKET_PLACES,
    };
    // Name formats with one %02d, the number counted from 1; null where a place has no
    // such socket. The rack's single digital input has no number.
    struct sNames
    {
        const char* mAnalogueInput;
        const char* mDigitalInput;
        const char* mDigitalOutput;
    };
    static const sNames NAMES[NUMBER_OF_RACK_SOCKET_PLACES];
    static constexpr UWORD RORAVAZU_ANALOGUE_INPUTS = 12;
    static constexpr UWORD PORT_ANALOGUE_INPUTS = 128;

    // `outputDriver` may be null for the rack's own sockets, which have no digital output.
    cRackSocketSet(cNonVolatileStorageManager& store, ePlace place, cInputDriverBase* inputDriver,
                   cOutputDriverBase* outputDriver);
    // With the name formats a driver is given. Without a digital-output format: the
    // analogue inputs, then one digital input (index 0). With one: in order of n, analogue
    // input n and, for even n, digital input and digital output n / 2.
    cRackSocketSet(cNonVolatileStorageManager& store, const sNames& names, UWORD analogueInputs,
                   cInputDriverBase* inputDriver, cOutputDriverBase* outputDriver);
    ~cRackSocketSet();
    cRackSocketSet(const cRackSocketSet&) = delete;
    cRackSocketSet& operator=(const cRackSocketSet&) = delete;

    // Null (logged) beyond the set.
    cAnalogueInput* GetAnalogueInput(UWORD index) const;
    cDigitalInput* GetDigitalInput(UWORD index) const;
    cDigitalOutput* GetDigitalOutput(UWORD index) const;
    UWORD GetNumberOfAnalogueInputs() const { return static_cast<UWORD>(mAnalogueInputs.size()); }
    UWORD GetNumberOfDigitalInputs() const { return static_cast<UWORD>(mDigitalInputs.size()); }
    UWORD GetNumberOfDigitalOutputs() const { return static_cast<UWORD>(mDigitalOutputs.size()); }

    // Every analogue input keeps its settings aside (true) or writes them back (false).
    void SetHardwareOffline(bool offline);

    static std::string Name(const char* format, UWORD index);

private:
    void AddToCatalog(const char* format);
    static const sNames& PlaceNames(ePlace place);
    static UWORD PlaceAnalogueInputs(ePlace place);

    std::vector<std::unique_ptr<cAnalogueInput>> mAnalogueInputs;
    std::vector<std::unique_ptr<cDigitalInput>> mDigitalInputs;
    std::vector<std::unique_ptr<cDigitalOutput>> mDigitalOutputs;
    std::vector<std::string> mCatalogPrefixes;
};
