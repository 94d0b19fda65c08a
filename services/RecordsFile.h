#pragma once
// The records file Kez.ini: the record, its holder, a spare line kept as it
// stands, and the four player names. Where it lives is decided at start
// (the platform's data folder); what it means to the game is game/Settings.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kz {

// The records file in the data folder.
QString SettingsPath();

// The file's seven values as text.
struct SettingsLines {
    QString holder, spare, record;
    QString names[4];
};

// Decodes the file (UTF-8 after a byte-order mark or when it is clean UTF-8,
// Shift_JIS otherwise) into
// its lines, as many as there are (a last line without its line end counts).
QStringList DecodeSettings(const QByteArray& bytes);
// Seven CR LF lines, in Shift_JIS when every value fits, else UTF-8 with a mark.
QByteArray EncodeSettings(const SettingsLines& lines);
// What a records file holds, read in order. `complete` is false when the file
// ends early or its record line is not a finite number; the values read up
// to that point are set.
struct SettingsValues {
    std::optional<QString> holder, spare;
    std::optional<double> record;
    std::optional<QString> names[4];
    bool complete = false;
};
SettingsValues ParseSettings(const QByteArray& bytes);

// The record line: a finite number with spaces around it skipped.
std::optional<double> ParseRecord(const QString& line);
// A number as the file writes it: the shortest decimal that reads back as the
// same value, in plain digits, a leading space when not negative.
QString FormatRecord(double v);

// Seven short lines; anything larger is not a records file.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

// The file's bytes; nullopt when there is none or it cannot be read (not a
// regular file, larger than kMaxSettingsBytes).
std::optional<QByteArray> ReadSettingsFile(const QString& path);
// Writes the seven lines to SettingsPath(), making the data folder first
// when it is one of its own. False when the file could not be written.
bool WriteSettingsFile(const SettingsLines& lines);

} // namespace kz
