/*
 * Keeps one lazily created player whose five prompt sounds are built on the first enqueue, from
 * file names chosen by UI language and region, in an audio folder and through a sound factory that
 * tests can replace. enqueue only appends numbers; playNext, called as a tick, asks
 * windowsSoundCheck about the default output and then plays the front prompt, waits while one of
 * the player's own sounds is still playing, or empties the queue. destroyInstance resets the
 * shared soundsLoaded flag so that a new instance loads its sounds again.
 */
#include "voice/VoicePlayer.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>

#include "core/ProgramFolder.h"
#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "platform/AudioMeter.h"

// Set by enqueue after loadSounds and cleared only by destroyInstance, so the sounds keep the
// language of the first prompt even if the language changes later.
bool soundsLoaded = false;

namespace {

// When empty, audioFolder falls back to the program folder; when g_factory is empty, loadSounds
// builds EffectSound objects.
QString g_audioFolder;
VoicePlayer::SoundFactory g_factory;
VoicePlayer* g_player = nullptr;

class EffectSound : public PromptSound {
public:
    explicit EffectSound(const QUrl& source) { m_effect.setSource(source); }
    void play() override { m_effect.play(); }
    bool isPlaying() const override { return m_effect.isPlaying(); }

private:
    QSoundEffect m_effect;
};

}  // namespace

VoicePlayer* VoicePlayer::instance() {
    if (!g_player) g_player = new VoicePlayer;
    return g_player;
}

void VoicePlayer::destroyInstance() {
    delete g_player;
    g_player = nullptr;
    soundsLoaded = false;
}

VoicePlayer::~VoicePlayer() = default;

// Example: TraditionalChinese with region HongKong misses the first branch and gets "_hk", giving
// adultRest_hk.wav; with any other region it gets the empty suffix, as SimplifiedChinese does; an
// index not listed gets "_en".
QStringList VoicePlayer::soundFileNames(int languageIndex, int regionFlag) {
    QString suffix;
    if (languageIndex == UiLanguage::SimplifiedChinese ||
        (languageIndex == UiLanguage::TraditionalChinese && regionFlag != UiRegion::HongKong))
        suffix = QString();
    else if (languageIndex == UiLanguage::TraditionalChinese)
        suffix = QStringLiteral("_hk");
    else if (languageIndex == UiLanguage::Korean)
        suffix = QStringLiteral("_korean");
    else if (languageIndex == UiLanguage::Japanese)
        suffix = QStringLiteral("_japanese");
    else if (languageIndex == UiLanguage::Spanish)
        suffix = QStringLiteral("_spain");
    else
        suffix = QStringLiteral("_en");
    QStringList names;
    // This order fixes each prompt's slot as kind - 1, so Rest is slot 0 and Fatigue slot 4, which
    // playNext depends on.
    for (const char* prompt : {"Rest", "Distance", "Posture", "Attention", "Fatigue"})
        names << QStringLiteral("adult%1%2.wav").arg(QLatin1String(prompt), suffix);
    return names;
}

QString VoicePlayer::audioFolder() {
    if (!g_audioFolder.isEmpty()) return g_audioFolder;
    return programfolder::forFiles() + QStringLiteral("/Resources/audio");
}

void VoicePlayer::setAudioFolderForTesting(const QString& folder) { g_audioFolder = folder; }

void VoicePlayer::setSoundFactoryForTesting(SoundFactory factory) { g_factory = std::move(factory); }

void VoicePlayer::loadSounds() {
    const QStringList names = soundFileNames(gLanguageIndex, gRegionFlag);
    const QDir folder(audioFolder());
    for (int i = 0; i < kPromptCount; ++i) {
        const QUrl source = QUrl::fromLocalFile(folder.filePath(names[i]));
        m_sounds[i] = g_factory ? g_factory(source) : std::make_unique<EffectSound>(source);
    }
}

void VoicePlayer::enqueue(int kind) {
    if (!soundsLoaded) {
        loadSounds();
        soundsLoaded = true;
    }
    m_queue.push_back(kind);
}

void VoicePlayer::clearQueue() { std::deque<int>().swap(m_queue); }

void VoicePlayer::playNext() {
    if (m_queue.empty()) return;
    // Audible here also covers the player's own prompt still sounding, and Unmeasurable counts as
    // audible, so only a playing own sound keeps the queue.
    if (windowsSoundCheck()) {
        for (const auto& sound : m_sounds) {
            if (sound && sound->isPlaying()) return;  // our own prompt: wait for the next tick
        }
        clearQueue();  // somebody else is talking or playing music
        return;
    }
    const int kind = m_queue.front();
    m_queue.pop_front();
    // Numbers outside 1 to 5 are still popped, so each one uses up a tick without a sound.
    if (kind >= Rest && kind <= Fatigue && m_sounds[kind - 1]) m_sounds[kind - 1]->play();
}

bool windowsSoundCheck() {
    platform::AudioMeter& meter = platform::audioMeter();
    const platform::AudioActivity activity = meter.measureDefaultOutput();
    if (activity == platform::AudioActivity::Unmeasurable) {
        std::printf("An error occurred: 0x%08X\n", static_cast<unsigned>(meter.lastFailureCode()));
        return true;
    }
    return activity == platform::AudioActivity::Audible;
}
