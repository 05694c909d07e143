#include "engine/services/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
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
// A second process holding the file (another copy of the app, or anything
// that locks it) is waited for this long by a read or write during play,
// which must not stall a frame; a write that still finds the file locked is
// kept in memory and retried (see Impl::Retry).
constexpr int kBusyTimeoutMs = 5;
// Opening waits a little longer, once, before the first frame.
constexpr int kOpenBusyTimeoutMs = 250;
// At quit, what is still waiting for the lock gets this long.
constexpr int kQuitBusyTimeoutMs = 2000;
// Time between two attempts to write what waits for a locked file.
constexpr auto kRetryEvery = std::chrono::seconds(1);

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

bool IsBusyCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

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

// A change made while the file was locked, to be written once it is free.
struct PendingOp {
    enum class Kind { Set, Remove, RemoveAll } kind = Kind::Set;
    std::string key;
    std::variant<int, float, std::string> value;
};

// A change as given by the caller, bound without copying (a write during
// play allocates nothing).
struct OpView {
    PendingOp::Kind kind = PendingOp::Kind::Set;
    std::string_view key;
    std::variant<int, float, std::string_view> value;

    PendingOp Own() const {
        PendingOp op{kind, std::string(key), 0};
        if (const int* i = std::get_if<int>(&value)) {
            op.value = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            op.value = *f;
        } else {
            op.value = std::string(std::get<std::string_view>(value));
        }
        return op;
    }
};

OpView ViewOf(const PendingOp& op) {
    OpView v{op.kind, op.key, 0};
    if (const int* i = std::get_if<int>(&op.value)) {
        v.value = *i;
    } else if (const float* f = std::get_if<float>(&op.value)) {
        v.value = *f;
    } else {
        v.value = std::string_view(std::get<std::string>(op.value));
    }
    return v;
}

void BindOp(sqlite3_stmt* stmt, const OpView& op) {
    if (op.kind == PendingOp::Kind::RemoveAll) return;
    BindKey(stmt, 1, op.key);
    if (op.kind != PendingOp::Kind::Set) return;
    sqlite3_bind_int(stmt, 2, static_cast<int>(op.value.index()));
    if (const int* i = std::get_if<int>(&op.value)) {
        sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&op.value)) {
        sqlite3_bind_double(stmt, 3, *f);
    } else {
        const std::string_view text = std::get<std::string_view>(op.value);
        sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

constexpr const char* kUpsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kRemoveSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kRemoveAllSql = "DELETE FROM prefs";

const char* SqlOf(const PendingOp& op) {
    switch (op.kind) {
        case PendingOp::Kind::Set:
            return kUpsertSql;
        case PendingOp::Kind::Remove:
            return kRemoveSql;
        case PendingOp::Kind::RemoveAll:
            break;
    }
    return kRemoveAllSql;
}

// Runs one change on a connection with a statement made for it (the replay
// of kept changes is rare, so nothing is kept prepared for it).
int RunOn(sqlite3* db, const PendingOp& op) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, SqlOf(op), -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        BindOp(stmt, ViewOf(op));
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

// Opens the file and makes it ready (checked, write-ahead log, table), but
// prepares nothing: on failure nothing is left open.
Verdict OpenFile(const fs::path& path, sqlite3*& out, int busyMs) {
    out = nullptr;
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Verdict v{Check::Failed, db != nullptr ? sqlite3_errmsg(db) : "out of memory", rc};
        sqlite3_close(db);
        return v;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyMs);
    Verdict v = Inspect(db);
    if (v.check == Check::Ok) v = Setup(db);
    if (v.check != Check::Ok) {
        sqlite3_close(db);
        return v;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    out = db;
    return v;
}

}  // namespace

struct Prefs::Impl {
    sqlite3* db = nullptr;
    fs::path file;
    bool readOnlyCopy = false;  // the file's values in memory; changes are not kept
    // Set while another process holds the file: `db` is then a copy in
    // memory of what could be read, and `pending` the changes made since,
    // written in order once the file is free.
    fs::path lockedFile;
    std::vector<PendingOp> pending;
    std::chrono::steady_clock::time_point nextRetry{};
    bool lockNoted = false;  // the log says so once per run
    Statement select, upsert, remove, removeAll, list;

