// A registry hive kept as a text file in the Windows ".reg" syntax:
//   [HKEY_CURRENT_USER\Software\Tarnix Corvala Screen Saver\Config]
//   "frame_rate"="35"
//   "ScreenSaveUsePassword"=dword:00000001
// Files are read as stored text (UTF-8, older Windows-1252 lines, UTF-16) and
// written as UTF-8. Lines that do not parse, comments, and value types other
// than strings and dwords are kept as they stand so a write never loses what
// another tool or a person stored. Parsing is linear in the file's size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvala::platform {

struct RegValue {
    enum class Kind { String, Dword, Other };
    Kind kind = Kind::String;
    std::string text;         // String: the text; Other: everything after '='
    std::uint32_t dword = 0;  // Dword only

    static RegValue string(std::string text) { return {Kind::String, std::move(text), 0}; }
    static RegValue number(std::uint32_t value) { return {Kind::Dword, {}, value}; }
};

class RegistryHive {
  public:
    static RegistryHive parse(std::string_view file_bytes);
    std::string serialize() const;

    // Key paths are full, root included, and compared without regard to case.
    // A key given in several sections is one key; a name given twice in it
    // takes its last value, as a registry import does, and a set leaves one.
    const RegValue* find(std::string_view key_path, std::string_view name) const;
    bool has_key(std::string_view key_path) const;
    void set(std::string_view key_path, std::string_view name, RegValue value);

  private:
    struct Entry {
        std::string name;  // empty with raw set: a line kept verbatim
        RegValue value;
        std::string raw;

        bool names(std::string_view other) const;
    };
    struct Key {
        std::string path;
        std::vector<Entry> entries;
    };
    Key* key_named(std::string_view path);
    const Key* key_named(std::string_view path) const;
    Key& key_or_new(std::string_view path);

    std::vector<std::string> preamble_;  // lines before the first key, kept verbatim
    std::vector<Key> keys_;
    std::unordered_map<std::string, std::size_t> key_index_;  // lower-cased path -> keys_
};

}  // namespace corvala::platform
