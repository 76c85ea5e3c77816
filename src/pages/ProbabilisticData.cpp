/*
 * Reads what the probabilistic pages need through a StepRunner, with each table read as one step.
 * A failing step leaves the values it did not reach unchanged, and the runner's box decides
 * whether reading goes on. E1 gives the id, name and comment, E2 the analysis type, P2 the class
 * settings, P3 one row per class and P4 the statistics. Reading stops before P3 when the run was
 * left, because the number of classes comes from P2's ANKL. readFailureProbabilities reads P4
 * again, outside any runner.
 */
#include "pages/ProbabilisticData.h"

#include "data/KeyedRows.h"
#include "pages/CatalogueRows.h"
#include "platform/ui/StepRunner.h"
#include "platform/vb/Conversions.h"
#include "schema/InputRows.h"

namespace pages {

namespace {

QString name(const char* table) {
    return QString::fromLatin1(table);
}

std::int16_t code(schema::P2::KZPZ value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

// Takes a pointer to a P3 member and returns that member of each class, in class order.
std::vector<float> ProbabilisticData::column(float schema::row::P3::*member) const {
    std::vector<float> values;
    values.reserve(classes.size());
    for (const schema::row::P3& row : classes) {
        values.push_back(row.*member);
    }
    return values;
}

ProbabilisticTables::ProbabilisticTables() {
    E1.ETABELLE(name("E1"));
    E2.ETABELLE(name("E2"));
    P2.ETABELLE(name("P2"));
    P3.ETABELLE(name("P3"));
    P4.ETABELLE(name("P4"));
}

bool readProbabilisticData(ProbabilisticData& d, ProbabilisticTables& t, ui::StepRunner& run) {
    run.step([&] {
        data::KeyedRows E1(t.E1, {});
        E1.load(QStringLiteral("ID"));
        E1.loadTitle(false);
        const vb::Variant id = E1.value(QStringLiteral("ID"), 0);
        // A data set without an ID reads 0.
        d.ID = id.isEmpty() ? 0 : vb::CLng(id);
        const vb::Variant ken = E1.value(QStringLiteral("KEN"), 0);
        const vb::Variant kom = E1.value(QStringLiteral("KOM"), 0);
        d.KEN = ken.isEmpty() ? QString() : vb::CStr(ken);
        d.KOM = kom.isEmpty() ? QString() : vb::CStr(kom);
    });
    run.step([&] {
        data::KeyedRows E2(t.E2, {});
        E2.load(QStringLiteral("BTYP"));
        const vb::Variant btyp = E2.value(QStringLiteral("BTYP"), 0);
        d.BTYP = btyp.isEmpty() ? std::int16_t(0) : vb::CInt(btyp);
    });
    run.step([&] {
        const auto P2 = readOneRow<schema::row::P2>(t.P2);
        d.KZPR = code(P2.KZPR);
        d.KZPS = code(P2.KZPS);
        d.KZPZ = code(P2.KZPZ);
        d.KZPM = code(P2.KZPM);
        d.ANKL = P2.ANKL;
        d.MINR = *P2.MINR;
        d.MAXR = *P2.MAXR;
        d.MINS = *P2.MINS;
        d.MAXS = *P2.MAXS;
        d.MINZ = *P2.MINZ;
        d.MAXZ = *P2.MAXZ;
        d.MINM = P2.MINM;
        d.MAXM = P2.MAXM;
    });
    // Stops here because the class vector below is sized from the ANKL that the P2 step read.
    if (run.left()) {
        return false;
    }
    // Every class starts zeroed, so a class with no row, or whose read fails, stays all 0. An ANKL
    // of 0 or less gives no classes.
    d.classes.assign(std::size_t(d.classCount()), schema::row::P3{});
    run.step([&] {
        data::KeyedRows P3(t.P3, {QStringLiteral("I1")});
        P3.load(valueColumns<schema::row::P3>());
        // Each class is its own nested step. With ANKL 5, a failure on class 2 answered with OK
        // leaves class 2 at 0 and goes on to classes 3 and 4.
        for (int i = 0; i < d.classCount(); ++i) {
            // A class whose values do not fit shows the box and stays 0.
            run.step([&] {
                d.classes[std::size_t(i)] = rowAt<schema::row::P3>(P3, i);
                // I1 is set from the position, so it always matches the class's index in the
                // vector.
                d.classes[std::size_t(i)].I1 = std::int16_t(i);
            });
        }
    });
    run.step([&] { d.P4 = readOneRow<schema::row::P4>(t.P4); });
    // Also false when the P4 step was cancelled.
    return !run.left();
}

std::array<float, 6> readFailureProbabilities(data::clsDATEN& P4) {
    data::KeyedRows rows(P4, {});
    const char* columns[] = {"PF", "PFZ", "PFM", "PFN", "PFP", "PFX"};
    QStringList names;
    for (const char* column : columns) {
        names << QString::fromLatin1(column);
    }
    rows.load(names);
    std::array<float, 6> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // names and values share their order, so values[0] is PF and values[5] is PFX, and a
        // missing value reads 0.
        const vb::Variant value = rows.value(names[int(i)], 0);
        values[i] = value.isEmpty() ? 0.0f : vb::CSng(value);
    }
    return values;
}

} // namespace pages
