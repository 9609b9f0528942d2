/*
 * Turns each analytics call into a journal entry and a time-stamped JSON line appended to a file.
 * The public methods build both texts and pass them to record, which journals first and then
 * appends under the mutex. The file is opened by the first event, and after one failure the sink
 * stops touching it while journaling goes on.
 */
#include "engine/analytics/AnalyticsSink.h"

#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/text/DecimalNumber.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* journalPrefix = "analytics ";
// Below this limit the cast to long long cannot overflow.
constexpr float wholeLimit = 1e15f; // whole floats below this are written as JSON integers

// The shortest text that reads back as the same float: 3, 2.5, 0.1.
std::string shortest(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer gives the length.
    return std::string(buffer, result.ptr);
}

// The JSON number that prints as the journal's text does (3, not 3.0; 0.1, not
// 0.10000000149011612). JSON has no infinities or NaN, so those become null.
Json jsonNumber(float value) {
    if (!std::isfinite(value))
        return nullptr;
    // 3 takes this branch and is written as 3; 2.5 goes through its decimal text below.
    if (value == std::trunc(value) && std::fabs(value) < wholeLimit)
        return static_cast<long long>(value);
    std::string text = shortest(value);
    double number = 0;
    readDecimal(text.data(), text.data() + text.size(), number);
    return number;
}

long long unixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The event's line, stamped with the wall clock.
std::string stampedLine(Json event) {
    // ordered_json keeps insertion order, so the stamp comes last in the line.
    event["t"] = unixMilliseconds();
    // Text that is not UTF-8 is kept readable rather than refused.
    return event.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

AnalyticsSink::AnalyticsSink(std::filesystem::path dataDir) : file_(dataDir / fileName) {}

const char* AnalyticsSink::statusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    case ProgressionStatus::Undefined:
        return "Undefined";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Undefined";
}

void AnalyticsSink::initialize() {
    record("init", stampedLine({{"event", "init"}}));
}

void AnalyticsSink::designEvent(std::string_view name) {
    record("design " + Journal::quote(name), stampedLine({{"event", "design"}, {"name", name}}));
}

void AnalyticsSink::designEvent(std::string_view name, float value) {
    // The event is still recorded after the warning: for infinity the journal text ends in inf and
    // the JSON value is null.
    if (!std::isfinite(value))
        Log::warning("analytics: design event \"", name, "\" has no finite value (",
                     shortest(value), ")");
    Json event = {{"event", "design"}, {"name", name}, {"value", jsonNumber(value)}};
    record("design " + Journal::quote(name) + " " + shortest(value), stampedLine(std::move(event)));
}

void AnalyticsSink::progressionEvent(ProgressionStatus status, std::string_view p1) {
    Json event = {{"event", "progression"}, {"status", statusName(status)}, {"p1", p1}};
    record(std::string("progression ") + statusName(status) + " " + Journal::quote(p1),
           stampedLine(std::move(event)));
}

void AnalyticsSink::progressionEvent(ProgressionStatus status, std::string_view p1,
                                     std::string_view p2) {
    Json event = {{"event", "progression"}, {"status", statusName(status)}, {"p1", p1}, {"p2", p2}};
    record(std::string("progression ") + statusName(status) + " " + Journal::quote(p1) + " " +
               Journal::quote(p2),
           stampedLine(std::move(event)));
}

void AnalyticsSink::record(const std::string& journalText, const std::string& line) {
    // Journaled before the file is tried and outside its lock, so a file failure cannot lose the
    // entry.
    Journal::add(journalPrefix + journalText);
    append(line);
}

void AnalyticsSink::append(const std::string& line) {
    std::lock_guard lock(mutex_);
    if (!ensureOpen())
        return;
    out_ << line << '\n';
    // Flushing each line hands it to the system at once and lets the check below catch a write
    // error with the event that caused it.
    out_.flush();
    if (!out_)
        fail("cannot write to");
}

// Call with mutex_ held, since it changes the stream and, through fail, failed_. Once failed_ is
// set it answers false without trying the file again.
bool AnalyticsSink::ensureOpen() {
    if (failed_)
        return false;
    if (out_.is_open())
        return true;
    std::error_code ignored; // a directory that cannot be made shows as a failed open below
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // Append mode keeps the lines of earlier runs; binary mode keeps the line end a single byte on
    // Windows too.
    out_.open(file_, std::ios::app | std::ios::binary);
    if (!out_) {
        fail("cannot open");
        return false;
    }
    return true;
}

void AnalyticsSink::fail(std::string_view what) {
    // Nothing resets this, so the error below is logged once per sink.
    failed_ = true;
    Log::error("analytics: ", what, " ", file_, " (", std::strerror(errno),
               "); further events are only journaled");
}

} // namespace engine
