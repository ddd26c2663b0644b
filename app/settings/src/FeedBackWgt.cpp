/*
 * The feedback entry window and its suggestion page. The entry builds a suggestion page or a
 * satisfaction survey as a new ownerless window, holds the main window back and asks for it to be
 * hidden; each page lets it come forward again when left. The comment box limits its text to
 * kMaxLength. Typed keys, input-method commits and pastes are cut to the room left, and each cut
 * emits inputCut, on which the page shows a cap note until the text falls well below the limit.
 */
#include "settings/FeedBackWgt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "core/Telemetry.h"
#include "popups/PopupCommon.h"
#include "settings/SatisfySurveyPage.h"
#include "ui_BackSuggestPage.h"
#include "ui_FeedBackWgt.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/PopupHelpers.h"

namespace {

// Only the top 100 pixels of the suggestion page drag it.
constexpr int kDragBandHeight = 100;

// The two styles differ only in the text alpha: 255 while an input method composes, 76 once
// nothing is being composed.
const QString kEditStyleComposing =
    QStringLiteral("border:1px solid rgba(0, 0, 0, 0.1);font-size:14px;line-height:22px;color:rgba(0, 0, 0,255);");
const QString kEditStyleCommitted =
    QStringLiteral("border:1px solid rgba(0, 0, 0, 0.1);font-size:14px;line-height:22px;color:rgba(0, 0, 0,76);");

// The page stands in for the main window: leaving it lets the main window come back.
template <typename Page>
void handBack(Page* page) {
    // Undoes the holdBack made when the page was opened, before the page's signal goes out.
    mainWindowPresence().letForward();
    emit page->sigBackFromSurvey(true);
}

}  // namespace

// ---- entry -------------------------------------------------------------------------------

FeedBackWgt::FeedBackWgt(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent), ui(std::make_unique<Ui::FeedBackWgt>()), m_clock(clock) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kStayOnTopDialogFlags);
    installEventFilter(this);
    connect(ui->btnSuggest, &QPushButton::clicked, this, &FeedBackWgt::onBtnSuggestClicked);
    connect(ui->btnSurvey, &QPushButton::clicked, this, &FeedBackWgt::onBtnSurveyClicked);
}

// The pages have no parent, so this window owns and deletes them.
FeedBackWgt::~FeedBackWgt() {
    delete m_suggestPage;
    delete m_surveyPage;
}

void FeedBackWgt::onBtnSuggestClicked() {
    // Each click replaces the previous page, so at most one of each kind exists; deleting null on
    // the first click does nothing.
    delete m_suggestPage;
    m_suggestPage = new BackSuggestPage(nullptr);
    connect(m_suggestPage, &BackSuggestPage::sigBackFromSurvey, this, &FeedBackWgt::sigBackFromSurvey);
    // Over the main window while it is still shown; the main window comes back at its own place
    // unless the user drags the box.
    m_suggestPage->move(dialogPosition(*m_suggestPage));
    mainWindowPresence().holdBack();
    emit sigHideMainWindow();
    m_suggestPage->show();
}

void FeedBackWgt::onBtnSurveyClicked() {
    delete m_surveyPage;
    m_surveyPage = new SatisfySurveyPage(nullptr, m_clock);
    connect(m_surveyPage, &SatisfySurveyPage::sigBackFromSurvey, this, &FeedBackWgt::sigBackFromSurvey);
    mainWindowPresence().holdBack();
    emit sigHideMainWindow();
    m_surveyPage->show();
}

bool FeedBackWgt::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() != this) close();
    return false;
}

// ---- suggestion box ----------------------------------------------------------------------

CommentTextEdit::CommentTextEdit(QWidget* parent) : QTextEdit(parent) {
    setPlaceholderText(tr("Please give your comments or suggestions."));
}

bool CommentTextEdit::event(QEvent* event) {
    // The base runs first so the palette read below is the one the style has just applied.
    const bool handled = QTextEdit::event(event);
    // The box's style sheet sets its text colour, which Qt also gives the placeholder: it would
    // look like typed text. Each time the style (re)applies its palette, the placeholder gets the
    // application's placeholder grey back.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::Polish) {
        const QColor grey = QGuiApplication::palette().color(QPalette::PlaceholderText);
        // setPalette raises another PaletteChange; the comparison makes that second pass change
        // nothing, which ends the loop.
        if (palette().color(QPalette::PlaceholderText) != grey) {
            QPalette withGrey = palette();
            withGrey.setColor(QPalette::PlaceholderText, grey);
            setPalette(withGrey);
        }
    }
    return handled;
}

int CommentTextEdit::plainLength() const {
    // Positions count UTF-16 code units, and each line break one, as in the plain text.
    return document()->characterCount() - 1;
}

