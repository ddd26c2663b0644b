/*
 * Base of the per-level report pages. It reparents a given chart widget into its form, fills the
 * form's texts through a translation context, and on each period change filters the days, sums
 * their level counts into a PastDayCalculate, and fills both chart and texts. Subclasses decide
 * which days count and what each day's counts are, and supply showShares, grade, verdictWord and
 * paragraph. updateChart must run before updateTexts, because the grade is read from the counts
 * the calculator last received.
 */
#include "views/PastDayLevelPage.h"

#include <QCoreApplication>

#include "core/TextHelpers.h"
#include "ui_PastDayLevelPage.h"
#include "engine/PastDayCalculate.h"

namespace {
constexpr int kSpanishWeekX = 495;
const QRect kChartGeometry(30, 104, 275, 289);

// Chinese, Japanese and Korean lines may break between any two characters of the report's body
// text; word joiners keep a highlighted phrase (a grade, a time) whole, so that 较差 never splits
// into 较 and 差. Latin words break at their blanks anyway.
bool breaksBetweenCharacters(QChar c) {
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
           script == QChar::Script_Hangul;
}

// A word joiner U+2060 goes between two neighbouring non-blank characters when either of them is
// Han, Hiragana, Katakana or Hangul. A phrase such as 45cm comes back unchanged, and a blank never
// gets a joiner beside it.
QString unbroken(const QString& phrase) {
    QString joined;
    for (int i = 0; i < phrase.size(); ++i) {
        if (i > 0 && !phrase[i - 1].isSpace() && !phrase[i].isSpace() &&
            (breaksBetweenCharacters(phrase[i - 1]) || breaksBetweenCharacters(phrase[i])))
            joined += QChar(0x2060);
        joined += phrase[i];
    }
    return joined;
}
}  // namespace

PastDayLevelPage::PastDayLevelPage(const char* context, int levels, const SourceTexts& texts, const FormDetails& form,
                                   QWidget* chart, QWidget* parent)
    : PastPeriodPage(parent),
      m_context(context),
      m_levels(levels),
      m_texts(texts),
      ui(std::make_unique<Ui::PastDayLevelPage>()),
      m_chart(chart),
      m_calculator(std::make_unique<PastDayCalculate>()) {
    // The object name is the translation context, the same string that m_context keeps.
    setObjectName(QString::fromLatin1(context));
    ui->setupUi(this);

    // The chart lies between the title and the switch in the form's stacking order.
    m_chart->setParent(ui->widget);
    m_chart->setObjectName(QStringLiteral("widgetPieChart"));
    m_chart->setGeometry(kChartGeometry);
    m_chart->stackUnder(ui->btnPast7Days);

    QRect title = ui->label->geometry();
    // Only the title's height comes from form. A style width is added only when it is positive.
    title.setHeight(form.titleHeight);
    ui->label->setGeometry(title);
    QString titleStyle = QStringLiteral("font-size:14px;color:black;");
    if (form.titleStyleWidth > 0) titleStyle += QStringLiteral("width:%1px;").arg(form.titleStyleWidth);
    ui->label->setStyleSheet(titleStyle);
    ui->layoutWidget->setGeometry(form.stateRow);
    ui->label_2->setObjectName(QString::fromLatin1(form.disclaimerName));

    // Every text goes through translated, so lookups use m_context rather than this class's own
    // context.
    ui->label->setText(translated(texts.title));
    setWindowTitle(ui->label->text());
    ui->btnPast7Days->setText(translated(texts.weekButton));
    ui->btnPast30Days->setText(translated(texts.monthButton));
    ui->labState->setText(translated(texts.formState));
    ui->labPrompt->setText(translated(texts.sampleParagraph));
    ui->label_2->setText(translated(texts.disclaimer));

    setUpPeriodSwitch(ui->btnPast7Days, ui->btnPast30Days, kSpanishWeekX);
}

PastDayLevelPage::~PastDayLevelPage() = default;

bool PastDayLevelPage::countsDay(const DayRecord&) const { return true; }

QString PastDayLevelPage::blue(const QString& text) { return formatBlueFontHtml(unbroken(text)); }

QString PastDayLevelPage::translated(const char* source, const char* comment) const {
    return QCoreApplication::translate(m_context, source, comment);
}

void PastDayLevelPage::showPeriod(const QList<DayRecord>& days, Period period) {
    QList<DayRecord> counted;
    for (const DayRecord& day : days) {
        if (countsDay(day)) counted.append(day);
    }
    // Order matters here: updateTexts reads the grade from the counts that updateChart has just
    // set.
    updateChart(counted);
    updateTexts(counted, translated(period == Week ? m_texts.week : m_texts.month));
}

void PastDayLevelPage::updateChart(const QList<DayRecord>& counted) {
    LevelCounts sums;
    // sums gets m_levels entries. counts.value returns 0 for a level missing from a day's list, so
    // a short list adds nothing instead of being read past its end.
    for (int level = 0; level < m_levels; ++level) sums.append(0);
    for (const DayRecord& day : counted) {
        const LevelCounts counts = levelCounts(day);
        for (int level = 0; level < m_levels; ++level) sums[level] += counts.value(level);
    }
    m_calculator->setCounts(sums);
    QList<float> shares;
    m_calculator->levelShares(shares);
    showShares(counted, shares);
}

void PastDayLevelPage::updateTexts(const QList<DayRecord>& counted, const QString& period) {
    const int level = grade(*m_calculator);
    // Grade 0 shows the no-data texts, and the period is not used.
    if (level == 0) {
        ui->labPrompt->setText(translated(m_texts.noData));
        ui->labState->setText(translated(m_texts.none));
        return;
    }
    ui->labState->setText(verdictWord(level));
    // The paragraph is wrapped in grey markup first, then in the line-height markup.
    ui->labPrompt->setText(formatLineHeightHtml(formatGreyFontHtml(paragraph(level, period, counted))));
}
