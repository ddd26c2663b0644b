/*
 * Helpers of the guide flows: the camera features' switch, and a flag that a flow waits on in a
 * nested event loop.
 */
#include "mainwindow/GuideFlowParts.h"

#include <QEventLoop>

#include "core/FeatureSettings.h"
#include "core/Settings.h"

void setCameraFeatureSwitches(bool on) {
    for (FeatureSettings* record : {&settings().activeSettings, &settings().adultSettings, &settings().childSettings}) {
        record->distanceCalculateEnabled = on;
        record->distancePopEnabled = on;
        record->postureCalculateEnabled = on;
        record->posturePopEnabled = on;
        record->fatigueCalculateEnabled = on;
        record->fatiguePopEnabled = on;
    }
    // Voice and attention switches go to the child record always and to the active record only
    // outside adult mode; the adult record keeps its own.
    auto voiceAndAttention = [on](FeatureSettings& record) {
        record.distanceVoiceEnabled = on;
        record.postureVoiceEnabled = on;
        record.fatigueVoiceEnabled = on;
        record.attentionCalculateEnabled = on;
        record.attentionPopEnabled = on;
        record.attentionVoiceEnabled = on;
    };
    voiceAndAttention(settings().childSettings);
    if (!settings().adultMode) voiceAndAttention(settings().activeSettings);
    settings().save();
}

void FlagWait::set() {
    m_set = true;
    if (m_loop) m_loop->quit();
}

void FlagWait::wait() {
    // Once set, the flag stays set, so a later wait returns at once.
    if (m_set) return;
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
}
