/*
 * Reads, writes and removes the user's autostart desktop entry and builds the Exec command lines
 * it holds. Every call resolves the folder anew from files::configHome. When that gives an empty
 * folder, reads return empty, writes fail with ENOENT and removal succeeds. Values pass through
 * escapeString on writing and unescapeString on reading. quoteExecArgument and decodingCommand
 * build the command text before that escaping; decodingCommand packs arguments that quoting cannot
 * carry alike into one base64 word for a fixed shell pipeline.
 */
#include "platform/AutoStart.h"

#include "platform/LogText.h"
#include "platform/UserFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::autostart {
namespace {

namespace files = platform::files;

constexpr char kGroup[] = "[Desktop Entry]";

std::string autostartFolder() {
    const std::string base = files::configHome();
    return base.empty() ? std::string() : base + "/autostart";
}

// Strips spaces and tabs at both ends only; an all-blank text gives an empty string.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string unescapeString(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash as the last character has nothing to escape, so it is kept.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // The index moves past the escaped character, so an escaped backslash followed by s reads
        // as a backslash and an s, not as a space.
        switch (value[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default:
            out += '\\';
            out += value[i];
            break;  // not an escape: kept as written
        }
    }
    return out;
}

// The reverse of unescapeString, except that a space is escaped only at the front; readExec trims
// only the blanks right after "=", so inner spaces survive as written.
std::string escapeString(const std::string& value) {
    std::string out;
    for (const char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c; break;
        }
    }
    // A leading space would be taken for the blank after "=".
    if (!out.empty() && out.front() == ' ') out.replace(0, 1, "\\s");
    return out;
}

// Standard base64 with padding: each 3-byte group becomes four digits, and a final group of n = 1
// or 2 bytes gives n+1 digits and then "=". For example, the one byte 0x41 makes group 0x410000,
// digits Q and Q, then "==".
std::string base64(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// Decodes the word into NUL-ended arguments and runs them. No quote, dollar, backslash or percent:
// each launcher would read those in its own way.
constexpr char kDecodingPipeline[] = "/usr/bin/base64 -d | /usr/bin/xargs -0 /usr/bin/env --";

}  // namespace

// The name is not checked; it is joined into the path as given.
std::string entryPath(const std::string& name) {
    const std::string folder = autostartFolder();
    return folder.empty() ? std::string() : folder + "/" + name + ".desktop";
}

std::string readExec(const std::string& name) {
    const std::string path = entryPath(name);
    if (path.empty()) return {};
    // A missing file yields no lines, so the loop ends and an empty value is returned.
    std::ifstream file(path);
    std::string line;
    bool inGroup = false;
    while (std::getline(file, line)) {
        // Files with CRLF endings read the same as LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string text = trim(line);
        if (text.empty() || text.front() == '#') continue;
        if (text.front() == '[') {
            // Only the exact group header turns matching on; any other group, including one met
            // after it, turns it off.
            inGroup = text == kGroup;
            continue;
        }
        // The key is found on the raw line but compared trimmed, so "Exec = x" matches while a
        // localised key such as Exec[de] does not.
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string::npos || trim(line.substr(0, equals)) != "Exec") continue;
        // Blanks after "=" are not part of the value; an escaped one (\s) is.
        const auto start = line.find_first_not_of(" \t", equals + 1);
        // The first Exec in the group wins; later ones are never read.
        return start == std::string::npos ? std::string() : unescapeString(line.substr(start));
    }
    return {};
}

bool writeEntry(const std::string& name, const std::string& exec) {
    const std::string folder = autostartFolder();
    if (folder.empty()) {
        errno = ENOENT;
        return false;
    }
    // The folder must exist before mkstemp can create a file in it.
    if (!files::makeFolders(folder)) return false;
    const std::string path = folder + "/" + name + ".desktop";
    std::string temp = path + ".XXXXXX";
    // mkstemp replaces the six X's with a unique suffix and creates the file with mode 0600, hence
    // the fchmod below.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    const std::string text = std::string(kGroup) + "\nType=Application\nName=" + escapeString(name) +
                             "\nExec=" + escapeString(exec) + "\nTerminal=false\n";
    // Each step runs only if the one before it succeeded; fsync makes the content durable before
    // the rename publishes it.
    bool ok = fchmod(fd, 0644) == 0 && files::writeAll(fd, text) && fsync(fd) == 0;
    // errno is captured before close, which could overwrite it.
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // A rename within one folder replaces the entry atomically.
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    // Every failure after mkstemp removes the temporary file and restores the first error, which
    // unlink might otherwise change.
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;
    }
    return ok;
}

bool removeEntry(const std::string& name) {
    const std::string path = entryPath(name);
    // Without a config folder there can be no entry, so there is nothing to remove.
    if (path.empty()) return true;
    // An entry that is already gone counts as removed.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool isEntryText(const std::string& text) { return isUtf8(text); }

bool isPlainArgument(const std::string& argument) {
    for (const char c : argument) {
        const auto b = static_cast<unsigned char>(c);
        // Rejects C0 controls, DEL, and the characters that quoting or field codes would change,
        // before checking the encoding.
        if (b < 0x20 || b == 0x7F || c == '"' || c == '`' || c == '$' || c == '\\' || c == '%') return false;
    }
    return isEntryText(argument);
}

std::string decodingCommand(const std::vector<std::string>& argv) {
    std::string arguments;
    // Each argument ends with a NUL byte so that xargs -0 splits them back exactly; for example,
    // {"/bin/sh", "x"} encodes /bin/sh, NUL, x, NUL.
    for (const std::string& argument : argv) arguments += argument + '\0';
    // The whole pipeline becomes one quoted argument to sh -c; it holds only base64 digits and
    // fixed text, so the quoting changes nothing inside it.
    return std::string(kDecodingShell) + " -c " +
           quoteExecArgument("echo " + base64(arguments) + " | " + kDecodingPipeline);
}

std::string quoteExecArgument(const std::string& argument) {
    std::string out = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        out += c;
        // The doubling comes after the character, so % becomes %% and %f becomes %%f.
        if (c == '%') out += '%';
    }
    return out + "\"";
}

}  // namespace platform::autostart
