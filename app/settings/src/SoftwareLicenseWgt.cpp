/*
 * Shows one of three agreement pages (software licence, other agreements, privacy policy) in a
 * frameless window, picked by the type passed to the constructor. The constructor builds the form,
 * places the window through the main-window presence, and lets the title bar drag the window
 * through the event filter. It then loads the page: loadPage sets the title, gets a file path from
 * pagePath for the current UI language, and fills the text box with that file's HTML. All
 * instances share the page folder, and tests can redirect it. OK only hides the window and emits
 * sigHide.
 */
#include "settings/SoftwareLicenseWgt.h"

#include <QFile>
#include <QRegularExpression>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "popups/PopupCommon.h"
#include "ui_SoftwareLicenseWgt.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/WidgetMoveEventProcessor.h"

namespace {

constexpr char kResourcePages[] = ":/TorvexSenzo/Resources/html";

// This is a function-local static, so every instance reads the same folder, and
// setPageFolderForTesting writes through the returned reference.
QString& pageFolder() {
    static QString folder = QLatin1String(kResourcePages);
    return folder;
}

}  // namespace

SoftwareLicenseWgt::SoftwareLicenseWgt(int type, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::SoftwareLicenseWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kFramelessPageFlags);
    raise();
    activateWindow();
    // The placement uses size(), which is known only after setupUi has applied the form's
    // geometry.
    move(mainWindowPresence().placeFor(size()));
    ui->labelTitleBar->installEventFilter(this);
    mover = std::make_unique<WidgetMoveEventProcessor>(this, true);
    connect(ui->btnOK, &QPushButton::clicked, this, &SoftwareLicenseWgt::onBtnOK);
    loadPage(type);
}

SoftwareLicenseWgt::~SoftwareLicenseWgt() = default;

void SoftwareLicenseWgt::setPageFolderForTesting(const QString& folder) {
    // Passing an empty folder restores the resource folder, so a test can undo its redirect.
    pageFolder() = folder.isEmpty() ? QLatin1String(kResourcePages) : folder;
}

// For example, kSoftwareLicence with SimplifiedChinese gives
// "<folder>/SoftwareAgreement_zh_cn.html", and every other language gets the English file. An
// unknown type returns an empty string.
QString SoftwareLicenseWgt::pagePath(int type, int languageIndex) {
    QString name;
    switch (type) {
    case kSoftwareLicence:
        name = languageIndex == UiLanguage::SimplifiedChinese ? QStringLiteral("SoftwareAgreement_zh_cn.html")
                                                              : QStringLiteral("SoftwareAgreement_en.html");
        break;
    case kOtherAgreements: name = QStringLiteral("ElseAgreement.html"); break;
    case kPrivacyPolicy: name = privacyPageName(languageIndex); break;
    default: return {};
    }
    return pageFolder() + QLatin1Char('/') + name;
}

QString SoftwareLicenseWgt::privacyPageName(int languageIndex) {
    return languageIndex == UiLanguage::SimplifiedChinese ? QStringLiteral("PrivacyAgreement_zh_cn.html")
                                                          : QStringLiteral("PrivacyAgreement.html");
}

void SoftwareLicenseWgt::loadPage(int type) {
    switch (type) {
    case kSoftwareLicence: ui->labelTitle->setText(tr("Software License Agreement")); break;
    case kOtherAgreements: ui->labelTitle->setText(tr("Other Agreements")); break;
    case kPrivacyPolicy: ui->labelTitle->setText(tr("Privacy Policy")); break;
    default: ui->labelTitle->clear(); break;
    }
    setWindowTitle(ui->labelTitle->text());
    QFile page(pagePath(type, gLanguageIndex));
    // An empty path (unknown type) or a file that cannot be opened leaves the text box as it was.
    // The title has already been set.
    if (page.fileName().isEmpty() || !page.open(QIODevice::ReadOnly)) return;
    const QString html = QString::fromUtf8(page.readAll());
    ui->textEdit->setText(html);
    // The pages exist in English and Simplified Chinese only; the box says which one it shows (the
    // page's own <html lang>), and the review's text check reads it in that language.
    static const QRegularExpression pageLanguage(QStringLiteral("<html[^>]*\\blang=\"([^\"]+)\""));
    // When the page has no lang attribute, captured(1) is empty, so the property is set to an
    // empty string.
    ui->textEdit->setProperty("documentLanguage", pageLanguage.match(html).captured(1));
}

bool SoftwareLicenseWgt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->labelTitleBar) return mover->processEvent(watched, event);
    return QWidget::eventFilter(watched, event);
}

void SoftwareLicenseWgt::onBtnOK() {
    // The window is hidden, not closed. The owner learns of it through sigHide and releases the
    // viewer itself.
    hide();
    emit sigHide();
}
