#pragma once
// The board's pictures carry words (the lists' and the score grid's
// headings, the arena's banners, the title): the art is drawn once per
// language at build time (NAME.png, NAME.<code>.png).

#include <QImage>
#include <QString>

namespace kz {

class Am;

// The picture NAME as drawn for the language in use, else the game's own.
QImage LanguagePicture(const QString& name);

// Puts the language's words on the board and the arena where they stand,
// leaving whatever the game has drawn over them (digits, the crowd, the
// athlete, the record line) as it is.
void ShowLanguagePictures(Am& window);

} // namespace kz
