#pragma once

#include "screens/content/rank/UIRankRow.h"
#include "ui/base/UIBase.h"
#include "ui/base/UISpawnPool.h"

/// A board's list and the player's own row, asked for each time they are shown. Some boards are a whole window, some
/// a panel inside one, and some show only the own row. The skin is RankBoard, or OwnRankPanel for the own row alone.
class UIBoard : public UIBasePopup {
    Q_OBJECT
    UI_OPTIONAL(ScrollView, list)
    UI_WIDGET(UIRankRow, myInfo)
    UI_WIDGET(QQuickItem, myRankEmpty)

protected:
    UIBoard(std::string board, std::string rowAsset) : _board(std::move(board)), _rowAsset(std::move(rowAsset)) {}

    virtual bool IsListed(const Data_Rank&) const { return true; }

    void AddMessageListener() override;
    void OnEnable() override;
    void Start() override { OnEnable(); }

private:
    Task<> CreateRankInfo(SharedList<Data_Rank> entries);
    void ShowOwnRow(const Msg_Rank& answer);

    const std::string _board;
    const std::string _rowAsset;
    UISpawnPool _pool{this};
    /// The rows made so far, in list order. They are reused, never removed.
    std::vector<UIRankRow*> _ranks;
    TaskScope _building;
};

/// The window of the stage board.
class UIPopup_Rank : public UIBoard {
    Q_OBJECT
    QML_ELEMENT

public:
    UIPopup_Rank();
};
