#pragma once
// The program's two small modal message dialogs. Callers create one without a parent, set its
// message, run it with exec() and delete it. exec() answers 1 after OK and 0 after Cancel or
// Escape.
//   InfomationWgt: a message with one OK button (a refused camera consent, a failed update).
//   InfomationConfirmWgt: a question with OK and Cancel; it stays above other windows.

#include <QDialog>
#include <memory>

namespace Ui {
class InfomationWgt;
class InfomationConfirmWgt;
}  // namespace Ui

// A file's path as the user's file manager shows it in a message: the home folder as "~".
QString shownFilePath(const QString& file);

class InfomationWgt : public QDialog {
    Q_OBJECT
public:
    explicit InfomationWgt(QWidget* parent = nullptr);
    ~InfomationWgt() override;

    void setText(const QString& text);

private:
    std::unique_ptr<Ui::InfomationWgt> ui;
};

class InfomationConfirmWgt : public QDialog {
    Q_OBJECT
public:
    explicit InfomationConfirmWgt(QWidget* parent = nullptr);
    ~InfomationConfirmWgt() override;

    void setText(const QString& text);

private:
    std::unique_ptr<Ui::InfomationConfirmWgt> ui;
};
