#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace framework {

// Reads comma-separated text: commas inside double quotes do not split, fields lose their
// surrounding quotes, and values become whole numbers, numbers or text.
class CsvReader {
public:
    // One field's value.
    using Value = std::variant<int, float, std::string>;
    using Record = std::map<std::string, Value>;
    using RawRecord = std::map<int, Value>;

    static constexpr std::string_view SPLIT_RE = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";
    static constexpr std::string_view LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
    static constexpr std::string_view TRIM_CHARS = "\"";

    // Records keyed by the header's column names; none when the file is missing or has fewer than two lines.
    [[nodiscard]] static std::optional<std::vector<Record>> ReadCSV(const std::filesystem::path& path);
    // Every line (the header too) keyed by field index; none as above.
    [[nodiscard]] static std::optional<std::vector<RawRecord>> ReadCSVRaw(const std::filesystem::path& path);

    // The text's lines, split at any of the four line breaks.
    [[nodiscard]] static std::vector<std::string> SplitLines(std::string_view text);
    // The line's fields, split at commas outside double quotes.
    [[nodiscard]] static std::vector<std::string> SplitFields(std::string_view line);
    // A field without its surrounding quotes and with its escapes resolved.
    [[nodiscard]] static std::string Clean(std::string_view field);
    // A cleaned field as a whole number, a number (read the same in every locale) or text.
    [[nodiscard]] static Value Parse(const std::string& text);
};

} // namespace framework
