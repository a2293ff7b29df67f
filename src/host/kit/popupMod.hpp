// Modal boxes. Without a `parent` they open in `mainGroup`, above every scene.
#pragma once

#include "host/kit/myWidget.hpp"

/// A listener of a box's button. It may return nothing; by returning false it keeps the box open.
class BoxListener {
public:
    BoxListener() = default;
    template <std::invocable Callback>
    BoxListener(Callback callback) {
        if constexpr (!std::is_void_v<std::invoke_result_t<Callback&>>)
            listener = std::move(callback);
        else if (Fn<void()> plain = std::move(callback))
            listener = [plain] { return plain(), true; };
    }

    /// Calls the listener, and tells whether the box should close.
    bool letsClose() const { return !listener || Fn<bool()>(listener)(); }

private:
    Fn<bool()> listener;
};

namespace popupMod {

/// The values of `buttonType`.
enum class Buttons { none, confirm, confirmAndCancel };

/// What a box says: a plain or a rich text, wrapped and centred in it.
struct BoxText {
    std::string text{};
    Rich rich{};
    double size = 28;
    std::string color = "newColor4";
    double width = 0;
    Align align = Align::center;
    double offsetY = 0;
};

struct ButtonLabel {
    int normal = 0;  ///< The look; 0 keeps the usual one.
    std::string text{};
};

struct PromptBoxOptions {
    Group parent{};
    int style = 4;  ///< Styles 5 and 6 are a little narrower.
    Label label{};  ///< The title.
    double width = 0;
    double height = 0;          ///< Without it the box fits its text. Never above `tallestBox`.
    std::optional<double> y{};  ///< Of its centre; the middle of the screen otherwise.
    double alpha = 0.7;         ///< Of the mask.
    BoxText container{};
    Buttons buttonType = Buttons::none;
    bool hideClose = false;
    ButtonLabel confirmLabel{};
    ButtonLabel cancelLabel{};
    double buttonOffsetY = 0;
    BoxListener okListener{};
    BoxListener cancelListener{};
    /// Follows the close button and `close`, but not the other two buttons.
    Fn<void()> closeListener{};
};

/// The ceiling of every box's height, given or fitted, so that its title and its buttons stay on the screen whatever
/// it has to say. What is taller than the room that is left inside scrolls there (`PromptBox::addContainer`).
double tallestBox();

/// The height of a box that fits words of that height, as a box without a height of its own is.
double fittingHeight(const PromptBoxOptions& options, double wordsHeight);

/// Its root has the screen's coordinates.
class PromptBox : public View {
public:
    PromptBox(Group parent, const PromptBoxOptions& options);

    /// Centres an object in the free room; one taller than the room scrolls within it, from its top.
    void addContainer(Object object, double offsetY = 0) const;
    /// Removes the box and calls `closeListener`.
    void close();

    /// For what the caller adds. Its origin is the middle of the box.
    Group content;
    /// The whole box on the screen.
    Rect frame;
    /// What the title and the buttons leave free, in the coordinates of `content`.
    Rect room;
    Shape mask;
    Image imgBg;
    Widget<myWidget::Button> btnConfirm;
    Widget<myWidget::Button> btnCancel;
    Widget<myWidget::Button> btnClose;

private:
    void addButtons(const PromptBoxOptions& options);

    Group body;
    Fn<void()> closeListener;
};

Widget<PromptBox> createPromptBox(const PromptBoxOptions& options);
/// Whether a prompt box outside `layer` is on the screen, waiting for the player's answer, and drawn beneath the layer,
/// so that the layer hides it.
bool isPromptWaitingBeneath(Group layer);

/// An icon beside words, made without a parent, in one group for `PromptBox::addContainer`: the icon at `iconX`, the
/// words' left edge at `wordsX`. The icon faces the middle of the words, or, when they are taller than the box's room
/// (`roomHeight`) and scroll, the middle of the part that the box shows at first.
Group iconBesideWords(Object icon, Group words, double iconX, double wordsX, double roomHeight);

struct CostGoldBoxOptions {
    Group parent{};
    int style = 4;
    std::string sTitle = "提  示";
    std::string sContent{};  ///< Ends the question "是否花费 <gold> ...".
    Count needGold = 0;
    double height = 0;
    double offsetY = 0;  ///< Moves the text, to make room for what the caller adds.
    BoxListener okListener{};
    BoxListener cancelListener{};
    Fn<void()> closeListener{};
};

/// Asks before gold is spent, and shows how much the player has. It does not check that this is enough.
Widget<PromptBox> createCostGoldBox(const CostGoldBoxOptions& options);

struct AlertOptions {
    Group parent{};
    std::vector<std::string> lines{};
    double size = 28;
    bool isGive = true;    ///< With a confirm button; without one it has a close button.
    bool isTouch = false;  ///< A tap anywhere closes it too.
    Fn<void()> onClose{};  ///< However it is closed.
};

Widget<PromptBox> alertView(const AlertOptions& options);

struct ReportBoxOptions {
    Group parent{};
    std::string name{};
    /// The reason counts from 1. The box stays until the caller removes it.
    Fn<void(int reportType, const std::string& otherText)> okListener{};
};

/// The form for reporting a player.
Widget<PromptBox> createReportBox(const ReportBoxOptions& options);

struct JoinAreaBoxOptions {
    Group parent{};
    std::vector<int> tAreaList{};
    bool isShowAreaRank = false;
};

/// Lists the servers that take part in something.
Widget<PromptBox> createJoinAreaBox(const JoinAreaBoxOptions& options);

struct TutorialOptions {
    Group parent{};
    std::string key{};  ///< Of the table `tutorialCfg`.
    Fn<void()> onClose{};
};

struct TutorialBoardOptions {
    Group parent{};
    std::string title{};
    double alpha = 0.5;  ///< Of the dimming.
    /// Without them the board takes the screen but a margin.
    double width = 0;
    double height = 0;
    Fn<void()> onClose{};  ///< It is gone by then.
};

/// A tall board with a title and a close button, for the caller to fill through `content` within `room`.
Widget<PromptBox> createTutorialBoard(const TutorialBoardOptions& options);

/// The illustrated rules of a feature, page by page. A key without a tutorial shows nothing.
Group createTutorialView(const TutorialOptions& options);

}
