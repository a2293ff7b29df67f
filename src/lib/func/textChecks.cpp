#include "lib/func/textChecks.hpp"

#include <algorithm>
#include <bitset>

#include "engine/core/text.hpp"
#include "protocol/chatText.hpp"
#include "store/settings/audit.hpp"

namespace func {
namespace {

/// One step of an audit pattern: the bytes that it takes, and whether it takes them any number of times.
struct Step {
    std::bitset<256> takes;
    bool repeats = false;
};

/// "http[:/A-Za-z0-9.-]*", "Q群": bytes as they stand and sets in brackets (with ranges), each perhaps followed by
/// `*`.
std::vector<Step> stepsOf(std::string_view pattern) {
    std::vector<Step> steps;
    const auto byte = [](char letter) { return static_cast<unsigned char>(letter); };
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        Step step;
        if (const std::size_t close = pattern.find(']', at + 1);
            pattern[at] == '[' && close != std::string_view::npos) {
            for (std::size_t from = at + 1; from < close; ++from) {
                const bool range = from + 2 < close && pattern[from + 1] == '-';
                const unsigned last = byte(pattern[range ? from + 2 : from]);
                for (unsigned each = byte(pattern[from]); each <= last; ++each) step.takes.set(each);
                if (range) from += 2;
            }
            at = close;
        } else {
            step.takes.set(byte(pattern[at]));
        }
        step.repeats = at + 1 < pattern.size() && pattern[at + 1] == '*';
        if (step.repeats) ++at;
        steps.push_back(step);
    }
    return steps;
}

/// Whether the pattern matches somewhere in the text. Every place that a match may have come to is followed at once,
/// so the text is read in one pass, however long.
bool holds(std::string_view text, std::string_view pattern) {
    const std::vector<Step> steps = stepsOf(pattern);
    const std::size_t done = steps.size();
    // `reached[i]`: the first `i` steps have matched up to here; a step that repeats may also take nothing.
    std::vector<bool> reached(done + 1), next(done + 1);
    const auto reach = [&](std::vector<bool>& places, std::size_t step) {
        for (places[step] = true; step < done && steps[step].repeats;) places[++step] = true;
    };
    reach(reached, 0);
    for (const char letter : text) {
        if (reached[done]) return true;
        next.assign(done + 1, false);
        reach(next, 0);
        for (std::size_t step = 0; step < done; ++step) {
            if (!reached[step] || !steps[step].takes[static_cast<unsigned char>(letter)]) continue;
            if (steps[step].repeats) next[step] = true;
            reach(next, step + 1);
        }
        std::swap(reached, next);
    }
    return reached[done];
}

}  // namespace

bool textCheck(std::string_view str, TextRule rule) {
    constexpr auto none = std::string_view::npos;
    switch (rule) {
        case TextRule::digitsOnly: return str.find_first_not_of("0123456789") != none;
        case TextRule::lettersOnly: return text::lower(str).find_first_not_of("abcdefghijklmnopqrstuvwxyz") != none;
        case TextRule::noSeparators: return str.find_first_of(",;/\\") != none;
    }
    return false;
}

std::optional<std::string> textCheck(std::string_view str) { return chatText::forbiddenCharacter(str); }

bool checkAuditWord(std::string_view str) {
    return std::ranges::any_of(gSetting::tAuditFilterStr(),
                               [str](const std::string& pattern) { return holds(str, pattern); });
}

std::optional<std::string> checkSensitive(std::string_view) { return std::nullopt; }

std::string replaceFormatChar(std::string_view inputText) { return chatText::withoutLineBreaks(inputText); }

}
