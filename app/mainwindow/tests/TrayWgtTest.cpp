/*
 * Tests the tray panel, each on a fresh panel held by the fixture, driving it through the shared
 * active settings, the camera manager's capture state, the fixture's screen list and translation
 * loading. Tests either change the settings and call refreshSwitches or click the panel's named
 * child buttons, then check the button texts, the check states, the greying of the reminder row
 * and the emitted signals. Placement is checked through the static positionAtTrayIcon with plain
 * rectangles, and through showAtTrayIcon against the screens. The last test lays out the
 * do-not-disturb note in every interface language.
 */
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextLayout>
#include <algorithm>
#include <functional>

#include "MainWindowTestSupport.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/CameraManager.h"
#include "mainwindow/TrayWgt.h"
#include "testing/ReviewShots.h"
#include "widgets/AppFonts.h"

namespace {

class Tray : public MainWindowTest {
protected:
    // Children are found by object name, so a renamed widget makes these return null and the test
    // crash rather than fail.
    QPushButton* button(const char* name) { return panel.findChild<QPushButton*>(name); }
    QLabel* label(const char* name) { return panel.findChild<QLabel*>(name); }
    // Writes one flag through a member pointer, so allRemindForms can loop over every pop-up and
    // voice flag.
    static void setAll(bool FeatureSettings::*field, bool on) { (settings().activeSettings.*field) = on; }
    static void allFeatures(bool on) {
        settings().activeSettings.restCalculateEnabled = on;
        settings().activeSettings.distanceCalculateEnabled = on;
        settings().activeSettings.postureCalculateEnabled = on;
        settings().activeSettings.attentionCalculateEnabled = on;
        settings().activeSettings.fatigueCalculateEnabled = on;
    }
    static void allRemindForms(bool on) {
        for (bool FeatureSettings::*field :
             {&FeatureSettings::restPopEnabled, &FeatureSettings::distancePopEnabled,
              &FeatureSettings::posturePopEnabled, &FeatureSettings::attentionPopEnabled,
              &FeatureSettings::fatiguePopEnabled, &FeatureSettings::restVoiceEnabled,
              &FeatureSettings::distanceVoiceEnabled, &FeatureSettings::postureVoiceEnabled,
              &FeatureSettings::attentionVoiceEnabled, &FeatureSettings::fatigueVoiceEnabled})
            setAll(field, on);
    }
    // The switch's enabled state is the row's state; both labels and the pause label's text colour
    // must agree with it, black when enabled and grey when not.
    bool reminderRowEnabled() {
        const bool enabled = button("switchRemind")->isEnabled();
        EXPECT_EQ(label("labelPauseRemind")->isEnabled(), enabled);
        EXPECT_EQ(label("labelRemindInfo")->isEnabled(), enabled);
        EXPECT_EQ(label("labelPauseRemind")->styleSheet(),
                  enabled ? "color: rgb(0, 0, 0);" : "color: rgb(169, 169, 169);");
        return enabled;
    }

