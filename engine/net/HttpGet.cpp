/*
 * Performs one blocking GET with libcurl, over http, https or from a local regular file, and
 * gathers the result or the reason for failure into an HttpResponse. run() checks the URL,
 * configures an easy handle and lets drive() step it through the multi handle, while receive()
 * collects the body under a size cap; finish() then turns libcurl's result into the response. The
 * cancelled flag and the multi handle are what cancel() shares with a run() on another thread.
 * Running and reporting are separate steps: httpGet() does both in turn, while a caller of
 * HttpTransfer calls reportHttpGet() itself.
 */
#include "engine/net/HttpGet.h"

#include "engine/log/Journal.h"
#include "engine/log/Log.h"

#include <atomic>
#include <curl/curl.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>

namespace engine {

namespace {

constexpr long maxRedirects = 3;
// A caller may name a file URL, but the redirect list below leaves file out, so a server cannot
// redirect a request to a local file.
constexpr const char* allowedProtocols = "http,https,file";
constexpr const char* redirectProtocols = "http,https";
constexpr long httpOkFirst = 200;
constexpr long httpOkLast = 299;
/// How long a wait for the network may go before the transfer checks for cancellation itself.
constexpr int kPollMs = 100;

// A function-local static is initialised once even when several threads race to the first GET.
CURLcode globalInit() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    return result;
}

// The body so far and its cap, handed to receive() through libcurl's user pointer. The body never
// grows past maxBytes.
struct Transfer {
    std::string body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Compares with the room left instead of adding, so the sum cannot overflow; the subtraction
    // cannot wrap because the body stays within the cap. With a cap of 100 and 90 bytes held, a
    // chunk of 10 fits exactly and one of 11 is refused.
    if (bytes > transfer.maxBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0; // anything but `bytes` makes libcurl stop with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// libcurl copies the strings but keeps the pointers to transfer and errorBuffer, so both must stay
// in place while the transfer runs.
void configure(CURL* curl, const std::string& url, const HttpOptions& options, Transfer& transfer,
               char* errorBuffer) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // timeouts without signals, safe in threads
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Refuses a body whose announced length is over the cap before any of it is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    if (!options.userAgent.empty())
        curl_easy_setopt(curl, CURLOPT_USERAGENT, options.userAgent.c_str());
}

bool isFileScheme(CURL* curl) {
    const char* scheme = nullptr;
    return curl_easy_getinfo(curl, CURLINFO_SCHEME, &scheme) == CURLE_OK && scheme &&
           strcasecmp(scheme, "file") == 0;
}

std::string tooLargeError(std::size_t maxBytes) {
    return "response larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

// libcurl's detailed message when it wrote one, else the general text for the code; the buffer
// must start out zeroed for this test to work.
std::string outcome(CURLcode rc, const char* errorBuffer) {
    return errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
}

// The size cap is tested first, because a chunk refused by receive() reaches here as a mere write
// error. An HTTP error such as 404 still counts as a completed transfer: its body is kept, but ok
// stays false and the error names the status.
void finish(CURL* curl, CURLcode rc, const HttpOptions& options, Transfer& transfer,
            const char* errorBuffer, HttpResponse& response) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        response.error = tooLargeError(options.maxBytes);
    } else if (rc != CURLE_OK) {
        response.error = outcome(rc, errorBuffer);
    } else {
        response.body = std::move(transfer.body);
        // Reading a file yields no HTTP status, so 0 counts as success only with the file scheme.
        bool fileRead = response.status == 0 && isFileScheme(curl);
        response.ok = fileRead || (response.status >= httpOkFirst && response.status <= httpOkLast);
        if (!response.ok)
            response.error = "HTTP status " + std::to_string(response.status);
    }
}

/// Runs the transfer until it ends or is cancelled; the transfer's own result.
CURLcode drive(CURLM* multi, const std::atomic<bool>& cancelled) {
    int running = 1;
    while (!cancelled) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            return CURLE_FAILED_INIT;
        // Leaves before the poll, so a finished transfer does not sit out another wait.
        if (running == 0)
            break;
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    // curl_multi_perform reports only on the multi handle; the transfer's own result comes as a
    // message. A cancelled transfer has usually left none, hence the abort code at the end.
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE)
            return message->data.result;
    return CURLE_ABORTED_BY_CALLBACK;
}

