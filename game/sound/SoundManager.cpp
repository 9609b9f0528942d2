/*
 * Plays background music on one looping channel, and effects and voices on another. Awake creates
 * both channels and must run before the methods that play, stop, switch or set volumes, since
 * these use the channels unchecked. _soundEnabled gates each request to play and is read from the
 * stored settings in Awake. The enabling methods also switch the channels themselves on and off,
 * and setMusicChannel decides whether the music starts again.
 */
#include "game/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/store/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

constexpr const char* kTrueText = "True";

std::string trimmedLower(std::string_view text) {
    // std::isspace is undefined for negative values other than EOF, so each character is taken as
    // unsigned char.
    auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    // base() gives the position just past the last character that is not blank. In text that is
    // all blanks, begin lands at the end and end at the start, so the test below yields an empty
    // string.
    auto end = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    std::string out = begin < end ? std::string(begin, end) : std::string();
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Any other word gives no value, so the caller can tell unreadable text from a stored "False".
std::optional<bool> parseBool(std::string_view text) {
    std::string word = trimmedLower(text);
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    return std::nullopt;
}

} // namespace

void SoundManager::reflect(engine::TypeBuilder<SoundManager>& t) {
    using Self = SoundManager;
    t.extends<engine::Component>()
        .field("_soundEnabled", &Self::_soundEnabled)
        .field("_effectEnabled", &Self::_effectEnabled)
        .field("_musicEnabled", &Self::_musicEnabled)
        .field("_BGAudioSource", &Self::_BGAudioSource)
        .field("_FGAudioSource", &Self::_FGAudioSource)
        .field("_effectsVolume", &Self::_effectsVolume)
        .field("_musicVolume", &Self::_musicVolume)
        .op("Play", &Self::Play)
        .op("Pause", &Self::Pause)
        .op("Resume", &Self::Resume)
        .op("EnableSounds", static_cast<void (Self::*)(bool)>(&Self::EnableSounds))
        .op("MusicEnabled", static_cast<void (Self::*)(bool)>(&Self::MusicEnabled))
        .op("EffectsEnabled", static_cast<void (Self::*)(bool)>(&Self::EffectsEnabled))
        .op("MusicVolume", &Self::MusicVolume)
        .op("EffectsVolume", &Self::EffectsVolume);
}

void SoundManager::Awake() {
    _FGAudioSource = &addChannel(kEffectsLabel);
    _BGAudioSource = &addChannel(kMusicLabel);
    _BGAudioSource->music = true;
    readStoredFlag();
}

// Each channel is a child object carrying its label, so the two are told apart in dumps.
engine::AudioSource& SoundManager::addChannel(const char* label) {
    engine::GameObject& channel = gameObject().world().create(label, &gameObject());
    return *channel.AddComponent<engine::AudioSource>();
}

void SoundManager::readStoredFlag() {
    // With nothing stored, the current _soundEnabled serves as the default and comes back
    // unchanged.
    std::string stored =
        engine::PlayerPrefs::GetString(kSettingsKey, _soundEnabled ? kTrueText : "False");
    if (std::optional<bool> flag = parseBool(stored)) {
        _soundEnabled = *flag;
        return;
    }
    engine::Log::warning("SoundManager: \"", kSettingsKey, "\" holds '", stored,
                         "', which is neither True nor False; sound stays on");
    _soundEnabled = true;
}

void SoundManager::PlayBackgroundMusic(engine::ClipPtr _clip) {
    if (!_soundEnabled || !_clip)
        return;
    engine::AudioSource& music = *_BGAudioSource;
    music.clip = std::move(_clip);
    music.loop = true;
    music.Play();
}

void SoundManager::PlayEffect(engine::ClipPtr _clip) {
    if (!_soundEnabled || !_clip)
        return;
    _FGAudioSource->PlayOneShot(std::move(_clip));
}

void SoundManager::PlayVocal(engine::ClipPtr _clip) {
    if (!_soundEnabled || !_clip)
        return;
    engine::AudioSource& effects = *_FGAudioSource;
    // A voice takes over the channel: whatever it was playing stops, and the voice becomes its
    // clip.
    effects.Stop();
    effects.clip = std::move(_clip);
    effects.Play();
}

// The argument is ignored; the whole effects channel stops, whichever clip is passed.
void SoundManager::StopEffect(engine::ClipPtr) {
    _FGAudioSource->Stop();
}

bool SoundManager::IsEffectsPlaying() const {
    return _FGAudioSource->isPlaying();
}

void SoundManager::Play() {
    if (!_defaultBGClip) {
        engine::Log::warning("Default Audio Clip is required for SoundManager ");
        return;
    }
    // This still passes the _soundEnabled check, so nothing starts while sound is off.
    PlayBackgroundMusic(_defaultBGClip);
}

void SoundManager::EnableSounds(bool value) {
    // Set before setMusicChannel, which reads this flag to decide whether the music restarts.
    _soundEnabled = value;
    setMusicChannel(value);
    _FGAudioSource->setEnabled(value);
}

void SoundManager::MusicEnabled(bool value) {
    // Also set first, for the same reason as in EnableSounds.
    _musicEnabled = value;
    setMusicChannel(value);
}

void SoundManager::EffectsEnabled(bool value) {
    _effectEnabled = value;
    _FGAudioSource->setEnabled(value);
}

// A disabled source forgets its play; when the music is wanted again its clip starts over,
// so music comes back after focus returns without waiting for the next screen.
void SoundManager::setMusicChannel(bool on) {
    engine::AudioSource& music = *_BGAudioSource;
    // Read before setEnabled changes it, so that enabling a channel that is already on does not
    // restart the music.
    bool wasOff = !music.enabled();
    music.setEnabled(on);
    if (on && wasOff && _soundEnabled && _musicEnabled && music.clip)
        music.Play();
}

void SoundManager::MusicVolume(float value) {
    // The stored value has no upper limit, but the channel gets at most 1: 1.5 is kept as 1.5 and
    // played at 1, while -0.2 becomes 0 in both.
    _musicVolume = std::max(value, 0.0f);
    _BGAudioSource->volume = std::clamp(_musicVolume, 0.0f, 1.0f);
}

void SoundManager::EffectsVolume(float value) {
    _effectsVolume = std::max(value, 0.0f);
    _FGAudioSource->volume = std::clamp(_effectsVolume, 0.0f, 1.0f);
}

void SoundManager::Pause() {
    // This clears _soundEnabled as well, so clips requested before Resume are dropped and not
    // queued.
    EnableSounds(false);
}

void SoundManager::Resume() {
    EnableSounds(true);
}