    TrayWgt panel;
};

TEST_F(Tray, SwitchesFollowTheActiveSettings) {
    allFeatures(false);
    panel.refreshSwitches();
    EXPECT_FALSE(panel.isMasterOn());
    EXPECT_EQ(button("btnMaster")->text(), "Start Curava");
    EXPECT_FALSE(reminderRowEnabled());

    allFeatures(true);
    // Features on but every pop-up and voice form off: the panel shows do-not-disturb as on.
    allRemindForms(false);
    panel.refreshSwitches();
    EXPECT_TRUE(panel.isMasterOn());
    EXPECT_EQ(button("btnMaster")->text(), "Suspend Curava");
    EXPECT_TRUE(button("switchRemind")->isChecked());
    EXPECT_TRUE(reminderRowEnabled());

    settings().activeSettings.fatigueVoiceEnabled = true;  // one voice prompt is enough to be disturbed
    panel.refreshSwitches();
    EXPECT_FALSE(button("switchRemind")->isChecked());
}

// Once the master button is disabled, refreshSwitches keeps its old off state, its Start text and
// the unchecked switch, even though every feature is now on.
TEST_F(Tray, ADisabledMasterButtonLeavesTheSwitchesAlone) {
    allFeatures(false);
    panel.refreshSwitches();
    button("btnMaster")->setEnabled(false);
    allFeatures(true);
    panel.refreshSwitches();
    EXPECT_FALSE(panel.isMasterOn());
    EXPECT_EQ(button("btnMaster")->text(), "Start Curava");
    EXPECT_FALSE(button("switchRemind")->isChecked());
}

TEST_F(Tray, DoNotDisturbFollowsTheSettingsThatStartAndSuspendChange) {
    // Suspended: nothing on, no reminder form on, so "Do not disturb" shows on.
    allFeatures(false);
    allRemindForms(false);
    panel.refreshSwitches();
    ASSERT_TRUE(button("switchRemind")->isChecked());
    // What the settings page does on each click: Start brings the features and their reminders
    // back, Suspend turns them off.
    QObject::connect(&panel, &TrayWgt::sigSwitchMasterClicked, [](bool on) {
        allFeatures(on);
        allRemindForms(on);
    });
    button("btnMaster")->click();
    EXPECT_TRUE(panel.isMasterOn());
    EXPECT_FALSE(button("switchRemind")->isChecked()) << "after Start";
    button("btnMaster")->click();
    EXPECT_FALSE(panel.isMasterOn());
    EXPECT_TRUE(button("switchRemind")->isChecked()) << "after Suspend";
}

// Start shows the program running only when something came back on: a pause that held nothing,
// or a camera consent refused for every feature it held, leaves the panel offering Start.
TEST_F(Tray, StartShowsTheProgramRunningOnlyWhenSomethingCameBack) {
    // Each row pairs what the settings page restores on Start with whether the panel should then
    // show running.
    const struct {
        const char* what;
        std::function<void()> settingsPage;  // what the settings page does on Start
        bool running;
    } rows[] = {
        {"nothing comes back", [] {}, false},
        {"the break reminder alone", [] { settings().activeSettings.restCalculateEnabled = true; }, true},
        {"fatigue alone", [] { settings().activeSettings.fatigueCalculateEnabled = true; }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        allFeatures(false);
        panel.refreshSwitches();
        // Disconnected right after the click, because the lambda holds the row by reference and
        // must not fire again for later rows.
        const QMetaObject::Connection page =
            QObject::connect(&panel, &TrayWgt::sigSwitchMasterClicked, [&row](bool on) {
                if (on) row.settingsPage();
            });
        button("btnMaster")->click();
        QObject::disconnect(page);
        EXPECT_EQ(panel.isMasterOn(), row.running);
        EXPECT_EQ(button("btnMaster")->text(), row.running ? "Suspend Curava" : "Start Curava");
        EXPECT_EQ(reminderRowEnabled(), row.running);
    }
}

TEST_F(Tray, TheButtonsForwardTheirClicks) {
    // The spy named settings hides the fixture's settings() helper for the rest of this test.
    QSignalSpy master(&panel, &TrayWgt::sigSwitchMasterClicked);
    QSignalSpy remind(&panel, &TrayWgt::sigSwitchRemindClicked);
    QSignalSpy settings(&panel, &TrayWgt::sigOpenSetPage);
    QSignalSpy quit(&panel, &TrayWgt::sigExit);
    panel.refreshSwitches();

    // The first click sends false, so after refresh the master is on with the fixture's settings.
    button("btnMaster")->click();  // unchecks: the row greys at once
    ASSERT_EQ(master.count(), 1);
    EXPECT_FALSE(master.at(0).at(0).toBool());
    EXPECT_EQ(button("btnMaster")->text(), "Start Curava");
    EXPECT_FALSE(reminderRowEnabled());
    button("btnMaster")->click();
    EXPECT_TRUE(master.at(1).at(0).toBool());
    EXPECT_TRUE(reminderRowEnabled());

    button("switchRemind")->click();  // do-not-disturb on: reminders off
    button("switchRemind")->click();
    ASSERT_EQ(remind.count(), 2);
    EXPECT_FALSE(remind.at(0).at(0).toBool());
    EXPECT_TRUE(remind.at(1).at(0).toBool());

    // Set, Quit and Close each hide the panel, so it is shown again before every click.
    panel.show();
    button("btnSet")->click();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(settings.count(), 1);
    panel.show();
    button("btnQuit")->click();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(quit.count(), 1);
    panel.show();
    button("btnClose")->click();
    EXPECT_FALSE(panel.isVisible());
}

// The icon at x 3800 lies in the second screen's span 1920..3840, and each work area stops 40
// pixels above its screen's bottom.
TEST_F(Tray, OpensInsideTheFreeAreaOfTheMonitorThatHoldsTheIcon) {
    // The icon on the panel of the second monitor, not the primary one.
    displays.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)},
                        {QRect(1920, 0, 1920, 1080), 1.0, 96.0, QRect(1920, 0, 1920, 1040)}};
    panel.showAtTrayIcon(QRect(3800, 1048, 24, 24));
    EXPECT_TRUE(QRect(1920, 0, 1920, 1040).contains(QRect(panel.pos(), panel.size())));
    panel.hide();
}

