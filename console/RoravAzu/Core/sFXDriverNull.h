#pragma once
// The driver of "Empty Rack" and "Bypass": nothing to set up and no parameters.
struct sFXDriverNull
{
    static void NullConstIni() {}
};
