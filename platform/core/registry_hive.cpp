// Parsing and writing of the ".reg" text form of a hive.
#include "platform/core/registry_hive.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/stored_text.h"

namespace corvala::platform {
namespace {

// Both headers are skipped wherever they stand; serialize always writes the newer one, so a
// REGEDIT4 file is rewritten with it.
constexpr std::string_view hive_header = "Windows Registry Editor Version 5.00";
constexpr std::string_view old_hive_header = "REGEDIT4";

// key_index_ is keyed by this form, so paths that differ only in letter case find the same Key.
std::string lower_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Reads a quoted ".reg" string starting at pos (on the opening quote); pos
// ends just past the closing quote. False when the quote is never closed.
bool read_quoted(std::string_view line, std::size_t& pos, std::string& out) {
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') return true;
        if (c == '\\' && pos < line.size()) {
            out += line[pos++];
        } else {
            out += c;
        }
    }
    return false;
}

// Escapes only the quote and the backslash, the two characters read_quoted treats specially, so
// read_quoted gives back exactly this text.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

bool parse_value(std::string_view data, RegValue& value) {
    if (data.size() >= 2 && data.front() == '"') {
        std::size_t pos = 0;
        std::string text;
        // The closing quote must end the data: "a" x fails, as pos stops before " x", and the line
        // is then kept raw.
        if (!read_quoted(data, pos, text) || pos != data.size()) return false;
        value = RegValue::string(std::move(text));
        return true;
    }
    constexpr std::string_view dword_prefix = "dword:";
    // Exactly eight hex digits, as hex8 writes them: "dword:0000001f" gives 31, while "dword:1f"
    // is too short and falls through to Other.
    if (data.size() == dword_prefix.size() + 8 &&
        same_text_ignoring_case(data.substr(0, dword_prefix.size()), dword_prefix)) {
        std::uint32_t number = 0;
        const auto digits = data.substr(dword_prefix.size());
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        // Eight characters that are not all hex digits fail the entry, so the whole line is kept
        // raw.
        if (ec != std::errc{} || end != digits.data() + digits.size()) return false;
        value = RegValue::number(number);
        return true;
    }
    // Any other data, such as hex: values or a dword of another length, is kept as text and
    // written back after "=" unchanged.
    value = RegValue{RegValue::Kind::Other, std::string(data), 0};
    return true;
}

// `"name" = value`, blanks allowed around the "="; false for any other line.
bool parse_entry(std::string_view line, std::string& name, RegValue& value) {
    std::size_t pos = 0;
    // parse skips empty lines before calling, so front() always has a character to read.
    if (line.front() != '"' || !read_quoted(line, pos, name)) return false;
    const auto rest = trimmed(line.substr(pos));
    // A name with no "=" after it, or with nothing usable after the "=", makes the line raw.
    return !rest.empty() && rest.front() == '=' && parse_value(trimmed(rest.substr(1)), value);
}

std::string hex8(std::uint32_t v) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(8, '0');
    // Fills from the right, four bits per digit: 31 becomes "0000001f".
    for (int i = 7; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = digits[v & 0xF];
    return out;
}

}  // namespace

RegistryHive RegistryHive::parse(std::string_view file_bytes) {
    const std::string text = decode_stored_text(file_bytes);
    RegistryHive hive;
    Key* current = nullptr;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !is_line_end(text[end])) ++end;
        const std::string_view line = trimmed(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line == hive_header || line == old_hive_header) continue;
        if (line.front() == '[' && line.back() == ']') {
            // current points into keys_; keys_ grows only inside key_or_new, called only here,
            // where current is replaced at once, so it never points at a moved element.
            current = &hive.key_or_new(trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        if (!current) {
            // Lines before the first section have no key to belong to, so they are kept and
            // written back ahead of all keys.
            hive.preamble_.emplace_back(line);
            continue;
        }
        std::string name;
        RegValue value;
        if (parse_entry(line, name, value)) {
            current->entries.push_back(Entry{std::move(name), std::move(value), {}});
        } else {
            // Kept with an empty name, so names() never matches it and serialize writes it back as
            // it was read, blanks trimmed.
            current->entries.push_back(Entry{{}, {}, std::string(line)});
        }
    }
    return hive;
}

std::string RegistryHive::serialize() const {
    // Always CRLF line ends and always the newer header, whatever the file used.
    std::string out = std::string(hive_header) + "\r\n";
    for (const std::string& line : preamble_) out += line + "\r\n";
    for (const Key& key : keys_) {
        // Keys come out in order of first appearance, each after a blank line; a key given in
        // several sections is written as one section.
        out += "\r\n[" + key.path + "]\r\n";
        for (const Entry& e : key.entries) {
            if (!e.raw.empty()) {
                out += e.raw;
            } else {
                out += quoted(e.name) + "=";
                switch (e.value.kind) {
                    case RegValue::Kind::String:
                        out += quoted(e.value.text);
                        break;
                    case RegValue::Kind::Dword:
                        out += "dword:" + hex8(e.value.dword);
                        break;
                    case RegValue::Kind::Other:
                        out += e.value.text;
                        break;
                }
            }
            out += "\r\n";
        }
    }
    return out;
}

RegistryHive::Key* RegistryHive::key_named(std::string_view path) {
    const auto found = key_index_.find(lower_case(path));
    return found == key_index_.end() ? nullptr : &keys_[found->second];
}

RegistryHive::Key& RegistryHive::key_or_new(std::string_view path) {
    // emplace adds only when the lower-cased path is new; the index stored is keys_.size() before
    // the push, so it names the Key appended next.
    const auto [found, added] = key_index_.emplace(lower_case(path), keys_.size());
    if (added) keys_.push_back(Key{std::string(path), {}});
    return keys_[found->second];
}

const RegistryHive::Key* RegistryHive::key_named(std::string_view path) const {
    // Only looks up, so the const object is never changed through this call.
    return const_cast<RegistryHive*>(this)->key_named(path);
}

bool RegistryHive::has_key(std::string_view key_path) const { return key_named(key_path); }

const RegValue* RegistryHive::find(std::string_view key_path, std::string_view name) const {
    const Key* key = key_named(key_path);
    if (!key) return nullptr;
    const auto& entries = key->entries;
    // Searched from the end so that, of a name given twice, the last entry answers, as a registry
    // import would.
    const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                   [&](const Entry& e) { return e.names(name); });
    return last == entries.rend() ? nullptr : &last->value;
}

void RegistryHive::set(std::string_view key_path, std::string_view name, RegValue value) {
    auto& entries = key_or_new(key_path).entries;
    const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                   [&](const Entry& e) { return e.names(name); });
    if (last == entries.rend()) {
        entries.push_back(Entry{std::string(name), std::move(value), {}});
        return;
    }
    last->value = std::move(value);
    // The name given earlier too would stand beside the new value unread.
    const auto kept = std::prev(last.base());
    entries.erase(
        std::remove_if(entries.begin(), kept, [&](const Entry& e) { return e.names(name); }), kept);
}

bool RegistryHive::Entry::names(std::string_view other) const {
    // A raw line never names a value, even when its text starts with that name.
    return raw.empty() && same_text_ignoring_case(name, other);
}

}  // namespace corvala::platform
