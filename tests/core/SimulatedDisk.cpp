/*
 * Puts a SQLite VFS in front of the default one that passes file calls on and brings in a full
 * disk or a read-only database on the way. The constructor registers a changed copy of the default
 * VFS as the new default; open() then places a File ahead of the real file, and the wrappers reach
 * the real one through inner(). The fault is looked up through the shared active pointer at the
 * time of a call: Full also hits files that are already open, while ReadOnly affects later opens.
 * Connections made over this VFS must be closed before the object goes, because their files still
 * use it.
 */
#include "core/SimulatedDisk.h"

#include <stdexcept>

namespace core_tests {

namespace {

SimulatedDisk* active = nullptr;

/// Our file: the methods below, then the default VFS's own file.
struct File {
    // Must stay the first member: SQLite passes a pointer to it, and inner() casts that pointer
    // back to File.
    sqlite3_file base;
    // Points just behind this File, into the same block that SQLite allocates and frees.
    sqlite3_file* real;
};

sqlite3_file* inner(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

// Every call but open and write goes straight to the default VFS's file.
int closeFile(sqlite3_file* f) {
    return inner(f)->pMethods->xClose(inner(f));
}
int read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return inner(f)->pMethods->xRead(inner(f), data, amount, offset);
}
int write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Checked on each write, so clearing the fault lets the next write through on a file that is
    // already open.
    if (active->fault() == SimulatedDisk::Fault::Full)
        return SQLITE_FULL;
    return inner(f)->pMethods->xWrite(inner(f), data, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int sync(sqlite3_file* f, int flags) {
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return inner(f)->pMethods->xFileSize(inner(f), size);
}
int lock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xLock(inner(f), level);
}
int unlock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xUnlock(inner(f), level);
}
int checkReservedLock(sqlite3_file* f, int* out) {
    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int sectorSize(sqlite3_file* f) {
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int deviceCharacteristics(sqlite3_file* f) {
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void shmBarrier(sqlite3_file* f) {
    inner(f)->pMethods->xShmBarrier(inner(f));
}
int shmUnmap(sqlite3_file* f, int deleteFlag) {
    return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
}
int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
}

// The leading 3 is the interface version, which tells SQLite that the shared-memory and fetch
// entries are present. The entries are matched by position, so their order must follow
// sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     closeFile,
                                     read,
                                     write,
                                     truncate,
                                     sync,
                                     fileSize,
                                     lock,
                                     unlock,
                                     checkReservedLock,
                                     fileControl,
                                     sectorSize,
                                     deviceCharacteristics,
                                     shmMap,
                                     shmLock,
                                     shmBarrier,
                                     shmUnmap,
                                     fetch,
                                     unfetch};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<File*>(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file has methods to forward to.
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    // Journals and WAL files keep their flags. CREATE is dropped along with READWRITE because
    // SQLite does not allow it on a read-only open.
    if (active->fault() == SimulatedDisk::Fault::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB) &&
        (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    sqlite3_vfs* base = active->base();
    int rc = base->xOpen(base, name, f->real, flags, outFlags);
    if (f->real->pMethods)
        f->base.pMethods = &kMethods;
    return rc;
}

} // namespace

SimulatedDisk::SimulatedDisk() : base_(sqlite3_vfs_find(nullptr)) {
    if (!base_ || active)
        throw std::logic_error("one simulated disk at a time, over a default VFS");
    vfs_ = *base_;
    vfs_.zName = "simulated-disk";
    // SQLite allocates this many bytes per file: with a 16-byte File and a base size of 120, it is
    // 136.
    vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = open;
    vfs_.pNext = nullptr;
    // Set before registering, since open() reads it as soon as SQLite can choose this VFS.
    active = this;
    sqlite3_vfs_register(&vfs_, 1);
}

SimulatedDisk::~SimulatedDisk() {
    sqlite3_vfs_unregister(&vfs_);
    // The old default is back in place before active is cleared, so new opens no longer come
    // through open().
    sqlite3_vfs_register(base_, 1);
    active = nullptr;
}

} // namespace core_tests
