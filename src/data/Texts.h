#pragma once

#include <QString>

// Box titles and limits shared by the table-access object's files.
namespace data::texts {

// Title of every transfer message and of the error boxes of creation, INDEXL and LOESCHEN.
inline const QString dataError = QStringLiteral("Datenfehler");
// Title of the error box of Index and INDEXV.
inline const QString index = QStringLiteral("Index");
// Title of the error box of EMDB, followed by the database name.
inline const QString databaseAccess = QStringLiteral("Datenzugriff - Datenbank ");

// Lists of the column model and the data-set lists count their positions in 16 bits.
inline constexpr int maxPositions = 32767;

} // namespace data::texts
