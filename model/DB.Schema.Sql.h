#pragma once
// The database form of the entity model, emitted by the model generator for
// the local stand-in server (SQLite). See docs/model.md, "Database form".

#include <span>

// The statements that make an empty database, in the order they must run.
// Foreign keys carry the cascades: run them, and every later session, with
// "PRAGMA foreign_keys = ON".
std::span<const char* const> SchemaSqlStatements();

// The table that keeps the last key handed out per "Id_" sequence name
// (columns "Name" and "Value").
const char* SchemaSqlSequenceTable();
