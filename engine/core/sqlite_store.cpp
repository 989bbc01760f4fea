/*
 * Keeps preferences in an SQLite database and answers reads from a copy in memory, mirror_.
 * OpenPreferenceStore is the way in: it opens the file, moves a damaged one aside and starts
 * afresh, or falls back to a store in memory. Open has to succeed before a setter runs, since it
 * checks the file, prepares the statements and fills the mirror. A setter binds its values, Commit
 * runs the statement, and the mirror follows only on success. RunTransaction groups such writes
 * under one commit and restores the mirror from a snapshot if the group fails.
 */
#include "engine/core/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/memory_store.h"
#include "engine/core/pref_store_io.h"
#include "engine/core/prefs.h"

namespace pe {
namespace fs = std::filesystem;

namespace {

// These are the values of the kind column, used both to bind a write and to match a loaded row.
// They must agree with the CHECK in the table's definition, which refuses other spellings.
constexpr char kInt[] = "int";
constexpr char kFloat[] = "float";
constexpr char kString[] = "string";

// Damaged means the content is not a usable store, so OpenPreferenceStore moves the file aside and
// makes a new one. Failed covers other errors, such as a held lock or a missing permission; the
// file then stays in place, because its data may be good.
enum class OpenOutcome { Opened, Damaged, Failed };

// Extended result codes keep the primary code in their low byte, so the mask catches the variants
// too: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, which is SQLITE_CORRUPT.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// True for a missing or empty file (SQLite starts a new database there) and for one that begins with
// SQLite's 16-byte magic string.
bool HasDatabaseHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that exists but cannot be read passes here as well. SQLite then reports the real
    // error, and the file is not mistaken for a damaged one.
    if (!in) return true;
    char header[16] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return true;
    // The literal has 15 characters, and its terminating zero is the sixteenth byte of the magic.
    // A file of 1 to 15 bytes fails on the count.
    return in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", sizeof header) == 0;
}

}  // namespace