/// Why a file:// URL may not be read, or empty. Only a regular file is opened: a pipe with no
/// writer, a device or a hung mount would block the open for good, out of reach of any timeout.
std::string refusedFile(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {}; // libcurl refuses it in its own words
    char* scheme = nullptr;
    char* path = nullptr;
    std::string why;
    if (curl_url_get(parts.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        strcasecmp(scheme, "file") == 0 &&
        curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) == CURLUE_OK) {
        // The path was percent-decoded to match the name on disk. When stat fails, for instance on
        // a missing file, nothing is refused here and libcurl reports the failed open.
        struct stat info {};
        if (stat(path, &info) == 0 && !S_ISREG(info.st_mode))
            why = std::string("not a regular file: ") + path;
    }
    curl_free(scheme);
    curl_free(path);
    return why;
}

} // namespace

// The multi handle is made here and not in run(), so that cancel() has something to wake even
// before the worker reaches run().
HttpTransfer::HttpTransfer(std::string url, HttpOptions options)
    : url_(std::move(url)), options_(options) {
    if (globalInit() == CURLE_OK)
        multi_ = curl_multi_init();
}

HttpTransfer::~HttpTransfer() {
    if (multi_)
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpTransfer::cancel() {
    // Set before the wakeup, so the woken loop sees it. It stays set: a cancel that comes before
    // run() makes drive() return without starting the transfer.
    cancelled_ = true;
    if (multi_)
        curl_multi_wakeup(static_cast<CURLM*>(multi_)); // ends a poll that is waiting now
}

HttpResponse HttpTransfer::run() {
    HttpResponse response;
    if (CURLcode init = globalInit(); init != CURLE_OK) {
        response.error = std::string("libcurl cannot start: ") + curl_easy_strerror(init);
        return response;
    }
    Easy curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl || !multi_) {
        response.error = "libcurl cannot create a transfer";
        return response;
    }
    if (response.error = refusedFile(url_); !response.error.empty())
        return response;
    Transfer transfer{{}, options_.maxBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    configure(curl.get(), url_, options_, transfer, errorBuffer);
    auto* multi = static_cast<CURLM*>(multi_);
    curl_multi_add_handle(multi, curl.get());
    CURLcode rc = drive(multi, cancelled_);
    // The easy handle must leave the multi handle before its owner cleans it up at the end of this
    // function.
    curl_multi_remove_handle(multi, curl.get());
    // Cancellation wins even over a transfer that had just completed; its body is dropped.
    if (cancelled_) {
        response.error = "the request was cancelled";
        return response;
    }
    finish(curl.get(), rc, options_, transfer, errorBuffer, response);
    return response;
}

std::string withoutCredentials(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return url;
    char* user = nullptr;
    char* password = nullptr;
    bool named = curl_url_get(parts.get(), CURLUPART_USER, &user, 0) == CURLUE_OK;
    // The call stands before "|| named" so that it runs even when a user was found; a password
    // alone also counts.
    named = curl_url_get(parts.get(), CURLUPART_PASSWORD, &password, 0) == CURLUE_OK || named;
    curl_free(user);
    curl_free(password);
    if (!named)
        return url; // printed as given, not as libcurl would spell it
    char* bare = nullptr;
    curl_url_set(parts.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(parts.get(), CURLUPART_PASSWORD, nullptr, 0);
    // The fallback text avoids printing the original URL, which is known here to hold credentials.
    if (curl_url_get(parts.get(), CURLUPART_URL, &bare, 0) != CURLUE_OK)
        return "(an address with credentials)";
    std::string shown = bare;
    curl_free(bare);
    return shown;
}

// Needs the response with its body still in place, since the journal records the body's size: a
// 404 with a 512-byte page ends in "404 512". Failures go to the log as well.
void reportHttpGet(const std::string& url, const HttpResponse& response) {
    const std::string shown = withoutCredentials(url);
    Journal::add("http GET " + Journal::quote(shown) + " " + std::to_string(response.status) + " " +
                 std::to_string(response.body.size()));
    if (!response.ok)
        Log::warning("http GET ", shown, " failed: ", response.error);
}

HttpResponse httpGet(const std::string& url, const HttpOptions& options) {
    HttpResponse response = HttpTransfer(url, options).run();
    reportHttpGet(url, response);
    return response;
}

} // namespace engine
