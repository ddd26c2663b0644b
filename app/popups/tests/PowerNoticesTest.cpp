// The two power notices alone: their message, their auto-close, their buttons and their place.
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include "PopupsTestSupport.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "enginetesting/EngineFakes.h"
#include "popups/ExScreenNotices.h"
#include "popups/PowerNotices.h"
#include "testing/ReviewShots.h"
#include "widgets/PopupHelpers.h"

namespace {

using Power = PopupTest;

// With no translation loaded, the message is the head with the feature pieces appended directly. A
// list opened by distance or fatigue starts with a comma. A list opened by posture or attention
// follows the head with no separator at all.
TEST(PowerPluginNotice, PiecesAreJoinedAsTheyStand) {
    const QString head = "<p style = 'line-height:24px;'>Connected to external power supply";
    const struct {
        bool d, p, a, f;
        const char* rest;
    } rows[] = {
        {false, true, false, false, "posture reminder is enabled again.</p>"},
        {true, true, true, true, ", distance, posture, attention and fatigue reminders are enabled again.</p>"},
        {true, false, false, true, ", distance and fatigue reminders are enabled again.</p>"},
        {false, false, true, false, "attention reminder is enabled again.</p>"},
        {false, false, false, true, ", fatigue reminder is enabled again.</p>"},
        {true, true, false, false, ", distance and posture reminders are enabled again.</p>"},
        {false, true, true, false, "posture and attention reminders are enabled again.</p>"},
        {true, false, true, false, ", distance and attention reminders are enabled again.</p>"},
        {false, true, false, true, "posture and fatigue reminders are enabled again.</p>"},
        {true, true, false, true, ", distance, posture and fatigue reminders are enabled again.</p>"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rest);
        EXPECT_EQ(PowerPluginRemindWgt::composeMessage(r.d, r.p, r.a, r.f), head + r.rest);
    }
    // The English translation starts the list as a sentence of its own, whichever feature leads it.
    senzo::testing::ScopedTranslation english("en");
    ASSERT_TRUE(english.loaded());
    // With English loaded, the same calls give a full-stop sentence instead. The rows below cover
    // lists led by posture, by distance and by attention.
    EXPECT_EQ(PowerPluginRemindWgt::composeMessage(false, true, false, false),
              "<p style = 'line-height:24px;'>Connected to external power. The posture reminder is on again.</p>");
    EXPECT_EQ(PowerPluginRemindWgt::composeMessage(true, true, false, true),
              "<p style = 'line-height:24px;'>Connected to external power. The distance, posture and fatigue reminders "
              "are on again.</p>");
    EXPECT_EQ(PowerPluginRemindWgt::composeMessage(false, false, true, true),
              "<p style = 'line-height:24px;'>Connected to external power. The attention and fatigue reminders are on "
              "again.</p>");
}

// The lists of the two "enabled again" notices read as sentences in each language: Korean joins
// with a word that does not depend on the last syllable ("집중와" was wrong), Spanish ends the
// opening words with a full stop instead of a comma.
TEST(EnabledAgainNotices, TranslatedListsReadAsSentences) {
    // Kind chooses which of the two composeMessage functions builds the text. Both take the same
    // four switches in the order distance, posture, attention, fatigue.
    enum Kind { Plugged, MonitorRemoved };
    const struct {
        const char* language;
        Kind kind;
        bool d, p, a, f;
        const char* text;
    } rows[] = {
        {"korean", MonitorRemoved, false, false, true, true,
         "외부 모니터 연결이 끊어졌습니다. 집중력 및 피로 알림이 다시 켜졌습니다."},
        {"korean", MonitorRemoved, true, true, false, false,
         "외부 모니터 연결이 끊어졌습니다. 거리 및 자세 알림이 다시 켜졌습니다."},
        {"korean", Plugged, false, false, true, true,
         "외부 전원에 연결되었습니다. 집중력 및 피로 알림이 다시 켜졌습니다."},
        {"es_ES", Plugged, true, true, true, true,
         "Conectado a la corriente. Vuelves a recibir avisos de distancia, postura, atención y fatiga."},
        {"es_ES", Plugged, false, true, false, false, "Conectado a la corriente. Vuelves a recibir avisos de postura."},
        {"es_ES", MonitorRemoved, false, false, false, true,
         "Monitor externo desconectado. Vuelves a recibir avisos de fatiga."},
        {"es_ES", MonitorRemoved, false, true, true, false,
         "Monitor externo desconectado. Vuelves a recibir avisos de postura y atención."},
    };
    // This pattern matches any tag, so only the visible words are compared. QString::remove edits
    // in place, which is why text below is a non-const copy.
    const QRegularExpression tag("<[^>]*>");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        // Each row installs its own translation, and it lasts only for that iteration.
        senzo::testing::ScopedTranslation translation(r.language);
        ASSERT_TRUE(translation.loaded());
        QString text = r.kind == Plugged ? PowerPluginRemindWgt::composeMessage(r.d, r.p, r.a, r.f)
                                         : ExScreenRemoveRemindWgt::composeMessage(r.d, r.p, r.a, r.f);
        EXPECT_EQ(text.remove(tag), QString::fromUtf8(r.text));
    }
}

