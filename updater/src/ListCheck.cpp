#include "updater/ListCheck.h"

#include "updater/HttpClient.h"
#include "updater/UpdateLog.h"
#include "updater/UpdateMessages.h"
#include "updater/UpdateProtocol.h"
#include "updater/UpdateVersion.h"

#include "platform/Process.h"
#include "platform/SignatureCheck.h"
#include "platform/Trust.h"

#include <QString>

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace updater {
namespace {

// An element's text, when it is one plain text node (or none, the empty text): a comment, CDATA,
// an instruction or an element beside or in it would have another reader take other text.
std::optional<std::string> plainText(const tinyxml2::XMLElement* element) {
    const tinyxml2::XMLNode* child = element->FirstChild();
    if (!child) return std::string();
    const tinyxml2::XMLText* text = child->ToText();
    if (!text || text->CData() || child->NextSibling()) return std::nullopt;
    return std::string(text->Value() ? text->Value() : "");
}

// The element after `element` in document order, or null at the end.
const tinyxml2::XMLElement* nextInDocument(const tinyxml2::XMLElement* element) {
    if (const tinyxml2::XMLElement* child = element->FirstChildElement()) return child;
    for (; element; element = element->Parent() ? element->Parent()->ToElement() : nullptr)
        if (const tinyxml2::XMLElement* sibling = element->NextSiblingElement()) return sibling;
    return nullptr;
}

// The document's elements named `name`, wherever they stand.
std::size_t elementsNamed(const tinyxml2::XMLDocument& document, const char* name) {
    std::size_t n = 0;
    for (const tinyxml2::XMLElement* e = document.FirstChildElement(); e; e = nextInDocument(e))
        n += std::strcmp(e->Name(), name) == 0 ? 1 : 0;
    return n;
}

// Why another reader would take other elements than the updater does, or empty: the document has
// more than one root element or text beside it, more than one element of a name the updater reads,
// or a SKU entry outside the list.
std::string otherElementsRead(const tinyxml2::XMLDocument& document) {
    std::size_t roots = 0;
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        roots += node->ToElement() ? 1 : 0;
        const tinyxml2::XMLText* text = node->ToText();
        if (text && std::string_view(text->Value()).find_first_not_of(" \t\r\n") != std::string_view::npos)
            return "updatelist refused: text outside the root element";
    }
    if (roots > 1) return "updatelist refused: more than one root element";
    for (const char* name : {"configuration", "version", "list"})
        if (elementsNamed(document, name) > 1) return std::string("updatelist refused: more than one ") + name;
    // A list names one package, in "configuration", and no other anywhere, or none is taken.
    if (elementsNamed(document, kPackageElement) > 1) return "package refused: the list names more than one";
    for (const tinyxml2::XMLElement* e = document.FirstChildElement(); e; e = nextInDocument(e)) {
        const tinyxml2::XMLElement* parent = e->Parent() ? e->Parent()->ToElement() : nullptr;
        if (std::strcmp(e->Name(), "skuNum") == 0 && (!parent || std::strcmp(parent->Name(), "list") != 0))
            return "updatelist refused: a skuNum outside the list";
    }
    return {};
}

// How a list stands against the bounds on what parsing it may cost, and against what the parser
// would read otherwise than another XML reader.
enum class ListScan {
    Within,
    TooLarge,
    TooManyEntries,
    TooManyAttributes,
    CrowdedElement,
    LongName,
    Stopped,
    ForbiddenCharacter,  // a byte that is no UTF-8, or a character XML forbids, raw or by reference
    UnknownReference,    // an entity nobody declared, or a bare "&"
    MarkupInAttribute,   // a "<" in an attribute value
    DocumentType,        // its entities and defaults are read by other readers only
    MisplacedDeclaration,
    MalformedDeclaration,  // not what the production of an XML declaration makes
    OtherEncoding,
    // What every common XML reader refuses and the parser takes, reading on or stopping silently.
    StrayEndTag,           // an end tag with no element open (the parser stops there, a success)
    MalformedTag,          // a blank after "<", attributes or "/" in an end tag, attributes not apart
    MalformedInstruction,  // an instruction without a target, of a target "xml" in other letters, or
                           // without a blank after its target
    ForbiddenName,         // a name that is no XML Name (the parser takes any byte from 128 on)
    DuplicateAttribute,    // an attribute named twice in one tag
    DoubleHyphen,          // "--" inside a comment
    CdataEndInText,        // "]]>" in character data
    TextOutsideRoot,       // anything but blanks beside the root, a byte order mark after blanks included
    Namespace,             // a prefixed name or a namespace declaration (below)
    TooDeep,               // nested deeper than kMaxListDepth
    ReadElementTooDeep,    // an element the updater reads, below the depth the parser is given
};

// A character XML allows in a document.
bool isXmlChar(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// XML's white space (S), and XML's NameStartChar and NameChar.
bool isXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isXmlNameStartChar(std::uint32_t c) {
    return c == ':' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}
bool isXmlNameChar(std::uint32_t c) {
    return isXmlNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The character whose UTF-8 starts at `at`, and its length in bytes: 0 when the bytes there are no
// UTF-8 (a stray or missing continuation byte, an overlong form, beyond U+10FFFF).
struct Utf8Char {
    std::uint32_t code = 0;
    std::size_t length = 0;
};
Utf8Char utf8At(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    std::uint32_t c = 0, least = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07u, least = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1Fu, least = 0x80;
    } else {
        return {};
    }
    if (text.size() - at < length) return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0u) != 0x80) return {};
        c = (c << 6) | (byte(at + k) & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF) return {};
    return {c, length};
}

