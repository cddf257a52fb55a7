#pragma once
// Every test main calls this first: false (with the reasons printed) when the binary was
// started outside the test environment that CTest sets, so it never touches a user's own
// home, settings or data.
bool TestEnvironmentAllowsRun(int argc, char** argv);
