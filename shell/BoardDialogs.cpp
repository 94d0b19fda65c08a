/*
 * Builds the table and report dialogs and runs them modally for the BoardDialogs overrides.
 * MakeTableDialog fills a QTableWidget with one Cell per heading in each row. Each cell is tagged
 * with its row's given index, and with a sort key when its text is a number. Clicks on sortable
 * headings reorder the rows, and TableRowOf reads the tag back, so chooseInTable returns the
 * caller's index rather than the row's place on screen. MakeReportDialog stacks a heading, a grid
 * of facts, an optional ChartView and buttons; button k ends it with k + 1, which showReport turns
 * back into k. Both scale their spacing and are cut to fit the screen.
 */
#include "shell/BoardDialogs.h"

#include "shell/NameEntry.h"
#include "world/Phrase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kz {

namespace {

// Stored on every cell, so that after the rows are sorted a view row still maps back to the
// caller's index.
constexpr int kRowRole = Qt::UserRole + 1; // the row's index as given
constexpr int kKeyRole = Qt::UserRole + 2; // a number to sort by

// Sorts by the number in a cell when it has one, else by its text.
class Cell final : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Numeric cells compare as numbers, so 9 comes before 10, where text would put "10" first. A
    // cell without a number is less than one with a number, so text and blank cells lead in
    // ascending order and trail in descending order.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant a = data(kKeyRole), b = other.data(kKeyRole);
        if (a.isValid() && b.isValid())
            return a.toDouble() < b.toDouble();
        if (a.isValid() != b.isValid())
            return b.isValid(); // blanks first
        return text() < other.text();
    }
};

// The room around and between the parts grows with the text.
void spaceOut(QBoxLayout* layout, int scale)
{
    // A scale of zero or below counts as 1, so the room never vanishes; scale 2 gives 24-pixel
    // margins and 16-pixel spacing.
    const int s = std::max(1, scale);
    layout->setContentsMargins(12 * s, 12 * s, 12 * s, 12 * s);
    layout->setSpacing(8 * s);
}

QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText); // names are shown as typed
    return l;
}

