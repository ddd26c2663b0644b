#pragma once
// Speaks the queued reminder prompts one at a time, only while the default audio output is
// silent: a prompt never talks over music, a call or a video, and prompts queued while other
// audio plays are dropped rather than played late. Ticked once per frame result with a person
// present (about once a second). GUI thread only.

#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class QUrl;

// One prompt sound. The real one is a QSoundEffect; tests install recording fakes.
class PromptSound {
public:
    virtual ~PromptSound() = default;
    virtual void play() = 0;
    virtual bool isPlaying() const = 0;
};

class VoicePlayer {
public:
    enum Prompt { Rest = 1, Distance = 2, Posture = 3, Attention = 4, Fatigue = 5 };
    static constexpr int kPromptCount = 5;

    static VoicePlayer* instance();
    // Releases the sounds before the application object goes away.
    static void destroyInstance();

    // Loads the five sounds on the first call ever, then queues the prompt. Any number is
    // accepted; numbers other than 1 to 5 are dropped silently when their turn comes.
    void enqueue(int kind);
    // The tick: plays the oldest prompt when the output is silent; waits while one of its own
    // prompts is audible; drops the queue when other audio plays.
    void playNext();
    void clearQueue();
    // Creates the five sounds for the language and region of this moment.
    void loadSounds();

    const std::deque<int>& queue() const { return m_queue; }

    // File names (rest, distance, posture, attention, fatigue) for a UI language index and
    // region flag (1 = Hong Kong).
    static QStringList soundFileNames(int languageIndex, int regionFlag);
    // <program folder>/Resources/audio, unless a test chose another folder.
    static QString audioFolder();
    static void setAudioFolderForTesting(const QString& folder);

    using SoundFactory = std::function<std::unique_ptr<PromptSound>(const QUrl& source)>;
    // nullptr goes back to QSoundEffect.
    static void setSoundFactoryForTesting(SoundFactory factory);

    ~VoicePlayer();

private:
    VoicePlayer() = default;

    std::deque<int> m_queue;
    std::array<std::unique_ptr<PromptSound>, kPromptCount> m_sounds;
};

// The five sounds have been created.
extern bool soundsLoaded;

// True when the default audio output is audible, or when it cannot be measured.
bool windowsSoundCheck();
