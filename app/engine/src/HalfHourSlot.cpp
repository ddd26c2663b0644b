/*
 * Folds graded samples into a day of half-hour slots. Samples pile up in per-minute counters.
 * Whenever the local minute changes, those counters are credited to a slot and zeroed. foldCounted
 * flushes whatever is still pending to the slot of the last sample. The fold remembers its day, so
 * samples taken after midnight land in that day's last slot.
 */
#include "engine/HalfHourSlot.h"

#include <algorithm>

bool operator==(const HalfHourSlot& a, const HalfHourSlot& b) {
    return a.seconds == b.seconds && a.slackCount == b.slackCount && a.slightCount == b.slightCount &&
           a.goodCount == b.goodCount && a.excellentCount == b.excellentCount;
}

// The half-hour index runs from 0 to 47. For example, 13:45 gives 13*2+1 = 27.
int halfHourIndex(int hour, int minute) { return hour * 2 + (minute >= 30 ? 1 : 0); }

HalfHourSeries emptyHalfHourSeries() { return HalfHourSeries(kHalfHourSlotsPerDay); }

// Recording the current minute keeps samples taken in the same minute as the reset in the counters
// instead of crediting them at once.
void HalfHourFold::reset() {
    const QDateTime now = m_local.now();
    m_series = emptyHalfHourSeries();
    m_day = now.date();
    m_minuteCounts.fill(0);
    m_lastMinute = now.time().minute();
}

void HalfHourFold::clearSeries() {
    m_series = emptyHalfHourSeries();
    m_day = m_local.today();
}

bool HalfHourFold::setSeries(const HalfHourSeries& series) {
    if (series.size() != kHalfHourSlotsPerDay) return false;
    m_series = series;
    return true;
}

void HalfHourFold::fold(SlotCount slotCount) {
    count(slotCount);
    foldMinute();
}

// The time of the latest sample is kept so a later foldCounted() can credit the pending counts to
// the slot where they were taken.
void HalfHourFold::count(SlotCount slotCount) {
    ++m_minuteCounts[static_cast<size_t>(slotCount)];
    m_countedAt = m_local.now();
}

// Counts gathered during the previous minute are credited to the slot of the moment the minute
// changes. A sample at 10:29 followed by one at 10:30 puts both into slot 21.
void HalfHourFold::foldMinute() {
    const QDateTime now = m_local.now();
    if (now.time().minute() == m_lastMinute) return;
    m_lastMinute = now.time().minute();
    credit(slotOf(now));
}

// Returns false when nothing is pending, so callers only announce a changed series when a slot
// actually grew.
bool HalfHourFold::foldCounted() {
    if (std::all_of(m_minuteCounts.begin(), m_minuteCounts.end(), [](int32_t n) { return n == 0; })) return false;
    credit(slotOf(m_countedAt));
    return true;
}

int HalfHourFold::slotOf(const QDateTime& at) const {
    // Midnight passed before the day was closed: the day's last half hour, not its first.
    if (at.date() > m_day) return kHalfHourSlotsPerDay - 1;
    return halfHourIndex(at.time().hour(), at.time().minute());
}

// Any credited slot is marked as a full half hour. The counters are added to it and then zeroed,
// so no sample is credited twice.
void HalfHourFold::credit(int slotIndex) {
    HalfHourSlot& slot = m_series[slotIndex];
    slot.seconds = kHalfHourSeconds;
    slot.slackCount += m_minuteCounts[static_cast<size_t>(SlotCount::Slack)];
    slot.slightCount += m_minuteCounts[static_cast<size_t>(SlotCount::Slight)];
    slot.goodCount += m_minuteCounts[static_cast<size_t>(SlotCount::Good)];
    slot.excellentCount += m_minuteCounts[static_cast<size_t>(SlotCount::Excellent)];
    m_minuteCounts.fill(0);
}

// Only grades 1 and 2 have their own bucket. Every other value, including 0 or 4, counts as Slack.
SlotCount slotCountOfGrade(int grade) {
    switch (grade) {
    case 1: return SlotCount::Excellent;
    case 2: return SlotCount::Good;
    default: return SlotCount::Slack;
    }
}
