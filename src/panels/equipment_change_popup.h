#pragma once

namespace tess {

class _character;

// After a hero's equipment has changed: dresses it, rebuilds its attributes and shows for a moment how they differ.
void ShowUpdateEquipProp(_character& hero);

}  // namespace tess
