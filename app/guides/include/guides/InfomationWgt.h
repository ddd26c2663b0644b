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
// A message that a file cannot be written, followed by a line with why: the system's reason
// (platform::files::whyNotWritten's "<place>: <text>") in the user's language where the program
// knows it (a full disk, the quota, a read-only disk, no permission), else as the system says it,
// followed by the folder that refused (shownFilePath) where it is not the file itself and the
// reason does not hold for the whole disk. Without a reason the message
// alone.
QString withWriteReason(const QString& message, const QString& file, const QString& reason);

class InfomationWgt : public QDialog {
    Q_OBJECT
public:
    explicit InfomationWgt(QWidget* parent = nullptr);
    ~InfomationWgt() override;

    // The message; one too long for the box at its font size is written smaller, as far as it
    // must, down to 12 px.
    void setText(const QString& text);

private:
    std::unique_ptr<Ui::InfomationWgt> ui;
    QString m_textStyle;  // the message's style as the form gives it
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