TEST_F(Tray, OpensAboveTheIconAndToItsLeftNearTheRightEdge) {
    const struct {
        int iconX;
        QPoint position;
    } rows[] = {{100, {78, 695}}, {1653, {1612, 695}}, {1654, {1391, 695}}, {1800, {1537, 695}}};
    // The panel lies wholly inside the work area above the taskbar, its transparent margin too.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.iconX);
        EXPECT_EQ(TrayWgt::positionAtTrayIcon(QRect(row.iconX, 1040, 24, 24), QSize(308, 345), QRect(0, 0, 1920, 1040)),
                  row.position);
    }
    // An icon in a panel at the top of the screen: the panel opens inside the area below it.
    EXPECT_EQ(TrayWgt::positionAtTrayIcon(QRect(1800, 4, 24, 24), QSize(308, 345), QRect(0, 32, 1920, 1048)),
              QPoint(1537, 32));
    // With the work area reaching the screen bottom the icon at y 1040 lies inside it, yet the
    // panel must still end at 1040, just above the icon.
    displays.screens[0].logicalWorkArea = QRect(0, 0, 1920, 1080);
    panel.showAtTrayIcon(QRect(1800, 1040, 24, 24));
    EXPECT_EQ(panel.pos(), QPoint(1537, 695)) << "right above the icon, not over it";
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(Tray, NeverCoversItsIconWhateverTheAreaSays) {
    const QSize size(308, 345);
    const struct {
        const char* what;
        QRect icon, area;
        QPoint position;
    } rows[] = {
        // One work area for the whole desktop, not cutting the smaller monitor left of the primary.
        {"icon at the bottom of an uncut monitor", {1850, 1048, 32, 32}, {0, 0, 1920, 1080}, {1587, 703}},
        {"icon at its bottom-left", {4, 1048, 32, 32}, {0, 0, 1920, 1080}, {0, 703}},
        {"icon at the top of an uncut monitor", {1850, 0, 32, 32}, {0, 0, 1920, 1080}, {1587, 32}},
        {"area cut above the icon already", {1850, 1048, 32, 32}, {0, 0, 1920, 1048}, {1587, 703}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QPoint at = TrayWgt::positionAtTrayIcon(row.icon, size, row.area);
        EXPECT_EQ(at, row.position);
        EXPECT_FALSE(QRect(at, size).intersects(row.icon));
    }
}

TEST_F(Tray, NeverCoversTheIconsDevicePixelsAtScaleTwo) {
    // Qt hands the icon's place over in logical pixels rounded from its device pixels: an icon whose
    // top device row is odd starts half a logical pixel above what it is given.
    const double ratio = 2.0;
    const QSize size(308, 345);
    const struct {
        const char* what;
        QRect deviceIcon, area;
    } rows[] = {
        {"odd top row, uncut monitor", {3700, 2097, 48, 48}, {0, 0, 1920, 1080}},
        {"even top row, uncut monitor", {3700, 2096, 48, 48}, {0, 0, 1920, 1080}},
        {"odd top row, area cut above the icon", {3700, 2097, 48, 48}, {0, 0, 1920, 1048}},
        {"odd top row at the top of the monitor", {3700, 1, 48, 48}, {0, 0, 1920, 1080}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QRect& d = row.deviceIcon;
        // Rebuilds the logical rectangle the way the platform rounds it. Device top row 2097 gives
        // 1048.5 and rounds to 1049, half a pixel below the real top.
        const QRect icon(qRound(d.x() / ratio), qRound(d.y() / ratio), qRound(d.width() / ratio),
                         qRound(d.height() / ratio));
        // Passing the ratio lets placement allow for that half pixel. Placed at 1049 - 345 = 704
        // without it, the panel would span device rows 1408..2097 and cover the icon's row 2097.
        const QPoint at = TrayWgt::positionAtTrayIcon(icon, size, row.area, ratio);
        const QRect devicePanel(at * ratio, size * ratio);
        EXPECT_FALSE(devicePanel.intersects(d)) << "panel rows " << devicePanel.top() << ".." << devicePanel.bottom();
        // Whatever the rounding, the logical panel must still lie wholly inside the work area.
        EXPECT_TRUE(row.area.contains(QRect(at, size)));
    }
}

TEST_F(Tray, LosingFocusOrActivationHidesIt) {
    // Each event is sent straight to the panel, so hiding depends only on the panel's own event
    // handling, not on real window focus.
    for (QEvent::Type type : {QEvent::FocusOut, QEvent::WindowDeactivate}) {
        SCOPED_TRACE(type);
        panel.show();
        ASSERT_TRUE(panel.isVisible());
        if (type == QEvent::FocusOut) {
            QFocusEvent event(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(&panel, &event);
        } else {
            QEvent event(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(&panel, &event);
        }
        EXPECT_FALSE(panel.isVisible());
    }
}

TEST_F(Tray, TheCameraRowFollowsTheCaptureThread) {
    gCameraManager.captureState().cameraRunning = true;
    panel.refreshCameraState();
    EXPECT_EQ(label("labelCameraStatus")->text(), "Camera already turned on...");
    const QImage on = label("labelCameraPic")->pixmap(Qt::ReturnByValue).toImage();
    gCameraManager.captureState().cameraRunning = false;
    panel.refreshCameraState();
    EXPECT_EQ(label("labelCameraStatus")->text(), "Camera not turned on...");
    // The image must change with the state, and the off state must match the camera-off resource
    // exactly.
    EXPECT_NE(label("labelCameraPic")->pixmap(Qt::ReturnByValue).toImage(), on);
    EXPECT_EQ(label("labelCameraPic")->pixmap(Qt::ReturnByValue).toImage(),
              QPixmap(":/TorvexSenzo/Resources/Img/cameraOff.png").toImage());
}

TEST_F(Tray, CameraUnavailableDisablesTheMasterButton) {
    // The capture thread reports running, yet an unavailable camera wins: the status says not on
    // and the master button and reminder switch are disabled.
    gCameraManager.captureState().cameraRunning = true;
    panel.setCameraAvailable(false);
    EXPECT_FALSE(button("btnMaster")->isEnabled());
    EXPECT_EQ(button("btnMaster")->text(), "Start Curava");
    EXPECT_EQ(label("labelCameraStatus")->text(), "Camera not turned on...");
    EXPECT_FALSE(button("switchRemind")->isEnabled());
    // Restoring availability brings back the master's running text without any refreshSwitches
    // call.
    panel.setCameraAvailable(true);
    EXPECT_TRUE(button("btnMaster")->isEnabled());
    EXPECT_EQ(button("btnMaster")->text(), "Suspend Curava");
}

// The do-not-disturb note in every language: a sentence that fits on a line of the note is not
// broken across two (Korean broke "건강 / 데이터" after its first sentence).
TEST_F(Tray, TheNoteBreaksNoSentenceThatFitsALine) {
    // A sentence ends at a full stop, exclamation or question mark, in Latin or full-width form,
    // followed by whitespace or the end of the text.
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?\u3002\uFF01\uFF1F](\\s+|$)"));
    installFontSubstitutions();
    for (const auto& language : senzo::testing::kUiLanguages) {
        SCOPED_TRACE(language.file);
        gLanguageIndex = language.index;
        // The panel is built only after the translation is loaded, so its labels come out in that
        // language.
        senzo::testing::ScopedTranslation translation(language.file);
        ASSERT_TRUE(translation.loaded());
        TrayWgt translated;
        QLabel* note = translated.findChild<QLabel*>("labelRemindInfo");
        // Polishing first applies the style sheet's font and margins, so contentsRect and font
        // give the width the note really has.
        note->ensurePolished();
        const int width = note->contentsRect().width();
        // Each newline becomes a line separator, one character for one, so the layout breaks there
        // too and its line starts still index into the label's text.
        QTextLayout layout(QString(note->text()).replace(QLatin1Char('\n'), QChar::LineSeparator), note->font());
        QVector<int> lineStarts;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lineStarts << line.textStart();
        }
        layout.endLayout();
        const QString text = note->text();
        for (int start = 0; start < text.size();) {
            const QRegularExpressionMatch end = sentenceEnd.match(text, start);
            // The stop includes the punctuation mark itself, one past the match start.
            const int stop = end.hasMatch() ? end.capturedStart() + 1 : text.size();
            const QString sentence = text.mid(start, stop - start).trimmed();
            // A sentence counts as broken only if a line starts inside it after some of its
            // non-space text, so a line that begins on the whitespace before it does not count.
            const bool broken = std::any_of(lineStarts.begin(), lineStarts.end(), [&](int at) {
                return at > start && at < stop && !text.mid(start, at - start).trimmed().isEmpty();
            });
            // A break is an error only when the whole sentence is no wider than the note; longer
            // sentences must wrap.
            EXPECT_FALSE(broken && QFontMetricsF(note->font()).horizontalAdvance(sentence) <= width)
                << sentence.toStdString();
            // The next sentence starts after the matched whitespace; with no match the loop ends.
            start = end.hasMatch() ? end.capturedEnd() : text.size();
        }
    }
}

}  // namespace
