#include "platform/ForeignRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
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

QVariant readRegistryValue(RegistryScope scope, const QString& key, const QString& value, const QVariant& fallback) {
    const QString file = registryKeyFile(scope, key);
    if (!QFileInfo(file).isFile()) return fallback;
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(value, fallback);
}

int readRegistryInt(RegistryScope scope, const QString& key, const QString& value, int fallback) {
    bool ok = false;
    const int number = readRegistryValue(scope, key, value).toInt(&ok);
    return ok ? number : fallback;
}

}  // namespace platform
