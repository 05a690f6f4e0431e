#pragma once

#include <any>
#include <functional>
#include <string>

#include "frame/define/Enums.h"

// The toasts, dialogs and popups that components of every layer ask for. The bus manager sends them.

void ShowToast(int textId);
/// "Not enough ...", naming what is lacking.
void ShowLackToast(const std::string& name);
void ShowLackToast(Type_Item item);
void OpenPopup(std::string name, std::any data = {});
void ClosePopup(std::string name);
/// The common dialogs, titled as a notice. `closed` hears true from the button and false from the back key.
void ShowNotice(std::string content, std::function<void(bool)> closed = {});
/// `onYes` does not run when the back key closes the dialog.
void AskYesNo(std::string content, std::function<void()> onYes);
/// The back key is ignored, and the button quits the application.
void ShowFatal(std::string title, std::string content);
void PlaySound(std::string clip);
