#pragma once
// A ready-made card with a QR code and the invitation to scan it for the health report.

#include <QWidget>
#include <memory>

namespace Ui {
class QrCodeWgt;
}

class QrCodeWgt : public QWidget {
    Q_OBJECT

public:
    explicit QrCodeWgt(QWidget* parent = nullptr);
    ~QrCodeWgt() override;

private:
    std::unique_ptr<Ui::QrCodeWgt> ui;
};