// Owns the connection and its prepared statements, hence no copying. The connection is opened
// without SQLite's own mutex and mirror_ has no lock either, so a store may be used by only one
// thread at a time.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    explicit SqlitePreferenceStore(fs::path file) : file_(std::move(file)) {}
    ~SqlitePreferenceStore() override { Close(); }
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // Opens the database, checks it is a preference store and loads the mirror. On failure `reason` says why.
    OpenOutcome Open(std::string& reason);
    void Close();

    // The three setters share one upsert, which looks for a row with the same key and kind.
    // Setting an int under a key that already holds a float therefore adds a second row and leaves
    // the float alone.
    void SetInt(const std::string& key, int32_t value) override {
        BindKey(upsert_, key, kInt);
        sqlite3_bind_int(upsert_, 3, value);
        if (Commit(upsert_, Change::SetInt, key)) mirror_.ints[key] = value;
    }
    void SetFloat(const std::string& key, float value) override {
        BindKey(upsert_, key, kFloat);
        // SQLite stores NaN as NULL; loading reads NULL back as NaN.
        sqlite3_bind_double(upsert_, 3, static_cast<double>(value));
        if (Commit(upsert_, Change::SetFloat, key)) mirror_.floats[key] = value;
    }
    void SetString(const std::string& key, const std::string& value) override {
        BindKey(upsert_, key, kString);
        // SQLITE_STATIC lets SQLite use the caller's buffer without copying it. That works because
        // Commit steps the statement and clears the bindings before this method returns. An empty
        // string still has a non-null data(), so it is stored as empty text and not as NULL.
        sqlite3_bind_text64(upsert_, 3, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (Commit(upsert_, Change::SetString, key)) mirror_.strings[key] = value;
    }

    // Lookups use the mirror alone, so they run no SQL and cannot fail on a locked file. A change
    // that another process makes after Open is not seen.
    std::optional<int32_t> FindInt(const std::string& key) const override {
        return FindIn(mirror_.ints, key);
    }
    std::optional<float> FindFloat(const std::string& key) const override {
        return FindIn(mirror_.floats, key);
    }
    std::optional<std::string> FindString(const std::string& key) const override {
        return FindIn(mirror_.strings, key);
    }

    // The delete matches on the key alone, so the int, float and string rows under it go together.
    // If there is no such row, the statement still ends in SQLITE_DONE and counts as a success.
    void DeleteKey(const std::string& key) override {
        sqlite3_bind_text64(deleteKey_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (Commit(deleteKey_, Change::DeleteKey, key)) mirror_.EraseKey(key);
    }
    void DeleteAll() override {
        if (Commit(deleteAll_, Change::DeleteAll, {})) mirror_.Clear();
    }
    // Nothing waits to be flushed: a successful write outside a transaction is committed when its
    // setter returns, and one inside is committed by RunTransaction.
    void Save() override {}
    bool RunTransaction(const std::function<void()>& writes) override;

  private:
    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Runs a statement that returns one row and keeps its first column as text.
    int QueryText(const char* sql, std::string& out);
    OpenOutcome Fail(int rc, std::string& reason, std::string_view step);
    OpenOutcome CheckSchema(std::string& reason);
    OpenOutcome LoadMirror(std::string& reason);

    // Binds one write of a batch to the upsert.
    void BindKey(sqlite3_stmt* statement, const std::string& key, const char* kind) {
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text(statement, 2, kind, -1, SQLITE_STATIC);
    }
    // Runs one write in its own transaction. The mirror changes only when this returns true, so reads
    // always show what is on disk.
    enum class Change { SetInt, SetFloat, SetString, DeleteKey, DeleteAll };
    bool Commit(sqlite3_stmt* statement, Change change, const std::string& key);

    fs::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteKey_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    // During a transaction the mirror runs ahead of the commit, so the callback can read its own
    // writes.
    PrefMaps mirror_;
    // Is 1 while the outermost RunTransaction runs its callback and 0 otherwise; nested calls do
    // not raise it.
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    std::vector<std::string> transactionKeys_;  // what the open transaction wrote, for its error line
};

// The outermost call returns true only after its COMMIT has succeeded. A nested call joins the
// open transaction and runs its writes at once; its true merely says that no write has failed so
// far, since the outer COMMIT is still to come.
bool SqlitePreferenceStore::RunTransaction(const std::function<void()>& writes) {
    if (transactionDepth_ > 0) {
        writes();
        return !transactionFailed_;
    }
    // Taking the write lock first lets a busy file fail before the callback has run, so there is
    // nothing to undo.
    if (int rc = Exec("BEGIN IMMEDIATE"); rc != SQLITE_OK) {
        Log::Error(Fmt("preferences: cannot begin a transaction in {} ({}); none of its changes is saved",
                       file_.string(), sqlite3_errmsg(db_)));
        return false;
    }
    // Setters change the mirror as they go, so the copy must be taken before the callback. It
    // duplicates the whole mirror once per transaction.
    const PrefMaps before = mirror_;
    transactionDepth_ = 1;
    transactionFailed_ = false;
    transactionKeys_.clear();
    writes();
    transactionDepth_ = 0;
    if (!transactionFailed_ && Exec("COMMIT") == SQLITE_OK) return true;
    if (!transactionFailed_) {
        std::string keys;
        // Keys are listed in the order written, and one written twice appears twice: volume, then
        // name, gives "volume", "name".
        for (const std::string& k : transactionKeys_) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
        Log::Error(Fmt("preferences: cannot commit a transaction{} to {} ({}); none of its changes is saved",
                       keys.empty() ? "" : " of " + keys, file_.string(), sqlite3_errmsg(db_)));
    }
    // SQLite may already have rolled back by itself, for example on a full disk. A second ROLLBACK
    // would then be an error, so the autocommit state is asked first.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    mirror_ = before;
    transactionFailed_ = false;
    return false;
}

void SqlitePreferenceStore::Close() {
    // Statements go first, because sqlite3_close refuses a connection that still has unfinalized
    // ones. Both calls accept null and the pointers are reset, so Close can follow a failed Open
    // and run again from the destructor.
    for (sqlite3_stmt** statement : {&upsert_, &deleteKey_, &deleteAll_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

// A query without a row counts as a success with an empty result, and a NULL column also reads as
// empty. The text is copied because SQLite frees it with the statement.
int SqlitePreferenceStore::QueryText(const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// Call this before running more SQL on the connection, because sqlite3_errmsg describes the latest
// call. Without a connection the text comes from rc alone.
OpenOutcome SqlitePreferenceStore::Fail(int rc, std::string& reason, std::string_view step) {
    reason = Fmt("{}: {}", step, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    return IsDamage(rc) ? OpenOutcome::Damaged : OpenOutcome::Failed;
}

OpenOutcome SqlitePreferenceStore::Open(std::string& reason) {
    // SQLite tidies up (or deletes) a -wal and -shm beside a file it opens, so a file that does not even
    // start like a database is caught here, before SQLite sees it and its companions.
    if (!HasDatabaseHeader(file_)) {
        reason = "file is not a database";
        return OpenOutcome::Damaged;
    }
    int rc = sqlite3_open_v2(file_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, reason, "opening");
    sqlite3_extended_result_codes(db_, 1);
    // Another copy of the game may hold the write lock for a moment; wait rather than fail the write.
    sqlite3_busy_timeout(db_, 2000);

    // Nothing may write to the file before it is known to be ours: a damaged file is kept as it was found.
    if (OpenOutcome outcome = CheckSchema(reason); outcome != OpenOutcome::Opened) return outcome;

    std::string check;
    // quick_check gives its findings as text while rc stays SQLITE_OK, so the text has to be
    // compared as well. A sound file yields the single row ok; otherwise QueryText keeps the first
    // problem.
    if ((rc = QueryText("PRAGMA quick_check", check)) != SQLITE_OK) return Fail(rc, reason, "checking");
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        reason = Fmt("integrity check failed: {}", check);
        return OpenOutcome::Damaged;
    }

    std::string mode;
    if ((rc = QueryText(sqlite_store::kJournalMode, mode)) != SQLITE_OK)
        return Fail(rc, reason, "setting WAL");
    if (mode != "wal") {
        Log::Warning(
            Fmt("preferences: {} cannot use a write-ahead log (journal mode is {}); writes stay durable "
                "but are slower",
                file_.string(), mode));
    }
    // WAL mode is remembered in the file, but this setting lasts only as long as the connection
    // and must be made at each open.
    if ((rc = Exec(sqlite_store::kSynchronous)) != SQLITE_OK) return Fail(rc, reason, "setting synchronous");

    struct Prepared {
        sqlite3_stmt** statement;
        const char* sql;
    };
    for (Prepared p : {Prepared{&upsert_, sqlite_store::kUpsert},
                       Prepared{&deleteKey_, "DELETE FROM prefs WHERE key = ?1"},
                       Prepared{&deleteAll_, "DELETE FROM prefs"}, Prepared{&begin_, sqlite_store::kBegin},
                       Prepared{&commit_, sqlite_store::kCommit}}) {
        // If one statement fails to prepare, the earlier ones are already set; the caller's Close
        // finalizes them.
        rc = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.statement, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, reason, "preparing");
    }
    return LoadMirror(reason);
}

OpenOutcome SqlitePreferenceStore::CheckSchema(std::string& reason) {
    std::string objects;
    int rc = QueryText("SELECT count(*) FROM sqlite_master", objects);
    if (rc != SQLITE_OK) return Fail(rc, reason, "reading the schema");
    std::string version;
    if ((rc = QueryText("PRAGMA user_version", version)) != SQLITE_OK) return Fail(rc, reason, "reading");

    // Both must be zero for a blank database. A file with no tables but a user_version of 5 falls
    // through and is reported as having no prefs table.
    if (objects == "0" && version == "0") {
        std::string create = Fmt("BEGIN IMMEDIATE; {}; PRAGMA user_version = {}; COMMIT",
                                 sqlite_store::kCreateTable, sqlite_store::kSchemaVersion);
        // Table and version are created in one transaction, so an interrupted start leaves a blank
        // database and not a table with version 0, which the check below would reject. Exec stops
        // at the first failing statement and may leave the transaction open, hence the ROLLBACK,
        // made after Fail has read the message.
        if ((rc = Exec(create.c_str())) != SQLITE_OK) {
            OpenOutcome outcome = Fail(rc, reason, "creating the table");
            if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
            return outcome;
        }
        return OpenOutcome::Opened;
    }

    sqlite3_stmt* info = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &info,
                            nullptr);
    std::string columns;
    // rc goes back to SQLITE_OK after each row, so the loop ends on SQLITE_DONE or on an error. A
    // missing table gives no rows and no error, which leaves columns empty.
    while (rc == SQLITE_OK && (rc = sqlite3_step(info)) == SQLITE_ROW) {
        if (!columns.empty()) columns += ", ";
        columns += reinterpret_cast<const char*>(sqlite3_column_text(info, 0));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) return Fail(rc, reason, "reading the schema");
    if (columns.empty()) {
        reason = "wrong schema: it has no prefs table";
        return OpenOutcome::Damaged;
    }
    if (columns != "key, kind, value") {
        reason = Fmt("wrong schema: the prefs table has columns ({})", columns);
        return OpenOutcome::Damaged;
    }
    if (version != std::to_string(sqlite_store::kSchemaVersion)) {
        reason = Fmt("wrong schema: version {}, expected {}", version, sqlite_store::kSchemaVersion);
        return OpenOutcome::Damaged;
    }
    return OpenOutcome::Opened;
}

// A row is judged by its kind and its storage type together, as the value column accepts any type.
// One that does not fit is skipped but stays in the database; a read error empties the mirror, so
// no half-loaded copy remains.
OpenOutcome SqlitePreferenceStore::LoadMirror(std::string& reason) {
    sqlite3_stmt* rows = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const unsigned char* keyText = sqlite3_column_text(rows, 0);
        const unsigned char* kindText = sqlite3_column_text(rows, 1);
        if (!keyText || !kindText) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(keyText),
                        static_cast<size_t>(sqlite3_column_bytes(rows, 0)));
        std::string_view kind = reinterpret_cast<const char*>(kindText);
        // The type is read before the value, because a column function that converts the value
        // leaves its type undefined.
        int type = sqlite3_column_type(rows, 2);
        if (kind == kInt && type == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(rows, 2);
            // An int of 3000000000 is above 2147483647 and is counted as skipped, not wrapped to a
            // negative number.
            if (value >= std::numeric_limits<int32_t>::min() &&
                value <= std::numeric_limits<int32_t>::max()) {
                mirror_.ints[key] = static_cast<int32_t>(value);
                continue;
            }
        } else if (kind == kFloat && type == SQLITE_NULL) {
            mirror_.floats[key] = std::numeric_limits<float>::quiet_NaN();
            continue;
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            double value = sqlite3_column_double(rows, 2);
            // Infinity passes unchanged. A finite value beyond the range of float, such as 1e300,
            // is skipped, because converting it would be undefined.
            if (!std::isfinite(value) || std::fabs(value) <= FLT_MAX) {
                mirror_.floats[key] = static_cast<float>(value);
                continue;
            }
        } else if (kind == kString && type == SQLITE_TEXT) {
            mirror_.strings[key].assign(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)),
                                        static_cast<size_t>(sqlite3_column_bytes(rows, 2)));
            continue;
        }
        ++skipped;
    }
    sqlite3_finalize(rows);
    if (rc != SQLITE_DONE) {
        mirror_.Clear();
        return Fail(rc, reason, "loading");
    }
    if (skipped > 0) {
        Log::Warning(Fmt("preferences: ignored {} rows of {} whose value does not fit their kind", skipped,
                         file_.string()));
    }
    return OpenOutcome::Opened;
}

