#pragma once
// A text field that takes no more characters than the game keeps. Characters
// are counted as a person counts them, by code point: a character outside
// the basic plane is one, never half of one.

#include <QString>
#include <QValidator>

namespace kz {

// The first n characters of text (all of it when it is shorter).
QString FirstCharacters(const QString& text, int n);

// What is typed, pasted or dropped past the limit is dropped where it was
// put in (just before the cursor), so a paste keeps its beginning and a
// character typed into a full field is refused.
class CharacterLimit final : public QValidator {
public:
    explicit CharacterLimit(int limit, QObject* parent = nullptr) : QValidator(parent), limit_(limit) {}
    State validate(QString& text, int& cursor) const override;

private:
    int limit_;
};

} // namespace kz
