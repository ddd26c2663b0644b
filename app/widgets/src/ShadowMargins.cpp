/*
 * On xcb only, install puts an application-wide event filter in place that masks translucent
 * top-level windows to the pixels their painting makes fully opaque. The mask is applied only
 * while no compositor runs; when one runs, any mask set here is removed. A window is shaped as it
 * is shown. Its resizes, and children shown, hidden, moved or resized, queue it for a single
 * shaping pass on a later turn of the event loop. A window property marks masks set here so a mask
 * a window sets itself is kept, and compositor change notifications reshape every visible
 * translucent window.
 */
#include "widgets/ShadowMargins.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QSocketNotifier>
#include <QVector>
#include <QWidget>

#include "platform/Compositing.h"

namespace shadowmargins {
namespace {

// Marks a window whose mask is ours: a mask a window sets itself is left alone.
constexpr char kCardMask[] = "senzoCardMask";

bool translucentWindow(const QWidget* widget) {
    return widget->isWindow() && widget->testAttribute(Qt::WA_TranslucentBackground);
}

class Keeper : public QObject {
public:
    // Without a valid descriptor no notifier is made, and compositor changes are not followed.
    explicit Keeper(QObject* parent) : QObject(parent) {
        const int fd = m_watch.descriptor();
        if (fd >= 0) {
            m_changes = new QSocketNotifier(fd, QSocketNotifier::Read, this);
            connect(m_changes, &QSocketNotifier::activated, this, &Keeper::onCompositorChange);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize: break;
        default: return false;
        }
        // The filter sits on qApp, so it sees events of non-widget objects too.
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            // Before the window is mapped, so it never shows its margin.
            if (event->type() == QEvent::Show && translucentWindow(widget))
                shape(widget);
            else if (event->type() == QEvent::Resize && widget->isVisible() && translucentWindow(widget))
                later(widget);
            return false;
        }
        // A child that comes, goes or moves may change the card's outline, or stand out of it.
        QWidget* window = widget->window();
        // Child changes reshape only windows already carrying a mask set here.
        if (window->isVisible() && window->property(kCardMask).toBool()) later(window);
        return false;
    }

private:
    // After the change has run its course (a layout moves several children at once).
    void later(QWidget* window) {
        // A window already waiting is not queued twice.
        for (const QPointer<QWidget>& waiting : m_waiting)
            if (waiting == window) return;
        m_waiting << window;
        // Only the first window queued schedules the pass; later ones join it.
        if (m_waiting.size() == 1) QMetaObject::invokeMethod(this, &Keeper::shapeWaiting, Qt::QueuedConnection);
    }

    void shapeWaiting() {
        // Taking the list out first means a window queued while shaping starts a fresh pass
        // instead of being dropped by the clear.
        const QVector<QPointer<QWidget>> waiting = std::move(m_waiting);
        m_waiting.clear();
        for (const QPointer<QWidget>& window : waiting)
            if (window && window->isVisible()) shape(window);
    }

    void shape(QWidget* window) {
        const bool ours = window->property(kCardMask).toBool();
        if (!ours && !window->mask().isEmpty()) return;
        // While a compositor runs the region is empty, which removes a mask set here.
        const QRegion card = m_watch.running() ? QRegion() : cardRegion(window);
        // A window painted opaque over its whole rect needs no mask.
        if (card.isEmpty() || card == QRegion(window->rect())) {
            if (ours) {
                window->clearMask();
                window->setProperty(kCardMask, QVariant());
            }
            return;
        }
        // Skips setting a mask identical to the current one.
        if (ours && window->mask() == card) return;
        window->setMask(card);
        window->setProperty(kCardMask, true);
    }

    void onCompositorChange() {
        if (!m_watch.takeChanges()) {
            // Disables the notifier once the watch has no descriptor left, so it stops firing.
            if (m_watch.descriptor() < 0) m_changes->setEnabled(false);
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && translucentWindow(window)) shape(window);
    }

    platform::CompositorWatch m_watch;
    QSocketNotifier* m_changes = nullptr;
    QVector<QPointer<QWidget>> m_waiting;
};

}  // namespace

void install() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // Static, so repeated install calls make one keeper; the QPointer empties if qApp deletes it.
    static QPointer<Keeper> keeper;
    if (keeper) return;
    keeper = new Keeper(qApp);
    qApp->installEventFilter(keeper);
}

QRegion cardRegion(QWidget* window) {
    QImage painted(window->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    // The card as drawn, not as cut by a mask set before.
    window->render(&painted, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    // Index 1, black, marks pixels whose alpha is 255; partly transparent pixels such as soft
    // edges stay outside the region.
    QImage opaque(painted.size(), QImage::Format_Mono);
    opaque.setColor(0, QColor(Qt::white).rgb());
    opaque.setColor(1, QColor(Qt::black).rgb());
    opaque.fill(0);
    for (int y = 0; y < painted.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        for (int x = 0; x < painted.width(); ++x)
            if (qAlpha(line[x]) == 255) opaque.setPixel(x, y, 1);
    }
    return QRegion(QBitmap::fromImage(opaque));
}

}  // namespace shadowmargins
