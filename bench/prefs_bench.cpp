// Cost of the preference stores. DurableIntWrite is compared with BareSqliteUpsert, the same upsert on the
// same table, journal mode and sync setting through plain SQLite: the difference is what the store adds.
// Purchase is compared with BareSqlitePurchase in the same way: a debit and an unlock in one transaction.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true and read the medians.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/sqlite_store.h"

namespace {

// Each benchmark gets its own directory, so a run starts from an empty database and leaves nothing
// for the next one. Benchmarks declare it before the store, so it is destroyed after the store.
// The destructor deletes the tree, so a copy would delete it under the original.
class BenchDir {
  public:
    BenchDir() {
        std::string pattern = "/tmp/primeval-prefs-bench-XXXXXX";
        // mkdtemp replaces the six X's in the buffer itself, so the path is taken from `pattern`
        // only after the call.
        if (!mkdtemp(pattern.data())) std::perror("mkdtemp");
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal through `ec` instead of throwing out of
        // a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A bare database with the store's table, journal mode and sync setting, and `sql` prepared into
// `statements` in order; null (with the error in `state`) when any step fails.
sqlite3* OpenBare(benchmark::State& state, const std::filesystem::path& file,
                  std::initializer_list<std::pair<const char*, sqlite3_stmt**>> statements) {
    sqlite3* db = nullptr;
    std::string create = std::string(pe::sqlite_store::kCreateTable);
    // The chain stops at the first failure, so sqlite3_errmsg below still describes the step that
    // failed.
    bool ok =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK &&
        sqlite3_exec(db, pe::sqlite_store::kJournalMode, nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, pe::sqlite_store::kSynchronous, nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Statements are prepared after the table exists, because SQLite resolves table names when it
    // compiles. Once `ok` is false the rest are left alone, so callers must pass pointers that
    // start as null.
    for (auto [sql, statement] : statements)
        ok =
            ok && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    if (!ok) {
        // The message is read before the close, since its text belongs to the connection.
        state.SkipWithError(sqlite3_errmsg(db));
        // Finalizing a null statement does nothing, so a partly prepared list can be released
        // whole. An unfinalized one would make sqlite3_close refuse.
        for (auto [sql, statement] : statements) sqlite3_finalize(*statement);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void DurableIntWrite(benchmark::State& state) {
    BenchDir dir;
    auto store = pe::OpenPreferenceStore(dir / "prefs.db");
    int32_t money = 0;
    // The value grows each time, so no write repeats the one already stored.
    for (auto _ : state) store->SetInt("money", ++money);
    if (store->GetInt("money") != money) state.SkipWithError("the last write did not read back");
}

void BareSqliteUpsert(benchmark::State& state) {
    BenchDir dir;
    sqlite3_stmt* upsert = nullptr;
    sqlite3* db = OpenBare(state, dir / "bare.db", {{pe::sqlite_store::kUpsert, &upsert}});
    if (!db) return;
    const std::string key = "money";
    int32_t money = 0;
    for (auto _ : state) {
        // SQLITE_STATIC means SQLite keeps the pointer without copying, so `key` has to outlive
        // the loop.
        sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, ++money);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // A stepped statement must be reset before it can be bound again.
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

void Purchase(benchmark::State& state) {
    BenchDir dir;
    auto store = pe::OpenPreferenceStore(dir / "prefs.db");
    // Starting at 1,073,741,824 and taking 10 each time, the balance stays positive for
    // 107,374,182 iterations.
    int32_t money = 1 << 30;
    for (auto _ : state) {
        money -= 10;
        if (!store->WriteTogether(
                {pe::PrefWrite::Int("money", money), pe::PrefWrite::String("gun3", "unlock")}))
            state.SkipWithError("the purchase was refused");
    }
}

void BareSqlitePurchase(benchmark::State& state) {
    BenchDir dir;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3* db = OpenBare(state, dir / "bare.db",
                           {{pe::sqlite_store::kUpsert, &upsert},
                            {pe::sqlite_store::kBegin, &begin},
                            {pe::sqlite_store::kCommit, &commit}});
    if (!db) return;
    // Runs a statement that returns no rows and readies it for reuse. Reset keeps the old
    // bindings, so the second upsert must rebind all three parameters.
    auto step = [&](sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(statement);
    };
    const std::string money = "money", gun = "gun3", unlock = "unlock";
    int32_t balance = 1 << 30;
    for (auto _ : state) {
        step(begin);
        sqlite3_bind_text64(upsert, 1, money.data(), money.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, balance -= 10);
        step(upsert);
        sqlite3_bind_text64(upsert, 1, gun.data(), gun.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text(upsert, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text64(upsert, 3, unlock.data(), unlock.size(), SQLITE_STATIC, SQLITE_UTF8);
        step(upsert);
        // Both upserts become permanent here, so an iteration pays for one commit rather than two.
        step(commit);
    }
    for (sqlite3_stmt* statement : {upsert, begin, commit}) sqlite3_finalize(statement);
    sqlite3_close(db);
}

void Read(benchmark::State& state) {
    BenchDir dir;
    auto store = pe::OpenPreferenceStore(dir / "prefs.db");
    store->SetInt("money", 1234);
    const std::string key = "money";
    // The key is built outside the loop to keep its construction untimed, and DoNotOptimize stops
    // the unused result from being discarded.
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}

void DurableStringWrite(benchmark::State& state) {
    BenchDir dir;
    auto store = pe::OpenPreferenceStore(dir / "prefs.db");
    const std::string values[] = {"Location01", "Location11"};
    size_t i = 0;
    // The index goes 1, 0, 1, so the two equally long strings alternate and each write changes the
    // stored value.
    for (auto _ : state) store->SetString("namestars", values[++i % 2]);
}

// Writes wait on fsync, not the processor, so they are timed and sized by the wall clock.
BENCHMARK(DurableIntWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSqliteUpsert)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Purchase)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSqlitePurchase)->UseRealTime()->Unit(benchmark::kMicrosecond);
// Reads keep the default processor-time measure, unlike the writes.
BENCHMARK(Read)->Unit(benchmark::kNanosecond);
BENCHMARK(DurableStringWrite)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
