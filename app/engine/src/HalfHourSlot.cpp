#include "engine/HalfHourSlot.h"

bool operator==(const HalfHourSlot& a, const HalfHourSlot& b) {
    return a.seconds == b.seconds && a.slackCount == b.slackCount && a.slightCount == b.slightCount &&
           a.goodCount == b.goodCount && a.excellentCount == b.excellentCount;
}

int halfHourIndex(int hour, int minute) { return hour * 2 + (minute >= 30 ? 1 : 0); }

HalfHourSeries emptyHalfHourSeries() { return HalfHourSeries(kHalfHourSlotsPerDay); }

void HalfHourFold::reset() {
    m_series = emptyHalfHourSeries();
    m_minuteCounts.fill(0);
    m_lastMinute = m_local.now().time().minute();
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

void HalfHourFold::foldMinute() {
    const QTime time = m_local.now().time();
    if (time.minute() == m_lastMinute) return;
    m_lastMinute = time.minute();
    HalfHourSlot& slot = m_series[halfHourIndex(time.hour(), time.minute())];
    slot.seconds = kHalfHourSeconds;
    slot.slackCount += m_minuteCounts[static_cast<size_t>(SlotCount::Slack)];
    slot.slightCount += m_minuteCounts[static_cast<size_t>(SlotCount::Slight)];
    slot.goodCount += m_minuteCounts[static_cast<size_t>(SlotCount::Good)];
    slot.excellentCount += m_minuteCounts[static_cast<size_t>(SlotCount::Excellent)];
    m_minuteCounts.fill(0);
}

SlotCount slotCountOfGrade(int grade) {
    switch (grade) {
    case 1: return SlotCount::Excellent;
    case 2: return SlotCount::Good;
    default: return SlotCount::Slack;
    }
}
