#include "guides/InfomationWgt.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <cerrno>
#include <cstring>

#include "platform/UserFiles.h"
#include "popups/PopupCommon.h"
#include "ui_InfomationConfirmWgt.h"
#include "ui_InfomationWgt.h"
#include "widgets/PopupHelpers.h"

QString shownFilePath(const QString& file) {
    const QString home = QDir::homePath();
    if (home.size() > 1 && file.startsWith(home + QLatin1Char('/'))) return QLatin1Char('~') + file.mid(home.size());
    return file;
}

QString withWriteReason(const QString& message, const QString& file, const QString& reason) {
    if (reason.isEmpty()) return message;
    const platform::files::ReadReason read = platform::files::readReason(QFile::encodeName(reason).toStdString());
    QString why;
    switch (read.error) {
    case ENOSPC: why = InfomationWgt::tr("the disk is full"); break;
    case EDQUOT: why = InfomationWgt::tr("your disk quota is used up"); break;
    case EROFS: why = InfomationWgt::tr("the disk is read-only"); break;
    case EACCES:
    case EPERM: why = InfomationWgt::tr("permission denied"); break;
    default: why = read.error != 0 ? QString::fromLocal8Bit(std::strerror(read.error)) : reason;
    }
    // The folder that refused, where it is not the file (a full disk, the quota and a read-only
    // disk hold for the whole disk), after the reason: a line broken in a path breaks between its
    // folders, not in the words of the reason.
    const QString where = QFile::decodeName(read.where.c_str());
    const bool wholeDisk = read.error == ENOSPC || read.error == EDQUOT || read.error == EROFS;
    if (read.error != 0 && !wholeDisk && !where.isEmpty() && where != file)
        why = InfomationWgt::tr("%1 in %2").arg(why, shownFilePath(where));
    return message + QLatin1Char('\n') + InfomationWgt::tr("Reason: %1").arg(why);
}

InfomationWgt::InfomationWgt(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::InfomationWgt>()) {
    ui->setupUi(this);
    m_textStyle = ui->labelInfo->styleSheet();
    popups::applyWindowKind(this, Qt::FramelessWindowHint | Qt::Dialog);
    ui->btnOK->setText(tr("OK"));
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    if (!parent) placeOverProgramWhenShown(*this);
}

InfomationWgt::~InfomationWgt() = default;

namespace {
// The box keeps its size: a message too long for it at its own font size (a file's path and why
// it cannot be written) is written smaller, down to this size, rather than cut.
constexpr int kSmallestTextPx = 12;
// What the message keeps clear of, above (the title row) and below (the OK button), together.
constexpr int kTextClearancePx = 12;
}  // namespace

void InfomationWgt::setText(const QString& text) {
    QLabel* label = ui->labelInfo;
    label->setStyleSheet(m_textStyle);
    label->setText(text);
    label->ensurePolished();
    QFont font = label->font();
    const int room = label->height() - kTextClearancePx;
    const auto heightAt = [&](int px) {
        font.setPixelSize(px);
        const QRect box(0, 0, label->width(), 10 * label->height());
        return QFontMetrics(font).boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, text).height();
    };
    const int own = QFontInfo(label->font()).pixelSize();
    int px = own;
    while (px > kSmallestTextPx && heightAt(px) > room) --px;
    if (px != own) label->setStyleSheet(m_textStyle + QStringLiteral("font-size:%1px;").arg(px));
}

InfomationConfirmWgt::InfomationConfirmWgt(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::InfomationConfirmWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kStayOnTopDialogFlags);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    if (!parent) placeOverProgramWhenShown(*this);
}

InfomationConfirmWgt::~InfomationConfirmWgt() = default;

void InfomationConfirmWgt::setText(const QString& text) { ui->labelInfo->setText(text); }
