#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "game/core/MonetizationDataFields.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class HttpFetch;
struct HttpOptions;
struct HttpResponse;
} // namespace engine

/// Fetches the remote ad configuration when it starts, on a worker thread, and writes it into
/// the shared advertising record: the order in which networks are tried and the switch of every
/// placement. Without a usable document every placement is off.
class ServerIntegrationManager : public engine::Component {
public:
    static constexpr const char* kTypeName = "ServerIntegrationManager";
    static void reflect(engine::TypeBuilder<ServerIntegrationManager>& t);

    /// The configuration document: one value for each row of the advertising record's field
    /// table, read from the member of the row's document name. Every value is a string; an
    /// absent or non-string member counts as none.
    struct ServerDataAds {
        std::array<std::optional<std::string>, kMonetizationDataFields.size()> members;
    };

    /// A document larger than this is refused rather than read.
    static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
    static constexpr float kConnectTimeoutSeconds = 3;

    std::string URL;
    std::shared_ptr<MonetizationData> MData;
    /// Bounds the whole request: past it the configuration counts as unavailable.
    float TimeoutSeconds = 5;

    ServerIntegrationManager();
    ~ServerIntegrationManager() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// True while the request is out: what needs the configuration holds until it is false.
    bool waiting() const { return fetch_ != nullptr; }

    static int PrioritySetFromServer(const std::optional<std::string>& value);
    static int BannerPrioritySetFromServer(const std::optional<std::string>& value);
    static bool ChecksSetFromServer(const std::optional<std::string>& value);
    /// A number of seconds, 0 or more, blanks around it allowed; "inf" is never twice. No value
    /// is 0 (no limit); anything else is refused: nothing.
    static std::optional<float> SecondsSetFromServer(const std::optional<std::string>& value);

    /// Reads a document; false with the reason when it is not a JSON object.
    static bool parse(const std::string& text, ServerDataAds& record, std::string& error);
    /// Writes the document's members into the advertising record, each through its rule.
    static void apply(const ServerDataAds& record, MonetizationData& data);

private:
    engine::HttpOptions requestOptions() const;
    void poll();
    /// Applies a usable document; any failure switches every placement off, the reason logged.
    void settle(const engine::HttpResponse& response);
    void switchOff(const std::string& reason);

    std::unique_ptr<engine::HttpFetch> fetch_;
    double deadline_ = 0; // real time by which the answer must be in
};
