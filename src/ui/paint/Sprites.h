#pragma once

#include <string>

#include <QImage>

/// The pictures under share/tireless/sprites, by name.
namespace Sprites {

bool Exists(const std::string& name);
/// Read on first use; null for an unknown name. With a size, it may be a smaller copy, made ahead, that is still at
/// least that large: scaling down from it is quicker, and looks the same.
QImage Get(const std::string& name, QSize atLeast = {});
/// Starts reading it on another thread, so that a later Get is quick. Does nothing for an unknown name.
void Fetch(const std::string& name);

}  // namespace Sprites
