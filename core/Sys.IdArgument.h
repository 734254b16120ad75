#pragma once
// Ids are 64-bit everywhere in the program, but many server calls and list
// filters still take 32-bit arguments. Every such argument goes through this
// one conversion: an id that does not fit is refused, never cut to its low
// bits (a cut id names another record).

#include <QtGlobal>

// aId as a 32-bit argument; throws ERangeError (an ESysError) when it does not fit.
qint32 IdArgument32(qint64 aId);
