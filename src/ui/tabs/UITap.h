#pragma once

#include <map>
#include <vector>

#include "ui/base/UIBaseButton.h"
#include "ui/common/UINoticeMark.h"
#include "ui/widgets/Label.h"

/// Opens the tab panel on its tab, or closes it.
class UITap_MainButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_ENUM(Type_MainTap, mainTap)
    UI_WIDGET(QQuickItem, selection)

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void ClosePanel();
};

/// The tab panel. It starts shown, so that what is on it wakes, and hides itself on its first frame.
class UITap_Main : public UIBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The panels shown now, found without walking the whole interface.
    static const std::vector<UITap_Main*>& AllShown();

protected:
    void AddMessageListener() override;
    void Start() override { SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;
};

class UITap_SubButton : public UIBaseButton {
    Q_OBJECT
    QML_ELEMENT
    UI_WIDGET(Label, text)
    UI_WIDGET(QQuickItem, selection)
    UI_WIDGET(UINoticeMark, noticeMark)

public:
    void SetType(Type_SubTap subtap);
    UINoticeMark& NoticeMark() const { return *_noticeMark; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    Type_SubTap _subTap = Type_SubTap::None;
};

/// The bar of the open main tab's sub tabs.
class UITap_Sub : public UIBase {
    Q_OBJECT
    QML_ELEMENT
    /// Its children, in order, are the separators between the buttons.
    UI_WIDGET(QQuickItem, divisions)
    /// How many buttons are in use, for the layout to share the width by.
    UI_SETTING(int, count, 1)

protected:
    void AddMessageListener() override;

private:
    void LayOut(Type_MainTap tap, bool chooseFirst);
};

/// Shows the page of the chosen sub tab. A page is loaded when first needed, and kept.
class UITap_Loader : public UIBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AddMessageListener() override;

private:
    Task<> Show(Type_SubTap tap);
    Task<> Preload(Type_SubTap tap);
    /// Null, after logging, when the page cannot be made.
    Task<UIComponent*> Load(Type_SubTap key);

    std::map<Type_SubTap, Handle<UIComponent>> _tapWindows;
    Handle<UIComponent> _currentWindow;
    bool _loading = false;
};
