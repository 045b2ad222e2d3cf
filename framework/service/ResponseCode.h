#pragma once

namespace framework {

// Outcome codes of a backend response, written as their numbers.
enum class ResponseCode { New = 1, Unknown = 100, Success = 101, Canceled = 102, DatabaseError = 103, NoInternet = 105 };

} // namespace framework
