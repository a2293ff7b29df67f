// Plays the client at random while the server delays, reorders, refuses and drops its replies. A seed replays exactly.
#pragma once

#include <random>

#include "support/client.hpp"

class Monkey {
public:
    struct Options {
        std::uint64_t seed = 1;
        /// Replies also lose fields, change types and carry wild numbers. An error may then reach the error manager.
        bool isMangling = false;
        /// Now and then one list of a mangled reply holds its rows again and again, this many of them; 0 for never.
        Count listRows = 0;
        /// Hears of every step before it is played, and of a list that a reply's rows were repeated in.
        Fn<void(const std::string&)> journal = [](const std::string&) {};
        /// All that the server and the mangler do for a request runs inside this, once the player is in the city.
        Fn<void(const Fn<void()>& work)> aroundServerWork;
    };

    explicit Monkey(Options options);

    /// Throws `StepFailed` when an error has reached the loop (unless replies are mangled), or a loading mask stays
    /// with nothing to wait for.
    void step();
    /// The path of the scene or overlay in front, or the door whose pop-up stands above it; empty for a screen that is
    /// only a stand-in.
    std::string screen() const;

private:
    void tap();
    void drag();
    void type();
    void wait();
    void openAScreen();
    void openADoor();
    void walk();
    void suspend();
    void logInAgain();
    void restart();
    void check();

    void meddle(Delivery& delivery);
    void mangle(Json& value);
    void lengthenAList(Json& envelope);

    bool chance(double probability);
    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), random() % std::size(list));
    }
    Point somewhereIn(const Rect& area);

    Options options;
    std::mt19937_64 random;
    Client game;
    std::vector<Scene> screens;
    /// What the last door put up above the scenes, while it stays.
    struct {
        std::string door;
        std::vector<Object> objects;
    } popUp;
};

/// The ids of the scenes and overlays that have a screen of their own.
std::vector<Scene> builtScreens();
/// The stand-in of the app that handed the visit of the scene in front on to it at once; empty for none.
std::string passedThrough();
/// The screens that the monkey now and then sets out for, since another screen leads there.
std::vector<std::string_view> walkedScreens();
/// Goes there from its parent screen, as the monkey does.
void walkTo(Client& game, std::string_view screen);
/// Every name that `screen()` can give, sorted: the path of each registered screen, and each door whose pop-up a
/// fresh established player finds above the main city. It plays a client of its own to find the doors.
std::vector<std::string> registeredScreens();
/// Whatever stands above the scenes but the root groups and their fixed places, loading masks and passing toasts.
std::vector<Object> popUps();