// An XML Name: a NameStartChar, then NameChars.
bool isXmlName(std::string_view name) {
    for (std::size_t i = 0; i < name.size();) {
        const Utf8Char c = utf8At(name, i);
        if (c.length == 0 || !(i == 0 ? isXmlNameStartChar(c.code) : isXmlNameChar(c.code))) return false;
        i += c.length;
    }
    return !name.empty();
}

// The references in character data or an attribute value: each one of the five predefined
// entities, or a decimal ("&#65;") or hexadecimal ("&#x41;") reference to a character XML allows.
// The parser resolves those as every reader does; it keeps any other "&" as text, cuts its text at
// "&#0;" and makes no UTF-8 of a surrogate, where another reader refuses the document.
ListScan references(std::string_view run, bool inAttribute) {
    if (inAttribute && run.find('<') != std::string_view::npos) return ListScan::MarkupInAttribute;
    for (std::size_t at = run.find('&'); at != std::string_view::npos; at = run.find('&', at + 1)) {
        const std::size_t end = run.find(';', at);
        if (end == std::string_view::npos) return ListScan::UnknownReference;
        const std::string_view name = run.substr(at + 1, end - at - 1);
        if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") continue;
        if (name.size() < 2 || name[0] != '#') return ListScan::UnknownReference;
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return ListScan::UnknownReference;
        std::uint32_t c = 0;
        for (const char d : digits) {
            int value = -1;
            if (d >= '0' && d <= '9')
                value = d - '0';
            else if (hex && d >= 'a' && d <= 'f')
                value = d - 'a' + 10;
            else if (hex && d >= 'A' && d <= 'F')
                value = d - 'A' + 10;
            if (value < 0) return ListScan::UnknownReference;
            c = c * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
            if (c > 0x10FFFF) return ListScan::ForbiddenCharacter;
        }
        if (!isXmlChar(c)) return ListScan::ForbiddenCharacter;
    }
    return ListScan::Within;
}

// The updater's end is looked for after every this many bytes of a list's count.
constexpr std::size_t kStopCheckBytes = 256 << 10;

