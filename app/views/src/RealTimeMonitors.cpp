/*
 * Turns attention grades and fatigue levels into the slot counts folded by each monitor's m_fold,
 * which is built on the local time source.
 */
#include "views/AttentionRealTimeMonitor.h"
#include "views/FatigueRealTimeMonitor.h"

AttentionRealTimeMonitor::AttentionRealTimeMonitor(const LocalTimeSource& local) : m_fold(local) {}

void AttentionRealTimeMonitor::addGrade(Grade grade)
{
    // Focus folds as Excellent and Well as Good. Every other grade folds as Slack, so attention
    // never yields Slight.
    m_fold.fold(grade == Focus  ? SlotCount::Excellent
                : grade == Well ? SlotCount::Good
                                : SlotCount::Slack);
}

FatigueRealTimeMonitor::FatigueRealTimeMonitor(const LocalTimeSource& local) : m_fold(local) {}

void FatigueRealTimeMonitor::addLevel(Level level)
{
    // Each of the four fatigue levels has its own count. A value outside them folds nothing.
    switch (level) {
    case Good:
        m_fold.fold(SlotCount::Excellent);
        break;
    case Fair:
        m_fold.fold(SlotCount::Good);
        break;
    case Poor:
        m_fold.fold(SlotCount::Slight);
        break;
    case Exhausted:
        m_fold.fold(SlotCount::Slack);
        break;
    }
}
