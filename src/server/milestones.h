#pragma once

#include "rules/rows/story_book_rows.h"

// What the story book's nodes, expressions and notes measure of a player.
namespace tess::server {

struct Player;

// How far the player has come. What concerns a hero who is not hired is 0.
int progressToward(Player& player, Milestone milestone, int heroId = 0);

// An explorer has reached the end of the way.
void countExploration(Player& player);

// The best grade that any of the player's titles so far has in a column such as `luckyLevel`.
int titleGrade(const Player& player, std::string_view column);

}  // namespace tess::server
