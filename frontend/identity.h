#pragma once

namespace zephrane {

// Makes up an online name and id for a player who has neither, and saves them.
void EnsureFallbackIdentity();

}  // namespace zephrane
