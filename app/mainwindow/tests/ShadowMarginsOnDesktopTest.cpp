// The translucent windows' shadow margins as the screen shows them (the X server's screen file),
// under the window manager openbox on the test's X server with a coloured desktop: without a
// compositing manager the margin shows the desktop (never black) and the card is whole; once a
// compositing manager (xcompmgr) runs the shadow shows over the desktop, also for a window shown
// while it runs, and once it quits the margin is clear again.
#include <QProcess>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "MainWindowFixture.h"
#include "core/Settings.h"
#include "guides/InfomationWgt.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "platform/Compositing.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/ConfirmUpdateWgt.h"
#include "popups/DistanceRemindWgt.h"
#include "popups/RequestAuthorityWgt.h"
#include "popups/RestRemindWgt.h"
#include "popups/RunningMessageBox.h"
#include "settings/SatisfySurveyPage.h"
#include "testing/PumpUntil.h"
#include "testing/TimeScale.h"
#include "testing/XDesktop.h"
#include "widgets/ShadowMargins.h"
#include "widgets/TipOpenWgt.h"

namespace {

using senzo::testing::onScreen;
using senzo::testing::pumpUntil;
using senzo::testing::runX;
using namespace std::chrono_literals;

// The desktop's colour without a compositing manager (the root window's); xcompmgr paints its own.
const QColor kDesktop(58, 125, 68);
// A spot of the X screen that no window covers: the desktop's colour as shown.
const QRect kBareSpot(4400, 1400, 1, 1);

int channelStep(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// What the screen shows over a window, pixel by pixel against the window's own picture (its card as
// it draws it, with the shadow's transparency) and the desktop's colour.
struct Reading {
    int clear = 0;            // pixels the window leaves wholly transparent
    int clearNotDesktop = 0;  // of those, shown otherwise than the desktop
    int black = 0;            // pixels of the clear margin or the shadow shown black
    int shadow = 0;           // pixels of the shadow (partly transparent)
    int shadowAsDesktop = 0;  // of those, shown as the desktop alone
    int shadowBlended = 0;    // of those, shown as the shadow laid over the desktop
    int shadowVisible = 0;    // of those, where the shadow laid over the desktop shows (faint ones do not)
    int card = 0;             // opaque pixels
    int cardCut = 0;          // of those, shown as the desktop where the card differs from it
    int cardOtherwise = 0;    // of those, shown otherwise than painted

    bool marginClear() const {
        return clear > 0 && shadow > 0 && clearNotDesktop == 0 && black == 0 && shadowAsDesktop == shadow &&
               cardCut == 0 && cardOtherwise == 0;
    }
    bool shadowShown() const {
        return clear > 0 && shadowVisible > 0 && clearNotDesktop == 0 && black == 0 && shadowBlended == shadow &&
               cardCut == 0 && cardOtherwise == 0;
    }
};

std::ostream& operator<<(std::ostream& os, const Reading& r) {
    return os << "clear " << r.clear << " (not the desktop " << r.clearNotDesktop << "), black " << r.black
              << ", shadow " << r.shadow << " (as the desktop " << r.shadowAsDesktop << ", blended " << r.shadowBlended
              << ", where it shows " << r.shadowVisible << "), card " << r.card << " (cut " << r.cardCut
              << ", otherwise " << r.cardOtherwise << ")";
}

Reading readScreen(QWidget& window) {
    Reading r;
    const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shown = senzo::testing::screenPicture(senzo::testing::placeOnScreen(window));
    const QImage bare = senzo::testing::screenPicture(kBareSpot);
    if (shown.size() != painted.size() || bare.isNull()) return r;
    const QRgb desktop = bare.pixel(0, 0);
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb p = painted.pixel(x, y);  // premultiplied
            const QRgb s = shown.pixel(x, y);
            const int alpha = qAlpha(p);
            const bool isBlack = qRed(s) < 16 && qGreen(s) < 16 && qBlue(s) < 16;
            if (alpha == 255) {
                ++r.card;
                if (channelStep(s, desktop) <= 2 && channelStep(p, desktop) > 24)
                    ++r.cardCut;
                else if (channelStep(s, p) > 2)
                    ++r.cardOtherwise;
                continue;
            }
            if (isBlack) ++r.black;
            if (alpha == 0) {
                ++r.clear;
                if (channelStep(s, desktop) > 2) ++r.clearNotDesktop;
                continue;
            }
            ++r.shadow;
            // The shadow laid over the desktop, as a compositing manager lays it (rounding aside).
            const auto over = [&](int shadow, int below) { return shadow + below * (255 - alpha) / 255; };
            const QRgb blended =
                qRgb(over(qRed(p), qRed(desktop)), over(qGreen(p), qGreen(desktop)), over(qBlue(p), qBlue(desktop)));
            if (channelStep(s, desktop) <= 2) ++r.shadowAsDesktop;
            if (channelStep(s, blended) <= 3) ++r.shadowBlended;
            if (channelStep(blended, desktop) > 8) ++r.shadowVisible;
        }
    }
    return r;
}

// Reads the screen until it shows what `holds` asks (the window manager maps, the program paints, a
// compositing manager repaints in their own time); the last reading.
Reading readUntil(QWidget& window, bool (Reading::*holds)() const) {
    Reading last;
    pumpUntil(
        [&] {
            last = readScreen(window);
            return (last.*holds)();
        },
        10s);
    return last;
}

