#include "engine/services/Prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Marks the database file as ours ("Tova").
constexpr int kApplicationId = 0x546f7661;
// A second process holding the file (another copy of the app) is waited for
// this long before a read or write gives up.
constexpr int kBusyTimeoutMs = 2000;

Prefs* g_current = nullptr;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    " value)";

enum class Check { Ok, Damaged, Failed };

struct Verdict {
    Check check = Check::Ok;
    std::string reason;
    int code = SQLITE_OK;  // the SQLite result behind a failure
};

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Verdict FromError(sqlite3* db, int rc) {
    return {IsDamageCode(rc) ? Check::Damaged : Check::Failed, sqlite3_errmsg(db), rc};
}

// Runs a statement without parameters and hands back the first column of
// the first row.
int QueryOne(sqlite3* db, const char* sql, std::string* first) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (first != nullptr) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *first = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

Verdict Inspect(sqlite3* db) {
    std::string appId;
    if (int rc = QueryOne(db, "PRAGMA application_id", &appId); rc != SQLITE_OK) {
        return FromError(db, rc);
    }
    std::string quick;
    if (int rc = QueryOne(db, "PRAGMA quick_check", &quick); rc != SQLITE_OK) {
        return FromError(db, rc);
    }
    if (quick != "ok") return {Check::Damaged, "integrity check: " + quick};
    if (appId == std::to_string(kApplicationId)) return {};
    std::string tables;
    if (int rc = QueryOne(db, "SELECT count(*) FROM sqlite_master", &tables); rc != SQLITE_OK) {
        return FromError(db, rc);
    }
    if (appId == "0" && tables == "0") return {};  // a new, empty file
    // An id of 0 with only an empty table of ours is a first start that ended
    // between creating the table and marking the file (stores made before
    // both went into one transaction): still a fresh store, not a foreign one.
    if (appId == "0") {
        std::string others, rows;
        if (QueryOne(db,
                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name <> 'prefs'",
                     &others) == SQLITE_OK &&
            others == "0" && QueryOne(db, "SELECT count(*) FROM prefs", &rows) == SQLITE_OK &&
            rows == "0") {
            return {};
        }
    }
    return {Check::Damaged, "not a Tovani preference database"};
}

// Errors that mean "this file cannot be written now" rather than "this file
// is broken": a read-only file or folder, a full disk, a file-size limit.
bool IsCannotWrite(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN ||
           primary == SQLITE_IOERR || primary == SQLITE_PERM;
}