// The picture of a report, drawn afresh at whatever size it is given.
class ChartView final : public QWidget {
public:
    // The size is only a minimum; the Expanding policy lets the layout give the chart more room,
    // and every paint redraws it over the whole current rect.
    ChartView(std::function<void(QPainter&, const QRect&)> draw, QSize size, QWidget* parent)
        : QWidget(parent), draw_(std::move(draw))
    {
        setMinimumSize(size);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // An empty drawing function paints nothing instead of being called.
        if (draw_)
            draw_(p, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> draw_;
};

// Fits the dialog to what it holds, within the screen.
void fitToScreen(QDialog& box)
{
    // The size the layouts ask for is cut, in each dimension, to 90% of the screen's free area:
    // 1920x1040 allows at most 1728x936. With no screen the adjusted size stands.
    box.adjustSize();
    if (const QScreen* screen = box.screen()) {
        const QSize room = screen->availableGeometry().size() * 9 / 10;
        box.resize(box.size().boundedTo(room));
    }
}

} // namespace

// The returned dialog owns the table and the buttons as its children; the caller runs it and finds
// the table by the name "table".
std::unique_ptr<QDialog> MakeTableDialog(QWidget* parent, const QString& title, const QString& prompt,
                                         const TableView& view, bool choosing)
{
    auto box = std::make_unique<QDialog>(parent);
    box->setWindowTitle(title);
    // The text grows with the board as every dialog does (DisplayControl).
    box->ensurePolished();
    auto* layout = new QVBoxLayout(box.get());
    spaceOut(layout, view.scale);
    if (!prompt.isEmpty())
        layout->addWidget(textLabel(prompt, box.get()));
    // The column count comes from the headings, so values in a row past the last heading are never
    // shown.
    auto* table = new QTableWidget(static_cast<int>(view.rows.size()), static_cast<int>(view.headings.size()), box.get());
    table->setObjectName("table");
    table->setHorizontalHeaderLabels(view.headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only a choosing dialog lets a row be selected or take the focus; a table that is only shown
    // stays inert.
    table->setSelectionMode(choosing ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
    table->setFocusPolicy(choosing ? Qt::StrongFocus : Qt::NoFocus);
    table->setWordWrap(false);
    QFont bold = table->font();
    bold.setBold(true);
    for (std::size_t r = 0; r < view.rows.size(); ++r) {
        // Marked rows are named by their given index: an index listed twice marks its row once,
        // and one out of range marks nothing.
        const bool marked = std::find(view.marked.begin(), view.marked.end(), static_cast<int>(r)) != view.marked.end();
        for (int c = 0; c < view.headings.size(); ++c) {
            const QString text = view.rows[r].value(c);
            auto* item = new Cell(text);
            bool number = false;
            // The whole text must parse as a number: "12.5" gets the key 12.5, while "12 pts" or
            // empty text gets none and sorts by its text.
            const double v = text.toDouble(&number);
            if (number)
                item->setData(kKeyRole, v);
            // Written on every column, though TableRowOf reads only column 0.
            item->setData(kRowRole, static_cast<int>(r));
            // Numbers line up on the right, as in a score sheet.
            item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
            if (marked) {
                // The black foreground keeps the text dark on the pale yellow, whatever the
                // palette's text colour.
                item->setBackground(QColor(255, 236, 140));
                item->setForeground(Qt::black);
                item->setFont(bold);
            }
            table->setItem(static_cast<int>(r), c, item);
        }
    }
    // Only the columns that say so sort, each way in turn, on a click of their heading.
    const std::vector<int> sortable = view.sortColumns;
    auto* header = table->horizontalHeader();
    // With no sortable column, the headings don't react to clicks at all.
    header->setSectionsClickable(!sortable.empty());
    for (int c = 0; c < view.headings.size(); ++c)
        if (std::find(sortable.begin(), sortable.end(), c) != sortable.end())
            table->horizontalHeaderItem(c)->setToolTip(Phrase::translate("Dialog", "クリックで並べ替えます").text());
    // The table's own sorting stays off, and each click sorts once. A first click on a column
    // sorts it descending, a second click on it sorts ascending, a third sorts descending again,
    // and a click on another column starts over descending.
    QObject::connect(header, &QHeaderView::sectionClicked, table, [table, header, sortable](int c) {
        if (std::find(sortable.begin(), sortable.end(), c) == sortable.end())
            return;
        const bool again = header->isSortIndicatorShown() && header->sortIndicatorSection() == c;
        // Numbers and dates: the highest and the newest first, then the other way.
        const Qt::SortOrder order = again && header->sortIndicatorOrder() == Qt::DescendingOrder ? Qt::AscendingOrder
                                                                                                   : Qt::DescendingOrder;
        header->setSortIndicatorShown(true);
        header->setSortIndicator(c, order);
        // Uses Cell::operator<, so numeric cells go by value.
        table->sortItems(c, order);
    });
    // Rows as tall as their text, columns with room to breathe.
    const int pad = 6 * std::max(1, view.scale);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // At scale 2 the pad is 12: each row is the font's height plus 12, and each column is widened
    // by 24 beyond its contents.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + pad);
    table->resizeColumnsToContents();
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, table->columnWidth(c) + 2 * pad);
    header->setStretchLastSection(true);
    // The minimum width adds up every column, both frames and 4 pixels of slack, so no column
    // starts clipped.
    int width = 2 * table->frameWidth() + 4;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    // Room is kept for at least 1 and at most 12 rows: an empty table still keeps one row, and 30
    // rows show 12 and scroll.
    const int rows = std::clamp(static_cast<int>(view.rows.size()), 1, 12);
    // The header as tall as it will be shown: its height is not known before then.
    table->setMinimumSize(width, header->sizeHint().height() + rows * table->verticalHeader()->defaultSectionSize()
                                     + 2 * table->frameWidth() + 2);
    layout->addWidget(table);
    // A table that is only shown offers just Ok; a choosing one adds Cancel, which rejects the
    // dialog.
    auto* buttons = new QDialogButtonBox(choosing ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel : QDialogButtonBox::Ok,
                                         box.get());
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, box.get(), &QDialog::reject);
    if (choosing) {
        // With the first cell current, Ok alone picks view row 0; on an empty table there is no
        // current row, and the choice comes out empty. Activating a row accepts at once.
        table->setCurrentCell(0, 0);
        QObject::connect(table, &QTableWidget::itemActivated, box.get(), &QDialog::accept);
    }
    fitToScreen(*box);
    return box;
}

// A view row with no item in column 0, such as -1 when nothing is current, yields -1.
int TableRowOf(const QTableWidget& t, int viewRow)
{
    const QTableWidgetItem* item = t.item(viewRow, 0);
    return item ? item->data(kRowRole).toInt() : -1;
}

// Buttons end the dialog with done(k + 1), so a result of 0 still means it was closed without any
// button.
std::unique_ptr<QDialog> MakeReportDialog(QWidget* parent, const QString& title, const Report& report)
{
    auto box = std::make_unique<QDialog>(parent);
    box->setWindowTitle(title);
    box->ensurePolished();
    auto* layout = new QVBoxLayout(box.get());
    spaceOut(layout, report.scale);
    QLabel* heading = textLabel(report.heading, box.get());
    QFont big = heading->font();
    big.setBold(true);
    // A font sized in pixels reports a point size of -1 and keeps its size; otherwise the heading
    // is 1.3 times larger, so 10 pt becomes 13 pt.
    big.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 1.3 : big.pointSizeF());
    heading->setFont(big);
    layout->addWidget(heading);
    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(12 * std::max(1, report.scale));
    facts->setVerticalSpacing(2 * std::max(1, report.scale));
    int row = 0;
    // Facts keep their order, one grid row each: the label is right-aligned in column 0, and the
    // value sits in column 1, which takes all the spare width.
    for (const auto& [label, value] : report.facts) {
        QLabel* l = textLabel(label, box.get());
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        facts->addWidget(l, row, 0);
        facts->addWidget(textLabel(value, box.get()), row, 1);
        ++row;
    }
    facts->setColumnStretch(1, 1);
    layout->addLayout(facts);
    // Only a report with a drawing function gets a chart, and the chart takes the layout's spare
    // height.
    if (report.chart) {
        auto* chart = new ChartView(report.chart, report.chartSize, box.get());
        chart->setObjectName("chart");
        chart->setToolTip(report.chartText);
        chart->setAccessibleDescription(report.chartText);
        layout->addWidget(chart, 1);
    }
    auto* buttons = new QDialogButtonBox(box.get());
    for (int k = 0; k < report.buttons.size(); ++k) {
        // The first button is the accepting and default one, so Enter chooses index 0.
        QPushButton* b = buttons->addButton(report.buttons[k], k == 0 ? QDialogButtonBox::AcceptRole
                                                                      : QDialogButtonBox::ActionRole);
        QDialog* d = box.get();
        QObject::connect(b, &QPushButton::clicked, d, [d, k] { d->done(k + 1); });
        if (k == 0)
            b->setDefault(true);
    }
    layout->addWidget(buttons);
    fitToScreen(*box);
    return box;
}

