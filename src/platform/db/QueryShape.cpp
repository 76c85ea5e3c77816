#include "platform/db/QueryShape.h"

#include <QChar>
#include <algorithm>
#include <array>

namespace db::detail {

namespace {

std::size_t foldedHash(QStringView text) noexcept {
    std::size_t hash = 14695981039346656037ull;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        hash = (hash ^ QChar::toCaseFolded(code)) * 1099511628211ull;
    }
    return hash;
}

struct Token {
    QString word; // upper-cased keyword or name; one character for punctuation; empty for quotes
    qsizetype end = 0;
};

bool isWordStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The tokens of a statement outside parentheses (an opening parenthesis is a token itself). Quoted
// names and texts become empty tokens (so a column named [GROUP] is no keyword); comments are
// skipped.
std::vector<Token> topLevelTokens(QStringView sql) {
    std::vector<Token> tokens;
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    auto skipUntil = [&](QChar close) {
        ++i;
        while (i < n) {
            if (sql[i] == close) {
                // a doubled quote stands for itself
                if (close != QLatin1Char(']') && i + 1 < n && sql[i + 1] == close) {
                    i += 2;
                    continue;
                }
                break;
            }
            ++i;
        }
        i = std::min(i + 1, n);
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n')) {
                ++i;
            }
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype close = sql.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
                   c == QLatin1Char('[')) {
            skipUntil(c == QLatin1Char('[') ? QLatin1Char(']') : c);
            if (depth == 0) {
                tokens.push_back({QString(), i});
            }
        } else if (c == QLatin1Char('(')) {
            if (depth == 0) {
                tokens.push_back({QString(c), i + 1});
            }
            ++depth;
            ++i;
        } else if (c == QLatin1Char(')')) {
            depth = std::max(0, depth - 1);
            ++i;
        } else if (isWordStart(c)) {
            const qsizetype start = i;
            while (i < n && isWordPart(sql[i])) {
                ++i;
            }
            if (depth == 0) {
                tokens.push_back({sql.mid(start, i - start).toString().toUpper(), i});
            }
        } else {
            ++i;
            if (depth == 0) {
                tokens.push_back({QString(c), i});
            }
        }
    }
    return tokens;
}

bool isOneOf(const QString& word, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return word == QLatin1String(w); });
}

} // namespace

void FieldNames::add(const QString& name, int index) {
    if (find(name) >= 0) {
        return; // the first field of a name wins
    }
    names_.resize(std::max(names_.size(), std::size_t(index) + 1));
    names_[std::size_t(index)] = name;
    byHash_.emplace(foldedHash(name), index);
}

int FieldNames::find(QStringView name) const noexcept {
    const auto [begin, end] = byHash_.equal_range(foldedHash(name));
    for (auto it = begin; it != end; ++it) {
        if (name.compare(names_[std::size_t(it->second)], Qt::CaseInsensitive) == 0) {
            return it->second;
        }
    }
    return -1;
}

std::optional<QString> withRowid(QStringView sql) {
    const auto tokens = topLevelTokens(sql);
    if (tokens.empty() || tokens.front().word != QLatin1String("SELECT")) {
        return std::nullopt;
    }
    bool inFrom = false;
    bool sawTable = false;
    for (std::size_t k = 1; k < tokens.size(); ++k) {
        const QString& word = tokens[k].word;
        if (isOneOf(word, {"DISTINCT", "ALL", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT",
                           "JOIN", "WINDOW", "VALUES"})) {
            return std::nullopt;
        }
        if (word == QLatin1String("FROM")) {
            inFrom = true;
        } else if (isOneOf(word, {"WHERE", "ORDER", "LIMIT"})) {
            inFrom = false;
        } else if (inFrom) {
            // one table, by name: no list of tables, no subquery or table function
            if (word == QLatin1String(",") || word == QLatin1String("(")) {
                return std::nullopt;
            }
            sawTable = true;
        }
    }
    if (!sawTable) {
        return std::nullopt;
    }
    const qsizetype at = tokens.front().end;
    return sql.left(at).toString() + QStringLiteral(" rowid,") + sql.mid(at).toString();
}

bool changesSchema(QStringView sql) {
    const auto tokens = topLevelTokens(sql);
    return !tokens.empty() && isOneOf(tokens.front().word, {"CREATE", "DROP", "ALTER"});
}

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace db::detail