Verdict Setup(sqlite3* db) {
    std::string mode;
    if (int rc = QueryOne(db, "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK) {
        return FromError(db, rc);
    }
    if (mode != "wal") Log::Warning("[Prefs] Write-ahead log not available; journal mode " + mode);
    // FULL makes each commit durable even across a power cut, not just a crash.
    if (int rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        return FromError(db, rc);
    }
    // The table and the mark that the file is ours land in one commit, so a
    // kill during the very first start leaves either nothing or both.
    const std::string schema = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                               "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                               "; COMMIT;";
    if (int rc = sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        Verdict v = FromError(db, rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return v;
    }
    return {};
}

fs::path AsidePath(const fs::path& file) {
    std::error_code ec;
    fs::path aside = file;
    aside += ".damaged";
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = file;
        aside += ".damaged." + std::to_string(n);
    }
    return aside;
}

// Moves the file and its write-ahead log aside, so that a stale log can never
// be replayed into the fresh database. Returns the new name, or nullopt.
std::optional<fs::path> SetAside(const fs::path& file) {
    fs::path aside = AsidePath(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error("[Prefs] Could not move " + file.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file;
        from += suffix;
        if (!fs::exists(from, ec)) continue;
        fs::path to = aside;
        to += suffix;
        fs::rename(from, to, ec);
        if (ec) fs::remove(from, ec);
    }
    return aside;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Resets a statement when the operation using it ends, whatever the path.
struct Use {
    explicit Use(sqlite3_stmt* s) : stmt(s) {}
    ~Use() {
        if (stmt == nullptr) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    sqlite3_stmt* stmt;
};

void BindKey(sqlite3_stmt* stmt, int index, std::string_view key) {
    sqlite3_bind_text(stmt, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// A text column as bytes, embedded NUL characters included.
std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    if (data == nullptr) return {};
    return std::string(static_cast<const char*>(data),
                       static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

}  // namespace

struct Prefs::Impl {
    sqlite3* db = nullptr;
    fs::path file;
    bool readOnlyCopy = false;  // the file's values in memory; changes are not kept
    Statement select, upsert, remove, removeAll, list;

    ~Impl() { Close(); }

    void Close() {
        for (Statement* s : {&select, &upsert, &remove, &removeAll, &list}) {
            sqlite3_finalize(s->stmt);
            s->stmt = nullptr;
        }
        if (db != nullptr) sqlite3_close(db);
        db = nullptr;
        file.clear();
        readOnlyCopy = false;
    }

    int Prepare() {
        struct {
            Statement* target;
            const char* sql;
        } const all[] = {
            {&select, "SELECT type, value FROM prefs WHERE key = ?1"},
            {&upsert,
             "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
             " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
            {&remove, "DELETE FROM prefs WHERE key = ?1"},
            {&removeAll, "DELETE FROM prefs"},
            {&list, "SELECT key, type, value FROM prefs ORDER BY key"},
        };
        for (const auto& s : all) {
            int rc = sqlite3_prepare_v2(db, s.sql, -1, &s.target->stmt, nullptr);
            if (rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }

    void OpenMemory() {
        Close();
        if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
            sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK ||
            Prepare() != SQLITE_OK) {
            // Only running out of memory gets here.
            Log::Error("[Prefs] Could not create a store in memory");
        }
    }

    // Opens the file read-only and copies what it holds into a store in
    // memory: the player's values are there for this run, and changes stay in
    // memory. Used when the file can be read but not written.
    bool OpenReadOnlyCopy(const fs::path& path) {
        Close();
        sqlite3* src = nullptr;
        // immutable: no -shm or lock files are made, so a read-only folder works.
        const std::string uri = "file:" + path.string() + "?immutable=1";
        int rc = sqlite3_open_v2(uri.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 nullptr);
        bool ok = rc == SQLITE_OK && Inspect(src).check == Check::Ok;
        if (ok && sqlite3_open(":memory:", &db) == SQLITE_OK) {
            sqlite3_backup* copy = sqlite3_backup_init(db, "main", src, "main");
            ok = copy != nullptr && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
            if (copy != nullptr) sqlite3_backup_finish(copy);
            ok = ok && sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK &&
                 Prepare() == SQLITE_OK;
        } else {
            ok = false;
        }
        sqlite3_close(src);
        if (!ok) {
            Close();
            return false;
        }
        readOnlyCopy = true;
        return true;
    }

    Verdict TryOpen(const fs::path& path) {
        Close();
        int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            Verdict v{Check::Failed, db != nullptr ? sqlite3_errmsg(db) : "out of memory"};
            Close();
            return v;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        Verdict v = Inspect(db);
        if (v.check == Check::Ok) v = Setup(db);
        if (v.check == Check::Ok) {
            if (int prc = Prepare(); prc != SQLITE_OK) {
                // An old table of ours with other columns, or another's table.
                v = {IsDamageCode(prc) || (prc & 0xff) == SQLITE_ERROR ? Check::Damaged
                                                                       : Check::Failed,
                     sqlite3_errmsg(db)};
            }
        }
        if (v.check != Check::Ok) {
            Close();
            return v;
        }
        file = path;
        if (sqlite3_db_readonly(db, "main") == 1) {
            Log::Error("[Prefs] " + path.string() + " is read-only; changes will not be kept");
        }
        return v;
    }

    void Write(std::string_view key, PrefType type,
               const std::function<void(sqlite3_stmt*)>& bind) {
        if (upsert.stmt == nullptr) return;
        Use use(upsert.stmt);
        BindKey(upsert.stmt, 1, key);
        sqlite3_bind_int(upsert.stmt, 2, static_cast<int>(type));
        bind(upsert.stmt);
        Step(upsert.stmt, key);
    }

    void Step(sqlite3_stmt* stmt, std::string_view key) {
        int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            Log::Error("[Prefs] Could not write \"" + std::string(key) +
                       "\": " + sqlite3_errmsg(db));
        } else if (!file.empty() && !readOnlyCopy) {
            DataDir::NoteWritten();
        }
    }

    // Finds the key; on a hit the statement is left on its row for the caller.
    bool Find(std::string_view key, PrefType type) const {
        if (select.stmt == nullptr) return false;
        BindKey(select.stmt, 1, key);
        if (sqlite3_step(select.stmt) != SQLITE_ROW) return false;
        return sqlite3_column_int(select.stmt, 0) == static_cast<int>(type);
    }
};

Prefs::Prefs() : impl_(std::make_unique<Impl>()) {
    impl_->OpenMemory();
}

Prefs::Prefs(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    Open(file);
}

Prefs::~Prefs() {
    if (g_current == this) g_current = nullptr;
}

bool Prefs::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    Verdict v = impl_->TryOpen(file);
    if (v.check == Check::Damaged) {
        auto aside = SetAside(file);
        if (aside) {
            Log::Error("[Prefs] " + file.string() + " is damaged or not ours (" + v.reason +
                       "); kept it as " + aside->string() + " and started empty");
            v = impl_->TryOpen(file);
        } else {
            v.check = Check::Failed;
        }
    }
    if (v.check == Check::Failed && IsCannotWrite(v.code) && impl_->OpenReadOnlyCopy(file)) {
        Log::Error("[Prefs] " + file.string() + " is read-only; changes will not be kept (" +
                   v.reason + ")");
        return false;
    }
    if (v.check != Check::Ok) {
        Log::Error("[Prefs] Could not open " + file.string() + " (" + v.reason +
                   "); preferences are kept in memory for this run");
        impl_->OpenMemory();
        return false;
    }
    return true;
}

void Prefs::OpenInMemory() {
    impl_->OpenMemory();
}

bool Prefs::IsInMemory() const {
    return impl_->file.empty();
}

const fs::path& Prefs::File() const {
    return impl_->file;
}

int Prefs::GetInt(std::string_view key, int def) const {
    Use use(impl_->select.stmt);
    if (!impl_->Find(key, PrefType::Int)) return def;
    sqlite3_int64 v = sqlite3_column_int64(impl_->select.stmt, 1);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(v);
}

float Prefs::GetFloat(std::string_view key, float def) const {
    Use use(impl_->select.stmt);
    if (!impl_->Find(key, PrefType::Float)) return def;
    // SQLite keeps NaN as NULL.
    if (sqlite3_column_type(impl_->select.stmt, 1) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(sqlite3_column_double(impl_->select.stmt, 1));
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
    Use use(impl_->select.stmt);
    if (!impl_->Find(key, PrefType::String)) return std::string(def);
    return ColumnBytes(impl_->select.stmt, 1);
}

void Prefs::SetInt(std::string_view key, int value) {
    impl_->Write(key, PrefType::Int, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void Prefs::SetFloat(std::string_view key, float value) {
    impl_->Write(key, PrefType::Float, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    impl_->Write(key, PrefType::String, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool Prefs::HasKey(std::string_view key) const {
    sqlite3_stmt* stmt = impl_->select.stmt;
    if (stmt == nullptr) return false;
    Use use(stmt);
    BindKey(stmt, 1, key);
    return sqlite3_step(stmt) == SQLITE_ROW;
}

void Prefs::DeleteKey(std::string_view key) {
    sqlite3_stmt* stmt = impl_->remove.stmt;
    if (stmt == nullptr) return;
    Use use(stmt);
    BindKey(stmt, 1, key);
    impl_->Step(stmt, key);
}

void Prefs::DeleteAll() {
    sqlite3_stmt* stmt = impl_->removeAll.stmt;
    if (stmt == nullptr) return;
    Use use(stmt);
    impl_->Step(stmt, "(all keys)");
}

std::vector<PrefEntry> Prefs::Entries() const {
    std::vector<PrefEntry> out;
    sqlite3_stmt* stmt = impl_->list.stmt;
    if (stmt == nullptr) return out;
    Use use(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        PrefEntry e;
        e.key = ColumnBytes(stmt, 0);
        switch (static_cast<PrefType>(sqlite3_column_int(stmt, 1))) {
            case PrefType::Int:
                e.value = static_cast<int>(sqlite3_column_int64(stmt, 2));
                break;
            case PrefType::Float:
                e.value = sqlite3_column_type(stmt, 2) == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(stmt, 2));
                break;
            case PrefType::String:
                e.value = ColumnBytes(stmt, 2);
                break;
        }
        out.push_back(std::move(e));
    }
    return out;
}

Prefs& Prefs::Current() {
    if (g_current != nullptr) return *g_current;
    static std::unique_ptr<Prefs> fallback;
    if (!fallback) {
        Log::Warning("[Prefs] No preference store was set; using one in memory");
        fallback = std::make_unique<Prefs>();
    }
    return *fallback;
}

void Prefs::SetCurrent(Prefs* prefs) {
    g_current = prefs;
}

}  // namespace engine
