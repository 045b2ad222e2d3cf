/*
 * Writes log lines to standard error through spdlog and keeps a copy of them in memory for
 * searching. Info, Warning and Error all pass through Write, which captures first and prints
 * second, so quiet mode affects the printing alone. The capture, the quiet flag and the logger
 * share one static state, built on first use.
 */
#include "Log.h"

#include "Object.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool quiet = false;
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        // The _st sink takes no lock, and neither does the capture, so logging has to stay on one
        // thread.
        logger = std::make_shared<spdlog::logger>("sawdust", std::make_shared<spdlog::sinks::stderr_sink_st>());
        logger->set_pattern("[%l] %v");
        logger->set_level(spdlog::level::info);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// Keeps the capture from growing without bound in a long run.
constexpr size_t kMaxCaptured = 200000;

} // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    auto& state = State();
    // At 200000 lines the oldest 100000 go in one step, so the cost of shifting the vector is paid
    // rarely and not on every write. Searches then no longer see those lines.
    if (state.lines.size() >= kMaxCaptured) state.lines.erase(state.lines.begin(), state.lines.begin() + kMaxCaptured / 2);
    state.lines.push_back({level, std::string(text)});
    if (state.quiet) return;
    const auto spdLevel = level == LogLevel::Info ? spdlog::level::info
                        : level == LogLevel::Warning ? spdlog::level::warn
                                                     : spdlog::level::err;
    // The text is passed as an argument, not as the format, so braces in it print as they are. The
    // context name appears only in the output, not in the captured line.
    if (context != nullptr)
        state.logger->log(spdLevel, "{} ({})", text, context->name);
    else
        state.logger->log(spdLevel, "{}", text);
}

// This is the live vector: a later write or clear can invalidate iterators into it.
const std::vector<LogLine>& Log::Captured() { return State().lines; }
void Log::ClearCaptured() { State().lines.clear(); }

bool Log::Contains(std::string_view text, LogLevel level) {
    for (const auto& line : State().lines)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::Contains(std::string_view text) { return Count(text) > 0; }

// Counts matching lines, so a line that holds the text twice adds one.
int Log::Count(std::string_view text) {
    int count = 0;
    for (const auto& line : State().lines)
        if (line.text.find(text) != std::string::npos) ++count;
    return count;
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enum.
    return "info";
}

} // namespace engine
