#pragma once

#include <functional>

#include "base/owner.h"
#include "data/value.h"

// What the tables say about the heroes' story book. A hero's story is a chain of nodes, the HeroStorys rows, whose
// keys run 1, 2, 3... through the whole table.
namespace tess {

struct HeroRow;

// The Heros rows of those who are in the book.
std::vector<Value> GetStoryAndRareHero();
// The book's order: those who have joined by id, then those with a story of their own by the story's id and then by
// id, then the rest by id.
void sortForBook(std::vector<Ref<const HeroRow>>& heroes, const std::function<bool(int heroId)>& hasJoined);

// A hero's nodes, in key order.
std::vector<Value> GetHeroStory(int heroId);
int GetHeroStoryNodeNum(int heroId);
// Absent when the hero has no node with that story.
Value GetHeroStoryNode(int heroId, int storyId);
// How far the node before this one takes the story, in percent; 0 for the first.
double GetLastNodePercent(int heroId, int nodeId);

std::vector<Value> GetNoteBook(int heroId);

}  // namespace tess
