#pragma once

#include <QString>

namespace shell {

// The maker's address block: fixed texts, some of them in the language of the main window
// (language code 1 English, 3 German, any other code gives those texts empty).
class clsADRESSE {
public:
    explicit clsADRESSE(int languageCode);

    QString FIRMA1() const;
    QString FIRMA2() const;
    QString PLZ() const;
    QString STR() const;
    QString VORSITZ() const;
    QString TEL() const;
    QString FAX() const;
    QString EMAIL() const;
    QString URL() const;

    // The label of the chairman line in the language of the main window.
    static QString chairmanLabel(int languageCode);

private:
    QString byLanguage(const char* german, const char* english) const;
    int language_;
};

} // namespace shell