// Whether the text from `checked` up to `end` (or the end of the character there) is UTF-8 (no
// overlong form, no surrogate) of characters XML allows; `checked` moves on. The parser takes any
// byte; another reader refuses the document.
ListScan xmlCharacters(std::string_view text, std::size_t& checked, std::size_t end, const UpdaterState& state) {
    std::size_t nextStopCheck = checked + kStopCheckBytes;
    for (std::size_t& i = checked; i < std::min(end, text.size());) {
        if (i >= nextStopCheck) {
            if (state.stopping()) return ListScan::Stopped;
            nextStopCheck = i + kStopCheckBytes;
        }
        // Most of a list is printable ASCII.
        if (const auto lead = static_cast<unsigned char>(text[i]); lead >= 0x20 && lead < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char c = utf8At(text, i);
        if (c.length == 0 || !isXmlChar(c.code)) return ListScan::ForbiddenCharacter;
        i += c.length;
    }
    return ListScan::Within;
}

// The parser's white space and name characters (a byte of 128 or above may start a name).
bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isNameStart(unsigned char c) { return c >= 128 || std::isalpha(c) || c == ':' || c == '_'; }
bool isNameChar(unsigned char c) { return isNameStart(c) || std::isdigit(c) || c == '.' || c == '-'; }

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The values an XML declaration may give: VersionNum ::= '1.' [0-9]+, EncName ::= [A-Za-z]
// ([A-Za-z0-9._] | '-')*, and "yes" or "no" for standalone.
bool isVersionNum(std::string_view v) {
    return v.size() > 2 && v.substr(0, 2) == "1." &&
           std::all_of(v.begin() + 2, v.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool isEncName(std::string_view v) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return !v.empty() && letter(v[0]) && std::all_of(v.begin() + 1, v.end(), [&letter](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    });
}
bool isStandalone(std::string_view v) { return v == "yes" || v == "no"; }

// An XML declaration's text between "<?xml" and "?>", read by its production
//   VersionInfo EncodingDecl? SDDecl? S?
// each part being S name Eq value (Eq ::= S? '=' S?, the value in single or double quotes): its
// encoding, empty when it names none; nothing when the text is not that.
std::optional<std::string_view> declaredEncoding(std::string_view text) {
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        const std::size_t from = at;
        while (at < text.size() && isXmlBlank(text[at])) ++at;
        return at > from;
    };
    // The value of the part `name` when it comes next; empty and nothing read when it does not.
    bool wellFormed = true;
    const auto part = [&](std::string_view name, bool (*valid)(std::string_view)) -> std::string_view {
        const std::size_t from = at;
        if (!skipBlanks() || text.substr(at, name.size()) != name) {
            at = from;
            return {};
        }
        at += name.size();
        skipBlanks();
        const bool eq = at < text.size() && text[at] == '=';
        at += eq ? 1 : 0;
        skipBlanks();
        const char quote = at < text.size() ? text[at] : '\0';
        const std::size_t close = quote == '"' || quote == '\'' ? text.find(quote, at + 1) : std::string_view::npos;
        if (!eq || close == std::string_view::npos || !valid(text.substr(at + 1, close - at - 1))) {
            wellFormed = false;
            return {};
        }
        const std::string_view value = text.substr(at + 1, close - at - 1);
        at = close + 1;
        return value;
    };
    const bool version = !part("version", isVersionNum).empty();
    const std::string_view encoding = part("encoding", isEncName);
    part("standalone", isStandalone);
    skipBlanks();
    if (!version || !wellFormed || at != text.size()) return std::nullopt;
    return encoding;
}

// A processing instruction, "<?" `target` `body` "?>", against what every common reader takes: an
// XML declaration as the document's first thing alone, of its production and in UTF-8; any other
// instruction with a target that is a Name and no "xml" in other letters, and a blank after it.
ListScan instruction(std::string_view target, std::string_view body, bool atStart) {
    if (target == "xml") {
        if (!atStart) return ListScan::MisplacedDeclaration;
        const std::optional<std::string_view> encoding = declaredEncoding(body);
        if (!encoding) return ListScan::MalformedDeclaration;
        // "UTF8" is read as UTF-8 by every common reader.
        if (!encoding->empty() && !sameLetters(*encoding, "UTF-8") && !sameLetters(*encoding, "UTF8"))
            return ListScan::OtherEncoding;
        return ListScan::Within;
    }
    if (target.empty() || sameLetters(target, "xml") || (!body.empty() && !isXmlBlank(body[0])))
        return ListScan::MalformedInstruction;
    return isXmlName(target) ? ListScan::Within : ListScan::ForbiddenName;
}

// The names of the elements the updater reads.
bool isReadName(std::string_view name) {
    return name == "configuration" || name == "version" || name == "list" || name == kPackageElement ||
           name == "skuNum";
}

// The blanks XML allows beside the root and between a document's parts.
bool onlyXmlBlanks(std::string_view text) { return std::all_of(text.begin(), text.end(), isXmlBlank); }

// What the count finds: whether the list stands within its bounds, and the parts of it the parser
// is not given (the content of each element at kParsedDepth, in document order).
struct ListCount {
    ListScan scan = ListScan::Within;
    std::vector<std::pair<std::size_t, std::size_t>> cuts;  // [from, to)
};

// Counts the list's entries (declarations, comments, character data, other markup and elements),
// its attributes, the length of its names and its depth, reading the text as the parser does: a
// tag's attributes end only at the closing quote of their value, whatever it holds. Where the
// parser would stop at an error the count stops as well: what follows is never parsed. On the way
// it looks for what the parser reads otherwise than every other XML reader, or takes where they
// all refuse it: characters, references and names XML does not allow, a document type, an XML
// declaration anywhere but at the start, not of its production or of another encoding than UTF-8,
// an instruction without a target or of a target "xml" in other letters, an end tag that closes
// nothing or carries more than its name, attributes without a blank between them or named twice
// (also where the parser is not given the tag), "--" in a comment, "]]>" in text, anything but
// blanks beside the root, and namespaces: a reader that follows them takes "v:version" for a
// version, one that does not takes it for another element, so a list has none.
ListCount scanList(std::string_view xml, const UpdaterState& state) {
    ListCount count;
    // readUpdateList reads the cuts of a list within its bounds only.
    const auto stop = [](ListScan scan) { return ListCount{scan, {}}; };
    if (xml.size() > kMaxListBytes) return stop(ListScan::TooLarge);
    const std::size_t n = xml.size();
    // Where an XML declaration may stand: at the very start, after a byte order mark if any.
    const std::size_t declarationAt = xml.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::size_t at = declarationAt, entries = 0, attributes = 0;
    std::size_t nextStopCheck = kStopCheckBytes;
    std::size_t checked = 0;             // the characters before it are the ones XML allows
    std::vector<std::string_view> open;  // the elements open at `at`, outermost first
    std::size_t cutFrom = 0;             // where the content of the open element at kParsedDepth begins
    const auto byte = [&xml](std::size_t i) { return static_cast<unsigned char>(xml[i]); };
    const auto past = [&](std::string_view end, std::size_t from) {
        const auto found = xml.find(end, from);
        return found == std::string_view::npos ? n : found + end.size();
    };
    const auto nameEnd = [&](std::size_t from) {
        if (from >= n || !isNameStart(byte(from))) return from;
        while (from < n && isNameChar(byte(from))) ++from;
        return from;
    };
    const auto skipBlanks = [&](std::size_t from) {
        while (from < n && isBlank(byte(from))) ++from;
        return from;
    };
    // The end of the name at `from`, read as the parser reads names; `fault` tells whether it is
    // one every reader takes: within its bound and an XML Name.
    const auto nameAt = [&](std::size_t from, ListScan& fault) {
        const std::size_t end = nameEnd(from);
        const std::string_view name = xml.substr(from, end - from);
        fault = name.size() > kMaxListNameBytes ? ListScan::LongName
                : isXmlName(name)               ? ListScan::Within
                                                : ListScan::ForbiddenName;
        return end;
    };
    while (at < n) {
        if (at >= nextStopCheck) {
            if (state.stopping()) return stop(ListScan::Stopped);
            nextStopCheck = at + kStopCheckBytes;
        }
        // Checked as the count goes, so that it stops at the first fault.
        if (const ListScan characters = xmlCharacters(xml, checked, at, state); characters != ListScan::Within)
            return stop(characters);
        if (xml[at] != '<') {
            const auto next = xml.find('<', at);
            const std::size_t end = next == std::string_view::npos ? n : next;
            const std::string_view text = xml.substr(at, end - at);
            if (open.empty() && !onlyXmlBlanks(text)) return stop(ListScan::TextOutsideRoot);
            if (text.find("]]>") != std::string_view::npos) return stop(ListScan::CdataEndInText);
            if (const ListScan found = references(text, false); found != ListScan::Within) return stop(found);
            at = end;
            continue;
        }
        const std::string_view rest = xml.substr(at);
        const auto begins = [&rest](std::string_view head) { return rest.substr(0, head.size()) == head; };
        std::size_t p = at + 1;
        if (begins("<?")) {
            const std::size_t close = xml.find("?>", at + 2);
            if (close == std::string_view::npos) return count;  // the parser refuses it
            const std::size_t target = std::min(nameEnd(at + 2), close);
            if (const ListScan found = instruction(xml.substr(at + 2, target - at - 2),
                                                   xml.substr(target, close - target), at == declarationAt);
                found != ListScan::Within)
                return stop(found);
            at = close + 2;
        } else if (begins("<!--")) {
            // The first "--" must end the comment.
            const std::size_t dashes = xml.find("--", at + 4);
            if (dashes != std::string_view::npos && dashes + 2 < n && xml[dashes + 2] != '>')
                return stop(ListScan::DoubleHyphen);
            at = dashes == std::string_view::npos ? n : std::min(n, dashes + 3);
        } else if (begins("<![CDATA[")) {
            if (open.empty()) return stop(ListScan::TextOutsideRoot);
            at = past("]]>", at + 9);
        } else if (begins("<!")) {
            return stop(ListScan::DocumentType);
        } else {
            const bool endTag = p < n && xml[p] == '/';
            if (endTag) ++p;
            if (p < n && isBlank(byte(p))) return stop(ListScan::MalformedTag);
            if (p >= n || !isNameStart(byte(p))) return count;  // the parser refuses a tag without a name
            ListScan fault = ListScan::Within;
            const std::size_t name = nameAt(p, fault);
            if (fault != ListScan::Within) return stop(fault);
            const std::string_view tagName = xml.substr(p, name - p);
            if (tagName.find(':') != std::string_view::npos) return stop(ListScan::Namespace);
            p = skipBlanks(name);
            if (endTag) {
                // An end tag is its name alone.
                if (p >= n) return count;
                if (xml[p] != '>') return stop(ListScan::MalformedTag);
                if (open.empty()) return stop(ListScan::StrayEndTag);
                if (open.back() != tagName) return count;  // the parser refuses a mismatched end tag
                if (open.size() == kParsedDepth && at > cutFrom) count.cuts.emplace_back(cutFrom, at);
                open.pop_back();
                at = p + 1;
                continue;
            }
            std::size_t own = 0;
            std::array<std::string_view, kMaxElementAttributes> names;  // of its attributes, `own` of them
            bool empty = false;
            for (std::size_t valueEnd = name;;) {
                if (p >= n) return count;
                if (xml[p] == '>') {
                    ++p;
                    break;
                }
                if (xml[p] == '/' && p + 1 < n && xml[p + 1] == '>') {
                    p += 2;
                    empty = true;
                    break;
                }
                if (!isNameStart(byte(p))) return count;
                if (p == valueEnd) return stop(ListScan::MalformedTag);  // no blank before the attribute
                const std::size_t attributeName = nameAt(p, fault);
                if (fault != ListScan::Within) return stop(fault);
                if (++own > kMaxElementAttributes) return stop(ListScan::CrowdedElement);
                if (++attributes > kMaxListAttributes) return stop(ListScan::TooManyAttributes);
                const std::string_view attribute = xml.substr(p, attributeName - p);
                if (attribute.find(':') != std::string_view::npos || attribute == "xmlns")
                    return stop(ListScan::Namespace);
                // The parser refuses a second one only where it is given the tag: not below kParsedDepth.
                const auto earlier = names.begin() + static_cast<std::ptrdiff_t>(own - 1);
                if (std::find(names.begin(), earlier, attribute) != earlier) return stop(ListScan::DuplicateAttribute);
                *earlier = attribute;
                p = skipBlanks(attributeName);
                if (p >= n || xml[p] != '=') return count;
                p = skipBlanks(p + 1);
                if (p >= n || (xml[p] != '"' && xml[p] != '\'')) return count;
                const auto close = xml.find(xml[p], p + 1);
                if (close == std::string_view::npos) return count;
                if (const ListScan value = references(xml.substr(p + 1, close - p - 1), true);
                    value != ListScan::Within)
                    return stop(value);
                valueEnd = close + 1;
                p = skipBlanks(valueEnd);
            }
            // The element's level, the root being the first.
            const std::size_t level = open.size() + 1;
            if (level > kMaxListDepth) return stop(ListScan::TooDeep);
            if (level > kParsedDepth && isReadName(tagName)) return stop(ListScan::ReadElementTooDeep);
            if (!empty) {
                open.push_back(tagName);
                if (open.size() == kParsedDepth) cutFrom = p;
            }
        }
        if (++entries > kMaxListEntries) return stop(ListScan::TooManyEntries);
        at = std::max(p, at);
    }
    if (const ListScan characters = xmlCharacters(xml, checked, n, state); characters != ListScan::Within)
        return stop(characters);
    return count;
}

// The log line of a list beyond a bound.
std::string refusal(ListScan scan) {
    switch (scan) {
    case ListScan::TooLarge: return "updatelist refused: larger than " + std::to_string(kMaxListBytes) + " bytes";
    case ListScan::TooManyEntries:
        return "updatelist refused: more than " + std::to_string(kMaxListEntries) + " entries";
    case ListScan::TooManyAttributes:
        return "updatelist refused: more than " + std::to_string(kMaxListAttributes) + " attributes";
    case ListScan::CrowdedElement:
        return "updatelist refused: an element of more than " + std::to_string(kMaxElementAttributes) + " attributes";
    case ListScan::LongName:
        return "updatelist refused: a name longer than " + std::to_string(kMaxListNameBytes) + " bytes";
    case ListScan::Stopped: return "updatelist not read: the updater is ending";
    case ListScan::ForbiddenCharacter: return "updatelist refused: a character XML forbids";
    case ListScan::UnknownReference: return "updatelist refused: a reference to no character or predefined entity";
    case ListScan::MarkupInAttribute: return "updatelist refused: a \"<\" in an attribute value";
    case ListScan::DocumentType: return "updatelist refused: a document type declaration";
    case ListScan::MisplacedDeclaration: return "updatelist refused: an XML declaration not at the start";
    case ListScan::MalformedDeclaration: return "updatelist refused: an XML declaration that is not well formed";
    case ListScan::OtherEncoding: return "updatelist refused: an encoding other than UTF-8";
    case ListScan::StrayEndTag: return "updatelist refused: an end tag with no element open";
    case ListScan::MalformedTag: return "updatelist refused: a tag that is not well formed";
    case ListScan::MalformedInstruction: return "updatelist refused: a processing instruction that is not well formed";
    case ListScan::ForbiddenName: return "updatelist refused: a name XML does not allow";
    case ListScan::DuplicateAttribute: return "updatelist refused: an attribute named twice in one tag";
    case ListScan::DoubleHyphen: return "updatelist refused: \"--\" inside a comment";
    case ListScan::CdataEndInText: return "updatelist refused: \"]]>\" in text";
    case ListScan::TextOutsideRoot: return "updatelist refused: text outside the root element";
    case ListScan::Namespace: return "updatelist refused: a namespace prefix or declaration";
    case ListScan::TooDeep:
        return "updatelist refused: elements nested deeper than " + std::to_string(kMaxListDepth) + " levels";
    case ListScan::ReadElementTooDeep:
        return "updatelist refused: an element the updater reads, nested deeper than " + std::to_string(kParsedDepth) +
               " levels";
    case ListScan::Within: break;
    }
    return {};
}

// The package element's digest and size, when both are given in their form: 64 hex digits, and
// a decimal number of 1 to 2^63 - 1 bytes.
bool takePackage(const tinyxml2::XMLElement* package, UpdaterState::Shared& named) {
    const char* hex = package->Attribute("sha256");
    const char* size = package->Attribute("size");
    if (!hex || !size || std::strlen(hex) != named.packageSha256.size() * 2) return false;
    for (std::size_t i = 0; i < named.packageSha256.size(); ++i) {
        unsigned value = 0;
        for (const char c : {hex[2 * i], hex[2 * i + 1]}) {
            const char* digits = "0123456789abcdef0123456789ABCDEF";
            const char* found = c ? std::strchr(digits, c) : nullptr;
            if (!found) return false;
            value = value * 16 + static_cast<unsigned>((found - digits) % 16);
        }
        named.packageSha256[i] = static_cast<std::uint8_t>(value);
    }
    std::uint64_t bytes = 0;
    constexpr std::uint64_t kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    for (const char* c = size; *c; ++c) {
        if (*c < '0' || *c > '9' || bytes > (kMost - static_cast<std::uint64_t>(*c - '0')) / 10) return false;
        bytes = bytes * 10 + static_cast<std::uint64_t>(*c - '0');
    }
    if (*size == '\0' || bytes == 0) return false;
    named.packageSize = bytes;
    return true;
}

// A sealed memory file's bytes, mapped read-only while the object lives.
class MappedCopy {
public:
    explicit MappedCopy(int fd) {
        struct stat st {};
        if (fstat(fd, &st) != 0) return;
        size_ = static_cast<std::size_t>(st.st_size);
        if (size_ == 0) {
            ok_ = true;
            return;
        }
        void* at = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) return;
        data_ = static_cast<const char*>(at);
        ok_ = true;
    }
    ~MappedCopy() {
        if (data_) munmap(const_cast<char*>(data_), size_);
    }
    MappedCopy(const MappedCopy&) = delete;
    MappedCopy& operator=(const MappedCopy&) = delete;
    bool ok() const { return ok_; }
    std::string_view text() const { return data_ ? std::string_view(data_, size_) : std::string_view(); }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool ok_ = false;
};

}  // namespace

