#include "presentation/CommentaryPanel.h"

#include "platform/Fonts.h"
#include "platform/Surface.h"
#include "world/Form.h"
#include "world/World.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace kz {

namespace {

// Over the crowd, above Are You Ready? and Press Key! (from 64 down) and
// above where the athlete runs; only the top of a high jump comes up here.
// Picture pixels: two lines; a longer line widens it to the left, as far as
// the arena's left edge.
const QRect kPanel(300, 3, 482, 48);
constexpr int kLeftmost = 8;
constexpr double kPoints = 11;
constexpr int kMarginLeft = 6, kMarginRight = 4;

class Panel final : public QLabel {
public:
    explicit Panel(Surface* arena) : QLabel(arena), arena_(arena)
    {
        setObjectName("commentary");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(10, 16, 48));
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
        arena->installEventFilter(this);
        place();
    }

    // Kept as a phrase, so that a language switch says it again.
    const Phrase& shown() const { return shown_; }
    void showText(const Phrase& text)
    {
        shown_ = text;
        setText(text.text());
        place();
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == arena_ && event->type() == QEvent::Resize)
            place();
        return false;
    }
    // The panel grows with the arena, its text drawn at the scale (sharp);
    // its width is measured at 1x, so it is the same share at every scale.
    void place()
    {
        const PixelScale n = arena_->scale();
        const QFontMetricsF fm(GameFont(Face::PGothic, kPoints));
        qreal widest = 0;
        for (const QString& line : text().split('\n'))
            widest = std::max(widest, fm.horizontalAdvance(line));
        QRect area = kPanel;
        const int wanted = static_cast<int>(std::ceil(widest)) + kMarginLeft + kMarginRight + 2;
        area.setLeft(std::max(kLeftmost, std::min(area.left(), area.right() + 1 - wanted)));
        setGeometry(n.toLogical(area));
        setFont(GameFont(Face::PGothic, kPoints * n.logical()));
        setContentsMargins(n.toLogical(kMarginLeft), 0, n.toLogical(kMarginRight), 0);
    }
    Surface* arena_;
    Phrase shown_;
};

QPointer<Panel> gPanel;

Panel* panel()
{
    Surface* arena = am().BGV;
    if (!arena)
        return nullptr;
    if (!gPanel || gPanel->parent() != arena)
        gPanel = new Panel(arena);
    return gPanel;
}

} // namespace

void ShowCommentary(const Phrase& text)
{
    Panel* p = panel();
    if (!p)
        return;
    p->showText(text);
    p->raise();
    p->show();
}

void HideCommentary()
{
    if (gPanel) {
        gPanel->hide();
        gPanel->showText(Phrase());
    }
}

bool CommentaryShown()
{
    return gPanel && gPanel->isVisibleTo(gPanel->parentWidget());
}

QString CommentaryText()
{
    return gPanel ? gPanel->text() : QString();
}

void RetranslateCommentary()
{
    if (gPanel && !gPanel->shown().isEmpty())
        gPanel->showText(gPanel->shown());
}

} // namespace kz
