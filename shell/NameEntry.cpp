/*
 * A name-entry dialog that pairs a line edit with an on-screen keyboard for the mouse or a game
 * pad. rows() builds five pages of characters from three tables, and showPage draws the current
 * page onto a fixed kRows by kColumns grid of buttons. Keys type through type, which counts the
 * limit in code points; the mark keys rewrite the character left of the cursor through marked.
 * Buttons take only tab focus and forward typed keys to the line edit through eventFilter, and
 * padKey maps pad buttons to the same actions.
 */
#include "shell/NameEntry.h"

#include "platform/TextLimit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kz {

namespace {

// Rows of keys; '_' leaves a place empty.
const char16_t* const kHiragana[] = {u"あかさたなはまやらわー", u"いきしちにひみ_り_、", u"うくすつぬふむゆるを。",
                                     u"えけせてねへめ_れ_！", u"おこそとのほもよろん？"};
// The half-width kana and Latin rows are used as they stand; the katakana and full-width pages are
// derived from the hiragana and Latin rows.
const char16_t* const kHalfKana[] = {u"ｱｶｻﾀﾅﾊﾏﾔﾗﾜｰ", u"ｲｷｼﾁﾆﾋﾐ_ﾘ_､", u"ｳｸｽﾂﾇﾌﾑﾕﾙｦ｡", u"ｴｹｾﾃﾈﾍﾒ_ﾚ_!",
                                     u"ｵｺｿﾄﾉﾎﾓﾖﾛﾝ?"};
const char16_t* const kLatin[] = {u"ABCDEFGHIJKLM", u"NOPQRSTUVWXYZ", u"abcdefghijklm", u"nopqrstuvwxyz",
                                  u"0123456789-.!"};

QString katakana(const QString& hiragana)
{
    QString out = hiragana;
    // U+3041 to U+3096 are the hiragana letters; adding 0x60 gives the katakana of the same sound,
    // as あ U+3042 becomes ア U+30A2. The marks ー、。！？ lie outside that range and stay as they are.
    for (QChar& c : out)
        if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096)
            c = QChar(char16_t(c.unicode() + 0x60));
    return out;
}

QString fullWidth(const QString& ascii)
{
    QString out = ascii;
    // Printable ASCII from '!' to '~' maps to the full-width forms by adding 0xFEE0, as 'A' U+0041
    // becomes U+FF21. The space and the '_' placeholder stay, so showPage still sees the gaps.
    for (QChar& c : out)
        if (c.unicode() > 0x20 && c.unicode() < 0x7f && c != u'_')
            c = QChar(char16_t(c.unicode() + 0xfee0));
    return out;
}

QStringList rows(int page)
{
    QStringList out;
    for (int r = 0; r < 5; ++r) {
        switch (page) {
        case 0: out << QString::fromUtf16(kHiragana[r]); break;
        case 1: out << katakana(QString::fromUtf16(kHiragana[r])); break;
        case 2: out << QString::fromUtf16(kHalfKana[r]); break;
        case 3: out << QString::fromUtf16(kLatin[r]); break;
        default: out << fullWidth(QString::fromUtf16(kLatin[r])); break;
        }
    }
    return out;
}

bool halfWidthPage(int page)
{
    // The half-width kana page and the plain Latin page take a half-width space; the others take
    // an ideographic one.
    return page == 2 || page == 3;
}

// The forms a mark moves a character between, in pairs (plain, marked).
QString marked(QChar last, const QString& mark)
{
    const char16_t c = last.unicode();
    auto among = [c](const char16_t* set) { return QString::fromUtf16(set).contains(QChar(c)); };
    // Voiced and unvoiced kana are neighbours in Unicode, so ゛ toggles か U+304B and が U+304C by
    // one; on a ぱ-row kana it steps back one, to the voiced ば form.
    if (mark == u"゛") {
        if (among(u"かきくけこさしすせそたちつてとはひふへほカキクケコサシスセソタチツテトハヒフヘホ"))
            return QChar(char16_t(c + 1));
        if (among(u"がぎぐげござじずぜぞだぢづでどばびぶべぼガギグゲゴザジズゼゾダヂヅデドバビブベボ"))
            return QChar(char16_t(c - 1));
        if (among(u"ぱぴぷぺぽパピプペポ"))
            return QChar(char16_t(c - 1));
        if (c == u'う')
            return QStringLiteral("ゔ");
        if (c == u'ウ')
            return QStringLiteral("ヴ");
        if (c == u'ゔ')
            return QStringLiteral("う");
        if (c == u'ヴ')
            return QStringLiteral("ウ");
    } else if (mark == u"゜") {
        // は, ば and ぱ follow one another, so ゜ adds 2 on は and 1 on ば, and takes 2 off ぱ to return
        // to は.
        if (among(u"はひふへほハヒフヘホ"))
            return QChar(char16_t(c + 2));
        if (among(u"ばびぶべぼバビブベボ"))
            return QChar(char16_t(c + 1));
        if (among(u"ぱぴぷぺぽパピプペポ"))
            return QChar(char16_t(c - 2));
    } else if (mark == u"小") {
        // Small kana sit just before their full forms, so 小 subtracts 1 (あ to ぁ) or adds 1 back.
        // The half-width ones have no such order and are paired by their position in two strings.
        if (among(u"あいうえおつやゆよわアイウエオツヤユヨワ"))
            return QChar(char16_t(c - 1));
        if (among(u"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ"))
            return QChar(char16_t(c + 1));
        const QString half = QStringLiteral("ｱｲｳｴｵﾂﾔﾕﾖ"), small = QStringLiteral("ｧｨｩｪｫｯｬｭｮ");
        if (const qsizetype i = half.indexOf(QChar(c)); i >= 0)
            return small.at(i);
        if (const qsizetype i = small.indexOf(QChar(c)); i >= 0)
            return half.at(i);
    }
    return {};
}

