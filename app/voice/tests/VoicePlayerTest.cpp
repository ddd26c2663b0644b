/*
 * Checks VoicePlayer in three ways: a table of file names from soundFileNames; the queue logic,
 * with FakeSound objects that log into one shared SoundLog and a fake meter driven from that log;
 * and the shipped audio folder, whose files for every language must be WAV files of some size and,
 * when a private PulseAudio server starts, must load as QSoundEffect. Because TearDown destroys
 * the singleton, every queue test starts with soundsLoaded false.
 */
#include "voice/VoicePlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

#include "core/StartupValues.h"
#include "platform/AudioMeter.h"
#include "testing/PrivatePulse.h"
#include "testing/PumpUntil.h"
#include "testing/ReviewShots.h"
#include "testing/TestPaths.h"

namespace {

using platform::AudioActivity;

// Index 9 checks the fallback to "_en"; region 1 changes the result only for index 2.
TEST(VoicePlayerFiles, LanguageAndRegionChooseTheFiles) {
    const struct {
        int language, region;
        const char* rest;
        const char* fatigue;
    } rows[] = {
        {0, 5, "adultRest_en.wav", "adultFatigue_en.wav"},
        {1, 5, "adultRest.wav", "adultFatigue.wav"},
        {1, 1, "adultRest.wav", "adultFatigue.wav"},
        {2, 5, "adultRest.wav", "adultFatigue.wav"},
        {2, 1, "adultRest_hk.wav", "adultFatigue_hk.wav"},
        {3, 5, "adultRest_japanese.wav", "adultFatigue_japanese.wav"},
        {4, 1, "adultRest_korean.wav", "adultFatigue_korean.wav"},
        {5, 5, "adultRest_spain.wav", "adultFatigue_spain.wav"},
        {9, 5, "adultRest_en.wav", "adultFatigue_en.wav"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.language << "/" << r.region);
        const QStringList names = VoicePlayer::soundFileNames(r.language, r.region);
        ASSERT_EQ(names.size(), 5);
        EXPECT_EQ(names[0], r.rest);
        EXPECT_EQ(names[4], r.fatigue);
    }
    // The full Hong Kong list pins the rest, distance, posture, attention, fatigue order that
    // loadSounds maps to slot kind - 1.
    EXPECT_EQ(VoicePlayer::soundFileNames(2, 1),
              (QStringList{"adultRest_hk.wav", "adultDistance_hk.wav", "adultPosture_hk.wav", "adultAttention_hk.wav",
                           "adultFatigue_hk.wav"}));
}

// Sounds that record their plays in one shared log; a test decides which one is audible.
struct SoundLog {
    std::vector<QString> played;
    std::vector<QString> created;
    // FakeSound::isPlaying compares its name against this field, so clearing it means the prompt
    // has finished, and a new play replaces it.
    QString playing;  // file name of the sound that is still audible, empty for none
};

class FakeSound : public PromptSound {
public:
    FakeSound(SoundLog& log, QString name) : m_log(log), m_name(std::move(name)) {}
    void play() override {
        m_log.played.push_back(m_name);
        m_log.playing = m_name;
    }
    bool isPlaying() const override { return m_log.playing == m_name; }

private:
    SoundLog& m_log;
    QString m_name;
};

class VoicePlayerQueue : public ::testing::Test {
protected:
    void SetUp() override {
        // Language 0 with region 5 gives the "_en" names the queue tests expect.
        gLanguageIndex = 0;
        gRegionFlag = 5;
        VoicePlayer::setAudioFolderForTesting(QStringLiteral("/audio"));
        VoicePlayer::setSoundFactoryForTesting([this](const QUrl& source) {
            const QString name = QFileInfo(source.toLocalFile()).fileName();
            log.created.push_back(source.toLocalFile());
            return std::make_unique<FakeSound>(log, name);
        });
        platform::setAudioMeterForTesting(&meter);
        player = VoicePlayer::instance();
    }
    void TearDown() override {
        // This also resets soundsLoaded, so the next test's first enqueue creates fresh fakes.
        VoicePlayer::destroyInstance();
        VoicePlayer::setSoundFactoryForTesting(nullptr);
        platform::setAudioMeterForTesting(nullptr);
    }
    // The output is audible exactly while one of the player's sounds plays, unless music is on.
    void tick(bool music = false) {
        // With no music and no FakeSound marked playing the meter reads Silent and the front
        // prompt plays; while one is marked playing it reads Audible and the player waits.
        meter.activity = (music || !log.playing.isEmpty()) ? AudioActivity::Audible : AudioActivity::Silent;
        player->playNext();
    }

