#pragma once
// Short include name of the JSON codec.
#include "DB.Json.Serializer.h"
