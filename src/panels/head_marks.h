#pragma once

// What hero lists put on a head icon to say why its hero cannot go.
namespace tess {

class _character;
class Node;

// Greys its ground, head and frame.
void setGrayForHead(Node& head);
// A tag named "tiredIcon".
void setPoorEnergyUI(Node& head);
// What the hero is busy with, if anything.
void setStateUI(const _character& hero, Node& head);

}  // namespace tess
