#pragma once
// Values that other software owns (the maker's kids-mode shell, the device software), kept as
// INI files. A root folder stands for a registry root's "SOFTWARE\Torvex" key; each child key is
// "<root>/<Name>.ini" (its values in the [General] section) or a sub-folder.
//
// Machine root: SENZO_MACHINE_REGISTRY_ROOT, default /etc/xdg/Torvex.
// User root:    SENZO_USER_REGISTRY_ROOT, default $XDG_CONFIG_HOME/Torvex (~/.config/Torvex).

#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform {

enum class RegistryScope { Machine, User };

QString registryRoot(RegistryScope scope);

// Names of the child keys under the root (INI file names without ".ini", sub-folder names).
QStringList registryChildGroups(RegistryScope scope);

// The stored name of a child key matched without regard to case; empty when there is none.
QString findRegistryChildGroup(RegistryScope scope, const QString& name);

// A value of a child key (the key name compared without regard to case); `fallback` when the key
// or the value is absent.
QVariant readRegistryValue(RegistryScope scope, const QString& key, const QString& value,
                           const QVariant& fallback = {});

// An integer value, `fallback` when absent or not a number.
int readRegistryInt(RegistryScope scope, const QString& key, const QString& value, int fallback = 0);

// The INI file of a child key (for change watchers); the file need not exist.
QString registryKeyFile(RegistryScope scope, const QString& key);

}  // namespace platform
