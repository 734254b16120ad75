#pragma once
// The class lists emitted by the model generator.

#include "DB.Meta.h"

#include <span>

// Entity classes in their registration order.
std::span<const TClassMeta* const> SchemaEntityClasses();
// View records in their registration order.
std::span<const TClassMeta* const> SchemaViewClasses();
// Every view record, registered or not (nested records the decoder makes).
std::span<const TClassMeta* const> SchemaViewRecordClasses();
// Names of the registration list that no schema file describes yet.
std::span<const char* const> SchemaPendingClasses();
