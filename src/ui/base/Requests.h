#pragma once

#include <any>
#include <functional>
#include <string>

#include "frame/define/Enums.h"

class QQuickItem;

// The bus requests that nearly every screen makes.

void ShowToast(int textId);
/// "Not enough ...", naming the item.
void ShowLackToast(Type_Item item);
void OpenPopup(std::string name, std::any data = {});
void ClosePopup(std::string name);
/// The common dialogs, titled as a notice. `onYes` does not run when the back key closes the dialog.
void ShowNotice(std::string content, std::function<void()> onOk = {});
void AskYesNo(std::string content, std::function<void()> onYes);
void PlaySound(std::string clip);
/// Plays an interface effect over the item.
void PlayFx(std::string name, const QQuickItem* at);
