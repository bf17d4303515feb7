#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "sprites/Source.h"
#include "sprites/Sprite.h"

namespace velmor::sprites {

/// Gives the entry that a word of `line` names, or fails on that line.
using EntryLookup = std::function<const Sprite&(const Line& line, const std::string& name)>;

/// Reads one sprite file, whose stem is the entry's name. Throws `SourceError` unless the game can
/// draw the result exactly as it is written.
Sprite readSprite(const std::filesystem::path& file, const EntryLookup& lookUpEntry);

}  // namespace velmor::sprites
