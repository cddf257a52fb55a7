#pragma once
// The kind of program a dynamics unit runs; its defaults and band layout depend on it.
enum eDynamicsType : int
{
    DYNAMICS_TYPE_FOUR_BAND = 0,
    DYNAMICS_TYPE_THREE_BAND = 1,
};
