#pragma once
// A text the player sees, kept as it was made: its source and the values
// joined into it. What the board shows is kept so, and shown again in the
// other language when the player switches mid-game.
//
// Phrase::translate("Context", "source") is read by lupdate like Qt's own
// QCoreApplication::translate: the source is the Japanese text exactly as
// the game shows it, so with no translation installed nothing changes.

#include <QString>
#include <QStringList>
#include <vector>

namespace kz {

class Phrase {
public:
    Phrase() = default;
    // A text that is never translated: a name, a number, a line already made.
    Phrase(const QString& plain) : plain_(plain) {}

    static Phrase translate(const char* context, const char* source, const char* disambiguation = nullptr);
    // With a count: %n is n, and the translation may take a plural form.
    static Phrase translate(const char* context, const char* source, const char* disambiguation, int n);

    // The next %1..%9 gets this value. All are put in at once when the text is
    // made, so a value that itself holds "%2" stays as it is.
    Phrase arg(const Phrase& value) const;
    Phrase arg(const QString& value) const { return arg(Phrase(value)); }
    Phrase arg(int value) const { return arg(QString::number(value)); }

    // The text in the language now in use.
    QString text() const;
    bool isEmpty() const { return !source_ && plain_.isEmpty() && args_.empty(); }
    bool operator==(const Phrase& other) const;

private:
    const char* context_ = nullptr;
    const char* source_ = nullptr;
    const char* disambiguation_ = nullptr;
    int n_ = -1;
    QString plain_;
    std::vector<Phrase> args_;
};

// Columns of lines, as the practice summary shows them.
using PhraseList = std::vector<Phrase>;

// texts joined by sep, each made in the language in use.
QString JoinPhrases(const PhraseList& texts, const QString& sep);

} // namespace kz
