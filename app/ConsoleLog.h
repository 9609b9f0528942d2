#pragma once

namespace app {

/// Shows the log's warnings and errors on the terminal while it lives (`zedfall: warning:
/// ...`), for the runs that print nothing else: the window and unscripted screenshots.
class ConsoleLog {
public:
    ConsoleLog();
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

private:
    int sink_;
};

} // namespace app
