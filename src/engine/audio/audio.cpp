/*
 * Times each play against the uptime clock instead of asking the device: `play` works out the
 * moment of its end, and a ticker ends the channel once that moment has passed and refreshes its
 * volume on the frames before. Running out, stopping and fading all finish in `end`, which halts
 * the device, cancels the ticker and frees the channel. The channels live in one module state
 * together with the speaker, which stays null until `openDevice` succeeds, so calls to it are
 * guarded.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/audio/speaker.hpp"
#include "engine/core/clocks.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"
#include "engine/platform/native.hpp"

namespace audio {

struct SoundData {
    std::filesystem::path file;
    Millis length;
    /// Null for a sound that cannot be heard.
    std::shared_ptr<Speaker::Clip> clip;
};

namespace {

constexpr Millis silentSoundLength = 1000;
constexpr Millis silentStreamLength = 30'000;
// Infinity survives the sums and minimums below: `now + never` is still `never`, and no uptime
// reaches it.
constexpr Millis never = std::numeric_limits<Millis>::infinity();

struct Play {
    // This handle keeps the samples alive while the device plays them, even when the caller has
    // dropped its own.
    Sound sound;
    PlayOptions options;
    Millis startedAt = 0;
    Millis endsAt = never;
    /// Above 0 once the play is fading towards `endsAt`.
    Millis fadeOutTime = 0;
    Timer ticker{};
};

// Free exactly when `play` is empty. The two volumes outlast the plays, so a level set on a free
// channel holds for the next sound.
struct Channel {
    std::optional<Play> play;
    double volume = 1;
    double maxVolume = 1;
};

struct State {
    std::shared_ptr<Speaker> speaker;
    std::array<Channel, channelCount> channels;
};
ModuleState<State> state{"engine.audio", Until::process};

Channel* channelAt(int number) { return nth(state->channels, number); }

Play* playOn(int number) {
    Channel* channel = channelAt(number);
    return channel && channel->play ? &*channel->play : nullptr;
}

Sound load(const std::filesystem::path& file, bool isStream) {
    const auto clip = state->speaker ? state->speaker->load(file, isStream) : nullptr;
    const auto length = clip ? Speaker::lengthOf(*clip) : std::nullopt;
    return std::make_shared<SoundData>(
        SoundData{file, length.value_or(isStream ? silentStreamLength : silentSoundLength), clip});
}

// On a free channel this does nothing; the stored level reaches the device when the next play
// starts.
void applyVolume(int channel) {
    if (state->speaker && playOn(channel)) state->speaker->setVolume(channel, loudness(channel));
}

// Safe to call for a free or unknown channel, which it ignores.
void end(int channel, bool completed) {
    const Play* play = playOn(channel);
    if (!play) return;
    if (state->speaker) state->speaker->stop(channel);
    play->ticker.cancel();
    // The callback is copied out before the reset destroys the play, and is put off to the timer
    // so that it finds the channel free and may start the next sound on it.
    if (const auto onComplete = play->options.onComplete) timer::after(state, 0, [=] { onComplete(completed); });
    channelAt(channel)->play.reset();
}

void tick(int channel) {
    // Dereferenced without a check: `end` cancels the ticker before it empties the channel, so a
    // tick needs a play.
    const Play& play = *playOn(channel);
    if (clocks::uptime() >= play.endsAt) {
        // A play that was fading out counts as stopped, so its callback gets false.
        end(channel, play.fadeOutTime <= 0);
    } else {
        applyVolume(channel);
    }
}

void setLevel(int number, double Channel::*level, double value) {
    if (Channel* channel = channelAt(number)) channel->*level = std::clamp(value, 0.0, 1.0);
    applyVolume(number);
}

}

bool openDevice() {
    // A repeated call returns here, so the suspend and resume listener is added only once; after a
    // failure the next call tries again.
    if (state->speaker) return true;
    state->speaker = Speaker::open(channelCount);
    if (!state->speaker) return false;
    native::onAppEvent(state, [](AppEvent event) {
        if (event == AppEvent::suspend) state->speaker->setPaused(true);
        if (event == AppEvent::resume) state->speaker->setPaused(false);
    });
    return true;
}

Sound loadSound(const std::filesystem::path& file) { return load(file, false); }
Sound loadStream(const std::filesystem::path& file) { return load(file, true); }
Millis getDuration(const Sound& sound) { return sound ? sound->length : 0; }

std::optional<int> play(const Sound& sound, PlayOptions options) {
    // With no channel free this gives 0, which `channelAt` turns into null, so the play is refused
    // below.
    const int number = options.channel ? *options.channel : findFreeChannel().value_or(0);
    Channel* channel = channelAt(number);
    if (!sound || !channel || channel->play) return std::nullopt;

    const Millis now = clocks::uptime();
    // Adding 1.0 makes the sum a double, which cannot overflow as an int would. A sound of 1500 ms
    // with 2 loops lasts 4500 ms.
    const Millis length = options.loops < 0 ? never : sound->length * (options.loops + 1.0);
    channel->play = Play{.sound = sound,
                         .options = options,
                         .startedAt = now,
                         .endsAt = now + std::min(length, options.duration.value_or(never)),
                         .ticker = timer::everyFrame(state, [number] { tick(number); })};
    // Needs the play to be stored already, and comes before the device starts, so that a sound
    // with a fade-in begins at level 0 and not with a burst at the channel's former level.
    applyVolume(number);
    if (sound->clip && state->speaker) state->speaker->play(number, *sound->clip, std::max(options.loops, endless));
    return number;
}

void stop(int channel) { end(channel, false); }

void stopAll() {
    for (int channel = 1; channel <= channelCount; ++channel) stop(channel);
}

void fadeOut(int channel, Millis time) {
    if (time <= 0) return stop(channel);
    if (Play* play = playOn(channel)) {
        // The fade can bring the end forward but never put it off: with 5000 ms left, a fade of
        // 1000 ends the play in 1000; with 400 left, it still ends in 400.
        play->endsAt = std::min(play->endsAt, clocks::uptime() + time);
        play->fadeOutTime = time;
    }
}

bool isChannelPlaying(int channel) { return playOn(channel) != nullptr; }

std::optional<int> findFreeChannel(int from) {
    for (int channel = std::max(from, 1); channel <= channelCount; ++channel) {
        if (!isChannelPlaying(channel)) return channel;
    }
    return std::nullopt;
}

std::filesystem::path playingFile(int channel) {
    const Play* play = playOn(channel);
    return play ? play->sound->file : std::filesystem::path();
}

void setVolume(int channel, double volume) { setLevel(channel, &Channel::volume, volume); }
void setMaxVolume(int channel, double volume) { setLevel(channel, &Channel::maxVolume, volume); }

double getVolume(int number) {
    const Channel* channel = channelAt(number);
    return channel ? channel->volume : 0;
}

double loudness(int number) {
    const Play* play = playOn(number);
    if (!play) return 0;
    const auto faded = [](Millis span, Millis fadeTime) {
        return fadeTime > 0 ? std::clamp(span / fadeTime, 0.0, 1.0) : 1.0;
    };
    const Channel& channel = *channelAt(number);
    const Millis now = clocks::uptime();
    // With volume 0.8, maximum 0.5 and 250 ms into a fade-in of 1000, the result is 0.5 * 0.25 =
    // 0.125. A fade time of 0 counts as factor 1, which also keeps the endless `endsAt` out of the
    // division.
    return std::min(channel.volume, channel.maxVolume) * faded(now - play->startedAt, play->options.fadein) *
           faded(play->endsAt - now, play->fadeOutTime);
}

}
