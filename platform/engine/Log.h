#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log: "[level] text" on standard error, and a capture that tests read.
class Log {
public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    // Lines written since the last ClearCaptured().
    [[nodiscard]] static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    // True when some captured line of the level contains the text.
    [[nodiscard]] static bool Contains(std::string_view text, LogLevel level);
    [[nodiscard]] static bool Contains(std::string_view text);
    [[nodiscard]] static int Count(std::string_view text);

    // Quiet mode keeps capturing but writes nothing to standard error (tests).
    static void SetQuiet(bool quiet);
    [[nodiscard]] static const char* LevelName(LogLevel level);
};

} // namespace engine
