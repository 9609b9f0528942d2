#pragma once

#include <sqlite3.h>

namespace core_tests {

/// Stands in for the disk under every SQLite file while it lives: the default VFS, with a fault
/// that can be switched on and off. It shows the store's write failures where the test may not
/// mount a file system of its own.
class SimulatedDisk {
public:
    enum class Fault {
        None,
        Full,     // every write fails as on a full disk
        ReadOnly, // databases open for reading only, as a write-protected file does
    };

    SimulatedDisk();
    ~SimulatedDisk();
    SimulatedDisk(const SimulatedDisk&) = delete;
    SimulatedDisk& operator=(const SimulatedDisk&) = delete;

    void set(Fault fault) { fault_ = fault; }
    Fault fault() const { return fault_; }
    sqlite3_vfs* base() const { return base_; }

private:
    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
    Fault fault_ = Fault::None;
};

} // namespace core_tests
