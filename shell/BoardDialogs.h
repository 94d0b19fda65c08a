#pragma once
// The game's dialogs in the real window: Qt's own boxes, the name keyboard
// for a name (shell/NameEntry), and for the records a table (to read, or to
// choose a row from, sortable where it says so) and a report with its
// picture. Their text grows with the board's scale.

#include "platform/QtPlatform.h"

#include <memory>

class QDialog;
class QTableWidget;

namespace kz {

class BoardDialogs final : public QtDialogs {
public:
    using QtDialogs::QtDialogs;
    std::optional<QString> askText(const QString& title, const QString& prompt, const QString& initial,
                                   int maxCharacters) override;
    std::optional<int> chooseInTable(const QString& title, const QString& prompt, const QStringList& lines,
                                     const TableView& table) override;
    void showTable(const QString& title, const QString& prompt, const TableView& table) override;
    std::optional<int> showReport(const QString& title, const Report& report) override;
};

// The dialogs, built but not shown, for the above and for tests. A table
// dialog's table is its child named "table"; a row's place in the view
// maps back to the row given through TableRowOf.
std::unique_ptr<QDialog> MakeTableDialog(QWidget* parent, const QString& title, const QString& prompt,
                                         const TableView& table, bool choosing);
int TableRowOf(const QTableWidget& t, int viewRow);
// Closed by button k: the dialog's result is k + 1.
std::unique_ptr<QDialog> MakeReportDialog(QWidget* parent, const QString& title, const Report& report);

} // namespace kz
