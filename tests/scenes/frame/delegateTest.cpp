// A view's link to its scene's actions: what the scene keeps is read in place, and a gone scene gives defaults.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scenes/frame/activityView.hpp"

namespace {

// Counts its copies, so that a read in place can be told from a copy. With the copy constructor
// and the copy assignment written out there is no implicit move, so what would be moved elsewhere
// is copied and counted here.
struct Record {
    Record() = default;
    Record(const Record& other) : rows(other.rows) { ++copies; }
    Record& operator=(const Record& other) {
        rows = other.rows;
        ++copies;
        return *this;
    }

    std::vector<int> rows;
    static inline int copies = 0;
};

class Action {
public:
    virtual ~Action() = default;
    virtual const Record& kept() = 0;
    virtual Record made() = 0;
    virtual int count(int extra) = 0;
};

class Scene : public Action {
public:
    const Record& kept() override { return record; }
    Record made() override { return record; }
    int count(int extra) override { return static_cast<int>(record.rows.size()) + extra; }
    operator Owner() const { return life; }

    Record record;

private:
    // Declared last, so destroyed first, while `record` still stands.
    Lifetime life{this};
};

TEST(Delegate, ReadsWhatTheSceneKeepsInPlaceAndGivesDefaultsOnceItIsGone) {
    auto scene = std::make_unique<Scene>();
    scene->record.rows.assign(20'000, 7);
    const Delegate<Action> delegate(scene.get());
    // Zeroed after the setup, so that the counts below are those of the delegate's calls.
    Record::copies = 0;

    const Record& kept = delegate.callAction(&Action::kept);
    EXPECT_EQ(&kept, &scene->record);
    EXPECT_EQ(delegate.callAction(&Action::kept).rows.size(), 20'000u);
    EXPECT_EQ(Record::copies, 0);
    EXPECT_EQ(delegate.callAction(&Action::made).rows.size(), 20'000u);
    // `made` copies the member to return it, and the delegate adds no second copy on the way.
    EXPECT_EQ(Record::copies, 1);
    EXPECT_EQ(delegate.callAction(&Action::count, 1), 20'001);

    scene.reset();
    EXPECT_TRUE(delegate.callAction(&Action::kept).rows.empty());
    EXPECT_TRUE(delegate.callAction(&Action::made).rows.empty());
    // A plain 0, not no rows plus the extra 1.
    EXPECT_EQ(delegate.callAction(&Action::count, 1), 0);
}

}  // namespace
