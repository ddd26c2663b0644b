#include "platform/Displays.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

QRect toPhysical(const QRect& logical, double ratio) {
    return QRect(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio),
                 static_cast<int>(logical.width() * ratio), static_cast<int>(logical.height() * ratio));
}

QScreen* screenOf(const QWidget* widget) {
    if (!widget) return QGuiApplication::primaryScreen();
    if (const QWindow* window = widget->window()->windowHandle()) {
        if (window->screen()) return window->screen();
    }
    QScreen* screen = QGuiApplication::screenAt(widget->frameGeometry().center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

class QtDisplays : public Displays {
public:
    int screenCount() const override { return QGuiApplication::screens().size(); }
    QRect primaryScreenGeometry() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? toPhysical(s->geometry(), s->devicePixelRatio()) : QRect();
    }
    QRect primaryWorkArea() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? toPhysical(s->availableGeometry(), s->devicePixelRatio()) : QRect();
    }
    int screenIndexOf(const QWidget* widget) const override {
        return QGuiApplication::screens().indexOf(screenOf(widget));
    }
    double logicalDpiOf(const QWidget* widget) const override {
        const QScreen* s = screenOf(widget);
        return s ? s->logicalDotsPerInch() : 0.0;
    }
    QRect logicalWorkAreaOf(const QWidget* widget) const override {
        const QScreen* s = screenOf(widget);
        return s ? s->availableGeometry() : QRect();
    }
};

Displays* gFake = nullptr;

}  // namespace

Displays& displays() {
    static QtDisplays qt;
    return gFake ? *gFake : static_cast<Displays&>(qt);
}

void setDisplaysForTesting(Displays* fake) { gFake = fake; }

int FakeDisplays::screenCount() const { return screens.size(); }

QRect FakeDisplays::primaryScreenGeometry() const {
    if (screens.isEmpty()) return {};
    const Screen& s = screens.first();
    return toPhysical(s.logicalGeometry, s.devicePixelRatio);
}

QRect FakeDisplays::primaryWorkArea() const {
    if (screens.isEmpty()) return {};
    const Screen& s = screens.first();
    return toPhysical(s.logicalWorkArea.isEmpty() ? s.logicalGeometry : s.logicalWorkArea, s.devicePixelRatio);
}

int FakeDisplays::screenIndexOf(const QWidget* widget) const {
    if (screens.isEmpty()) return -1;
    if (widget) {
        const QPoint centre = widget->frameGeometry().center();
        for (int i = 0; i < screens.size(); ++i) {
            if (screens[i].logicalGeometry.contains(centre)) return i;
        }
    }
    return 0;
}

double FakeDisplays::logicalDpiOf(const QWidget* widget) const {
    const int index = screenIndexOf(widget);
    return index < 0 ? 0.0 : screens[index].logicalDpi;
}

QRect FakeDisplays::logicalWorkAreaOf(const QWidget* widget) const {
    const int index = screenIndexOf(widget);
    if (index < 0) return {};
    const Screen& s = screens[index];
    return s.logicalWorkArea.isEmpty() ? s.logicalGeometry : s.logicalWorkArea;
}

}  // namespace platform
