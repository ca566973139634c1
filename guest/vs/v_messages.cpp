// The message window task and its choice-list drawer: VS.BIN's copies of the shared bodies
// (guest/common/eng_msgwin.cpp, eng_msgdraw.cpp) in the versus mode's variant.
#include "guest/common/eng_messages.h"
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

// 0606557C: one frame of the message window R4.
SH2_ENTRY void vs_0606557C(sh2_ctx *c) {
    eng_message_window(c, &vs_reloc, ENG_MESSAGES_VERSUS);
}

// 06065E34: the offered options of the choice list of window R4.
SH2_ENTRY void vs_06065E34(sh2_ctx *c) {
    eng_choice_list(c, &vs_reloc, ENG_MESSAGES_VERSUS);
}
