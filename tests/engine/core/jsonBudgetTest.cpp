#include <gmock/gmock.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The address checker's own allocator answers this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/core/jsonBudget.hpp"
#include "engine/core/text.hpp"

// The cost that reading a text is bounded by is never below the heap that the values read from it take.

namespace {

/// Under the address checker the allocator is its own, and counts what it hands out itself.
std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// The smallest limit within which the text is read.
std::size_t leastLimit(std::string_view text) {
    std::size_t low = 0, high = 64 * text.size() + 4096;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (json::parseWithin(text, middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::string listOf(std::size_t count, const std::string& item) {
    std::string text = "[";
    for (std::size_t index = 0; index < count; ++index) text += text::cat(index > 0 ? "," : "", item);
    return text + "]";
}

std::string objectOf(std::size_t count, std::string_view keyPrefix) {
    std::string text = "{";
    for (std::size_t index = 0; index < count; ++index)
        text += text::cat(index > 0 ? "," : "", "\"", keyPrefix, index, "\":0");
    return text + "}";
}

}

TEST(JsonBudget, TheCostOfATreeIsNeverBelowTheHeapThatItTakes) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"one-digit values", listOf(20'000, "0")},
        {"texts kept in place", listOf(20'000, "\"abcdefghijklmn\"")},
        {"texts just too long for a string's own room", listOf(20'000, "\"abcdefghijklmnop\"")},
        {"texts of two dozen characters", listOf(20'000, "\"abcdefghijklmnopqrstuvwx\"")},
        {"escaped texts that come in pieces", listOf(200, "\"" + std::string(6000, 'a') + "\\n" + "\"")},
        {"objects of one long key", listOf(10'000, "{\"abcdefghijklmnopq\":1}")},
        {"one object of many members", objectOf(20'000, "member")},
        {"one object of long keys", objectOf(20'000, "aVeryLongKeyOfAMember")},
        {"nested lists", listOf(5'000, "[[1,2],[3,[4]],[]]")},
    };
    for (const auto& [name, text] : cases) {
        const std::size_t limit = leastLimit(text);
        const std::size_t before = heapInUse();
        const std::optional<Json> tree = json::parseWithin(text, limit);
        const std::size_t held = heapInUse() - before;
        ASSERT_TRUE(tree.has_value()) << name;
        EXPECT_LE(held, limit) << name;
    }
}
