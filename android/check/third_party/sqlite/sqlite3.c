/* Stand-in for the SQLite amalgamation: the build is only configured, never compiled. */
