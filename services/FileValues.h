#pragma once
// The values of the game's own small text files (the ten best, the
// statistics), read one at a time and strictly: a value is taken only when
// it is exactly of the kind the writer writes, within its limits.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kz::values {

// The file's lines: UTF-8 (a leading byte-order mark skipped), LF or CR LF.
// nullopt when the bytes are not UTF-8.
std::optional<QStringList> Lines(const QByteArray& bytes);

// "key value" → value; a line that is only the key gives an empty value.
std::optional<QString> ValueOf(const QString& line, const QString& key);

// A whole number of at most nine digits, nothing else, within lo..hi.
std::optional<int> Count(const QString& s, int lo, int hi);

// A decimal in plain digits: at most six before the point, at most twenty
// after it, no sign, no exponent; within 0..hi.
std::optional<double> Decimal(const QString& s, double hi);
// The shortest plain decimal that reads back as the same value (rounded to
// twelve places in the rare case that would need more than twenty).
QString WriteDecimal(double v);

// Walks a file's lines in order, for readers that take one value per line.
class LineReader {
public:
    explicit LineReader(QStringList lines) : lines_(std::move(lines)) {}
    // Nothing left but, at most, the empty line after the last line end.
    bool atEnd() const;
    // The value of the current line when it is "key value"; nullopt when it
    // is not, or the file ended.
    std::optional<QString> peek(const QString& key) const;
    // The same, moving on to the next line when it matched.
    std::optional<QString> take(const QString& key);
    // The current line as it stands; nullopt when the file ended.
    std::optional<QString> line() const;
    void next() { ++at_; }
    // The current line as a 1-based number, for messages.
    int lineNo() const { return static_cast<int>(at_) + 1; }
    // "N行目が正しくありません" for the current line, "途中で切れています" at the end.
    QString problemHere() const;

private:
    QStringList lines_;
    qsizetype at_ = 0;
};

// yyyy-MM-dd HH:mm, a date that exists and a time of day.
bool ValidDate(const QString& s);

// At most maxChars characters (code points), no control characters.
bool ValidName(const QString& s, int maxChars);
// What ValidName accepts: control characters become spaces, the rest is cut.
QString CleanName(const QString& name, int maxChars);

} // namespace kz::values
