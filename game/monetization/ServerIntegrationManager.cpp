/*
 * Downloads a JSON document of advertising settings and writes it into the shared MonetizationData
 * record. Start begins the request and Update polls it until an answer or the deadline ends it;
 * settle then applies either the parsed document or, on failure, an empty one. Reading and
 * applying both walk kMonetizationDataFields, so row i of the table, field i of the reader's type
 * and members[i] have to refer to the same setting. MData is taken in Start, before anything can
 * reach settle.
 */
#include "game/monetization/ServerIntegrationManager.h"

#include "engine/json/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/net/HttpFetch.h"
#include "engine/platform/Product.h"
#include "engine/text/DecimalNumber.h"
#include "engine/time/Time.h"
#include "game/monetization/MonetizationManager.h"
#include "game/support/Required.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace {

using Member = std::optional<std::string>;

// The strings the rules know; every comparison is exact.
constexpr const char* kVireo = "Vireo";
constexpr const char* kHigh = "High";
constexpr const char* kMed = "Med";
constexpr const char* kLow = "Low";
constexpr const char* kOn = "true";
constexpr std::string_view kNever = "inf"; // seconds: never twice
// Equal to the code for "High", so a missing or misspelt priority ranks as high: "low" in lower
// case gets this code, not kLowCode.
constexpr int kFallbackCode = MonetizationData::kHighCode;

// An absent value equals no text, so the rules below reach their defaults without testing for
// presence themselves.
bool is(const Member& value, const char* text) {
    return value && *value == text;
}

using Document = ServerIntegrationManager::ServerDataAds;

/// The document as the JSON reader sees it: a record with one member per row of the table.
const engine::TypeDesc& documentType() {
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // reads.
    static const engine::TypeDesc type = [] {
        engine::TypeDesc d{};
        d.kind = engine::TypeDesc::Kind::Record;
        d.name = "ServerDataAds";
        // Each accessor captures its index by value, so it still selects its own member when the
        // reader calls it after this loop has ended.
        for (std::size_t i = 0; i < kMonetizationDataFields.size(); ++i)
            d.fields.push_back(
                {kMonetizationDataFields[i].document(), engine::typeOf<Member>(),
                 [i](void* self) -> void* { return &static_cast<Document*>(self)->members[i]; }});
        return d;
    }();
    return type;
}

/// Writes one document value into its field through the field's rule.
void applyField(const AdField& field, const Member& value, MonetizationData& d) {
    using M = MonetizationData;
    // The kind decides which type of member pointer is taken from the row: both priority kinds
    // need an int member, Switch a bool and Seconds a float. A new row must pair them the same
    // way.
    switch (field.kind) {
    case AdFieldKind::Priority:
        d.*std::get<int M::*>(field.member) =
            ServerIntegrationManager::PrioritySetFromServer(value);
        break;
    case AdFieldKind::BannerPriority:
        d.*std::get<int M::*>(field.member) =
            ServerIntegrationManager::BannerPrioritySetFromServer(value);
        break;
    case AdFieldKind::Switch:
        d.*std::get<bool M::*>(field.member) = ServerIntegrationManager::ChecksSetFromServer(value);
        break;
    case AdFieldKind::Seconds:
        // Only a refused value leaves the field as it was; an absent one yields 0 and overwrites
        // it. That is also why the warning can dereference value: a refusal implies there was
        // text.
        if (std::optional<float> seconds = ServerIntegrationManager::SecondsSetFromServer(value))
            d.*std::get<float M::*>(field.member) = *seconds;
        else
            engine::Log::warning(
                "Remote ad configuration: ", field.document(), " \"", *value,
                "\" is not a number of seconds; keeping ",
                engine::toText(static_cast<double>(d.*std::get<float M::*>(field.member))));
        break;
    case AdFieldKind::Unused:
        break;
    }
}

} // namespace

void ServerIntegrationManager::reflect(engine::TypeBuilder<ServerIntegrationManager>& t) {
    t.extends<engine::Component>()
        .field("URL", &ServerIntegrationManager::URL)
        .field("MData", &ServerIntegrationManager::MData)
        .field("TimeoutSeconds", &ServerIntegrationManager::TimeoutSeconds);
}

int ServerIntegrationManager::PrioritySetFromServer(const Member& value) {
    if (is(value, kVireo))
        return MonetizationData::kVireoCode;
    if (is(value, kHigh))
        return MonetizationData::kHighCode;
    if (is(value, kMed))
        return MonetizationData::kMedCode;
    if (is(value, kLow))
        return MonetizationData::kLowCode;
    return kFallbackCode;
}

int ServerIntegrationManager::BannerPrioritySetFromServer(const Member& value) {
    // Everything except the exact text "Vireo", an absent value included, selects
    // kAdmobBannerCode.
    return is(value, kVireo) ? MonetizationData::kVireoBannerCode
                             : MonetizationData::kAdmobBannerCode;
}

bool ServerIntegrationManager::ChecksSetFromServer(const Member& value) {
    // Only the exact text "true" switches a placement on; "True", "1" and an absent value all
    // leave it off.
    return is(value, kOn);
}

