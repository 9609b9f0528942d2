/*
 * Sends real requests through httpGet and HttpFetch to an httplib server run on a second thread,
 * or to files in a temporary directory, and compares the response, the log and the journal. The
 * server's handlers are set up before each test, and the tests pick one by path. The /slow handler
 * shares mutex_, released_ and release_ with the test thread, which can decide when it answers.
 * The journal outlives a single request, so it is cleared before the entries are counted. With
 * HttpFetch the answer is collected by poll or abandon, and the tests expect a journal entry only
 * for an answer so taken.
 */
#include "engine/net/HttpGet.h"

#include "engine/log/Journal.h"
#include "engine/log/Log.h"
#include "engine/net/HttpFetch.h"
#include "engine/runtime/Engine.h"
#include "support/Loopback.h"
#include "support/TestEngine.h"

#include <arpa/inet.h>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* loopback = "127.0.0.1";

class HttpGetTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server_.Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("User-Agent"), "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(bigSize, 'x'), "text/plain");
        });
        // Chunked, so no length is announced and the cap must hold while the body streams in.
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // Sends 100 chunks of 1024 bytes. With a 65536-byte cap the 64th chunk still fits and
            // the 65th goes over; if the client then hangs up, write fails and the provider gives
            // up by returning false.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::string chunk(1024, 'y');
                for (std::size_t sent = 0; sent < bigSize; sent += chunk.size())
                    if (!sink.write(chunk.data(), chunk.size()))
                        return false;
                sink.done();
                return true;
            });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Holds the answer until release_ is set, or for 2 s at most, and answers "late" in
            // both cases. The predicate guards against spurious wake-ups and against a release set
            // before the wait began.
            released_.wait_for(lock, 2s, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        // Each step counts down by one, so /hop/3 redirects three times (to 2, 1 and 0) before it
        // answers. The pattern admits digits only, as stoi would throw on text without a number.
        server_.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            int left = std::stoi(req.matches[1]);
            if (left == 0)
                res.set_content("arrived", "text/plain");
            else
                res.set_redirect("/hop/" + std::to_string(left - 1));
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        port_ = server_.bind_to_any_port(loopback);
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The listening thread gets up to 5 s to report that it runs; the assertion after the loop
        // tells a started server from an expired deadline.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_TRUE(server_.is_running());
        Journal::clear();
    }

    // Releases /slow before stopping the server, since joining the thread could otherwise wait for
    // a held handler to reach its 2 s limit. The flag is changed under the mutex so that a handler
    // about to wait cannot miss the notification.
    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        if (thread_.joinable())
            thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://" + std::string(loopback) + ":" + std::to_string(port_) + path;
    }

    // Larger than the 65536 bytes the tests expect as the default cap. Being static constexpr, it
    // is usable in the handlers that capture nothing.
    static constexpr std::size_t bigSize = 100 * 1024;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

struct Case {
    const char* name;
    std::string path; // on the test server; a full URL when it has a scheme
    bool ok;
    long status;
    std::string body;
    std::string error; // a part of the error text
};

TEST_F(HttpGetTest, ResponsesAndFailures) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testing_support::closedPort()) + "/";
    // Error parts such as "onnect" and "rotocol" leave out the first letter, so the match does not
    // depend on its case. A refused redirect keeps its own 302 as the status, and a body over the
    // cap keeps 200 although the request counts as failed.
    const std::vector<Case> cases = {
        {"200 with a body", "/hello", true, 200, "hello", ""},
        {"404 keeps its body", "/missing", false, 404, "no such page", "HTTP status 404"},
        {"refused connection", refused, false, 0, "", "onnect"},
        {"announced body over the cap", "/big", false, 200, "", "65536 bytes"},
        {"streamed body over the cap", "/big-chunked", false, 200, "", "65536 bytes"},
        {"three redirects are followed", "/hop/3", true, 200, "arrived", ""},
        {"a fourth redirect is refused", "/hop/4", false, 302, "", "redirects"},
        {"a redirect to a file is refused", "/to-file", false, 302, "", "\"file\""},
        {"an unsupported scheme", "ftp://127.0.0.1/x", false, 0, "", "rotocol"},
        {"not a URL", "", false, 0, "", "URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string target =
            c.path.find("://") != std::string::npos || c.path.empty() ? c.path : url(c.path);
        Journal::clear();
        LogCapture log;
        HttpResponse response = httpGet(target);
        EXPECT_EQ(response.ok, c.ok);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        if (c.ok) {
            EXPECT_EQ(response.error, "");
        } else {
            EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
            EXPECT_TRUE(log.contains(LogLevel::Warning, "http GET " + target + " failed"));
        }
        auto entries = Journal::entries();
        ASSERT_EQ(entries.size(), 1u);
        // The entry ends with the status and the body size: the 404 row gives "404 12", as "no
        // such page" has 12 characters.
        EXPECT_EQ(entries[0].text, "http GET " + Journal::quote(target) + " " +
                                       std::to_string(c.status) + " " +
                                       std::to_string(c.body.size()));
    }
}

