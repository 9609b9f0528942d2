/*
 * Places, draws and hit-tests ad overlays on the canvas, keeping no state of its own. Drawing and
 * presses both take their rectangles from layout, so what is seen is what reacts. A full-screen ad
 * goes first in press and takes each press and back key while it shows; banners are tried only
 * without one. Whether its countdown has run out (`remaining` at or below zero) decides which
 * button is drawn and which one answers.
 */
#include "frontend/ui/AdOverlayView.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace frontend {

using engine::Color;
using engine::Vec2;
using engine::ads::AdKind;
using engine::ads::AdOverlay;
using engine::ads::AdPosition;

namespace {

constexpr float kCardShare = 0.72f; // full-screen card size as a share of the screen
constexpr float kButtonSize = 64;
constexpr float kMinCaption = engine::Text::kMinReadableSize;
constexpr float kSkipWidth = 150;
constexpr float kInset = 20;
constexpr float kProgressHeight = 14;
constexpr Color kBackdrop{0.04f, 0.03f, 0.06f, 0.94f};
constexpr Color kPanel{0.1f, 0.09f, 0.13f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kDim{1, 1, 1, 0.6f};
constexpr Color kTestMark{1, 0.8f, 0.2f, 1};
constexpr Color kTrack{1, 1, 1, 0.15f};
constexpr float kBadgeWidth = 40, kBadgeHeight = 26; // its mark at the smallest caption size

/// A colour of the network's own, so the two networks' ads look apart.
Color brand(const std::string& network) {
    static constexpr Color kBrands[] = {Color::rgb(0x2f6fde), Color::rgb(0xd94f2b),
                                        Color::rgb(0x2a9d6f), Color::rgb(0x8a4fd8)};
    // The colour follows from the name's hash alone, so a network keeps it for the whole run of
    // the program without any table of names.
    return kBrands[std::hash<std::string>{}(network) % std::size(kBrands)];
}

TextStyle text(float size, Color color, bool bold = true, HAlign h = HAlign::Centre) {
    TextStyle s;
    s.face = bold ? FontFace::Bold : FontFace::Regular;
    s.size = size;
    s.color = color;
    s.hAlign = h;
    s.vAlign = VAlign::Middle;
    return s;
}

UiRect toUi(const engine::Rect& r) {
    return {r.min.x, r.min.y, r.size().x, r.size().y};
}

} // namespace

bool AdOverlayView::inside(const UiRect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// For a banner only `frame` is filled in; the other rectangles keep their defaults and must not be
// used.
AdOverlayView::Layout AdOverlayView::layout(const AdOverlay& ad, Vec2 canvas,
                                            const engine::Rect& safeArea) {
    Layout l;
    if (!ad.fullScreen()) {
        l.frame = toUi(engine::ads::bannerFrame(ad, safeArea));
        return l;
    }
    float w = canvas.x * kCardShare, h = canvas.y * kCardShare;
    // The card is centred: on a 1000 by 500 canvas it is 720 by 360 at (140, 70), which puts the
    // progress bar at y 450.
    l.frame = {(canvas.x - w) * 0.5f, (canvas.y - h) * 0.5f, w, h};
    // The close and skip buttons sit in the screen's top right corner, where players look.
    l.close = {canvas.x - kInset - kButtonSize, kInset, kButtonSize, kButtonSize};
    // Shares the corner with the close button and overlaps it. That works because the two are
    // never live together: skip belongs to the countdown, close to the time after it.
    l.skip = {canvas.x - kInset - kSkipWidth, kInset, kSkipWidth, kButtonSize};
    l.timer = {kInset, kInset, kButtonSize, kButtonSize};
    l.progress = {l.frame.x, l.frame.y + l.frame.height + kInset, l.frame.width, kProgressHeight};
    return l;
}

bool AdOverlayView::press(engine::ads::AdSystem& ads, Vec2 p, Vec2 canvas,
                          const engine::Rect& safeArea) {
    if (std::optional<AdOverlay> full = ads.fullScreen()) {
        Layout l = layout(*full, canvas, safeArea);
        bool over = full->remaining <= 0;
        if (over && inside(l.close, p))
            ads.close();
        else if (!over && full->kind == AdKind::RewardedVideo && inside(l.skip, p))
            ads.skip();
        // Taken even when no button was hit, so nothing beneath a full-screen ad reacts. An
        // interstitial still counting down has no button at all.
        return true;
    }
    std::vector<AdOverlay> shown = ads.overlays();
    // Backwards, because draw paints the list forwards: where banners overlap, the one painted
    // last lies on top and gets the press.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (!it->fullScreen() && inside(layout(*it, canvas, safeArea).frame, p)) {
            ads.clickBanner(it->id);
            return true;
        }
    return false;
}

bool AdOverlayView::back(engine::ads::AdSystem& ads) {
    std::optional<AdOverlay> full = ads.fullScreen();
    if (!full)
        return false;
    // During the countdown the key is swallowed without effect; it does not count as a skip.
    if (full->remaining <= 0)
        ads.close();
    return true;
}

void AdOverlayView::draw(UiRenderer& r, const std::vector<AdOverlay>& overlays, Vec2 canvas,
                         const engine::Rect& safeArea) {
    for (const AdOverlay& ad : overlays) {
        Layout l = layout(ad, canvas, safeArea);
        if (ad.fullScreen())
            drawFullScreen(r, ad, l, canvas);
        else
            drawBanner(r, ad, l);
    }
}

void AdOverlayView::drawBanner(UiRenderer& r, const AdOverlay& ad, const Layout& l) {
    const UiRect& f = l.frame;
    r.drawBox(f, {brand(ad.network), 8, {1, 1, 1, 0.35f}, 2});
    // The "Ad" mark in the corner, as the networks' own banners carry it.
    UiRect badge{f.x + 4, f.y + 4, kBadgeWidth, kBadgeHeight};
    r.drawBox(badge, {kTestMark, 4});
    r.drawText("Ad", badge, text(kBadgeHeight * 0.75f, kPanel));
    // No caption under about 2.5 mm on a phone; a banner too low for two lines shows one.
    float size = std::clamp(f.height * 0.4f, kMinCaption, 30.0f);
    // The second line appears only on banners more than 90 units high: below 75 the caption is at
    // least 0.4 of the height, so three of them never fit, and from there on it stays at 30.
    bool tall = f.height > 3 * size;
    UiRect line{f.x, f.y, f.width, tall ? f.height * 0.6f : f.height};
    r.drawText(ad.network + (ad.test ? " test ad" : ""), line, text(size, kWhite));
    if (tall)
        r.drawText("Tap to learn more", {f.x, f.y + f.height * 0.55f, f.width, f.height * 0.2f},
                   text(std::max(size * 0.6f, kMinCaption), kDim, false));
}

void AdOverlayView::drawFullScreen(UiRenderer& r, const AdOverlay& ad, const Layout& l,
                                   Vec2 canvas) {
    bool video = ad.kind == AdKind::RewardedVideo;
    bool over = ad.remaining <= 0;
    r.drawBox({0, 0, canvas.x, canvas.y}, {kBackdrop});
    const UiRect& f = l.frame;
    r.drawBox(f, {kPanel, 24, brand(ad.network), 6});
    r.drawText(video ? "REWARDED VIDEO" : "ADVERTISEMENT",
               {f.x, f.y + f.height * 0.12f, f.width, 40}, text(26, kDim));
    r.drawText(ad.network, {f.x, f.y + f.height * 0.3f, f.width, f.height * 0.3f},
               text(72, brand(ad.network)));
    if (ad.test)
        r.drawText("TEST AD", {f.x, f.y + f.height * 0.62f, f.width, 40}, text(30, kTestMark));
    // Rounded up, so 4.2 seconds left reads 5 and the count stays at 1 or more until the countdown
    // is over.
    int seconds = int(std::ceil(ad.remaining));
    std::string status =
        !over   ? (video ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s"
        : video ? "Reward earned - close the video"
                : "Close the ad to go on";
    r.drawText(status, {f.x, f.y + f.height * 0.8f, f.width, 40}, text(28, kWhite, false));

    // The share of the countdown that has passed: with 12 of 30 seconds left it is 0.6, so the bar
    // is 60% full and the dial shows the other 40%. An ad without a duration counts as done, which
    // also avoids dividing by zero.
    float done = ad.duration > 0 ? engine::clamp01(float(1 - ad.remaining / ad.duration)) : 1;
    r.drawBox(l.progress, {kTrack, kProgressHeight * 0.5f});
    r.drawImage(l.progress, brand(ad.network), {FillMethod::Horizontal, FillOrigin::Start, done},
                kProgressHeight * 0.5f);

    const UiRect& t = l.timer;
    r.drawBox(t, {kTrack, t.width * 0.5f});
    r.drawImage(t, kWhite, {FillMethod::Radial360, FillOrigin::Start, 1 - done}, t.width * 0.5f);
    // A smaller disc in the panel's colour covers the middle of the dial, leaving a ring 6 units
    // wide with the number inside. The order of these draws matters.
    UiRect inner{t.x + 6, t.y + 6, t.width - 12, t.height - 12};
    r.drawBox(inner, {kPanel, inner.width * 0.5f});
    // Zero is written out because `remaining` may have gone negative, which would show as a
    // negative count.
    r.drawText(over ? "0" : std::to_string(seconds), inner, text(26, kWhite));

    // The same conditions as in press; change both together, or a button would show without
    // answering or answer unseen.
    if (over) {
        const UiRect& c = l.close;
        r.drawBox(c, {{1, 1, 1, 0.92f}, c.width * 0.5f});
        r.drawText("\u2715", c, text(34, kPanel));
    } else if (video) {
        const UiRect& s = l.skip;
        r.drawBox(s, {{1, 1, 1, 0.18f}, s.height * 0.5f, {1, 1, 1, 0.6f}, 2});
        r.drawText("SKIP", s, text(26, kWhite));
    }
}

} // namespace frontend