int CommentTextEdit::roomLeft() const {
    const QTextCursor cursor = textCursor();
    // Typing replaces the selection, so the selected units count as room. With the box full and 10
    // units selected, the room is 10.
    return kMaxLength - (plainLength() - (cursor.selectionEnd() - cursor.selectionStart()));
}

QString CommentTextEdit::fitted(const QString& text, int room) {
    if (text.size() <= room) return text;
    // Negative room gives an empty part.
    QString part = text.left(std::max(room, 0));
    // A pair that would be split is dropped whole. With room 1 and an emoji, left(1) is a lone
    // high surrogate, so nothing is kept.
    if (!part.isEmpty() && part.at(part.size() - 1).isHighSurrogate()) part.chop(1);
    return part;
}

void CommentTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->preeditString().isEmpty()) {
        setStyleSheet(kEditStyleCommitted);
        setPlaceholderText(tr("Please give your comments or suggestions."));
    } else {
        setStyleSheet(kEditStyleComposing);
        setPlaceholderText(QString());
    }
    const QString commit = event->commitString();
    const QString kept = fitted(commit, roomLeft());
    if (kept.size() == commit.size()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    // Same preedit, attributes and replacement range, with only the commit shortened.
    QInputMethodEvent shortened(event->preeditString(), event->attributes());
    shortened.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&shortened);
    event->accept();
    emit inputCut();
}

void CommentTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = lineBreak ? QStringLiteral("\n") : event->text();
    // Shortcuts, navigation and deletion pass through uncounted; only printable text, tab or a
    // line break is measured.
    const bool inserts =
        lineBreak || (!text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t')) &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
    if (!inserts) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const QString kept = fitted(text, roomLeft());
    if (kept.size() == text.size()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // The event is accepted so the base does not insert the full text as well.
    if (!kept.isEmpty()) textCursor().insertText(kept);
    event->accept();
    emit inputCut();
}

void CommentTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    const QString kept = fitted(text, roomLeft());
    if (kept.size() == text.size()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // The shortened text goes in as plain text only.
    QMimeData plain;
    plain.setText(kept);
    QTextEdit::insertFromMimeData(&plain);
    emit inputCut();
}

// ---- suggestion page ---------------------------------------------------------------------

BackSuggestPage::BackSuggestPage(QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::BackSuggestPage>()),
      drag(this, QRect(), BandDrag::RememberPosition::Yes) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kStayOnTopDialogFlags);
    connect(ui->btnSurvey, &QPushButton::clicked, this, &BackSuggestPage::on_btnBack_clicked);
    connect(ui->btnCancle, &QPushButton::clicked, this, &BackSuggestPage::on_btnCancle);
    ui->labelCapNote->setText(tr("Up to 999 characters"));
    ui->labelCapNote->hide();
    connect(ui->editInput, &CommentTextEdit::inputCut, this, [this] {
        capNoteWanted = true;
        updateCapNote();
    });
    connect(ui->editInput, &QTextEdit::textChanged, this, &BackSuggestPage::updateCapNote);
    // The band is set after setupUi, because the form's width is not known earlier.
    drag.setBand(QRect(0, 0, width(), kDragBandHeight));
}

BackSuggestPage::~BackSuggestPage() = default;

void BackSuggestPage::updateCapNote() {
    // A cut leaves the text at the cap, or one short of it when a pair did not fit.
    if (ui->editInput->plainLength() < CommentTextEdit::kMaxLength - 1) capNoteWanted = false;
    ui->labelCapNote->setVisible(capNoteWanted);
}

void BackSuggestPage::submitSuggestion() {
    const QString text = ui->editInput->toPlainText();
    // Empty text or text over the limit is not sent.
    if (text.isEmpty() || text.size() > CommentTextEdit::kMaxLength) return;
    Telemetry::instance()->trackSurvey({{u"backsuggestion", text.toStdU16String()}});
}

void BackSuggestPage::on_btnBack_clicked() {
    submitSuggestion();
    handBack(this);
    close();
}

void BackSuggestPage::on_btnCancle() {
    handBack(this);
    close();
}

void BackSuggestPage::closeEvent(QCloseEvent* event) {
    // Only the window system's close hands back here. The buttons call close() themselves, which
    // is not spontaneous, so they hand back only once.
    if (event->spontaneous()) handBack(this);  // the window system's close: as Cancel
    QWidget::closeEvent(event);
}

void BackSuggestPage::mousePressEvent(QMouseEvent* event) { drag.press(event); }
void BackSuggestPage::mouseMoveEvent(QMouseEvent* event) { drag.move(event); }
void BackSuggestPage::mouseReleaseEvent(QMouseEvent* /*event*/) { drag.release(); }
