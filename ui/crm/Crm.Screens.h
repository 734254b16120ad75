#pragma once
// Registers the prospect list, the tag list and the tag editor with the
// screen factory, and makes the tag chips the record headers' tag strip.
// Done once when the library loads; later calls do nothing.
void RegisterCrmListScreens();
