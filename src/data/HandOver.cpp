#include "data/HandOver.h"

#include "platform/db/Connection.h"
#include "platform/vb/Error.h"

namespace data {

std::optional<HandOver> readHandOver(db::Connection& archive, const QString& user) {
    // The user name goes in as a parameter: a name with an apostrophe is a name like any other.
    auto rs = archive.query(QStringLiteral("SELECT [PROJEKTSPFAD],[PROJEKT],[BEARBEITER] FROM "
                                           "[ADMIN] WHERE [BENUTZER]=?"),
                            {vb::Variant(user)});
    if (rs.isEOF()) {
        return std::nullopt;
    }
    return HandOver{rs.value(0), rs.value(1), rs.value(2)};
}

void setHandOverProgram(db::Connection& archive, const QString& user, const QString& program) {
    const int changed =
        archive.execute(QStringLiteral("UPDATE [ADMIN] SET [PROG]=? WHERE [BENUTZER]=?"),
                        {vb::Variant(program), vb::Variant(user)});
    if (changed == 0) {
        vb::raise(vb::NoCurrentRecord);
    }
}

} // namespace data
