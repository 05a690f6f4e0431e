#pragma once

#include "ui/base/UIComponent.h"
#include "ui/profile/UIProfilePhoto.h"
#include "ui/widgets/Widgets.h"

class Data_Rank;

/// One entry of a board; the skin is RankFace.
class UIRankRow : public UIComponent {
    Q_OBJECT
    /// Its four children are the backgrounds of the first three places and of all others.
    UI_WIDGET(QQuickItem, rankBacks)
    UI_WIDGET(Label, rank)
    UI_WIDGET(Label, name)
    UI_WIDGET(Label, score)
    UI_WIDGET(UIProfilePhoto, profilePhoto)

public:
    void Set(const Data_Rank& entry);

protected:
    virtual std::string ScoreText(int score) const { return std::to_string(score); }
};

class UIPopup_RankInfo : public UIRankRow {
    Q_OBJECT
    QML_ELEMENT
};

class UIPopupPvP_RankInfo : public UIRankRow {
    Q_OBJECT
    QML_ELEMENT
};

/// For a board whose scores are the sortable codes of big numbers.
class UICodedRankRow : public UIRankRow {
    Q_OBJECT

protected:
    std::string ScoreText(int score) const override;
};

class UIPopup_EventH_RankInfo : public UICodedRankRow {
    Q_OBJECT
    QML_ELEMENT
};

class UIPopup_WorldBoss_RankInfo : public UICodedRankRow {
    Q_OBJECT
    QML_ELEMENT
};
