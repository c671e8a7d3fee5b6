#pragma once
// THorse: the mount record of a character riding one of its followers.

// Not built yet: the mount's fields; a rider keeps an empty record.
class THorse {};
