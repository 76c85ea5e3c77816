-- Run by the build after the script of the empty project database (src/schema/ZAB.sql) in an
-- empty database: writes the tables and columns that script makes as the C++ header
-- ProjectTemplateLayout.h, so that the check of a project database knows the template's layout
-- without running the script on every start.
.headers off
.mode list
SELECT '// Made by the build from src/schema/ZAB.sql (see src/data/ProjectTemplateLayout.sql).';
SELECT '#pragma once';
SELECT '';
SELECT 'namespace data::detail {';
SELECT '';
SELECT '// Every column of every table of the empty project database: {table, column}, ordered by';
SELECT '// table name and then by the position of the column in its table.';
SELECT 'inline constexpr const char* projectTemplateColumns[][2] = {';
SELECT '    {"' || replace(replace(m.name, '\', '\\'), '"', '\"') || '", "' ||
       replace(replace(c.name, '\', '\\'), '"', '\"') || '"},'
FROM sqlite_schema AS m, pragma_table_info(m.name) AS c
WHERE m.type = 'table'
ORDER BY m.name, c.cid;
SELECT '};';
SELECT '';
SELECT '} // namespace data::detail';