std::optional<float> ServerIntegrationManager::SecondsSetFromServer(const Member& value) {
    if (!value)
        return 0.0f;
    constexpr std::string_view kBlanks = " \t\r\n";
    std::string_view text = *value;
    // With " 30 " this drops one blank, and the next line finds the last digit at index 1 of "30 "
    // and drops one more. For text of blanks only, the search returns npos, which min caps at the
    // size; the view becomes empty, and npos + 1 wraps to 0 below, so nothing further is removed.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
    // Plain decimals only: from_chars alone would also take "nan", "infinity" and exponents.
    if (text == kNever)
        return std::numeric_limits<float>::infinity();
    // A minus sign fails this test too, so a negative number of seconds cannot get through.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    float seconds = 0;
    auto [stop, ec] = engine::readDecimal(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be consumed: "1.2.3" passes the character test above but is not one
    // number, and its leading part must not be taken for the value.
    if (ec != std::errc() || stop != text.data() + text.size() || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

bool ServerIntegrationManager::parse(const std::string& text, ServerDataAds& record,
                                     std::string& error) {
    // Unknown members are ignored; a value that is no string counts as none.
    constexpr engine::JsonReadOptions kLenient{.anyCase = true, .skipWrongTypes = true};
    // Filled apart and moved out only on success, so the caller's record is untouched when reading
    // fails.
    ServerDataAds parsed;
    engine::JsonReadResult result = engine::readJson(text, {&documentType(), &parsed}, kLenient);
    // Tested before ok() so that this case gets its own message instead of result.error.
    if (result.status == engine::JsonReadResult::Status::NoRecord) {
        error = "the response is empty or the JSON value null";
        return false;
    }
    if (!result.ok()) {
        error = result.error;
        return false;
    }
    record = std::move(parsed);
    return true;
}

void ServerIntegrationManager::apply(const ServerDataAds& s, MonetizationData& d) {
    // Rows the document does not mention are visited as well, so settings from an earlier source
    // do not survive by being left out; their rules write the defaults.
    for (std::size_t i = 0; i < kMonetizationDataFields.size(); ++i)
        applyField(kMonetizationDataFields[i], s.members[i], d);
}

ServerIntegrationManager::ServerIntegrationManager() = default;
ServerIntegrationManager::~ServerIntegrationManager() = default;

engine::HttpOptions ServerIntegrationManager::requestOptions() const {
    using std::chrono::milliseconds;
    // A negative timeout becomes 0. The default of 5 s gives 5000 ms in total and 3000 ms to
    // connect; a timeout of 2 s gives 2000 ms for both, since connecting may not outlast the whole
    // request.
    auto total = milliseconds(static_cast<long long>(std::max(0.0f, TimeoutSeconds) * 1000));
    engine::HttpOptions options;
    options.userAgent = engine::currentProduct().name;
    options.totalTimeout = total;
    options.connectTimeout =
        std::min(total, milliseconds(static_cast<long long>(kConnectTimeoutSeconds * 1000)));
    options.maxBytes = kMaxDocumentBytes;
    return options;
}

void ServerIntegrationManager::Start() {
    // The MonetizationManager instance must exist by now. This comes before the URL check because
    // switchOff already writes through MData.
    MData = TamarindMonetization::MonetizationManager::instance->MData;
    required(MData);
    if (URL.empty()) {
        switchOff("no configuration URL is set");
        return;
    }
    // The request runs beside the frames; what needs its answer waits for waiting() to end.
    fetch_ = std::make_unique<engine::HttpFetch>(URL, requestOptions());
    // poll checks this limit itself, besides the timeout given to the request, so waiting() ends
    // with the first poll at or after it.
    deadline_ = engine::Time::realtimeSinceStartup() + std::max(0.0f, TimeoutSeconds);
    poll();
}

void ServerIntegrationManager::Update() {
    poll();
}

void ServerIntegrationManager::OnDestroy() {
    fetch_.reset(); // quitting or leaving the scene never waits on the network
}

void ServerIntegrationManager::poll() {
    // Null before Start, after an outcome was settled and after OnDestroy, so the remaining frames
    // do nothing here.
    if (!fetch_)
        return;
    std::optional<engine::HttpResponse> response = fetch_->poll();
    // An answer that has arrived is used even if the deadline has passed; the deadline matters
    // only while there is none.
    if (!response && engine::Time::realtimeSinceStartup() < deadline_)
        return;
    if (!response) {
        response = fetch_->abandon();
        response->error =
            "no answer within " + engine::toText(static_cast<double>(TimeoutSeconds)) + " s";
    }
    // This turns waiting() false, and settle follows in the same call, so code that runs after
    // poll returns finds the outcome already written to the record.
    fetch_.reset();
    settle(*response);
}

void ServerIntegrationManager::settle(const engine::HttpResponse& response) {
    if (!response.ok) {
        switchOff(response.error);
        return;
    }
    ServerDataAds record;
    std::string error;
    if (!parse(response.body, record, error)) {
        switchOff(error);
        return;
    }
    apply(record, *MData);
    engine::Log::info("Remote ad configuration applied");
}

// An empty document sends no value to each rule: switches become false, seconds 0, priorities
// kFallbackCode and the banner priority kAdmobBannerCode.
void ServerIntegrationManager::switchOff(const std::string& reason) {
    // Whatever went wrong, no document means no ads rather than the built-in record's.
    apply(ServerDataAds{}, *MData);
    engine::Log::error("Remote ad configuration not used, ", reason, "; every placement is off");
}
