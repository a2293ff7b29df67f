// The board scene: it joins the model to the board view, and opens the three overlays.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/chess/action.hpp"
#include "scenes/chess/model.hpp"

namespace chess {

// goAchieve, goRank and goAwardHistory hand these paths to showOverlay.
inline constexpr char achievePath[] = "scenes.chess_new.achieve.scene";
inline constexpr char rankPath[] = "scenes.chess_new.rank.scene";
inline constexpr char historyPath[] = "scenes.chess_new.history.scene";

// A declaration is enough here, since the header only holds a Ref to the view; scene.cpp includes
// the full class.
class ChessView;

class ChessScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;
    void didShow() override { willShow(); }
    void destroy() override;

    /// Redraws the header after an overlay has paid something.
    void resumeGame();

    void showNotice(NoticeType type, const Json& id, Fn<void(const NoticePage&)> onPage) override;
    void roll(Fn<void(const ThrowResult&)> onMove, Fn<void()> onStop) override;
    // Changes the local count that roll tests before it sends a throw; no request is made here.
    void addDice(Count count) override { model->chess->diceCount += count; }
    void payLanding() override { model->payNextLanding(); }
    void getBoxContent(Place place, Fn<void(const Awards&)> onContent) override;
    void selectBoxAwards(const std::vector<int>& choice, Fn<void(const Prize&)> onOpened, Fn<void()> onError) override;
    void chessUpgrade(bool isAccepted, Fn<void(Count nextLv)> onUpgraded) override;
    void goBack() override;
    void goRank() override;
    void goAwardHistory() override;
    void goAchieve() override;

    // The pointer is fixed but the model behind it is not, as addDice shows. It exists from
    // construction, before create needs it.
    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    // Empty until create has run, which is why destroy and resumeGame test it first.
    Ref<ChessView> chessView;
};

}