    SoundLog log;
    platform::FakeAudioMeter meter;
    VoicePlayer* player = nullptr;
};

TEST_F(VoicePlayerQueue, SoundsLoadOnceOnTheFirstPromptWithThatMomentsLanguage) {
    EXPECT_FALSE(soundsLoaded);
    player->enqueue(VoicePlayer::Distance);
    EXPECT_TRUE(soundsLoaded);
    // Sounds already loaded are not rebuilt, so the created paths stay English.
    gLanguageIndex = 3;
    player->enqueue(VoicePlayer::Posture);
    ASSERT_EQ(log.created.size(), 5u);
    EXPECT_EQ(log.created[0], "/audio/adultRest_en.wav");
    EXPECT_EQ(log.created[4], "/audio/adultFatigue_en.wav");
    EXPECT_EQ(player->queue(), (std::deque<int>{2, 3}));
}

TEST_F(VoicePlayerQueue, TwoPromptsPlayInOrderAndItsOwnPromptMakesItWait) {
    player->playNext();
    // playNext returns before windowsSoundCheck when the queue is empty.
    EXPECT_EQ(meter.readings, 0) << "an empty queue does not read the meter";

    player->enqueue(VoicePlayer::Distance);
    player->enqueue(VoicePlayer::Posture);
    tick();
    EXPECT_EQ(log.played, (std::vector<QString>{"adultDistance_en.wav"}));
    tick();  // the distance prompt is still audible
    tick();
    EXPECT_EQ(log.played.size(), 1u);
    EXPECT_EQ(player->queue(), (std::deque<int>{3}));
    log.playing.clear();  // finished
    tick();
    EXPECT_EQ(log.played, (std::vector<QString>{"adultDistance_en.wav", "adultPosture_en.wav"}));
    EXPECT_TRUE(player->queue().empty());
}

TEST_F(VoicePlayerQueue, OtherAudioDropsTheQueue) {
    player->enqueue(VoicePlayer::Rest);
    player->enqueue(VoicePlayer::Attention);
    // Music makes the output audible while none of the player's sounds is playing, so both prompts
    // are dropped unplayed.
    tick(true);
    EXPECT_TRUE(player->queue().empty());
    EXPECT_TRUE(log.played.empty());
    player->enqueue(VoicePlayer::Fatigue);  // queued afresh after the music
    tick();
    EXPECT_EQ(log.played, (std::vector<QString>{"adultFatigue_en.wav"}));
}

TEST_F(VoicePlayerQueue, UnmeasurableOutputCountsAsAudibleAndUnknownNumbersAreDropped) {
    player->enqueue(VoicePlayer::Rest);
    meter.activity = AudioActivity::Unmeasurable;
    meter.failureCode = 6;
    // windowsSoundCheck prints the failure code with printf, so stdout is captured and the code
    // appears as eight hex digits.
    testing::internal::CaptureStdout();
    player->playNext();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "An error occurred: 0x00000006\n");
    EXPECT_TRUE(player->queue().empty());
    EXPECT_TRUE(log.played.empty());

    player->enqueue(9);
    player->enqueue(0);
    player->enqueue(VoicePlayer::Attention);
    // Each tick pops one number: 9, then 0, and Attention plays on the third tick.
    tick();
    tick();
    EXPECT_TRUE(log.played.empty()) << "9 and 0 play nothing but leave the queue";
    tick();
    EXPECT_EQ(log.played, (std::vector<QString>{"adultAttention_en.wav"}));
}

// The prompts of every language of the build, in Hong Kong and elsewhere.
QStringList everyLanguagesFiles() {
    QStringList names;
    for (const auto& language : senzo::testing::kUiLanguages)
        for (const int region : {1, 5})
            for (const QString& name : VoicePlayer::soundFileNames(language.index, region))
                if (!names.contains(name)) names << name;
    return names;
}

TEST(VoicePrompts, EveryLanguagesFilesAreInTheProgramFolder) {
    const QDir audio(QString::fromStdString((senzo::testing::distDir() / "Resources" / "audio").string()));
    const QStringList names = everyLanguagesFiles();
    constexpr int kPromptsOfALanguage = 5;
    // Languages that share one set of files leave fewer distinct names than five per language, and
    // the check reports that shortfall.
    ASSERT_GE(names.size(), kPromptsOfALanguage * static_cast<int>(std::size(senzo::testing::kUiLanguages)))
        << "a language without prompts of its own";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(audio.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(12);
        // A WAV file's first twelve bytes are "RIFF", a four-byte size and "WAVE", so this checks
        // the container format.
        EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE"));
        EXPECT_GT(file.size(), 8000) << "about a second of speech at least";
    }
}

TEST(VoicePrompts, EveryLanguagesFilesLoadAsSoundEffects) {
    senzo::testing::PrivatePulse pulse;
    std::string why;
    if (!pulse.start(&why)) GTEST_SKIP() << "no private PulseAudio server, loading not checked: " << why;
    const QDir audio(QString::fromStdString((senzo::testing::distDir() / "Resources" / "audio").string()));
    for (const QString& name : everyLanguagesFiles()) {
        SCOPED_TRACE(name.toStdString());
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(audio.filePath(name)));
        // QSoundEffect loads asynchronously, so events are pumped until it reports Ready or Error,
        // for at most ten seconds.
        senzo::testing::pumpUntil(
            [&] { return effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error; },
            std::chrono::seconds(10));
        EXPECT_EQ(effect.status(), QSoundEffect::Ready);
    }
}

}  // namespace
