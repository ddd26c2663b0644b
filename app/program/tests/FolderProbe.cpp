// Run from a copy of the program folder (its libraries found beside it, $ORIGIN): finds what the
// program finds beside itself, through the program's own code, and then says one line for each
// (after whatever the libraries printed meanwhile):
//   translation <1 when the language's file loaded>
//   models <1 when the three handles were made from the weights in model/>
//   shutter <1 when the closed-shutter picture was read>
//   overlay <1 when the debug overlay's background was read>
//   sounds <how many of the five prompt files can be opened by the URL the player gives them>
//   privacy <1 when the URL handed to the desktop names the page's file> <that URL, encoded>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTranslator>
#include <QUrl>
#include <iostream>
#include <opencv2/imgcodecs.hpp>
#include <sys/stat.h>

#include "core/StartupValues.h"
#include "engine/CaptureState.h"
#include "engine/FrameDetection.h"
#include "engine/FrameQuality.h"
#include "engine/ModelInitializeThread.h"
#include "program/StartupSteps.h"
#include "settings/AgreementLinks.h"
#include "voice/VoicePlayer.h"
#include "widgets/DebugOverlay.h"

namespace {

// What the desktop is asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class Unplayed : public PromptSound {
public:
    void play() override {}
    bool isPlaying() const override { return false; }
};

// Another program gets the URL as text and reads the path from it byte by byte.
bool namesAFile(const QUrl& url) {
    if (!url.isLocalFile()) return false;
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QTranslator translator;
    const bool translated = startup::installTranslation(translator);
    ModelHandles models;
    const bool modelsMade = ModelInitializeThread::initModels(models);
    releaseModelHandles(models);  // as the program does at its end: the leak check runs on the probe too
    const cv::Mat shutter = cv::imread(FrameQualityGate::defaultReferencePath(), cv::IMREAD_GRAYSCALE);
    const cv::Mat background = overlay::loadOverlayBackground();

    QList<QUrl> sounds;
    VoicePlayer::setSoundFactoryForTesting([&](const QUrl& source) {
        sounds << source;
        return std::make_unique<Unplayed>();
    });
    VoicePlayer::instance()->loadSounds();
    int opened = 0;
    for (const QUrl& sound : sounds) opened += QFile(sound.toLocalFile()).open(QIODevice::ReadOnly);
    VoicePlayer::destroyInstance();

    OpenedUrls desktop;
    agreements::openPrivacyPage();
    const QUrl page = desktop.opened.value(0);

    std::cout << "translation " << translated << "\nmodels " << modelsMade << "\nshutter " << !shutter.empty()
              << "\noverlay " << !background.empty() << "\nsounds " << opened << "\nprivacy " << namesAFile(page) << ' '
              << page.toEncoded().toStdString() << std::endl;
    return 0;
}

#include "FolderProbe.moc"
