#pragma once
// The dialog shown while a package the user asked for is fetched: a moving "loading" picture and
// a Cancel button. Dragged by its title area.

#include <QWidget>
#include <memory>

class QMovie;
class WidgetMoveEventProcessor;
namespace Ui {
class PackageDownloadingWgt;
}

class PackageDownloadingWgt : public QWidget {
    Q_OBJECT

public:
    explicit PackageDownloadingWgt(QWidget* parent = nullptr);
    ~PackageDownloadingWgt() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigCancelDownload();

public slots:
    // Emits sigCancelDownload(), then hides the dialog.
    void onBtnCancelClicked();

private:
    std::unique_ptr<Ui::PackageDownloadingWgt> ui;
    std::unique_ptr<QMovie> m_movie;
    std::unique_ptr<WidgetMoveEventProcessor> m_mover;
};
