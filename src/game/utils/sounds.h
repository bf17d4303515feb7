/*
 * Gives names to the keys under which `sndManager` stores its sounds. A number can be heard only
 * if the manager's asset table lists it and its file was found; otherwise `addSound` logs an error
 * and plays nothing.
 */
#pragma once

/// The numbers of the sounds that the game's code plays. Sprites name theirs in their own files.
namespace velmor::sounds {

// The values are keys, not positions: the order of these lines is free, but a changed value
// selects another sound. A gap may belong to a sprite's sound, so look in the asset table before
// using one.
inline constexpr unsigned allClear = 1;
// Starting a sound stops only the same number. Music under another number, such as 4 after 3,
// plays over this one unless the caller stops it.
inline constexpr unsigned bossMusic = 3;
inline constexpr unsigned dragonMusic = 4;
inline constexpr unsigned endingMusic = 5;
inline constexpr unsigned floorClear = 7;
inline constexpr unsigned gameOver = 8;
inline constexpr unsigned goddessMusic = 9;
inline constexpr unsigned mainTheme = 10;
inline constexpr unsigned floorStart = 11;
inline constexpr unsigned credit = 13;
inline constexpr unsigned wallBreak = 15;
inline constexpr unsigned clash = 16;
inline constexpr unsigned death = 17;
inline constexpr unsigned rockBreak = 18;
inline constexpr unsigned getKey = 20;
inline constexpr unsigned getTreasure = 21;
inline constexpr unsigned kill = 22;
inline constexpr unsigned shield = 23;
// Played again before it has ended, a number is cut off and starts over.
inline constexpr unsigned walk = 25;
inline constexpr unsigned spell = 26;
inline constexpr unsigned swordEnd = 30;
inline constexpr unsigned shooterMusic = 38;
inline constexpr unsigned specialFlag = 40;
inline constexpr unsigned blasterHit = 41;
inline constexpr unsigned blasterShot = 47;
inline constexpr unsigned zapperShot = 48;
inline constexpr unsigned explosion = 51;
inline constexpr unsigned puffMusic = 62;
inline constexpr unsigned puffClear = 67;
inline constexpr unsigned burst = 76;
inline constexpr unsigned pumpShot = 79;
inline constexpr unsigned pumping = 80;
inline constexpr unsigned fireball = 90;
inline constexpr unsigned fireballHit = 91;
inline constexpr unsigned getHint = 92;
inline constexpr unsigned transformation = 98;
inline constexpr unsigned poison = 99;
inline constexpr unsigned battleCry = 100;
inline constexpr unsigned shout = 101;
inline constexpr unsigned thanks = 102;
inline constexpr unsigned soClose = 103;
inline constexpr unsigned scream = 104;
inline constexpr unsigned fool = 105;
inline constexpr unsigned rockHit = 106;
inline constexpr unsigned chant = 107;
inline constexpr unsigned laugh = 108;
inline constexpr unsigned lastFloorLost = 109;
inline constexpr unsigned minstrelMusic = 112;

/// The loop count of what plays until it is stopped.
inline constexpr unsigned kEndless = 99;

}  // namespace velmor::sounds
