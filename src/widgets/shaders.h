#pragma once

#include <string_view>

// A shader's name stands for "res/shader/<name>.vsh" and ".fsh": "Normal", "Gray", "Red", "Fire", "white", "Blue", and
// for states "Ice", "Poison", "Stone", "Gold" and "Shadow".
namespace tess {

class Node;

// For what the node itself draws. It remembers the name, and the same name again changes nothing; with `reset` it
// first gets the plain program back.
void SetShader(Node& node, std::string_view name, bool reset = false);
// The plain program; the remembered name stays.
void ResumeShader(Node& node);
// For every leaf of the tree, if there is one.
void SetShaderRecursive(Node* node, std::string_view name);
// For a button's normal and pressed pictures. It goes on taking touches.
void SetButtonShader(Node& button, std::string_view name);

}  // namespace tess