std::optional<QString> BoardDialogs::askText(const QString& title, const QString& prompt, const QString& initial,
                                             int maxCharacters)
{
    // Any result other than Accepted, Cancel included, gives nullopt.
    NameEntry box(title, prompt, initial, maxCharacters, parent());
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.text();
}

std::optional<int> BoardDialogs::chooseInTable(const QString& title, const QString& prompt, const QStringList& lines,
                                               const TableView& table)
{
    const auto box = MakeTableDialog(parent(), title, prompt, table, true);
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    // Found by the name that MakeTableDialog gave the table.
    const auto* t = box->findChild<QTableWidget*>("table");
    const int row = t ? TableRowOf(*t, t->currentRow()) : -1;
    // The row is checked against lines, not against the table: an index the table has but lines
    // lacks gives nullopt.
    if (row < 0 || row >= lines.size())
        return std::nullopt;
    return row;
}

void BoardDialogs::showTable(const QString& title, const QString& prompt, const TableView& table)
{
    // The temporary dialog is destroyed as soon as exec returns.
    MakeTableDialog(parent(), title, prompt, table, false)->exec();
}

std::optional<int> BoardDialogs::showReport(const QString& title, const Report& report)
{
    const int result = MakeReportDialog(parent(), title, report)->exec();
    // A result of 0 (closed without a button) or one past the last button gives nullopt; button k
    // ends with k + 1 and yields k, so the second button gives 1.
    if (result < 1 || result > report.buttons.size())
        return std::nullopt;
    return result - 1;
}

} // namespace kz
