#include "platform/vb/Error.h"

#include "Locales.h"

#include <gtest/gtest.h>

namespace {

using vbtest::text;

TEST(Error, standard_errors_carry_their_number_and_both_descriptions) {
    struct Case {
        int number;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {5, "Invalid procedure call or argument",
         "Unzulässiger Prozeduraufruf oder ungültiges Argument"},
        {6, "Overflow", "Überlauf"},
        {9, "Subscript out of range", "Index außerhalb des gültigen Bereichs"},
        {11, "Division by zero", "Division durch Null"},
        {13, "Type mismatch", "Typen unverträglich"},
        {94, "Invalid use of Null", "Unzulässige Verwendung von Null"},
        {380, "Invalid property value", "Unzulässiger Eigenschaftswert"},
        {429, "ActiveX component can't create object",
         "Objekterstellung durch ActiveX-Komponente nicht möglich"},
        {32755, "Cancel was selected.", "'Abbrechen' wurde gewählt."},
        {12345, "Application-defined or object-defined error",
         "Anwendungs- oder objektdefinierter Fehler"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        try {
            vb::raise(c.number);
            ADD_FAILURE() << "raise returned";
        } catch (const vb::RuntimeError& error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.error().description(vb::Language::English), text(c.english));
            EXPECT_EQ(error.error().description(vb::Language::German), text(c.german));
            EXPECT_EQ(error.error(), vb::errorFor(c.number));
        }
    }
}

TEST(Error, an_own_description_serves_both_languages_unless_a_german_one_is_given) {
    try {
        vb::raise(3021, QStringLiteral("No data"));
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.number(), 3021);
        EXPECT_EQ(error.error().description(vb::Language::German), QStringLiteral("No data"));
        EXPECT_STREQ(error.what(), "3021: No data");
    }
    const vb::Error own{7, QStringLiteral("Out of memory"), {}};
    EXPECT_EQ(own.description(vb::Language::German), QStringLiteral("Out of memory"));
}

} // namespace
