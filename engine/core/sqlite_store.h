#pragma once
// The preference database's layout and settings, shared by the store and its benchmark baseline.
namespace pe::sqlite_store {

// One row per (key, kind), so an int and a string under one key never meet. `value` has no declared type,
// so SQLite keeps each value exactly as bound: INTEGER, REAL (floats widen to double exactly) or TEXT.
inline constexpr char kCreateTable[] =
    "CREATE TABLE prefs ("
    " key TEXT NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),"
    " value,"
    " PRIMARY KEY (key, kind)"
    ") WITHOUT ROWID";
inline constexpr int kSchemaVersion = 1;

inline constexpr char kUpsert[] =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key, kind) DO UPDATE SET value = excluded.value";

// A batch of writes is one transaction; IMMEDIATE takes the write lock at its start.
inline constexpr char kBegin[] = "BEGIN IMMEDIATE";
inline constexpr char kCommit[] = "COMMIT";

// WAL with synchronous=FULL syncs the log on every commit: a setter that returns has its value on disk,
// and a commit costs one log append and one fsync instead of the rollback journal's several.
inline constexpr char kJournalMode[] = "PRAGMA journal_mode = WAL";
inline constexpr char kSynchronous[] = "PRAGMA synchronous = FULL";

}  // namespace pe::sqlite_store
