// The chat overlay: the channels of a scheme as tabs, a board for talking to a friend, or a half-height panel.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/chat/views/chatView.hpp"

namespace chat {

class ChatScene : public SceneBase {
public:
    void create() override;
    void willHide() override;
    void destroy() override;

private:
    struct Tab {
        std::string text;
        Channel channelId{};
        Ref<ChatView> view{};  ///< Built when the tab is first shown.
    };

    void listTabs();
    int firstTab() const;

    void addTabPanel();
    void onTabShown(int tab);
    void updateUnionDot() const;
    void slideIn(Group page) const;

    void addFriendBoard();
    void addHalfPanel();
    ChatView::Options friendOptions() const;
    void showOnlyChannel(Group parent, const ChatView::Options& options);
    Fn<void()> closeAndGoOn() const;

    void enter(Fn<void()> onSuccess) const;
    void addWarningStrip() const;

    ChatParams opening;
    std::vector<Tab> tabs;
    Widget<tabPanel::TabMenu> menu;
    std::optional<Channel> channelId;  ///< The one shown.
};

}
