#pragma once
// A connection of the test itself to the X server: while it is open the server never
// resets (it resets when its last client leaves, and refuses connections while it does).
// Kept apart from Qt's headers, which X's own macros would break.
class cDisplayConnection
{
public:
    cDisplayConnection();
    ~cDisplayConnection();
    cDisplayConnection(const cDisplayConnection&) = delete;
    cDisplayConnection& operator=(const cDisplayConnection&) = delete;

private:
    void* mDisplay;
};
