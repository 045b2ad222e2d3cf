/*
 * Turns a CSV file into typed records in fixed stages: the text is cut into lines, each line into
 * raw fields, and each field is cleaned and then parsed. Lines are cut before quotes are looked
 * at, so a quoted field cannot span two lines. ReadCSV takes its keys from the first line, while
 * ReadCSVRaw treats that line as data and uses column numbers.
 */
#include "framework/util/CsvReader.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace framework {

namespace {

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> lines = CsvReader::SplitLines(text.str());
    // A file that ends with a line break has no extra, empty line.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    // One line would be a header without data; both readers report that as no result.
    if (lines.size() < 2)
        return std::nullopt;
    return lines;
}

// Tests the raw field, before cleaning: a line starting with a comma is skipped, but one starting
// with an empty pair of quotes is kept.
bool Skipped(const std::vector<std::string>& fields)
{
    return fields.empty() || fields.front().empty();
}

} // namespace

// Empty lines are kept: "a\n\nb" gives "a", "" and "b", because two equal break characters count
// as two breaks. Text without a break gives one line, even when it is empty.
std::vector<std::string> CsvReader::SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        // "\r\n" and "\n\r" are one break each.
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c)
            ++i;
        lines.push_back(std::move(current));
        current.clear();
    }
    lines.push_back(std::move(current));
    return lines;
}

// Quotes and backslashes stay in the fields for Clean to handle. For example, 1,"a,b",2 gives
// three fields, the middle one still quoted.
std::vector<std::string> CsvReader::SplitFields(std::string_view line)
{
    std::vector<std::string> fields;
    std::string current;
    bool quoted = false;
    char previous = '\0';
    for (const char c : line) {
        // An escaped quote is data, not the edge of a quoted part.
        if (c == '"' && previous != '\\')
            quoted = !quoted;
        // A backslash that is itself escaped must not escape what follows, so after a pair the
        // memory is reset and a quote right behind it counts as an edge again.
        previous = (previous == '\\' && c == '\\') ? '\0' : c;
        if (c == ',' && !quoted) {
            fields.push_back(std::move(current));
            current.clear();
            continue;
        }
        current += c;
    }
    fields.push_back(std::move(current));
    return fields;
}

std::string CsvReader::Clean(std::string_view field)
{
    const std::size_t first = field.find_first_not_of(TRIM_CHARS);
    // Nothing but quotes, or nothing at all, cleans to an empty text.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = field.find_last_not_of(TRIM_CHARS);
    field = field.substr(first, last - first + 1);
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Only an escaped quote or backslash loses its backslash; any other is data.
        if (field[i] == '\\' && i + 1 < field.size() && (field[i + 1] == '"' || field[i + 1] == '\\'))
            ++i;
        out += field[i];
    }
    return out;
}

// Tries the narrowest type first, and a number must use up the whole text: "12" becomes an int,
// "1.5" a float, and "12px" or " 12" stays text. Empty text stays text too.
CsvReader::Value CsvReader::Parse(const std::string& text)
{
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading plus, so it is stepped over; text that fails to parse
    // is still returned with it.
    if (begin != end && *begin == '+')
        ++begin;
    int whole = 0;
    if (auto [ptr, ec] = std::from_chars(begin, end, whole); ec == std::errc() && ptr == end && begin != end)
        return whole;
    // Whole numbers too large for an int also land here: "3000000000" becomes a float and loses
    // exactness.
    float number = 0;
    if (auto [ptr, ec] = std::from_chars(begin, end, number); ec == std::errc() && ptr == end && begin != end)
        return number;
    return text;
}

std::optional<std::vector<CsvReader::Record>> CsvReader::ReadCSV(const std::filesystem::path& path)
{
    const auto lines = ReadLines(path);
    if (!lines)
        return std::nullopt;
    std::vector<std::string> header = SplitFields(lines->front());
    for (std::string& column : header)
        column = Clean(column);
    std::vector<Record> records;
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::vector<std::string> fields = SplitFields((*lines)[i]);
        if (Skipped(fields))
            continue;
        Record record;
        // Stops at the shorter side: a short line leaves its last columns out of the record, and
        // fields beyond the header are dropped. When two columns share a name, the later one wins.
        for (std::size_t column = 0; column < header.size() && column < fields.size(); ++column)
            record[header[column]] = Parse(Clean(fields[column]));
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<std::vector<CsvReader::RawRecord>> CsvReader::ReadCSVRaw(const std::filesystem::path& path)
{
    const auto lines = ReadLines(path);
    if (!lines)
        return std::nullopt;
    std::vector<RawRecord> records;
    for (const std::string& line : *lines) {
        const std::vector<std::string> fields = SplitFields(line);
        if (Skipped(fields))
            continue;
        RawRecord record;
        for (std::size_t column = 0; column < fields.size(); ++column)
            record[static_cast<int>(column)] = Parse(Clean(fields[column]));
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace framework
