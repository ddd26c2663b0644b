#pragma once
// What the four detail pages share: a frameless, translucent 884 x 582 dialog with a minimise
// button that takes the main window's place. Its title label drags it (and the place is recorded
// as the main window's, MainWindowPresence); back and close hide it and let the main window
// forward again.

#include <QWidget>
#include <memory>

class QCloseEvent;
class QLabel;
class QPushButton;
class WidgetMoveEventProcessor;

class DetailPage : public QWidget {
    Q_OBJECT

public:
    ~DetailPage() override;

public slots:
    // Back: the back signal, the main window allowed again, hidden.
    void onBtnBackClicked();
    // Close: the main window allowed again, hidden, then the close signal.
    void onBtnClose();

protected:
    explicit DetailPage(QWidget* parent);
    // Window kind, button connections and the drag handle; called once the form exists.
    void finishSetup(QLabel* labelTitle, QPushButton* btnBack, QPushButton* btnClose, QPushButton* btnMini);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window system's close (Alt+F4, the task bar) is taken as the close button.
    void closeEvent(QCloseEvent* event) override;

    virtual void emitBack() = 0;
    virtual void emitClosed() = 0;

    // A tip bubble sized to its text: one line when it fits within its maximum width and the
    // room left in the page, else wrapped at that width.
    static void fitBubble(QLabel* bubble);

private:
    QLabel* m_labelTitle = nullptr;
    std::unique_ptr<WidgetMoveEventProcessor> m_mover;
};