// One step is enough for a write that returns no rows. The statement is then made ready for its
// next use whatever the outcome, and clearing the bindings drops the pointers into the caller's
// strings.
bool SqlitePreferenceStore::Commit(sqlite3_stmt* statement, Change change, const std::string& key) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) {
        // DeleteAll passes an empty key and so leaves no entry in the list.
        if (transactionDepth_ > 0 && !key.empty()) transactionKeys_.push_back(key);
        return true;
    }
    // Copied now, because the ROLLBACK below would replace the connection's message.
    std::string error = sqlite3_errmsg(db_);
    // Inside a transaction the whole of it is rolled back when it ends.
    if (transactionDepth_ > 0)
        transactionFailed_ = true;
    else if (!sqlite3_get_autocommit(db_))
        Exec("ROLLBACK");
    std::string what;
    switch (change) {
        case Change::SetInt:
            what = Fmt("int \"{}\"", key);
            break;
        case Change::SetFloat:
            what = Fmt("float \"{}\"", key);
            break;
        case Change::SetString:
            what = Fmt("string \"{}\"", key);
            break;
        case Change::DeleteKey:
            what = Fmt("the deletion of \"{}\"", key);
            break;
        case Change::DeleteAll:
            what = "the deletion of all values";
            break;
    }
    Log::Error(Fmt("preferences: cannot save {} to {} ({}); the change is lost and the stored value stays",
                   what, file_.string(), error));
    MarkChangesUnkept();
    return false;
}

