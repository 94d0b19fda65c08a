#include "presentation/CommentaryPanel.h"

#include "platform/Fonts.h"
#include "platform/Surface.h"
#include "world/Form.h"
#include "world/World.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace kz {

namespace {

// Over the crowd, above Are You Ready? and Press Key! (from 64 down) and
// above where the athlete runs; only the top of a high jump comes up here.
// Picture pixels: two lines, or three for a knockout.
const QRect kPanel(300, 3, 482, 40);
constexpr int kLine = 18;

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
    Phrase shown;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == arena_ && event->type() == QEvent::Resize)
            place();
        return false;
    }
    // The panel grows with the arena, its text drawn at the scale (sharp).
    void place()
    {
        const PixelScale n = arena_->scale();
        const int lines = static_cast<int>(text().count('\n')) + 1;
        QRect area = kPanel;
        if (lines > 2)
            area.setHeight(kPanel.height() + (lines - 2) * kLine);
        setGeometry(n.toLogical(area));
        setFont(GameFont(Face::PGothic, 9.5 * n.logical()));
        setContentsMargins(n.toLogical(6), 0, n.toLogical(4), 0);
    }
    Surface* arena_;

public:
    void showText(const Phrase& text)
    {
        shown = text;
        setText(text.text());
        place();
    }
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
        gPanel->shown = Phrase();
        gPanel->clear();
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
    if (gPanel && !gPanel->shown.isEmpty())
        gPanel->showText(gPanel->shown);
}

} // namespace kz
