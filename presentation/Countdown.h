#pragma once
// The countdown before the run, shown as well as heard: three lamps over the
// arena, numbered 3, 2, 1, that light one by one with the three beeps and go
// out as the athlete runs. They are a widget of their own over the arena
// view, never part of its picture, and nothing of them is traced, so a
// routine and its transcript are the same with them or without.

#include <QWidget>

namespace kz {

class CountdownLamps final : public QWidget {
    Q_OBJECT
public:
    explicit CountdownLamps(QWidget* arena);
    // Where they stand over the arena, in picture pixels; the board places
    // them at its scale, and they draw themselves at whatever size they get.
    static QRect pictureArea();
    // How many are lit, 0 to 3.
    int lit() const { return lit_; }
    void setLit(int lamps);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lit_ = 0;
};

// Lights the first `lamps` (1 to 3) and shows them at once, unless the
// player turned 表示 → カウントダウン off. Neither pauses nor traces.
void ShowCountdown(int lamps);
// Puts them out and takes them off the arena.
void HideCountdown();

// The countdown of one routine: whatever way it ends (the run starts, the
// routine is stopped, the program ends), the lamps go out with it.
class CountdownShown {
public:
    CountdownShown() = default;
    ~CountdownShown() { HideCountdown(); }
    CountdownShown(const CountdownShown&) = delete;
    CountdownShown& operator=(const CountdownShown&) = delete;
};

} // namespace kz
