#include "views/PastDayLevelPage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPushButton>

#include "core/PopupHelpers.h"
#include "core/StartupValues.h"
#include "ui_PastDayLevelPage.h"
#include "views/PastDayCalculate.h"
#include "views/PastDayGradeBar.h"

namespace {
constexpr int kSpanish = 5;
constexpr int kSpanishWeekX = 495;
constexpr int kSpanishButtonWidth = 90;
// Score bands of the verdict: below 20 Excellent, below 50 Good, else Poor.
constexpr int kGoodFrom = 20;
constexpr int kPoorFrom = 50;
const QList<QColor> kLevelColours = {QColor(0, 248, 174), QColor(93, 213, 237), QColor(255, 130, 50)};
}  // namespace

PastDayLevelPage::PastDayLevelPage(const char* context, const SourceTexts& texts, const FormDetails& form,
                                   QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_texts(texts),
      ui(std::make_unique<Ui::PastDayLevelPage>()),
      m_buttons(std::make_unique<QButtonGroup>()),
      m_calculator(std::make_unique<PastDayCalculate>())
{
    setObjectName(QString::fromLatin1(context));
    ui->setupUi(this);
    setWindowTitle(objectName());

    QRect title = ui->label->geometry();
    title.setHeight(form.titleHeight);
    ui->label->setGeometry(title);
    ui->label->setStyleSheet(QStringLiteral("font-size:14px;color:black;width:%1px;").arg(form.titleStyleWidth));
    ui->layoutWidget->move(ui->layoutWidget->x(), form.stateRowY);
    ui->label_2->setObjectName(QString::fromLatin1(form.disclaimerName));

    ui->label->setText(translated(texts.title));
    ui->btnPast7Days->setText(translated(texts.weekButton));
    ui->btnPast30Days->setText(translated(texts.monthButton));
    ui->labState->setText(translated(texts.formState));
    ui->labPrompt->setText(translated(texts.sampleParagraph));
    ui->label_2->setText(translated(texts.disclaimer));

    // Spanish words need a wider switch; the month half keeps touching the week half.
    if (gLanguageIndex == kSpanish) {
        QPushButton* week = ui->btnPast7Days;
        week->setGeometry(kSpanishWeekX, week->y(), kSpanishButtonWidth, week->height());
        ui->btnPast30Days->setGeometry(week->x() + week->width() - 1, week->y(), kSpanishButtonWidth, week->height());
    }

    m_buttons->setExclusive(true);
    m_buttons->addButton(ui->btnPast7Days, Week);
    m_buttons->addButton(ui->btnPast30Days, Month);
    connect(m_buttons.get(), &QButtonGroup::idToggled, this, &PastDayLevelPage::onBtnGroupToggled);
}

PastDayLevelPage::~PastDayLevelPage() = default;

void PastDayLevelPage::setWeekRecords(const QList<DayRecord>& lastWeek, const QList<DayRecord>& previousWeek)
{
    m_lastWeek = lastWeek;
    m_previousWeek = previousWeek;
}

void PastDayLevelPage::setMonthRecords(const QList<DayRecord>& lastMonth) { m_lastMonth = lastMonth; }

void PastDayLevelPage::selectWeek() { ui->btnPast7Days->setChecked(true); }

void PastDayLevelPage::onBtnGroupToggled(int id, bool checked)
{
    if (!checked) return;
    const bool week = id == Week;
    const QList<DayRecord> counted = countedDays(week ? m_lastWeek : m_lastMonth);
    updateChart(counted);
    updateTexts(counted, translated(week ? m_texts.week : m_texts.month));
}

bool PastDayLevelPage::countsDay(const DayRecord&) const { return true; }

void PastDayLevelPage::afterShares(const QList<DayRecord>&, const QList<float>&) {}

PastDayGradeBar* PastDayLevelPage::chart() const { return ui->widgetPieChart; }

QString PastDayLevelPage::blue(const QString& text) { return formatBlueFontHtml(text); }

QString PastDayLevelPage::translated(const char* source) const
{
    return QCoreApplication::translate(m_context, source);
}

QList<DayRecord> PastDayLevelPage::countedDays(const QList<DayRecord>& days) const
{
    QList<DayRecord> counted;
    for (const DayRecord& day : days) {
        if (countsDay(day)) counted.append(day);
    }
    return counted;
}

void PastDayLevelPage::updateChart(const QList<DayRecord>& counted)
{
    LevelCounts sums = {0, 0, 0};
    for (const DayRecord& day : counted) {
        const LevelCounts counts = levelCounts(day);
        for (int level = 0; level < sums.size(); ++level) sums[level] += counts.value(level);
    }
    m_calculator->setCounts(sums);
    QList<float> shares;
    m_calculator->levelShares(shares);
    afterShares(counted, shares);
    QStringList labels;
    for (const char* level : m_texts.levels) labels.append(translated(level));
    ui->widgetPieChart->setData(shares, kLevelColours, labels);
}

void PastDayLevelPage::updateTexts(const QList<DayRecord>& counted, const QString& period)
{
    const int grade = m_calculator->grade(kGoodFrom, kPoorFrom);
    if (grade == 0) {
        ui->labPrompt->setText(translated(m_texts.noData));
        ui->labState->setText(translated(m_texts.none));
        return;
    }
    ui->labState->setText(translated(m_texts.levels[grade - 1]));
    ui->labPrompt->setText(formatLineHeightHtml(formatGreyFontHtml(paragraph(grade, period, counted))));
}
