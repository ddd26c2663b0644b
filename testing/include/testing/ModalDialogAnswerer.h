#pragma once
// Answers modal dialogs in widget tests, without waiting. The test says beforehand how the next
// dialog of a class is to be answered; when a dialog of that class shows and is modal once its own
// event loop has started (from exec(), or shown first and made modal then), the answer runs. A modal dialog that no answer
// was given for is rejected at once and listed, so a forgotten answer fails the test instead of
// hanging it.
//
//   senzo::testing::ModalDialogAnswerer answerer;
//   answerer.answerNext("RequestAuthorityWgt", QDialog::Rejected);
//   answerer.answerNext("InfomationWgt", [&](QDialog& d) { shown = labelText(d); d.accept(); });
//   page.onSigEnableDistance(true);
//   EXPECT_EQ(answerer.answered(), QStringList({"RequestAuthorityWgt", "InfomationWgt"}));
//   EXPECT_TRUE(answerer.unexpected().isEmpty());

#include <QObject>
#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

namespace senzo::testing {

class ModalDialogAnswerer : public QObject {
public:
    using Action = std::function<void(QDialog&)>;

    // Watches every window of the application until destroyed.
    ModalDialogAnswerer();
    ~ModalDialogAnswerer() override;

    // The next modal dialog that inherits className gets this answer; answers of one class are
    // used in the order given.
    void answerNext(const char* className, Action action);
    // ... is closed with QDialog::done(result).
    void answerNext(const char* className, int result);

    // Class names of the dialogs answered, in order.
    const QStringList& answered() const { return answered_; }
    // Class names of the modal dialogs that showed without an answer (each was rejected).
    const QStringList& unexpected() const { return unexpected_; }
    // Answers given but not used yet.
    int pending() const { return static_cast<int>(answers_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QDialog& dialog);

    struct Answer {
        QByteArray className;
        Action action;
    };
    std::deque<Answer> answers_;
    QStringList answered_;
    QStringList unexpected_;
};

}  // namespace senzo::testing
