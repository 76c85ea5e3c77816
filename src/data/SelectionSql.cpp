#include "data/SelectionSql.h"

namespace data {

namespace {

QString bracketed(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace

SqlQuery selectionQuery(const TableBinding& binding, const QString& valueColumn, const Keys& keys) {
    return selectionQuery(binding, QStringList{valueColumn}, keys);
}

SqlQuery selectionQuery(const TableBinding& binding, const QStringList& valueColumns,
                        const Keys& keys) {
    SqlQuery query;
    const bool hasId = !binding.idColumn.isEmpty();

    QString fields;
    for (const QString& column : valueColumns) {
        fields += (fields.isEmpty() ? QString() : QStringLiteral(",")) + bracketed(column);
    }
    if (hasId) {
        fields += QLatin1Char(',') + bracketed(binding.idColumn);
    }
    for (int k = 0; k < Keys::count; ++k) {
        if (!keys.name(k).isEmpty()) {
            fields += QLatin1Char(',') + bracketed(keys.name(k));
        }
    }
    for (const QString& textKey : binding.textKeys) {
        if (!textKey.isEmpty()) {
            fields += QLatin1Char(',') + bracketed(textKey);
        }
    }

    QString where;
    if (hasId) {
        where = QStringLiteral(" WHERE ") + bracketed(binding.idColumn) + QStringLiteral(" = ?");
        query.params.emplace_back(binding.id);
    }
    for (int k = 0; k < Keys::count; ++k) {
        if (const auto& value = keys.value(k)) {
            where += QStringLiteral(" AND ") + bracketed(keys.name(k)) + QStringLiteral("=?");
            query.params.push_back(*value);
        }
    }
    if (!binding.textKeys[0].isEmpty()) {
        where += where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        where += bracketed(binding.textKeys[0]) + QStringLiteral(" =?");
        query.params.emplace_back(binding.textValues[0]);
    }
    if (!binding.textKeys[1].isEmpty()) {
        where += QStringLiteral(" AND ") + bracketed(binding.textKeys[1]) + QStringLiteral(" =?");
        query.params.emplace_back(binding.textValues[1]);
    }
    if (!binding.textKeys[2].isEmpty()) {
        where += QStringLiteral("  AND ") + bracketed(binding.textKeys[2]) + QStringLiteral(" =?");
        query.params.emplace_back(binding.textValues[2]);
    }

    QString order;
    if (!keys.name(0).isEmpty()) {
        order = QStringLiteral(" ORDER BY ") + bracketed(keys.name(0));
        for (int k = 1; k < Keys::count; ++k) {
            if (!keys.name(k).isEmpty()) {
                order += QLatin1Char(',') + bracketed(keys.name(k));
            }
        }
    }

    query.sql = QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM ") +
                bracketed(binding.table) + where + order;
    return query;
}

SqlQuery indexQuery(const TableBinding& binding, const Keys& keys) {
    SqlQuery query;

    // The index column is the last key named; the keys before it restrict by their values.
    int index = 0;
    for (int k = Keys::count - 1; k > 0; --k) {
        if (!keys.name(k).isEmpty()) {
            index = k;
            break;
        }
    }
    const QString column = bracketed(keys.name(index));

    QString where;
    for (int k = 0; k < index; ++k) {
        where += k == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        where += bracketed(keys.name(k)) + QLatin1Char('=');
        if (const auto& value = keys.value(k)) {
            where += QLatin1Char('?');
            query.params.push_back(*value);
        }
    }
    // The second and third text keys count only together with the first.
    if (!binding.textKeys[0].isEmpty()) {
        where += where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        where += bracketed(binding.textKeys[0]) + QStringLiteral(" =?");
        query.params.emplace_back(binding.textValues[0]);
        for (std::size_t t = 1; t < binding.textKeys.size(); ++t) {
            if (!binding.textKeys[t].isEmpty()) {
                where +=
                    QStringLiteral(" AND ") + bracketed(binding.textKeys[t]) + QStringLiteral("=?");
                query.params.emplace_back(binding.textValues[t]);
            }
        }
    }
    if (!binding.idColumn.isEmpty()) {
        where += where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        where += bracketed(binding.idColumn) + QStringLiteral(" = ?");
        query.params.emplace_back(binding.id);
    }

    query.sql = QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + binding.table +
                where + QStringLiteral(" ORDER BY ") + column;
    return query;
}

} // namespace data
