#include "platform/ForeignRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString registryRoot(RegistryScope scope) {
    if (scope == RegistryScope::Machine) {
        const QString root = qEnvironmentVariable("SENZO_MACHINE_REGISTRY_ROOT");
        return root.isEmpty() ? QStringLiteral("/etc/xdg/Torvex") : root;
    }
    const QString root = qEnvironmentVariable("SENZO_USER_REGISTRY_ROOT");
    if (!root.isEmpty()) return root;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Torvex");
}

QStringList registryChildGroups(RegistryScope scope) {
    QStringList names;
    const QDir root(registryRoot(scope));
    const auto entries = root.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            names << entry.fileName();
        } else if (entry.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0) {
            names << entry.completeBaseName();
        }
    }
    names.removeDuplicates();
    return names;
}

QString findRegistryChildGroup(RegistryScope scope, const QString& name) {
    const QStringList names = registryChildGroups(scope);
    for (const QString& candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
    }
    return {};
}

QString registryKeyFile(RegistryScope scope, const QString& key) {
    const QDir root(registryRoot(scope));
    const auto files = root.entryInfoList({QStringLiteral("*.ini"), QStringLiteral("*.INI")}, QDir::Files);
    for (const QFileInfo& file : files) {
        if (file.completeBaseName().compare(key, Qt::CaseInsensitive) == 0) return file.filePath();
    }
    return root.filePath(key + QStringLiteral(".ini"));
}

namespace {

// Other software rewrites these files in place. QSettings keeps one copy of each file per process
// and reloads it only when its size or time stamp changed, so a rewrite of the same size within
// one tick of the file system's clock went unseen; the file is read afresh every time instead.
// A value of the [General] section (or before any section), surrounding quotes removed.
QVariant generalValue(const QString& path, const QString& name, const QVariant& fallback) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return fallback;
    bool inGeneral = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inGeneral = line.mid(1, line.size() - 2).trimmed() == QLatin1String("General");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!inGeneral || equals < 0 || line.left(equals).trimmed() != name) continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return fallback;
}

}  // namespace

QVariant readRegistryValue(RegistryScope scope, const QString& key, const QString& value, const QVariant& fallback) {
    const QString file = registryKeyFile(scope, key);
    if (!QFileInfo(file).isFile()) return fallback;
    return generalValue(file, value, fallback);
}

int readRegistryInt(RegistryScope scope, const QString& key, const QString& value, int fallback) {
    bool ok = false;
    const int number = readRegistryValue(scope, key, value).toInt(&ok);
    return ok ? number : fallback;
}

}  // namespace platform
