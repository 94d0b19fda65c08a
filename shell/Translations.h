#pragma once
// Qt's own texts in Japanese: the Yes/No/OK/Cancel of the message and input
// boxes read はい, いいえ, OK, キャンセル like the rest of the game.

#include <QString>

class QCoreApplication;
class QTranslator;

namespace kz {

// Installs Qt's Japanese translations from folder (by default where Qt keeps
// its translations). Null when they are not there: the buttons then stay in
// English and the game goes on.
QTranslator* InstallQtTranslations(QCoreApplication& app);
QTranslator* InstallQtTranslations(QCoreApplication& app, const QString& folder);

} // namespace kz
