#pragma once

namespace tess {

class _character;

// Hate for an enemy's blow or wound: in proportion to the harm, and the more the nearer the enemy stands.
void resent(_character& victim, _character& attacker, double harm);

}  // namespace tess
