// The story-mode module GAME.BIN as host code sees it.
#pragma once
#include "guest/game/game.h"
#include "runtime/sh2_types.h"

extern const sh2_module game_module;
extern const sh2_func_entry game_funcs[];  // ascending, ended by an all-zero row
extern const int game_func_count;
extern const sh2_binding game_bindings[];  // ended by an all-zero row
// GAME.BIN's address map for the shared engine bodies written in canonical (VS.BIN) addresses (reloc.inc,
// defined in the generated funcs.inc).
extern const sh2_reloc game_reloc;
