// The story-mode module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's GAME.BIN while the table does not know it.
#include "guest/game/module.h"

#include "funcs.inc"

const sh2_module game_module = {"GAME.BIN", game::IMAGE, game::IMAGE_END - game::IMAGE, 0, game_funcs};
