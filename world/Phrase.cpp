/*
 * Stores a text as its translation key or a plain string, plus argument Phrases, and renders it
 * only when text() is asked for. The same Phrase therefore gives new wording after the language
 * changes. Arguments are rendered recursively, and equality compares the keys by content.
 */
#include "world/Phrase.h"

#include <QCoreApplication>
#include <cstring>

namespace kz {

Phrase Phrase::translate(const char* context, const char* source, const char* disambiguation)
{
    Phrase p;
    p.context_ = context;
    p.source_ = source;
    p.disambiguation_ = disambiguation;
    return p;
}

Phrase Phrase::translate(const char* context, const char* source, const char* disambiguation, int n)
{
    Phrase p = translate(context, source, disambiguation);
    p.n_ = n;
    return p;
}

Phrase Phrase::arg(const Phrase& value) const
{
    Phrase p = *this;
    p.args_.push_back(value);
    return p;
}

QString Phrase::text() const
{
    const QString format = source_ ? QCoreApplication::translate(context_, source_, disambiguation_, n_) : plain_;
    if (args_.empty())
        return format;
    QString out;
    out.reserve(format.size() + 16);
    // One pass with one digit per marker: "%1 vs %2" with the arguments A and %2 gives "A vs %2"
    // and is never rescanned; a %3 with only two arguments, or a %n, stays as written.
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'%' && i + 1 < format.size()) {
            const int n = format[i + 1].digitValue();
            if (n >= 1 && n <= int(args_.size())) {
                out += args_[std::size_t(n - 1)].text();
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool Phrase::operator==(const Phrase& other) const
{
    // Two keys are equal when both pointers match, including both null, or when both strings have
    // the same characters.
    auto same = [](const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); };
    return same(context_, other.context_) && same(source_, other.source_)
        && same(disambiguation_, other.disambiguation_) && n_ == other.n_ && plain_ == other.plain_ && args_ == other.args_;
}

QString JoinPhrases(const PhraseList& texts, const QString& sep)
{
    QStringList out;
    for (const Phrase& t : texts)
        out << t.text();
    return out.join(sep);
}

} // namespace kz
