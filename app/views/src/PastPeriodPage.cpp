/*
 * Base of the past-period pages. It stores the week and month records and turns a two-button
 * switch into calls of the subclass's showPeriod. setUpPeriodSwitch must run before selectWeek,
 * because it sets m_weekButton.
 */
#include "views/PastPeriodPage.h"

#include <QButtonGroup>
#include <QPushButton>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"

namespace {
constexpr int kSpanishButtonWidth = 90;
}  // namespace

PastPeriodPage::PastPeriodPage(QWidget* parent) : QWidget(parent), m_buttons(std::make_unique<QButtonGroup>()) {}

PastPeriodPage::~PastPeriodPage() = default;

void PastPeriodPage::setUpPeriodSwitch(QPushButton* week, QPushButton* month, int spanishWeekX) {
    // Spanish words need a wider switch; the month half keeps touching the week half.
    if (gLanguageIndex == UiLanguage::Spanish) {
        // Both halves become 90 pixels wide. The month half starts one pixel before the week half
        // ends, so their borders overlap.
        week->setGeometry(spanishWeekX, week->y(), kSpanishButtonWidth, week->height());
        month->setGeometry(week->x() + week->width() - 1, week->y(), kSpanishButtonWidth, week->height());
    }
    m_weekButton = week;
    m_buttons->setExclusive(true);
    m_buttons->addButton(week, Week);
    m_buttons->addButton(month, Month);
    // idToggled fires both for the button turned off and for the one turned on. Only the checked
    // one is acted on, so each switch shows one period.
    connect(m_buttons.get(), &QButtonGroup::idToggled, this, &PastPeriodPage::onBtnGroupToggled);
}

// Records are only stored here. They are shown the next time a button is toggled on.
void PastPeriodPage::setWeekRecords(const QList<DayRecord>& lastWeek, const QList<DayRecord>& previousWeek) {
    m_lastWeek = lastWeek;
    m_previousWeek = previousWeek;
}

void PastPeriodPage::setMonthRecords(const QList<DayRecord>& lastMonth) { m_lastMonth = lastMonth; }

// If the week button is already checked, setChecked(true) changes nothing and emits no toggle, so
// showPeriod is not called again.
void PastPeriodPage::selectWeek() { m_weekButton->setChecked(true); }

void PastPeriodPage::onBtnGroupToggled(int id, bool checked) {
    if (!checked) return;
    if (id == Week)
        showPeriod(m_lastWeek, Week);
    else
        showPeriod(m_lastMonth, Month);
}
