#include "drawing/PictureStore.h"

#include "platform/ui/PromptService.h"
#include "platform/vb/Conversions.h"

#include <QtDebug>
#include <array>
#include <exception>
#include <utility>

namespace drawing {

namespace {

// The value as the message shows it: whole numbers for OX and OY, Singles as CStr shows them.
QString valueText(G0Column column, double value) {
    if (column == G0Column::OX || column == G0Column::OY) {
        return QString::number(static_cast<long long>(value));
    }
    return vb::CStr(static_cast<float>(value));
}

} // namespace

QString columnName(G0Column column) {
    static const std::array<const char*, 14> names = {"OX",   "OY",   "RL",   "RR",   "RO",
                                                      "RU",   "XMIN", "XMAX", "YMIN", "YMAX",
                                                      "MYMX", "MX",   "MY",   "MSP"};
    return QString::fromLatin1(names[static_cast<std::size_t>(column)]);
}

PictureStore::~PictureStore() = default;

void PictureStore::reportReadFailure(G0Column column, double value) {
    ui::prompts().MsgBox(QStringLiteral("Wert ") + valueText(column, value) +
                             QStringLiteral(" kann nicht aus der Spalte ") + columnName(column) +
                             QStringLiteral(" der Tabelle G0 eingelesen werden!"),
                         ui::vbExclamation, QStringLiteral("Datenfehler"));
}

void PictureStore::reportWriteFailure(G0Column column, double value) {
    ui::prompts().MsgBox(QStringLiteral("Wert ") + valueText(column, value) +
                             QStringLiteral(" kann nicht in die Spalte ") + columnName(column) +
                             QStringLiteral(" der Tabelle G0 gespeichert werden!"),
                         ui::vbExclamation, QStringLiteral("Datenfehler"));
}

SettingsBatch::SettingsBatch(std::shared_ptr<PictureStore> store) : store_(std::move(store)) {
    if (store_) {
        store_->beginBatch();
    }
}

SettingsBatch::~SettingsBatch() {
    try {
        commit();
    } catch (const std::exception& error) {
        qWarning("picture settings: commit failed: %s", error.what());
    } catch (...) {
        qWarning("picture settings: commit failed");
    }
}

void SettingsBatch::commit() {
    if (const std::shared_ptr<PictureStore> store = std::exchange(store_, nullptr)) {
        store->endBatch();
    }
}

} // namespace drawing