// Language 0 keeps the notices for 8000 ms and the others for 6000 ms. The timers start at the
// expose, not at construction. So after the first 2000 ms, language 0 expects both due at 10000
// and every other language at 8000.
TEST_F(Power, NoticesCloseThemselvesAfterTheirLanguagesTime) {
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        gLanguageIndex = language;
        FakeClock clock;
        PowerRemindWgt unplugged(true, true, true, clock);
        PowerPluginRemindWgt plugged(clock);
        const qint64 expected = language == 0 ? 8000 : 6000;
        clock.advanceMs(2000);
        EXPECT_TRUE(clock.pendingDueMs().empty()) << "nothing counts before the notices are on screen";
        unplugged.show();
        plugged.show();
        ASSERT_TRUE(onScreen(unplugged));
        ASSERT_TRUE(onScreen(plugged));
        EXPECT_EQ(clock.pendingDueMs(), (std::vector<qint64>{2000 + expected, 2000 + expected}));
        // One millisecond short of the due time both notices stay up. The last millisecond closes
        // both and leaves no timer pending.
        clock.advanceMs(expected - 1);
        EXPECT_TRUE(unplugged.isVisible());
        EXPECT_TRUE(plugged.isVisible());
        clock.advanceMs(1);
        EXPECT_FALSE(unplugged.isVisible());
        EXPECT_FALSE(plugged.isVisible());
        EXPECT_TRUE(clock.pendingDueMs().empty()) << "once";
    }
}

// The flag is set to true first, so the final checks show that no close button turns it off in
// memory or writes it to the store.
TEST_F(Power, NoticeButtonsClose) {
    settings().canPowerUnPluginHintShow = true;
    // The unplugged notice has its two close buttons here and the plugged notice its own pair
    // below. Each button gets a fresh notice, so one click cannot affect the next.
    for (const char* button : {"btnClose", "btnClose2"}) {
        PowerRemindWgt notice(true, false, false);
        QSignalSpy keepOn(&notice, &PowerRemindWgt::sigStillOpenCurava);
        notice.show();
        notice.findChild<QPushButton*>(button)->click();
        EXPECT_FALSE(notice.isVisible()) << button;
        EXPECT_TRUE(keepOn.isEmpty()) << button << ": closing a notice changes nothing";
    }
    for (const char* button : {"btnClose_2", "btnGot"}) {
        PowerPluginRemindWgt notice;
        notice.show();
        notice.findChild<QPushButton*>(button)->click();
        EXPECT_FALSE(notice.isVisible()) << button;
    }
    EXPECT_TRUE(settings().canPowerUnPluginHintShow) << "closing a notice changes nothing";
    // An invalid QVariant means the key was never written to the settings file.
    EXPECT_FALSE(storedValue(SettingKeys::canPowerUnPluginHintShow).isValid());
}

TEST_F(Power, NoticesSitWhereThePopupPlacementPutsTheirSize) {
    // The second layout puts the primary screen at x 1366 with a 60-pixel panel on its left (work
    // area 1426 to 3926). Placement therefore cannot assume the origin or the full screen width.
    const std::vector<platform::FakeDisplays::Screen> layouts[] = {
        {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}},
        // The primary screen right of another one, its panel on the left.
        {{QRect(1366, 0, 2560, 1440), 1.0, 96.0, QRect(1426, 0, 2500, 1440)}, {QRect(0, 0, 1366, 768)}},
    };
    for (const auto& layout : layouts) {
        displays.screens = QVector<platform::FakeDisplays::Screen>(layout.begin(), layout.end());
        int x = 0, y = 0;
        // calcPopupPosition fills x and y for a 354 × 200 window. Both notices must already sit
        // there after construction, without being shown.
        calcPopupPosition(x, y, 354, 200);
        PowerRemindWgt unplugged(true, true, true);
        PowerPluginRemindWgt plugged;
        EXPECT_EQ(unplugged.geometry(), QRect(x, y, 354, 200));
        EXPECT_EQ(plugged.geometry(), QRect(x, y, 354, 200));
        EXPECT_TRUE(unplugged.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(plugged.windowFlags().testFlag(Qt::FramelessWindowHint));
    }
}

}  // namespace
