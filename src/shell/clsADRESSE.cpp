#include "shell/clsADRESSE.h"

namespace shell {

// The maker is the suite itself; no person, address or number is given.
clsADRESSE::clsADRESSE(int languageCode) : language_(languageCode) {}

QString clsADRESSE::byLanguage(const char* german, const char* english) const {
    if (language_ == 3) {
        return QString::fromUtf8(german);
    }
    if (language_ == 1) {
        return QString::fromUtf8(english);
    }
    return {};
}

QString clsADRESSE::FIRMA1() const {
    return byLanguage("Talvero", "Talvero");
}
QString clsADRESSE::FIRMA2() const {
    return byLanguage("Geotechnische Software", "Geotechnical software");
}
QString clsADRESSE::PLZ() const {
    return byLanguage("", "");
}
QString clsADRESSE::STR() const {
    return {};
}
QString clsADRESSE::VORSITZ() const {
    return {};
}
QString clsADRESSE::TEL() const {
    return {};
}
QString clsADRESSE::FAX() const {
    return {};
}
QString clsADRESSE::EMAIL() const {
    return {};
}
QString clsADRESSE::URL() const {
    return {};
}

QString clsADRESSE::chairmanLabel(int languageCode) {
    return languageCode == 1 ? QStringLiteral("Chairman: ") : QStringLiteral("Vorsitzender: ");
}

} // namespace shell