int makeDownloadFolder(const std::string& folder, bool* made) {
    if (made) *made = false;
    std::string path = folder;
    // Without its trailing slash, so that a link in the folder's place is not followed.
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) return -1;
    bool created = false;
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/') continue;
        const int rc = mkdir(path.substr(0, pos).c_str(), 0700);
        if (rc != 0 && errno != EEXIST) return -1;
        created = rc == 0;
    }
    // The temporary folder is shared by every user here: a folder someone else made or can
    // change, or a link put in its place, is not used. The checks are made on the open folder.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 07777) != 0700) {
        close(fd);
        return -1;
    }
    if (made) *made = created;
    return fd;
}

int downloadFolder(UpdaterState& state) {
    if (const int fd = state.downloadFolder; fd >= 0) return fd;
    bool made = false;
    const int fd = makeDownloadFolder(state.downPackPath, &made);
    if (fd < 0) return -1;
    int none = -1;
    if (!state.downloadFolder.compare_exchange_strong(none, fd)) {
        close(fd);
        return none;
    }
    state.downloadFolderMadeHere = made;
    return fd;
}

std::string pathInFolder(int folder, const std::string& name) { return descriptorFile(folder) + "/" + name; }

DownloadEnd downloadWithin(const std::string& url, const std::string& name, int folder,
                           const TransferSettings& transfer, const DownloadLimits& limits,
                           std::function<void(const DataTo&)> onFailed) {
    TransferSettings limited = transfer;
    limited.maxBytes = limits.maxBytes;
    limited.deadline = limits.deadline;
    std::string reason;
    const DownloadEnd end = downloadOnce(url, name, std::move(onFailed), limited, folder, &reason);
    switch (end) {
    case DownloadEnd::Done: break;
    case DownloadEnd::Failed: UPDATE_LOG("download failed: " + loggedText(reason)); break;
    case DownloadEnd::TooLarge:
        UPDATE_LOG("download stopped: larger than " + std::to_string(limits.maxBytes) + " bytes");
        break;
    case DownloadEnd::TooLong:
        UPDATE_LOG("download stopped: not done after " + std::to_string(limits.deadline.count()) + " s");
        break;
    case DownloadEnd::TooSlow:
        UPDATE_LOG("download stopped: too slow (under " + std::to_string(transfer.lowSpeedBytesPerSecond) +
                   " bytes/s for " + std::to_string(transfer.lowSpeedSeconds) + " s)");
        break;
    case DownloadEnd::Stopped: UPDATE_LOG("download stopped: the updater is ending"); break;
    }
    return end;
}

