#include "platform/QtPlatform.h"

#include "platform/EndSignals.h"
#include "platform/TextLimit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sys/prctl.h>

namespace kz {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now())
{
    // The kernel lets a sleep of this thread run up to 50 us long by
    // default, to batch wake-ups; a frame should end when it is due.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

double SteadyClock::now() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

namespace {

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

void SteadyClock::pause(double ms)
{
    const long long start = monotonicNs();
    const long long due = start + std::llround(ms * 1e6);
    const long long aim = std::max(start, due - leadNs_);
    const timespec deadline{static_cast<time_t>(aim / 1000000000LL), static_cast<long>(aim % 1000000000LL)};
    // A signal that asks the program to end cuts the pause short: the game
    // ends at the next yield instead of after the pause.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR && !EndSignalPending()) {
    }
    // A slow average of how late waking comes; a thread held up by the
    // scheduler counts for little and never makes a pause more than
    // 0.2 ms short.
    const long long late = monotonicNs() - aim;
    leadNs_ = std::clamp((7 * leadNs_ + late) / 8, 0LL, 200000LL);
}

QDateTime SteadyClock::wallClock() const
{
    return QDateTime::currentDateTime();
}

void QtEventPump::yield()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::waitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

QtTicker::QtTicker() : timer_(new QTimer)
{
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] {
        if (tick_)
            tick_();
    });
}

QtTicker::~QtTicker()
{
    delete timer_;
}

void QtTicker::start(int intervalMs, std::function<void()> tick)
{
    tick_ = std::move(tick);
    timer_->start(intervalMs);
}

void QtTicker::stop()
{
    timer_->stop();
}

bool QtDialogs::askYesNo(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent_);
    // The questions speak of these buttons by name, whether or not Qt's own
    // Japanese texts are installed.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Dialog", "はい(&Y)"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("Dialog", "いいえ(&N)"));
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::askText(const QString& title, const QString& prompt,
                                          const QString& initial, int maxCharacters)
{
    QInputDialog box(parent_);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(initial);
    // The field takes only what will be kept; a longer name shows as it would be kept.
    if (auto* field = box.findChild<QLineEdit*>(); field && maxCharacters > 0) {
        field->setValidator(new CharacterLimit(maxCharacters, field));
        field->setText(FirstCharacters(initial, maxCharacters));
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

void QtDialogs::inform(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok, parent_);
    box.exec();
}

void QtDialogs::warn(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<int> QtDialogs::choose(const QString& title, const QString& prompt, const QStringList& items)
{
    std::vector<DialogOption> none;
    return chooseWithOptions(title, prompt, items, none);
}

std::optional<int> QtDialogs::chooseWithOptions(const QString& title, const QString& prompt, const QStringList& items,
                                                std::vector<DialogOption>& options)
{
    QDialog box(parent_);
    box.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(prompt, &box));
    auto* list = new QListWidget(&box);
    list->addItems(items);
    list->setCurrentRow(0);
    // Wide enough for the longest line, tall enough for ten without scrolling.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24);
    list->setMinimumHeight(std::min<int>(10, static_cast<int>(items.size())) * list->sizeHintForRow(0) + 2 * list->frameWidth() + 4);
    layout->addWidget(list);
    // Each setting on a line of its own, in order, so that the keyboard's
    // and a controller's moves reach them one after another.
    std::vector<std::vector<QAbstractButton*>> optionButtons;
    for (const DialogOption& o : options) {
        auto* row = new QHBoxLayout;
        std::vector<QAbstractButton*> buttons;
        if (o.choices.isEmpty()) {
            auto* tick = new QCheckBox(o.label, &box);
            tick->setChecked(o.chosen != 0);
            row->addWidget(tick);
            buttons.push_back(tick);
        } else {
            row->addWidget(new QLabel(o.label, &box));
            auto* group = new QButtonGroup(&box);
            for (qsizetype c = 0; c < o.choices.size(); ++c) {
                auto* radio = new QRadioButton(o.choices[c], &box);
                radio->setChecked(c == o.chosen);
                group->addButton(radio);
                row->addWidget(radio);
                buttons.push_back(radio);
            }
        }
        row->addStretch(1);
        layout->addLayout(row);
        optionButtons.push_back(std::move(buttons));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &box, &QDialog::accept);
    list->setFocus();
    const bool accepted = box.exec() == QDialog::Accepted;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& b = optionButtons[i];
        if (options[i].choices.isEmpty()) {
            options[i].chosen = b.front()->isChecked() ? 1 : 0;
            continue;
        }
        for (std::size_t c = 0; c < b.size(); ++c)
            if (b[c]->isChecked())
                options[i].chosen = static_cast<int>(c);
    }
    if (!accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}

} // namespace kz
