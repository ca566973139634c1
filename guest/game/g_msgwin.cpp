// The message window task and its choice-list drawer: GAME.BIN's copies of the shared bodies
// (guest/common/eng_msgwin.cpp, eng_msgdraw.cpp) in the story mode's variant.
#include "guest/common/eng_messages.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

// 06064C58: one frame of the message window R4.
SH2_ENTRY void game_06064C58(sh2_ctx *c) {
    eng_message_window(c, &game_reloc, ENG_MESSAGES_STORY);
}

// 06065510: the offered options of the choice list of window R4.
SH2_ENTRY void game_06065510(sh2_ctx *c) {
    eng_choice_list(c, &game_reloc, ENG_MESSAGES_STORY);
}
