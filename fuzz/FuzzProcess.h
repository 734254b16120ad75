#pragma once
// What every fuzz program needs before its first input: what the test main
// gives every test (a private folder tree, a deployment file with test values)
// and an application object, offscreen, for the Qt classes that need one.

namespace Fuzz {
void PrepareProcess(int* argc, char*** argv);
}
