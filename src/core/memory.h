#pragma once

namespace tess {

// Forgets the layouts that were read and frees the textures that no node uses.
void CleanMemery();

// Hands freed memory back to the system, logging how much is in use. For quiet moments, such as between scenes.
void garbageClear();

}  // namespace tess
