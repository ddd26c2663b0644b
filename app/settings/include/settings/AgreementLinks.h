#pragma once
// What the three windows with agreement links and a consent box share (the start page, the
// agreements page and the settings pop-up): the privacy link, the consent box's sequence, and
// opening and releasing agreement viewers.

#include <QPointer>
#include <QString>
#include <QUrl>
#include <string>

#include "settings/SoftwareLicenseWgt.h"

namespace agreements {

// A host name and nothing else: dot-separated labels of letters, digits and inner hyphens, no
// scheme, port, user, path or blank.
bool isPlainHostName(const QString& host);

// The privacy page for the UI language: the local page of that language in programFolder (the
// file system's bytes; a file URL that names that very file, programfolder::fileUrl), or, with a
// web host set, https://<host>/privacy for every language but simplified Chinese. A host that is
// not a plain host name counts as none.
QUrl privacyPageUrl(int languageIndex, const QString& webHost, const std::string& programFolder);

// Opens privacyPageUrl for the current language, the stored host and this program's folder with
// the desktop's URL handler; the result is not checked.
void openPrivacyPage();

// The consent box changed: consent is forced on so that this one event is reported whichever way
// the box went, then the new state is stored and takes effect.
void changeExperienceImproveConsent(bool on);

// A new viewer of the type under parent, shown, whose sigHide() runs the owner's hide slot.
template <typename Owner>
SoftwareLicenseWgt* openViewer(int type, QWidget* parent, Owner* owner, void (Owner::*onHide)()) {
    auto* viewer = new SoftwareLicenseWgt(type, parent);
    QObject::connect(viewer, &SoftwareLicenseWgt::sigHide, owner, onHide);
    viewer->show();
    return viewer;
}

// A viewer asks to go from inside its own signal: it is deleted once that has returned, and the
// owner's pointer is cleared at once. Nothing happens when the pointer is empty.
void releaseViewer(QPointer<SoftwareLicenseWgt>& viewer);

}  // namespace agreements
