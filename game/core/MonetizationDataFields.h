#pragma once

#include "game/core/MonetizationData.h"

#include <algorithm>
#include <array>
#include <variant>

/// How the remote configuration's text for a field becomes the field's value.
enum class AdFieldKind {
    Priority,       // a network code of the interstitial and rewarded chains
    BannerPriority, // a network code of the small banner
    Switch,         // a placement on or off
    Seconds,        // a positive number of seconds, or none
    Unused,         // sent by the configuration, kept by no field
};

/// One field of the advertising record: its name, how the remote document's value is read, and
/// the member it fills.
struct AdField {
    using Member = std::variant<std::monostate, int MonetizationData::*, bool MonetizationData::*,
                                float MonetizationData::*>;

    const char* name;
    AdFieldKind kind;
    Member member;
    /// The remote document's name for the field where it is not `name`.
    const char* documentName = nullptr;

    constexpr const char* document() const { return documentName ? documentName : name; }
};

/// The advertising record's fields in declaration order, then what the remote document sends
/// that no field keeps. Reflection, the remote configuration and the tests all read this table.
inline constexpr std::array kMonetizationDataFields{
    AdField{"FirstPriorityInterstitial", AdFieldKind::Priority,
            &MonetizationData::FirstPriorityInterstitial},
    AdField{"SecondPriorityInterstitial", AdFieldKind::Priority,
            &MonetizationData::SecondPriorityInterstitial},
    AdField{"ThirdPriorityInterstitial", AdFieldKind::Priority,
            &MonetizationData::ThirdPriorityInterstitial},
    AdField{"FourthPriorityInterstitial", AdFieldKind::Priority,
            &MonetizationData::FourthPriorityInterstitial},
    AdField{"FirstPriorityBanner", AdFieldKind::BannerPriority,
            &MonetizationData::FirstPriorityBanner},
    AdField{"SecondPriorityBanner", AdFieldKind::BannerPriority,
            &MonetizationData::SecondPriorityBanner},
    AdField{"FirstPriorityRewarded", AdFieldKind::Priority,
            &MonetizationData::FirstPriorityRewarded},
    AdField{"SecondPriorityRewarded", AdFieldKind::Priority,
            &MonetizationData::SecondPriorityRewarded},
    AdField{"ThirdPriorityRewarded", AdFieldKind::Priority,
            &MonetizationData::ThirdPriorityRewarded},
    AdField{"FourthPriorityRewarded", AdFieldKind::Priority,
            &MonetizationData::FourthPriorityRewarded},
    AdField{"PlayButtonInterstitial", AdFieldKind::Switch,
            &MonetizationData::PlayButtonInterstitial},
    AdField{"LevelButtonInterstitial", AdFieldKind::Switch,
            &MonetizationData::LevelButtonInterstitial},
    AdField{"LevelCompleteInterstitial", AdFieldKind::Switch,
            &MonetizationData::LevelCompleteInterstitial},
    AdField{"LevelFailInterstitial", AdFieldKind::Switch, &MonetizationData::LevelFailInterstitial},
    AdField{"PauseButtonInterstitial", AdFieldKind::Switch,
            &MonetizationData::PauseButtonInterstitial},
    AdField{"MenuButtonInterstitial", AdFieldKind::Switch,
            &MonetizationData::MenuButtonInterstitial, "MainMenuInterstitial"},
    AdField{"GamePlayBanner", AdFieldKind::Switch, &MonetizationData::GamePlayBanner},
    AdField{"OtherBanner", AdFieldKind::Switch, &MonetizationData::OtherBanner},
    AdField{"RewardedVideo", AdFieldKind::Switch, &MonetizationData::RewardedVideo, "Rewarded"},
    AdField{"FirstLoadingSceneBB", AdFieldKind::Switch, &MonetizationData::FirstLoadingSceneBB},
    AdField{"MainMenuSceneBB", AdFieldKind::Switch, &MonetizationData::MainMenuSceneBB},
    AdField{"LoadingSceneBB", AdFieldKind::Switch, &MonetizationData::LoadingSceneBB},
    AdField{"PausePanelBB", AdFieldKind::Switch, &MonetizationData::PausePanelBB},
    AdField{"LevelCompletePanelBB", AdFieldKind::Switch, &MonetizationData::LevelCompletePanelBB},
    AdField{"LevelFailPanelBB", AdFieldKind::Switch, &MonetizationData::LevelFailPanelBB},
    AdField{"OtherSceneBB", AdFieldKind::Switch, &MonetizationData::OtherSceneBB},
    AdField{"InterstitialMinSeconds", AdFieldKind::Seconds,
            &MonetizationData::InterstitialMinSeconds},
    // The exit panel's big banner follows MainMenuSceneBB.
    AdField{"ExitPanelBB", AdFieldKind::Unused, {}},
};

namespace monetization_fields_detail {
/// The member's type is the one the kind's rule gives.
constexpr bool fits(const AdField& field) {
    switch (field.kind) {
    case AdFieldKind::Priority:
    case AdFieldKind::BannerPriority:
        return std::holds_alternative<int MonetizationData::*>(field.member);
    case AdFieldKind::Switch:
        return std::holds_alternative<bool MonetizationData::*>(field.member);
    case AdFieldKind::Seconds:
        return std::holds_alternative<float MonetizationData::*>(field.member);
    case AdFieldKind::Unused:
        return std::holds_alternative<std::monostate>(field.member);
    }
    return false;
}
} // namespace monetization_fields_detail

// std::all_of rather than its ranges form, which older libc++ releases lack.
static_assert(std::all_of(std::begin(kMonetizationDataFields), std::end(kMonetizationDataFields),
                          monetization_fields_detail::fits),
              "each field's member has the type its kind gives");
