#pragma once

#include <string>

#include <QImage>

/// The pictures under share/tireless/sprites, by name.
namespace Sprites {

bool Exists(const std::string& name);
/// Read on first use; null for an unknown name.
QImage Get(const std::string& name);
/// Starts reading it on another thread, so that a later Get is quick. Does nothing for an unknown name.
void Fetch(const std::string& name);

}  // namespace Sprites
