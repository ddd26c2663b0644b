#pragma once
// Feedback: the small entry beside the main window with two choices, and the suggestion page.
//
// FeedBackWgt opens a new suggestion page or survey page (deleting the previous page of that kind),
// holds the main window back and asks it to hide (sigHideMainWindow); each page hands
// back with sigBackFromSurvey(true), which the entry relays. The entry hides itself when another
// window becomes active.
//
// BackSuggestPage takes a text of up to CommentTextEdit::kMaxLength characters and sends it as a
// one-pair survey event ("backsuggestion"); OK sends and leaves, Cancel leaves. It is dragged by
// its top 100 pixels, and the drag moves the main window's place, where it reappears.
//
// A close from the window system (Alt+F4 and the like) leaves a page as Cancel does, so that the
// main window may come back.

#include <QTextEdit>
#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "widgets/BandDrag.h"

class SatisfySurveyPage;

namespace Ui {
class FeedBackWgt;
class BackSuggestPage;
}  // namespace Ui

class BackSuggestPage;

class FeedBackWgt : public QWidget {
    Q_OBJECT
public:
    // The clock is handed to the survey page (its delayed return).
    explicit FeedBackWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~FeedBackWgt() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    BackSuggestPage* suggestionPage() const { return m_suggestPage; }
    SatisfySurveyPage* surveyPage() const { return m_surveyPage; }

signals:
    void sigBackFromSurvey(bool show);
    void sigHideMainWindow();

public slots:
    void onBtnSuggestClicked();
    void onBtnSurveyClicked();

private:
    std::unique_ptr<Ui::FeedBackWgt> ui;
    const ProgramClock& m_clock;
    SatisfySurveyPage* m_surveyPage = nullptr;
    BackSuggestPage* m_suggestPage = nullptr;
};

// The suggestion box. It keeps an input method's placeholder handling (the placeholder hides while
// a composition is in progress), draws the placeholder in the usual placeholder grey whatever text
// colour its style sets, and caps the plain text at kMaxLength UTF-16 code units: typing,
// pasting, dropping and input-method commits insert only what fits, never half of a surrogate
// pair; inputCut() reports each insertion that was shortened or refused.
class CommentTextEdit : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 999;

    explicit CommentTextEdit(QWidget* parent = nullptr);

    // Length of the plain text in UTF-16 code units.
    int plainLength() const;

signals:
    void inputCut();

protected:
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many code units an insertion may add (the selection it replaces counts as free).
    int roomLeft() const;
    // The part of text that fits into room; reports a cut.
    QString fitted(const QString& text, int room);
};

class BackSuggestPage : public QWidget {
    Q_OBJECT
public:
    explicit BackSuggestPage(QWidget* parent = nullptr);
    ~BackSuggestPage() override;

    void submitSuggestion();

    // The clicked() of btnSurvey and btnCancle, connected by the constructor. Not slots: the
    // form's binding by name would look for an object called "btnBack", and warn.
    void on_btnBack_clicked();
    void on_btnCancle();

signals:
    void sigBackFromSurvey(bool show);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateCapNote();

    std::unique_ptr<Ui::BackSuggestPage> ui;
    BandDrag drag;
    bool capNoteWanted = false;
};