bool isDottedVersion(const std::string& text) { return parseVersion(text).has_value(); }

std::string descriptorFile(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

std::u16string wideFromLocal(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdU16String();
}

ListRead readUpdateList(UpdaterState& state, std::string_view xml) {
    // The parsed document costs a few hundred bytes an entry, and its attributes more than that:
    // they are counted first.
    const ListCount count = scanList(xml, state);
    if (count.scan != ListScan::Within) {
        UPDATE_LOG(refusal(count.scan));
        return ListRead::Refused;
    }
    // The parser stops at about 100 levels where other readers go on: it is not given what lies
    // deeper than kParsedDepth, which the count has read, and where no element the updater reads
    // stands.
    std::string shallow;
    std::string_view parsed = xml;
    if (!count.cuts.empty()) {
        shallow.reserve(xml.size());
        std::size_t from = 0;
        for (const auto& [cutFrom, cutTo] : count.cuts) {
            shallow.append(xml.substr(from, cutFrom - from));
            from = cutTo;
        }
        shallow.append(xml.substr(from));
        parsed = shallow;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (parsed.empty() || document.Parse(parsed.data(), parsed.size()) != tinyxml2::XML_SUCCESS) {
        UPDATE_LOG("updatelist.xml open failed");
        return ListRead::Refused;
    }
    UPDATE_LOG("updatelist open success");
    // Another reader could take another root, version or list than the first: a list has one of
    // each, or it is refused.
    if (const std::string why = otherElementsRead(document); !why.empty()) {
        UPDATE_LOG(why);
        return ListRead::Refused;
    }
    const tinyxml2::XMLElement* configuration = document.FirstChildElement("configuration");
    if (!configuration) {
        UPDATE_LOG("get configuration failed");
        return ListRead::Refused;
    }
    const tinyxml2::XMLElement* versionElement = configuration->FirstChildElement("version");
    if (!versionElement) {
        UPDATE_LOG("get version failed");
        return ListRead::Refused;
    }
    UpdaterState::Shared named;
    if (const std::optional<std::string> version = plainText(versionElement)) {
        named.chkUpNewVersion = *version;
    } else {
        UPDATE_LOG("updatelist refused: the text of version is not one plain text");
        return ListRead::Refused;
    }
    UPDATE_LOG("chkUpNewVersion: " + loggedText(named.chkUpNewVersion));
    // The version goes into a file name and a URL: anything but dotted decimal counts as none.
    if (!named.chkUpNewVersion.empty() && !isDottedVersion(named.chkUpNewVersion)) {
        UPDATE_LOG("chkUpNewVersion refused: " + loggedText(named.chkUpNewVersion));
        named.chkUpNewVersion.clear();
    }
    // Whoever answers the package's address may send any file the project ever signed: only the
    // one this list names is taken.
    const tinyxml2::XMLElement* package = configuration->FirstChildElement(kPackageElement);
    if (!package) {
        UPDATE_LOG("get package failed");
        return ListRead::Refused;
    }
    if (!takePackage(package, named)) {
        const char* hex = package->Attribute("sha256");
        const char* size = package->Attribute("size");
        UPDATE_LOG("package refused: sha256=" + loggedText(hex ? hex : "(none)") +
                   " size=" + loggedText(size ? size : "(none)"));
        return ListRead::Refused;
    }
    const tinyxml2::XMLElement* list = configuration->FirstChildElement("list");
    if (!list) {
        UPDATE_LOG("get list failed");
        return ListRead::Refused;
    }
    // Every entry from the first "skuNum" on is read, so every one is plain text, and a "skuNum": a
    // reader of the "skuNum" entries alone would not find the machine another one names.
    bool matched = false;
    for (const tinyxml2::XMLElement* sku = list->FirstChildElement("skuNum"); sku; sku = sku->NextSiblingElement()) {
        if (std::strcmp(sku->Name(), "skuNum") != 0) {
            UPDATE_LOG("updatelist refused: an entry named " + loggedText(sku->Name()) + " after the first skuNum");
            return ListRead::Refused;
        }
        const std::optional<std::string> text = plainText(sku);
        if (!text) {
            UPDATE_LOG("updatelist refused: the text of " + loggedText(sku->Name()) + " is not one plain text");
            return ListRead::Refused;
        }
        matched = matched || *text == state.chkUpSKU;
    }
    if (!matched) {
        UPDATE_LOG("SKU disMatched");
        return ListRead::NotListed;
    }
    UPDATE_LOG("chkUpSKU matched ");
    state.updateShared([&named](UpdaterState::Shared& s) {
        s.chkUpNewVersion = named.chkUpNewVersion;
        s.packageSha256 = named.packageSha256;
        s.packageSize = named.packageSize;
    });
    return ListRead::Matched;
}

bool parseUpdateList(UpdaterState& state, std::string_view xml) {
    return readUpdateList(state, xml) == ListRead::Matched;
}

namespace {

// How a list check ended.
enum class ListEnd {
    Offered,    // the version reply is sent
    Failed,     // the list did not arrive (every attempt failed), or no attempt could be made
    Refused,    // it arrived and was refused: signature, bounds, or no usable version or package
    NotListed,  // it arrived whole and valid, without this machine's SKU
    Stopped,    // the updater is ending
};

ListEnd fetchUpdateList(UpdaterState& state, const UpdaterHooks& hooks) {
    if (!state.pauseUnlessStopping(kWorkerStartWait)) return ListEnd::Stopped;
    const int folder = downloadFolder(state);
    UPDATE_LOG("make download dir cmd=" + loggedText(state.downPackPath));
    if (folder < 0) {
        UPDATE_LOG("download dir not usable: " + loggedText(state.downPackPath));
        return ListEnd::Failed;
    }
    const std::string listFile = state.downPackPath + kListFileName;
    UPDATE_LOG("check update url=" + loggedText(state.checkUpdateUrl));
    UPDATE_LOG("downloaded list file: " + loggedText(listFile));
    const auto failed = [&state](const DataTo&) {
        setLastError(state, 6);
        UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE lastError=6");
    };
    TransferSettings transfer = hooks.transfer;
    transfer.stop = state.stopFlag();
    for (int attempt = 0; attempt < kDownloadAttempts && !state.stopping(); ++attempt) {
        // A list cut short (failed, or stopped at a limit) is not checked: it would only fail.
        if (downloadWithin(state.checkUpdateUrl, kListFileName, folder, transfer, hooks.listLimits, failed) !=
            DownloadEnd::Done)
            continue;
        const int fd =
            platform::trust::openForCheck(pathInFolder(folder, kListFileName), platform::trust::Links::Refuse);
        if (fd < 0) continue;
        UPDATE_LOG("updatelist file downloaded");
        // The file is read once, into a copy nobody can change: the bytes whose signature passes
        // are the bytes that are parsed, even if the file is rewritten in place meanwhile.
        std::string why;
        const int copy = platform::sealedDataCopy(fd, kListFileName, kMaxListBytes, &why);
        close(fd);
        if (copy < 0) {
            UPDATE_LOG("updatelist not read: " + why);
            continue;
        }
        const std::string checked = descriptorFile(copy);
        // From here on the list arrived whole: its bytes decide, and fetching it again in this
        // check would bring the same refusal.
        const std::int32_t status = platform::SignatureCheck::validateXmlFile(wideFromLocal(checked).c_str());
        if (status != 0) {
            UPDATE_LOG("Validate xml failed, status=" + std::to_string(status));
            close(copy);
            return ListEnd::Refused;
        }
        UPDATE_LOG("Validate xml success");
        std::optional<ListRead> read;
        {
            const MappedCopy bytes(copy);
            if (bytes.ok()) {
                read = readUpdateList(state, bytes.text());
            } else {
                UPDATE_LOG("updatelist.xml open failed");
            }
        }
        close(copy);
        if (!read) continue;
        if (*read == ListRead::NotListed) return ListEnd::NotListed;
        const std::string version = state.shared().chkUpNewVersion;
        if (*read != ListRead::Matched || version.empty()) return ListEnd::Refused;
        sendVersionReply(state);
        UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE chkUpNewVersion=" + loggedText(version));
        return ListEnd::Offered;
    }
    return state.stopping() ? ListEnd::Stopped : ListEnd::Failed;
}

}  // namespace

void checkUpdateList(UpdaterState& state, UpdaterHooks hooks) {
    const ListEnd end = fetchUpdateList(state, hooks);
    // An updater that is ending was told to, or has lost its program: nobody waits.
    if (end == ListEnd::Offered || end == ListEnd::Stopped || state.stopping()) return;
    const std::int32_t code = end == ListEnd::Refused     ? kFailureListRefused
                              : end == ListEnd::NotListed ? kFailureNotListed
                                                          : kFailureDownload;
    failWith(state, code);
}

}  // namespace updater