// xcompmgr on the test's display for its lifetime, once it owns the compositing manager's selection.
class CompositingManager {
public:
    CompositingManager() {
        process_.start(QStringLiteral("xcompmgr"), {});
        platform::CompositorWatch watch;
        started_ = process_.waitForStarted(static_cast<int>(senzo::testing::scaled(10000ms).count())) &&
                   pumpUntil(
                       [&] {
                           watch.takeChanges();
                           return watch.running();
                       },
                       10s);
    }
    ~CompositingManager() {
        process_.terminate();
        process_.waitForFinished(static_cast<int>(senzo::testing::scaled(10000ms).count()));
    }
    bool started() const { return started_; }

private:
    QProcess process_;
    bool started_ = false;
};

class ShadowMarginsOnDesktop : public senzo::testing::UnderWindowManager<MainWindowFixture> {
public:
    std::unique_ptr<TorvexSenzo> mainWindow;
    std::vector<std::unique_ptr<QWidget>> made;

    template <typename Window, typename... Args>
    Window* make(Args&&... args) {
        auto window = std::make_unique<Window>(std::forward<Args>(args)...);
        Window* shown = window.get();
        made.push_back(std::move(window));
        return shown;
    }
    void makeMainWindow() { mainWindow = makeWindow(true); }
    FakeClock& testClock() { return clock; }

protected:
    static void SetUpTestSuite() {
        UnderWindowManager::SetUpTestSuite();
        runX("xsetroot", {"-solid", kDesktop.name()});
        shadowmargins::install();
    }
    void SetUp() override {
        UnderWindowManager::SetUp();
        platform::setDisplaysForTesting(nullptr);  // the X server's monitor
    }
    void TearDown() override {
        made.clear();
        mainWindow.reset();
        UnderWindowManager::TearDown();
    }

    senzo::testing::ScreenMonitors monitor{{{"*A", "1920/508x1080/286+0+0", "screen"}}};
};

// A translucent window with a card in a shadow margin, shown as the program shows it.
struct Translucent {
    const char* name;
    std::function<QWidget*(ShadowMarginsOnDesktop&)> show;
};

void PrintTo(const Translucent& c, std::ostream* os) { *os << c.name; }

class TranslucentWindow : public ShadowMarginsOnDesktop, public ::testing::WithParamInterface<Translucent> {};

const Translucent kTranslucent[] = {
    {"TrayPanel",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* panel = t.make<TrayWgt>();
         panel->showAtTrayIcon(QRect(1800, 1050, 24, 24));
         return panel;
     }},
    {"Reminder",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* reminder = t.make<DistanceRemindWgt>(nullptr, t.testClock());
         reminder->showRemind();
         return reminder;
     }},
    {"BreakCountdown",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         settings().activeSettings.restLockEnabled = true;
         auto* countdown = t.make<RestRemindWgt>(nullptr, t.testClock());
         countdown->showRemind(60);
         return countdown;
     }},
    {"Survey",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* survey = t.make<SatisfySurveyPage>(nullptr, t.testClock());
         survey->show();
         return survey;
     }},
    {"ConsentQuestion",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* question = t.make<RequestAuthorityWgt>();
         question->show();
         return question;
     }},
    {"CameraFailure",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* failure = t.make<CameraOpenFailedWgt>();
         failure->show();
         return failure;
     }},
    {"UpdateQuestion",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* question = t.make<ConfirmUpdateWgt>();
         question->show();
         return question;
     }},
    {"MessageDialog",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* message = t.make<InfomationWgt>();
         message->setText(QStringLiteral("The settings cannot be saved."));
         message->show();
         return message;
     }},
    {"RunningNotice",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* notice = t.make<RunningMessageBox>(nullptr, t.testClock());
         notice->showMessage(false);
         return notice;
     }},
    {"Tip",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         auto* tip = t.make<TipOpenWgt>(QStringLiteral("Reminders on"), nullptr, t.testClock());
         tip->move(400, 300);
         tip->show();
         return tip;
     }},
    {"MainWindow",
     [](ShadowMarginsOnDesktop& t) -> QWidget* {
         t.makeMainWindow();
         return t.mainWindow.get();
     }},
};

TEST_P(TranslucentWindow, ItsMarginShowsTheDesktopWithoutACompositorAndTheShadowWithOne) {
    QPointer<QWidget> window = GetParam().show(*this);
    ASSERT_TRUE(window);
    ASSERT_TRUE(pumpUntil([&] { return window && onScreen(*window); }, 10s));
    const Reading bare = readUntil(*window, &Reading::marginClear);
    EXPECT_TRUE(bare.marginClear()) << "without a compositing manager: " << bare;
    {
        CompositingManager manager;
        ASSERT_TRUE(manager.started()) << "xcompmgr did not start";
        const Reading composed = readUntil(*window, &Reading::shadowShown);
        EXPECT_TRUE(composed.shadowShown()) << "once a compositing manager runs: " << composed;
        window->hide();
        window->show();
        ASSERT_TRUE(pumpUntil([&] { return window && onScreen(*window); }, 10s));
        const Reading again = readUntil(*window, &Reading::shadowShown);
        EXPECT_TRUE(again.shadowShown()) << "shown again while it runs: " << again;
    }
    const Reading after = readUntil(*window, &Reading::marginClear);
    EXPECT_TRUE(after.marginClear()) << "once the compositing manager quit: " << after;
}

INSTANTIATE_TEST_SUITE_P(Windows, TranslucentWindow, ::testing::ValuesIn(kTranslucent),
                         [](const ::testing::TestParamInfo<Translucent>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
