-- Defaults database of the suite.
PRAGMA user_version = 1;
