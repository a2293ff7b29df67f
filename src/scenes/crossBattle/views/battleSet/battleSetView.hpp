// The line-up screen: the header, the twenty rows, the two choose panels; and the defence records.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "lib/ui/lists.hpp"
#include "scenes/crossBattle/views/battleSet/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace crossBattle::battleSet {

class BattleSetView : public ActivityView<Action> {
public:
    BattleSetView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model, int viewType);

    void load(const LoadRecord& data);
    /// After a save, from its record.
    void reload(const SaveRecord& data);
    /// The header and the commit button, after an edit.
    void updateView();

private:
    enum class Panel { master, vice };
    struct Row {
        Group holder;
        Object masterLight, viceLight;
    };

    Group createSetView(Group page, bool isEditable, Count shownTough, bool isEmptyAtStart);
    void craeteLineUpInfoView();
    void addHeader(Group page, Count shownTough);
    void drawHeader(Count tough);
    void addFooter(Group page, bool isEmptyAtStart);
    Object drawRow(int index);
    void fillRow(int index);
    void redrawRows();
    void applyHighlights();
    int firstEmptyRow() const;

    void openPanel(Panel kind);
    void createChooseList(Panel kind);
    void slidePanelsOut();
    void removePanel(Panel kind);
    void onSlideToIndex(int index);

    void chooseMaster(int position);
    void chooseVice(int position);
    void removeMaster(int index);
    void removeVice(int index);
    void onClose();

    Group createDefendView(Group page);
    void reloadData(DefendRows records);
    /// Makes the records' rows that have come near the window, below those made before.
    void makeDefendRowsInReach();
    void drawDefendRow(const DefendRecord& record);

    std::shared_ptr<const Model> model;
    int viewType = 1;
    bool isEditable = false;
    Widget<tabPanel::TabPanel> panel;
    Group setPage, header;
    Ref<ui::ScrollList> lineUpList;
    std::vector<Row> rows;
    Widget<myWidget::Button> commitButton;
    Group footer;
    double listTop = 0;

    std::map<Panel, Group> panels;
    std::map<Panel, double> rememberedScroll;
    std::map<Panel, Ref<ScrollView>> panelLists;
    bool isMasterLit = false;
    std::optional<int> viceTarget, previousViceTarget;

    Ref<ScrollView> defendScroll;
    Group defendContent, emptyNote;
    double defendBottom = 0;
    int defendCount = 0;
    /// Every record of the pages that came, of which the rows are made as they come near the window.
    DefendRows defendRecords;
};

}
