#pragma once
// A player's name typed with the keyboard or picked from an on-screen
// keyboard, with a mouse or a controller alone: pages of hiragana,
// katakana, half-width katakana, Latin letters and digits in half and full
// width, the sound marks and small kana applied to the last character,
// delete, confirm and cancel.
//
// With a controller: the D-pad moves over the keys, A types the one it is
// on, X deletes, Y puts a space, the shoulders turn the pages, Start
// confirms and B cancels.

#include "shell/PadNavigation.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kz {

class NameEntry final : public QDialog, public PadTarget {
    Q_OBJECT
public:
    // maxCharacters: at most that many characters (code points), typed or
    // from the keys; 0 for no limit.
    NameEntry(const QString& title, const QString& prompt, const QString& initial, int maxCharacters,
              QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // The pages' names, and the one shown.
    static QStringList pageNames();
    int page() const { return page_; }
    void showPage(int page);
    // What the keys do, also for the tests.
    void type(const QString& characters);
    void erase();
    // ゛ ゜ and 小 turn the last character into its voiced, half-voiced or
    // small (and back) form, where it has one.
    void applyMark(const QString& mark);

    bool padKey(PadKey key) override;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void changeEvent(QEvent* ev) override;

private:
    void sizeKeys();
    QLineEdit* edit_ = nullptr;
    QList<QPushButton*> pageButtons_;
    QList<QPushButton*> keys_; // kRows x kColumns, row by row
    QList<QPushButton*> marks_; // ゛ ゜ 小
    int page_ = 0;
    int maxCharacters_ = 0;
    static constexpr int kRows = 5, kColumns = 13;
};

} // namespace kz
