#pragma once
// The agreement viewer: a frameless, draggable window over the shared window position showing one
// of the product's legal pages (0 the software licence, 1 the other agreements, 2 the privacy
// policy; any other type shows nothing under an empty title). Its close button hides it and then
// emits sigHide(), on which the owner releases it.

#include <QWidget>
#include <memory>

class WidgetMoveEventProcessor;

namespace Ui {
class SoftwareLicenseWgt;
}

class SoftwareLicenseWgt : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSoftwareLicence = 0;
    static constexpr int kOtherAgreements = 1;
    static constexpr int kPrivacyPolicy = 2;

    SoftwareLicenseWgt(int type, QWidget* parent = nullptr);
    ~SoftwareLicenseWgt() override;

    // The title strip drags the window (and moves the shared window position with it).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The page shown for the type in the UI language; empty for an unknown type.
    static QString pagePath(int type, int languageIndex);
    // The file name of the privacy page in the language: simplified Chinese has its own, every
    // other language reads the English one.
    static QString privacyPageName(int languageIndex);
    // Tests read the pages from another folder (an empty text goes back to the resources).
    static void setPageFolderForTesting(const QString& folder);

signals:
    void sigHide();

public slots:
    void onBtnOK();

private:
    void loadPage(int type);

    std::unique_ptr<Ui::SoftwareLicenseWgt> ui;
    std::unique_ptr<WidgetMoveEventProcessor> mover;
};
