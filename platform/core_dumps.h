#pragma once
// Core dumps of the process. A crash of a logged-in client would write the
// player's password and identity card number into a core file in the game
// folder, so the program forbids cores as its first act; the setting
// CoreDumps allows them again for debugging.

// The process becomes not dumpable and its core size limit 0.
void ForbidCoreDumps();
// Dumpable again, with the core size limit the process started with.
void AllowCoreDumps();
