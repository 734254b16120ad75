#pragma once
// Edit state of an observed entity.

#include "EnumInfo.h"

// Edit state of an observed entity: unchanged, new, modified, deleted.
enum class TStateObj : int { Unchanged, New, Modified, Deleted };
VANTOR_ENUM_INFO(TStateObj, Deleted, "Unchanged", "New", "Modified", "Deleted")
