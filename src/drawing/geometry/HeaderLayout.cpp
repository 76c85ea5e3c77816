#include "drawing/geometry/HeaderLayout.h"

#include <algorithm>

namespace geometry {

QString joinedNames(const QStringList& names, double available,
                    const std::function<double(const QString&)>& width) {
    if (names.isEmpty()) {
        return {};
    }
    QString joined = names.front();
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (width(joined + names[i] + QLatin1Char(',')) > available) {
            joined += QStringLiteral(", ...");
            break;
        }
        joined += QStringLiteral(", ") + names[i];
    }
    return joined;
}

std::vector<PlacedText> headerLayout(const HeaderInput& in, const HeaderMeasure& measure) {
    using F = HeaderFont;
    std::vector<PlacedText> texts;
    const double l = in.left;
    const double t = in.top;

    const QString label =
        in.names.size() > 1 ? QStringLiteral("Datensätze") : QStringLiteral("Datensatz");
    const double available = in.W - l - in.right - measure.width(label, F::Text);
    const QString names = joinedNames(in.names, available,
                                      [&](const QString& s) { return measure.width(s, F::Text); });

    texts.push_back({in.UEBERSCHRIFT, {l, t}, 0, 0, F::Heading, false});
    const double h16 = measure.height(F::Heading);
    const double h10 = measure.height(F::Text);
    texts.push_back({label + QLatin1Char(' ') + names, {l, t + in.d9}, 0, 0, F::Text, true});
    if (!in.KOMMENTAR.isEmpty()) {
        texts.push_back({in.KOMMENTAR, {l, t + in.d9 + 1.5 * h10}, 0, 0, F::Text, true});
    }

    const QString project = QStringLiteral("Projekt ") + in.PROJEKT;
    const double projectX = in.W - measure.width(project, F::Text) - in.right;
    const double projectY = t + h16 - h10;
    texts.push_back({project, {projectX, projectY}, 0, 0, F::Text, true});
    if (in.EBOKFS) {
        QString page = QStringLiteral("Seite ") + QString::number(in.SEITE) + QLatin1Char('/') +
                       QString::number(in.SEITENANZAHL);
        if (in.FORTSETZUNG > 1) {
            page += QStringLiteral(" (%1)").arg(in.FORTSETZUNG);
        }
        const double x = projectX - measure.width(QString(15, QLatin1Char(' ')) + page, F::Text);
        texts.push_back({page, {x, projectY}, 0, 0, F::Text, false});
    }

    const QString developer = QStringLiteral("Programmentwicklung: ") + in.PROGRAMMIERER;
    const double copyrightWidth = measure.width(in.COPYRIGHT, F::Footer);
    const double developerWidth = measure.width(developer, F::Footer);
    const double xr = in.W - in.right - std::max(copyrightWidth, developerWidth);
    const double y1 = in.H - in.bottom;
    const double h7 = measure.height(F::Footer);
    texts.push_back({developer, {xr, y1}, 0, 2, F::Footer, false});
    texts.push_back({in.COPYRIGHT, {xr, y1 + h7}, 0, 2, F::Footer, false});
    const double xc = (l + in.W - in.right) / 2.0;
    texts.push_back({in.date, {xc, y1}, 1, 2, F::Footer, false});
    texts.push_back({in.time, {xc, y1 + h7}, 1, 2, F::Footer, false});
    texts.push_back(
        {QStringLiteral("Bearbeiter: ") + in.BEARBEITER, {l, y1}, 0, 2, F::Footer, true});
    return texts;
}

} // namespace geometry