QPushButton* keyButton(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    // Not auto-default, so a focused key does not take Enter; 確定 alone is the default button.
    b->setAutoDefault(false);
    // The pad and the mouse press it; the keyboard's typing stays in the line.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

QStringList NameEntry::pageNames()
{
    //: The name keyboard's pages: hiragana, katakana, half-width katakana, letters and digits, full-width letters and digits. Short: they share one row.
    return {QCoreApplication::translate("NameKeyboard", "ひらがな"), QCoreApplication::translate("NameKeyboard", "カタカナ"),
            QCoreApplication::translate("NameKeyboard", "ｶﾀｶﾅ"), QCoreApplication::translate("NameKeyboard", "英数"),
            QCoreApplication::translate("NameKeyboard", "全角英数")};
}

NameEntry::NameEntry(const QString& title, const QString& prompt, const QString& initial, int maxCharacters,
                     QWidget* parent)
    : QDialog(parent), maxCharacters_(maxCharacters)
{
    setWindowTitle(title);
    // The key a controller is on, plain to see from a sofa.
    setStyleSheet("QPushButton:focus { background-color: #308cc6; color: white; border: 2px solid #ffdc50; }");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(prompt, this);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    edit_ = new QLineEdit(this);
    edit_->setObjectName("name");
    // The field takes only what will be kept, typed or pasted; a longer name
    // shows as it would be kept.
    if (maxCharacters_ > 0) {
        // A limit of 0 or less leaves the field unbounded and the initial text whole.
        edit_->setValidator(new CharacterLimit(maxCharacters_, edit_));
        edit_->setText(FirstCharacters(initial, maxCharacters_));
    } else {
        edit_->setText(initial);
    }
    layout->addWidget(edit_);

    auto* pages = new QHBoxLayout;
    const QStringList names = pageNames();
    for (int p = 0; p < names.size(); ++p) {
        auto* b = keyButton(names[p], this);
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, [this, p] { showPage(p); });
        pageButtons_ << b;
        pages->addWidget(b);
    }
    layout->addLayout(pages);

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto* k = keyButton(QString(), this);
            QSizePolicy policy = k->sizePolicy();
            // A key with no character is hidden but keeps its place, so the grid does not close up
            // between pages.
            policy.setRetainSizeWhenHidden(true);
            k->setSizePolicy(policy);
            connect(k, &QPushButton::clicked, this, [this, k] { type(k->text()); });
            grid->addWidget(k, r, c);
            keys_ << k;
        }
    layout->addLayout(grid);

    auto* actions = new QHBoxLayout;
    for (const QString& mark : {QStringLiteral("゛"), QStringLiteral("゜"), QStringLiteral("小")}) {
        auto* b = keyButton(mark, this);
        connect(b, &QPushButton::clicked, this, [this, mark] { applyMark(mark); });
        marks_ << b;
        actions->addWidget(b);
    }
    auto* space = keyButton(QCoreApplication::translate("NameKeyboard", "空白"), this);
    connect(space, &QPushButton::clicked, this, [this] { type(halfWidthPage(page_) ? " " : "　"); });
    actions->addWidget(space);
    auto* erase = keyButton(QCoreApplication::translate("NameKeyboard", "削除"), this);
    connect(erase, &QPushButton::clicked, this, [this] { this->erase(); });
    actions->addWidget(erase);
    actions->addStretch();
    auto* ok = keyButton(QCoreApplication::translate("NameKeyboard", "確定"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    actions->addWidget(ok);
    auto* cancel = keyButton(QCoreApplication::translate("NameKeyboard", "取消"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    actions->addWidget(cancel);
    layout->addLayout(actions);

    // Every push button gets the filter, including the page, mark and action keys, so typing
    // reaches the name from any of them.
    for (QWidget* w : findChildren<QPushButton*>())
        w->installEventFilter(this);
    showPage(0);
    sizeKeys();
    edit_->setFocus();
}

void NameEntry::sizeKeys()
{
    // Larger than the dialog's text, which grows with the board; a square each.
    QFont keyFont = font();
    if (keyFont.pointSizeF() > 0)
        keyFont.setPointSizeF(keyFont.pointSizeF() * 1.3);
    // For a key font 16 pixels high, the side is 16 * 7 / 4 = 28.
    const int side = QFontMetrics(keyFont).height() * 7 / 4;
    // Square, however wide the style would make a push button.
    for (QPushButton* k : keys_) {
        k->setFont(keyFont);
        k->setFixedSize(side, side);
    }
    // The sound marks are small glyphs: at the dialog's size they read as dots.
    for (QPushButton* k : marks_) {
        k->setFont(keyFont);
        k->setFixedSize(side, side);
    }
}

void NameEntry::changeEvent(QEvent* ev)
{
    QDialog::changeEvent(ev);
    // keys_ is empty until the constructor has built the grid, so a font change before then does
    // nothing.
    if (ev->type() == QEvent::FontChange && !keys_.isEmpty())
        sizeKeys();
}

QString NameEntry::text() const
{
    return edit_->text();
}

void NameEntry::setText(const QString& text)
{
    edit_->setText(text);
}

void NameEntry::showPage(int page)
{
    const int count = int(pageNames().size());
    // Wraps both ways, so the shoulder buttons cycle: with 5 pages, page -1 becomes ((-1 % 5) + 5)
    // % 5 = 4, and page 5 becomes 0.
    page_ = ((page % count) + count) % count;
    for (int p = 0; p < pageButtons_.size(); ++p)
        pageButtons_[p]->setChecked(p == page_);
    const QStringList lines = rows(page_);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            QPushButton* k = keys_[r * kColumns + c];
            // A row shorter than the grid leaves its remaining keys as gaps.
            const QChar ch = c < lines[r].size() ? lines[r].at(c) : QChar(u'_');
            k->setText(ch == u'_' ? QString() : QString(ch));
            k->setVisible(ch != u'_');
        }
}

void NameEntry::type(const QString& characters)
{
    // The limit counts code points through toUcs4, so a surrogate pair is one character; once the
    // name is full, keys type nothing.
    if (characters.isEmpty() || (maxCharacters_ > 0 && text().toUcs4().size() >= maxCharacters_))
        return;
    edit_->insert(characters);
}

void NameEntry::erase()
{
    edit_->backspace();
}

void NameEntry::applyMark(const QString& mark)
{
    const QString now = text();
    // The cursor position counts UTF-16 units, and the mark works on the unit just left of it; at
    // the start of the line there is none, and nothing changes.
    const int at = edit_->cursorPosition();
    if (at <= 0)
        return;
    const QChar last = now.at(at - 1);
    const QString other = marked(last, mark);
    if (!other.isEmpty()) {
        edit_->setText(now.left(at - 1) + other + now.mid(at));
        // The replacement is one unit long, so the cursor returns to just after it.
        edit_->setCursorPosition(at);
        return;
    }
    // Half-width kana take their sound marks as characters of their own.
    if (last.unicode() >= 0xff66 && last.unicode() <= 0xff9d && mark != u"小")
        type(mark == u"゛" ? QStringLiteral("ﾞ") : QStringLiteral("ﾟ"));
}

bool NameEntry::padKey(PadKey key)
{
    switch (key) {
    case PadKey::X: erase(); return true;
    case PadKey::Y: type(halfWidthPage(page_) ? " " : "　"); return true;
    case PadKey::LeftShoulder: showPage(page_ - 1); return true;
    case PadKey::RightShoulder: showPage(page_ + 1); return true;
    case PadKey::Start: accept(); return true;
    default: return false;
    }
}

bool NameEntry::eventFilter(QObject* obj, QEvent* ev)
{
    // Typing while the pad's focus is on a key goes to the name all the same.
    if (ev->type() == QEvent::KeyPress && obj != edit_) {
        auto* key = static_cast<QKeyEvent*>(ev);
        // Only printable text or Backspace is redirected; arrows, Enter and the like still act on
        // the focused key.
        const bool typing = (!key->text().isEmpty() && key->text().at(0).isPrint()) || key->key() == Qt::Key_Backspace;
        if (typing) {
            edit_->setFocus();
            // The event is handed to the line edit itself and then swallowed, so the button never
            // sees it.
            QApplication::sendEvent(edit_, ev);
            return true;
        }
    }
    return QDialog::eventFilter(obj, ev);
}

} // namespace kz
