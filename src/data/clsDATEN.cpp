// The table-access object: binding, connection choice, selections and the column model.
#include "data/clsDATEN.h"

#include "data/DataSets.h"
#include "data/ProjectContext.h"
#include "data/Texts.h"
#include "data/WriteScope.h"
#include "platform/db/Connection.h"
#include "platform/env/Files.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

#include <exception>

namespace data {

clsDATEN::clsDATEN() {
    ui::StepRunner run(ui::ErrorBoxStyle::english(texts::dataError));
    run.step([&] { connection_ = projectContext().cnnX(); });
    run.step([&] { binding_.id = currentDataSet(requireConnection()); });
}

clsDATEN::~clsDATEN() = default;
clsDATEN::clsDATEN(clsDATEN&&) noexcept = default;
clsDATEN& clsDATEN::operator=(clsDATEN&&) noexcept = default;

db::Connection& clsDATEN::requireConnection() const {
    if (!connection_) {
        vb::raise(vb::ObjectNotSet);
    }
    return *connection_;
}

void clsDATEN::EBOV(bool defaults) {
    const ProjectContext& context = projectContext();
    // In development mode the defaults database is not open; the working copy stands in.
    connection_ = defaults && !context.isDevelopmentMode() ? context.cnnX_V() : context.cnnX();
}

void clsDATEN::EMDB(const QString& name) {
    bool found = false;
    EMDB(name, found);
}

void clsDATEN::EMDB(const QString& name, bool& BOMDB) {
    emdb_ = name;
    ui::StepRunner run(ui::ErrorBoxStyle::english(texts::databaseAccess + name));
    run.step([&] {
        const ProjectContext& context = projectContext();
        const QString path = env::joinPath(env::joinPath(context.PROJEKTSPFAD(), context.PROJEKT()),
                                           name + QStringLiteral(".mdb"));
        if (!env::fileExists(path)) {
            BOMDB = false; // no such database: no message, the connection stays
            return;
        }
        // The connection changes only once the file is open, so a file that does not open
        // leaves the object on its previous database.
        connection_ = db::Connection::open(env::resolvePath(path));
        BOMDB = true;
    });
    if (run.errorCount() > 0) {
        BOMDB = false;
    }
}

SqlQuery clsDATEN::selectionQuery(const QString& SPV, const Keys& keys) const {
    return data::selectionQuery(binding_, SPV, keys);
}

SqlQuery clsDATEN::indexQuery(const Keys& keys) const {
    return data::indexQuery(binding_, keys);
}

db::Recordset clsDATEN::DT(const QString& SPV, const Keys& keys) {
    const SqlQuery query = selectionQuery(SPV, keys);
    return requireConnection().query(query.sql, query.params);
}

db::Recordset clsDATEN::DT(const QStringList& columns, const Keys& keys) {
    const SqlQuery query = data::selectionQuery(binding_, columns, keys);
    return requireConnection().query(query.sql, query.params);
}

namespace {

// The value a position stores: the empty text and a position never filled become Null.
vb::Variant storedValue(const vb::Variant& value) {
    if (value.isEmpty()) {
        return vb::Variant::null();
    }
    if (const auto* text = value.get<QString>(); text != nullptr && text->isEmpty()) {
        return vb::Variant::null();
    }
    return value;
}

} // namespace

bool clsDATEN::SPALTESCHREIBEN(const QString& SPV, const std::vector<vb::Variant>& WERTE,
                               const Keys& keys) {
    try {
        if (WERTE.empty()) {
            vb::raise(vb::SubscriptOutOfRange);
        }
        if (WERTE.size() > std::size_t(texts::maxPositions)) {
            vb::raise(vb::Overflow);
        }
        // The binding as the call found it: a handler that runs between two rows and changes
        // the object's keys affects its next call, not this one.
        const TableBinding binding = binding_;
        WriteScope scope(requireConnection());
        db::Recordset rows = DT(SPV, keys);
        for (std::size_t i = 0; i < WERTE.size(); ++i) {
            if (rows.isEOF()) {
                rows.AddNew();
            } else if (i == 0) {
                rows.MoveFirst();
            }
            rows.setValue(0, storedValue(WERTE[i])); // field 0 is SPV, even when it is a key
            rows.setValue(binding.idColumn, vb::Variant(binding.id));
            for (int k = 0; k < Keys::count; ++k) {
                if (const auto& value = keys.value(k)) {
                    rows.setValue(keys.name(k), *value);
                }
            }
            for (std::size_t t = 0; t < binding.textKeys.size(); ++t) {
                if (!binding.textKeys[t].isEmpty() && !binding.textValues[t].isEmpty()) {
                    rows.setValue(binding.textKeys[t], vb::Variant(binding.textValues[t]));
                }
            }
            rows.Update();
            if (!rows.isEOF()) {
                rows.MoveNext();
            }
            pumpEventsThrottled();
        }
        // The surplus rows: those beyond the last position of the list.
        while (!rows.isEOF()) {
            rows.Delete();
            rows.MoveNext();
        }
        scope.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsDATEN::SPALTELESEN(const QString& SPV, std::vector<vb::Variant>& WERTE, const Keys& keys) {
    try {
        if (WERTE.empty()) {
            vb::raise(vb::SubscriptOutOfRange);
        }
        if (WERTE.size() > std::size_t(texts::maxPositions)) {
            vb::raise(vb::Overflow);
        }
        db::Recordset rows = DT(SPV, keys);
        if (rows.isEOF()) {
            return true;
        }
        rows.MoveFirst();
        for (std::size_t i = 0; i < WERTE.size() && !rows.isEOF(); ++i) {
            vb::Variant value = rows.value(0);
            if (!value.isNull()) {
                WERTE[i] = std::move(value);
            }
            rows.MoveNext();
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// A value as the messages show it: as the user's locale writes it; nothing for Empty and Null.
QString messageText(const vb::Variant& value) {
    if (value.isNull()) {
        return {};
    }
    try {
        return vb::CStr(value);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void clsDATEN::showWriteFailure(const vb::Variant& value, const QString& SPV) const {
    ui::prompts().MsgBox(QStringLiteral("Wert ") + messageText(value) +
                             QStringLiteral(" kann nicht in die Spalte ") + SPV +
                             QStringLiteral(" der Tabelle ") + ETABELLE() +
                             QStringLiteral(" gespeichert werden!"),
                         ui::vbOKOnly | ui::vbExclamation, texts::dataError);
}

void clsDATEN::showReadFailure(const vb::Variant& value, const QString& SPV) const {
    ui::prompts().MsgBox(QStringLiteral("Wert ") + messageText(value) +
                             QStringLiteral(" kann nicht aus der Spalte ") + SPV +
                             QStringLiteral(" der Tabelle ") + ETABELLE() +
                             QStringLiteral(" eingelesen werden!"),
                         ui::vbOKOnly | ui::vbExclamation, texts::dataError);
}

bool clsDATEN::writeValue(const QString& SPV, const vb::Variant& value, const Keys& keys) {
    const std::vector<vb::Variant> list{value};
    if (SPALTESCHREIBEN(SPV, list, keys)) {
        return true;
    }
    showWriteFailure(list[0], SPV);
    return false;
}

bool clsDATEN::readValue(const QString& SPV, vb::Variant& value, const Keys& keys) {
    std::vector<vb::Variant> list(1); // position 0 starts Empty: a missing row or a Null leaves it
    if (!SPALTELESEN(SPV, list, keys)) {
        showReadFailure(list[0], SPV);
        return false;
    }
    value = std::move(list[0]);
    return true;
}

} // namespace data
