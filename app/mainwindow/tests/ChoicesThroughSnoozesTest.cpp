// What the user chose (a pause, a switch, the pop-ups and voice prompts, do not disturb) against
// everything that holds the features off for a while and lets them go again: the battery, an
// external monitor, a convertible's tablet mode, the session lock. On the real main window with
// the fakes of the clean world, within one run and over a restart: after the hold has gone, and
// after the tray's Start, what is in force and what the settings file holds are what the user
// chose.

#include <QAbstractButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

#include "MainWindowFixture.h"
#include "core/FeatureSettings.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/CameraManager.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "settings/SettingPage.h"
#include "testing/TestPaths.h"
#include "widgets/MainWindowPresence.h"

namespace {

// The five features as "r+PV d+P- ...": the letter, '+' when it is on, then 'P' for its pop-up
// and 'V' for its voice prompt ('-' for off).
struct Feature {
    char letter;
    const char* name;
};
constexpr Feature kFeatures[] = {
    {'r', "rest"}, {'d', "distance"}, {'p', "posture"}, {'a', "attention"}, {'f', "fatigue"}};

template <typename Read>
QString choices(Read read) {
    QStringList parts;
    for (const Feature& f : kFeatures) {
        const QString n = QString::fromLatin1(f.name);
        QString part(QChar::fromLatin1(f.letter));
        part += read(n + "CalculateEnabled") ? '+' : '-';
        part += read(n + "PopEnabled") ? 'P' : '-';
        part += read(n + "VoiceEnabled") ? 'V' : '-';
        parts << part;
    }
    return parts.join(' ');
}

bool fieldOf(const FeatureSettings& s, const QString& name) {
#define SENZO_READ_FIELD(type, field, adult, child, values) \
    if (name == QLatin1String(#field)) return bool(s.field);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_READ_FIELD)
#undef SENZO_READ_FIELD
    ADD_FAILURE() << name.toStdString();
    return false;
}

QString inForce() {
    return choices([](const QString& name) { return fieldOf(settings().activeSettings, name); });
}
QString inFile() {
    const QSettings file(SettingKeys::kOrganisation, SettingKeys::kApplication);
    return choices([&file](const QString& name) { return file.value(name + "_Adult").toBool(); });
}

// What the user has before anything happens: attention off, the rest mixed.
const QString kChosen = "r+PV d+P- p+-V a--- f+PV";
const QString kPaused = "r--- d--- p--- a--- f---";

void setChosen(FeatureSettings& s) {
    s.restCalculateEnabled = s.restPopEnabled = s.restVoiceEnabled = true;
    s.distanceCalculateEnabled = s.distancePopEnabled = true;
    s.distanceVoiceEnabled = false;
    s.postureCalculateEnabled = s.postureVoiceEnabled = true;
    s.posturePopEnabled = false;
    s.attentionCalculateEnabled = s.attentionPopEnabled = s.attentionVoiceEnabled = false;
    s.fatigueCalculateEnabled = s.fatiguePopEnabled = s.fatigueVoiceEnabled = true;
}

enum class Cause { Battery, Monitor, TabletMode, Lock };
enum class Action { Pause, RestOff, VoiceOff, DoNotDisturb };

class ChoicesThroughSnoozes : public MainWindowFixture {
protected:
    void writeDeviceMode(int mode) {
        ASSERT_TRUE(
            senzo::testing::writeFile(machineRoot / "Brindle.ini", "[General]\nMode=" + std::to_string(mode) + "\n"));
    }
    // The program ends; a new one starts over the same settings file, with every process value as
    // a fresh process has it, then this world's.
    void newProcess(bool convertible) {
        resetProcessValuesForTesting();
        gLanguageIndex = 0;
        gScaleFactor = 1.0;
        gDataDir = dataPath().toStdString();
        gConvertibleModel = convertible;
        gCameraManager.captureState().cameraRunning = false;
        gCameraManager.captureState().stopRequested = true;
        mainWindowPresence().recordPlace(QPoint(100, 100));
    }
    // The tray panel opened by a right click on the icon.
    static TrayWgt& trayPanel() {
        topLevel<TrayWgt>()->showAtTrayIcon(QRect(1800, 1050, 24, 24));
        return *topLevel<TrayWgt>();
    }
    static QAbstractButton* master() { return trayPanel().findChild<QPushButton*>("btnMaster"); }
    static QAbstractButton* pageControl(TorvexSenzo& w, const char* name) {
        return w.findChild<SettingPage*>()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }

    // The device mode is read as the registry watch has it read (the watch runs it again later
    // and finds no change).
    void begin(TorvexSenzo& w, Cause cause) {
        switch (cause) {
        case Cause::Battery:
            power.acStatus = platform::kAcLineOffline;
            emit power.powerStatusChanged();
            break;
        case Cause::Monitor:
            displays.screens.push_back({QRect(1920, 0, 1920, 1080), 1.0, 96.0, QRect(1920, 0, 1920, 1040)});
            clock.advanceMs(1000);
            break;
        case Cause::TabletMode:
            writeDeviceMode(2);
            w.SwivoChangMode();
            break;
        case Cause::Lock: emit power.sessionLocked(power.activeSession); break;
        }
    }
    void end(TorvexSenzo& w, Cause cause) {
        switch (cause) {
        case Cause::Battery:
            power.acStatus = platform::kAcLineOnline;
            emit power.powerStatusChanged();
            break;
        case Cause::Monitor:
            displays.screens.resize(1);
            clock.advanceMs(1000);
            break;
        case Cause::TabletMode:
            writeDeviceMode(1);
            w.SwivoChangMode();
            break;
        case Cause::Lock: emit power.sessionUnlocked(power.activeSession); break;
        }
    }
    // Every cause gone while no program ran.
    void goneMeanwhile() {
        power.acStatus = platform::kAcLineOnline;
        displays.screens.resize(1);
        writeDeviceMode(1);
    }
    void act(TorvexSenzo& w, Action action) {
        switch (action) {
        case Action::Pause:
            ASSERT_EQ(master()->text(), "Suspend Curava");
            master()->click();
            break;
        case Action::RestOff:
            ASSERT_TRUE(pageControl(w, "switchRest")->isChecked());
            pageControl(w, "switchRest")->click();
            break;
        case Action::VoiceOff:
            ASSERT_TRUE(pageControl(w, "checkBox_Voice")->isChecked());
            pageControl(w, "checkBox_Voice")->click();
            break;
        case Action::DoNotDisturb: {
            QAbstractButton* quiet = trayPanel().findChild<QAbstractButton*>("switchRemind");
            ASSERT_TRUE(quiet->isEnabled() && !quiet->isChecked());
            quiet->click();
            break;
        }
        }
    }
};

struct CauseRow {
    Cause cause;
    const char* what;
    bool actDuring;  // the hold leaves nothing to act on in tablet mode, and a lock no user
};
void PrintTo(const CauseRow& row, std::ostream* os) { *os << row.what; }

class ChoicesThroughEachHold : public ChoicesThroughSnoozes, public ::testing::WithParamInterface<CauseRow> {};

// Pause, switch, pop-ups and voice prompts and do not disturb stay as the user left them, whatever
// began or ended meanwhile; Start brings back each feature with its pop-up and voice prompt.
TEST_P(ChoicesThroughEachHold, WhatTheUserChoseOutlastsItAndStartBringsItBack) {
    const CauseRow& cause = GetParam();
    const struct {
        Action action;
        const char* what;
        QString chosen;  // in force once the hold has gone
        QString afterStart;
    } actions[] = {
        {Action::Pause, "pause", kPaused, kChosen},
        {Action::RestOff, "rest switched off", "r--- d+P- p+-V a--- f+PV", "r--- d+P- p+-V a--- f+PV"},
        {Action::VoiceOff, "voice prompts off", "r+P- d+P- p+-- a--- f+P-", "r+P- d+P- p+-- a--- f+P-"},
        {Action::DoNotDisturb, "do not disturb", "r+-- d+-- p+-- a--- f+--", "r+-- d+-- p+-- a--- f+--"},
    };
    for (const auto& action : actions) {
        for (const bool restart : {false, true}) {
            SCOPED_TRACE(
                QString("%1, %2").arg(action.what, restart ? "over a restart" : "within the run").toStdString());
            TearDown();
            SetUp();
            newProcess(true);
            writeDeviceMode(1);
            settings().cameraEnabled = true;
            settings().adultMode = true;
            settings().autoStartEnabled = false;
            setChosen(settings().adultSettings);
            settings().save();

            auto w = makeWindow();
            ASSERT_EQ(inForce(), kChosen);
            if (!cause.actDuring) act(*w, action.action);
            begin(*w, cause.cause);
            if (cause.actDuring) act(*w, action.action);
            if (restart) {
                w.reset();
                goneMeanwhile();
                newProcess(true);
                w = makeWindow();
            } else {
                end(*w, cause.cause);
            }
            EXPECT_EQ(inForce(), action.chosen);
            EXPECT_EQ(inFile(), action.chosen);
            const bool cameraFeature = action.chosen.contains(QRegularExpression("[dpaf]\\+"));
            EXPECT_EQ(cameraOpened(), cameraFeature);

            // Start, after a pause of the user's or after one made now.
            if (master()->text() == "Suspend Curava") master()->click();
            ASSERT_EQ(inForce(), kPaused);
            ASSERT_EQ(master()->text(), "Start Curava");
            master()->click();
            EXPECT_EQ(inForce(), action.afterStart);
            EXPECT_EQ(inFile(), action.afterStart);
            EXPECT_TRUE(cameraOpened());
            EXPECT_EQ(trayPanel().findChild<QAbstractButton*>("switchRemind")->isChecked(),
                      action.action == Action::DoNotDisturb);
            w.reset();
        }
    }
}

const CauseRow kCauses[] = {{Cause::Battery, "Battery", true},
                            {Cause::Monitor, "ExternalMonitor", true},
                            {Cause::TabletMode, "TabletMode", false},
                            {Cause::Lock, "SessionLock", false}};
INSTANTIATE_TEST_SUITE_P(Holds, ChoicesThroughEachHold, ::testing::ValuesIn(kCauses),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
