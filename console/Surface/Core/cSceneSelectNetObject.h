#pragma once
// "Surface Scene Select": the relay between the surface's scene keys (soft keys and the
// Reset key) and the scene hub. It keeps no state: a value received on one of its eleven
// parameters is passed on unchanged to that parameter's other subscribers.
//
// | Parameter | Meaning                                  |
// |-----------|------------------------------------------|
// | 4096      | GO                                       |
// | 4097      | GO and step                              |
// | 4098      | GO without step                          |
// | 4099      | NEXT                                     |
// | 4100      | PREVIOUS                                 |
// | 4101      | Reset key held ("Surface Switch Manager" 4098, both ways) |
// | 4102      | STORE ALL                                |
// | 4103      | auto update state (key light)            |
// | 4104      | update key, left screen                  |
// | 4105      | update key, right screen                 |
// | 4106      | NEW                                      |
//
// Thread rules: a net object of the message thread (construction and deletion under the
// registry's poll lock).
#include "cNetObject.h"

class cSceneSelectNetObject : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Scene Select";
    static constexpr const char* SWITCH_MANAGER = "Surface Switch Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 11;
    static constexpr UWORD P_RESET_HELD = 4101;
    static constexpr UWORD SWITCH_MANAGER_RESET = 4098;

    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
};
