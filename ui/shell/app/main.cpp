// Vantor: the back office of fitness clubs.

#include "Shell.Start.h"

int main(int argc, char** argv) { return TShellStart::Run(argc, argv); }