TEST_F(HttpGetTest, ServerThatNeverAnswersTimesOut) {
    HttpOptions options;
    // 300 ms is far below the 2 s for which /slow holds a request, so the client's limit ends it.
    // No status line has arrived by then, hence status 0.
    options.connectTimeout = 300ms;
    options.totalTimeout = 300ms;
    HttpResponse response = httpGet(url("/slow"), options);
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
    EXPECT_NE(response.error.find("imed out"), std::string::npos) << response.error;
    ASSERT_EQ(Journal::entries().size(), 1u);
    EXPECT_EQ(Journal::entries()[0].text, "http GET " + Journal::quote(url("/slow")) + " 0 0");
}

TEST_F(HttpGetTest, SmallerCapFromOptions) {
    HttpOptions options;
    // The cap is inclusive: the 5 bytes of "hello" fail at 4 and pass at 5.
    options.maxBytes = 4;
    HttpResponse response = httpGet(url("/hello"), options);
    EXPECT_FALSE(response.ok);
    EXPECT_NE(response.error.find("limit of 4 bytes"), std::string::npos) << response.error;
    options.maxBytes = 5;
    EXPECT_TRUE(httpGet(url("/hello"), options).ok);
}

TEST_F(HttpGetTest, SendsTheCallersUserAgentOnly) {
    EXPECT_EQ(httpGet(url("/agent")).body, "");
    HttpOptions options;
    options.userAgent = "tester/1.0";
    EXPECT_EQ(httpGet(url("/agent"), options).body, "tester/1.0");
}

TEST_F(HttpGetTest, FetchOnAWorkerIsTakenWhenItComesOnTheWallClock) {
    testing_support::TempDir dir;
    Engine engine(EngineOptions{dir.path()});
    // On the wall clock poll returns at once with nothing while the request is open. The next test
    // leaves this flag at its default, where a single poll waits until the answer is there.
    engine.time().wallClock = true;
    HttpFetch fetch(url("/slow"), {});
    EXPECT_FALSE(fetch.poll()) << "the server holds the request";
    EXPECT_TRUE(Journal::entries().empty());
    {
        std::lock_guard lock(mutex_);
        release_ = true;
    }
    released_.notify_all();
    std::optional<HttpResponse> answer;
    auto deadline = std::chrono::steady_clock::now() + 5s; // a bound on a hang only
    while (!answer && std::chrono::steady_clock::now() < deadline)
        answer = fetch.poll();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "late");
    EXPECT_FALSE(fetch.poll()) << "handed out once";
    ASSERT_EQ(Journal::entries().size(), 1u);
    EXPECT_EQ(Journal::entries()[0].text, "http GET " + Journal::quote(url("/slow")) + " 200 4");
}

TEST_F(HttpGetTest, FetchOnAVirtualClockIsWaitedForWhereItIsAskedFor) {
    testing_support::TempDir dir;
    Engine engine(EngineOptions{dir.path()});
    HttpFetch fetch(url("/hello"), {});
    std::optional<HttpResponse> answer = fetch.poll();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "hello");
}

TEST_F(HttpGetTest, GivingUpOnAFetchNeverWaitsForTheServer) {
    HttpOptions patient;
    // Both limits exceed the server's 2 s hold, so neither the client's timeouts nor the server
    // can end these requests within the 1 s bound; only giving up can.
    patient.connectTimeout = 10s;
    patient.totalTimeout = 10s;
    // The server holds each request for 2 s; anything near that means the client waited.
    const auto start = std::chrono::steady_clock::now();
    HttpResponse abandoned = HttpFetch(url("/slow"), patient).abandon();
    { HttpFetch dropped(url("/slow"), patient); }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(abandoned.ok);
    EXPECT_NE(abandoned.error.find("cancelled"), std::string::npos) << abandoned.error;
    // abandon returns a cancelled response and records it with status 0 and size 0; the fetch that
    // is merely destroyed leaves no entry.
    ASSERT_EQ(Journal::entries().size(), 1u) << "only the abandoned one was taken";
    EXPECT_EQ(Journal::entries()[0].text, "http GET " + Journal::quote(url("/slow")) + " 0 0");
}

class HttpGetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "zf-http-XXXXXX").string();
        // mkdtemp writes the generated name over the X's in place, so it needs a writable buffer,
        // and pattern holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Journal::clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string fileWith(const std::string& name, const std::string& content) const {
        std::ofstream(dir_ / name, std::ios::binary) << content;
        return "file://" + (dir_ / name).string();
    }

    fs::path dir_;
};

TEST_F(HttpGetFileTest, ReadsAFileUrl) {
    std::string config = R"({"InterstitialFirstPriority":"Vireo"})";
    std::string url = fileWith("config.json", config);
    HttpResponse response = httpGet(url);
    EXPECT_TRUE(response.ok) << response.error;
    // A file has no HTTP status, so 0 goes with ok being true here; success cannot be told by the
    // status alone.
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, config);
    ASSERT_EQ(Journal::entries().size(), 1u);
    EXPECT_EQ(Journal::entries()[0].text,
              "http GET " + Journal::quote(url) + " 0 " + std::to_string(config.size()));
}

TEST_F(HttpGetFileTest, MissingOrOversizedFileFails) {
    HttpResponse missing = httpGet("file://" + (dir_ / "absent.json").string());
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());

    HttpOptions options;
    options.maxBytes = 10;
    HttpResponse big = httpGet(fileWith("big.json", std::string(11, 'z')), options);
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(big.body, "");
    EXPECT_NE(big.error.find("limit of 10 bytes"), std::string::npos) << big.error;
}

TEST_F(HttpGetFileTest, OnlyARegularFileIsOpened) {
    // A pipe with no writer would block the open for good; a device could be endless.
    const fs::path pipe = dir_ / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder.json");
    testing_support::TempDir data;
    Engine engine(EngineOptions{data.path()});
    // The engine is on its default clock, so a single poll waits for the worker's answer. A
    // special file must come back as an error rather than leave that poll waiting.
    for (const fs::path& path : {pipe, dir_ / "folder.json", fs::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        HttpFetch fetch("file://" + path.string(), {});
        std::optional<HttpResponse> answer = fetch.poll();
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok);
        EXPECT_EQ(answer->error, "not a regular file: " + path.string());
    }
}

TEST_F(HttpGetTest, CredentialsAreNeverPrinted) {
    const std::string host = "127.0.0.1:" + std::to_string(port_);
    struct Printed {
        std::string given, shown;
    };
    // The user part is removed for printing while the host, port and path stay. The /missing row
    // fails with 404, which also puts the warning text to the test.
    const std::vector<Printed> cases = {
        {"http://ann:secret@" + host + "/hello", "http://" + host + "/hello"},
        {"http://ann@" + host + "/hello", "http://" + host + "/hello"},
        {"http://:secret@" + host + "/missing", "http://" + host + "/missing"},
        {"http://" + host + "/hello", "http://" + host + "/hello"},
    };
    for (const Printed& c : cases) {
        SCOPED_TRACE(c.given);
        Journal::clear();
        LogCapture log;
        HttpResponse response = httpGet(c.given);
        ASSERT_EQ(Journal::entries().size(), 1u);
        EXPECT_EQ(Journal::entries()[0].text.find("secret"), std::string::npos);
        // rfind with position 0 is a prefix test; the status and size after the URL are left open.
        // It also covers the row with a name but no password, which the search for "secret"
        // cannot.
        EXPECT_EQ(Journal::entries()[0].text.rfind("http GET " + Journal::quote(c.shown), 0), 0u)
            << Journal::entries()[0].text;
        EXPECT_FALSE(log.contains(LogLevel::Warning, "secret"));
        if (!response.ok) {
            EXPECT_TRUE(log.contains(LogLevel::Warning, "http GET " + c.shown + " failed"));
        }
    }
}

} // namespace
} // namespace engine