    ~Impl() {
        if (!lockedFile.empty()) {
            Retry(true, kQuitBusyTimeoutMs);
            if (!pending.empty())
                Log::Error("[Prefs] " + lockedFile.string() + " is still locked; " +
                           std::to_string(pending.size()) + " changes of this run are lost");
        }
        Close();
    }

    void Close() {
        for (Statement* s : {&select, &upsert, &remove, &removeAll, &list}) {
            sqlite3_finalize(s->stmt);
            s->stmt = nullptr;
        }
        if (db != nullptr) sqlite3_close(db);
        db = nullptr;
        file.clear();
        readOnlyCopy = false;
        lockedFile.clear();
        pending.clear();
    }

    // The file is locked by another process: what can be read of it is kept
    // in memory (from this connection, which sees its own recent writes, or
    // else straight from the file), and changes wait in `pending`.
    void EnterLocked(fs::path path) {  // a copy: Close() clears `file`
        sqlite3* view = nullptr;
        bool copied = false;
        if (db != nullptr && sqlite3_open(":memory:", &view) == SQLITE_OK) {
            sqlite3_backup* copy = sqlite3_backup_init(view, "main", db, "main");
            copied = copy != nullptr && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
            if (copy != nullptr) sqlite3_backup_finish(copy);
        }
        if (copied) {
            Close();
            db = view;
            copied = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) == SQLITE_OK &&
                     Prepare() == SQLITE_OK;
        } else {
            sqlite3_close(view);
        }
        if (!copied && !OpenReadOnlyCopy(path)) OpenMemory();
        readOnlyCopy = false;
        file = path;
        lockedFile = path;
        nextRetry = std::chrono::steady_clock::now() + kRetryEvery;
        if (!lockNoted) {
            lockNoted = true;
            Log::Warning("[Prefs] " + path.string() +
                         " is locked by another process; changes are kept in memory and "
                         "written once it is free");
        }
    }

    // Writes the kept changes once the file is free again, and goes back to
    // the file. `force` skips the wait between attempts.
    void Retry(bool force, int busyMs) {
        if (lockedFile.empty()) return;
        const auto now = std::chrono::steady_clock::now();
        if (!force && now < nextRetry) return;
        nextRetry = now + kRetryEvery;
        sqlite3* fdb = nullptr;
        Verdict v = OpenFile(lockedFile, fdb, busyMs);
        if (v.check != Check::Ok) return;  // still locked (or worse): try again later
        sqlite3_busy_timeout(fdb, busyMs);
        int rc = sqlite3_exec(fdb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (size_t i = 0; rc == SQLITE_OK && i < pending.size(); ++i) rc = RunOn(fdb, pending[i]);
        if (rc == SQLITE_OK) rc = sqlite3_exec(fdb, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(fdb, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(fdb);
            return;
        }
        sqlite3_busy_timeout(fdb, kBusyTimeoutMs);
        const fs::path path = lockedFile;
        const size_t written = pending.size();
        Close();
        db = fdb;
        if (Prepare() != SQLITE_OK) {
            Log::Error("[Prefs] Could not use " + path.string() + " again: " + sqlite3_errmsg(db));
            OpenMemory();
            return;
        }
        file = path;
        DataDir::NoteWritten();
        Log::Info("[Prefs] " + path.string() + " is free again; wrote the " +
                  std::to_string(written) + " changes kept in memory");
    }

    // One change: on the file, or in memory while the file is locked.
    void Change(const OpView& op) {
        const int rc = Run(op);
        if (!lockedFile.empty()) {
            if (rc == SQLITE_DONE) pending.push_back(op.Own());
            Retry(false, kBusyTimeoutMs);
            return;
        }
        if (rc == SQLITE_DONE) {
            // Lets a data folder that is only a copy (the browser's) keep up.
            if (!file.empty() && !readOnlyCopy) DataDir::NoteWritten();
            return;
        }
        if (IsBusyCode(rc) && !file.empty() && !readOnlyCopy) {
            EnterLocked(file);
            if (Run(op) == SQLITE_DONE) pending.push_back(op.Own());
            return;
        }
        Log::Error("[Prefs] Could not write \"" +
                   std::string(op.kind == PendingOp::Kind::RemoveAll ? "(all keys)" : op.key) +
                   "\": " + (db != nullptr ? sqlite3_errmsg(db) : "no store"));
    }

    int Run(const OpView& op) {
        sqlite3_stmt* stmt = op.kind == PendingOp::Kind::Set      ? upsert.stmt
                             : op.kind == PendingOp::Kind::Remove ? remove.stmt
                                                                  : removeAll.stmt;
        if (stmt == nullptr) return SQLITE_MISUSE;
        Use use(stmt);
        BindOp(stmt, op);
        return sqlite3_step(stmt);
    }

    int Prepare() {
        struct {
            Statement* target;
            const char* sql;
        } const all[] = {
            {&select, "SELECT type, value FROM prefs WHERE key = ?1"},
            {&upsert, kUpsertSql},
            {&remove, kRemoveSql},
            {&removeAll, kRemoveAllSql},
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
        int rc =
            sqlite3_open_v2(uri.c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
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
        Verdict v = OpenFile(path, db, kOpenBusyTimeoutMs);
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

    // Finds the key; on a hit the statement is left on its row for the caller.
    // On a miss it is reset. A file locked by another process is read from
    // memory from then on (see EnterLocked). `type` < 0 takes any type.
    bool Find(std::string_view key, int type) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (select.stmt == nullptr) return false;
            BindKey(select.stmt, 1, key);
            const int rc = sqlite3_step(select.stmt);
            if (rc == SQLITE_ROW && (type < 0 || sqlite3_column_int(select.stmt, 0) == type))
                return true;
            sqlite3_reset(select.stmt);
            sqlite3_clear_bindings(select.stmt);
            if (rc == SQLITE_ROW || !IsBusyCode(rc) || !lockedFile.empty() || file.empty() ||
                readOnlyCopy)
                return false;
            EnterLocked(file);
        }
        return false;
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
    // The rules of every file in the data folder: a link that leads out of
    // the folder is not followed, and the files are the user's alone (the
    // log files SQLite makes take the database file's permissions).
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path part = file;
        part += suffix;
        if (fs::is_symlink(part, ec) && !InsideFolder(folder, part)) {
            Log::Error("[Prefs] " + part.string() +
                       " is a link that leads out of its folder; preferences are kept in memory "
                       "for this run");
            impl_->OpenMemory();
            return false;
        }
    }
    if (int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        fd >= 0)
        ::close(fd);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path part = file;
        part += suffix;
        struct stat st {};
        if (::lstat(part.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0 &&
            st.st_uid == ::getuid())
            ::chmod(part.c_str(), st.st_mode & 0700);
    }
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
    if (v.check == Check::Failed && IsBusyCode(v.code)) {
        impl_->EnterLocked(file);
        return false;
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
    if (!impl_->Find(key, static_cast<int>(PrefType::Int))) return def;
    Use use(impl_->select.stmt);
    sqlite3_int64 v = sqlite3_column_int64(impl_->select.stmt, 1);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(v);
}

float Prefs::GetFloat(std::string_view key, float def) const {
    if (!impl_->Find(key, static_cast<int>(PrefType::Float))) return def;
    Use use(impl_->select.stmt);
    // SQLite keeps NaN as NULL.
    if (sqlite3_column_type(impl_->select.stmt, 1) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(sqlite3_column_double(impl_->select.stmt, 1));
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
    if (!impl_->Find(key, static_cast<int>(PrefType::String))) return std::string(def);
    Use use(impl_->select.stmt);
    return ColumnBytes(impl_->select.stmt, 1);
}

void Prefs::SetInt(std::string_view key, int value) {
    impl_->Change({PendingOp::Kind::Set, key, value});
}

void Prefs::SetFloat(std::string_view key, float value) {
    impl_->Change({PendingOp::Kind::Set, key, value});
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    impl_->Change({PendingOp::Kind::Set, key, value});
}

bool Prefs::HasKey(std::string_view key) const {
    if (!impl_->Find(key, -1)) return false;
    Use use(impl_->select.stmt);
    return true;
}

void Prefs::DeleteKey(std::string_view key) {
    impl_->Change({PendingOp::Kind::Remove, key, 0});
}

void Prefs::DeleteAll() {
    impl_->Change({PendingOp::Kind::RemoveAll, {}, 0});
}

void Prefs::Save() {
    impl_->Retry(false, kBusyTimeoutMs);
}

bool Prefs::IsLocked() const {
    return !impl_->lockedFile.empty();
}

size_t Prefs::PendingChanges() const {
    return impl_->pending.size();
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