// Tries the file, then after damage a fresh file under the same name, and settles for memory if
// that fails too. The second attempt is not repeated, so a place that keeps failing cannot cause a
// loop.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const fs::path& file) {
    auto inMemory = [&](std::string_view why) {
        Log::Error(Fmt(
            "preferences: {}; keeping preferences in memory only for this run, starting with defaults", why));
        auto memory = MakeMemoryStore();
        memory->MarkChangesUnkept();
        return memory;
    };

    std::string error;
    if (!CreateDirectoriesDurably(file.parent_path(), error)) {
        return inMemory(Fmt("cannot create the folder for {} ({})", file.string(), error));
    }

    auto store = std::make_unique<SqlitePreferenceStore>(file);
    std::string reason;
    OpenOutcome outcome = store->Open(reason);
    if (outcome == OpenOutcome::Opened) return store;
    // The connection must be closed before the move, or it would stay tied to the renamed file
    // while its logs are moved away.
    store->Close();
    if (outcome == OpenOutcome::Failed) return inMemory(Fmt("cannot open {} ({})", file.string(), reason));

    // Damaged: keep the bytes for whoever wants to look at them, together with the logs that belong to them.
    fs::path aside = MoveAside(file);
    if (aside.empty()) {
        return inMemory(Fmt("{} is not a readable preference store ({}) and could not be moved aside",
                            file.string(), reason));
    }
    // SQLite finds these files by the database's name plus a suffix. If a.db is moved to b.db,
    // a.db-wal becomes b.db-wal, so the set stays together and the new database meets no old log.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path companion = file;
        companion += suffix;
        std::error_code ec;
        // symlink_status looks at the link itself, so a dangling link counts as present and is
        // moved too.
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::path target = aside;
        target += suffix;
        // fs::rename could replace a file already at the target, so in that case the companion
        // gets an aside name of its own.
        if (fs::exists(fs::symlink_status(target, ec))) {
            MoveAside(companion);
        } else {
            fs::rename(companion, target, ec);
        }
    }
    Log::Error(
        Fmt("preferences: {} is not a readable preference store ({}); moved it to {}; starting with defaults",
            file.string(), reason, aside.string()));

    store = std::make_unique<SqlitePreferenceStore>(file);
    outcome = store->Open(reason);
    if (outcome == OpenOutcome::Opened) return store;
    store->Close();
    return inMemory(Fmt("cannot create a new store at {} ({})", file.string(), reason));
}

}  // namespace pe
