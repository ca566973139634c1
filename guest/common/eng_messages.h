// The message window's task step and its choice-list drawer, written once for the modules that hold a
// copy of them. The copies differ in three places, so each module's own entry runs the body with its
// variant.
#pragma once
#include "runtime/sh2_types.h"

struct eng_message_variant {
    bool fast_on_press;         // button R completes a page when newly pressed (else while held)
    bool signed_mask;           // the hide mask is read sign-extended and shifted arithmetically
    bool keeps_answer_index;    // a choice's answer index is stored back as the read index
    bool options_follow_lines;  // each option starts one line step below the previous option's end
    sh2_saves saves;            // the task step's frame
};
constexpr eng_message_variant ENG_MESSAGES_STORY{false, false, false, false, {14, 13, 12, 11, 10, SH2_PR}};
constexpr eng_message_variant ENG_MESSAGES_VERSUS{true, true, true, true, {14, 13, 12, 11, 10, 9, 8, SH2_PR}};

void eng_message_window(sh2_ctx *c, const sh2_reloc *m, const eng_message_variant &k);
void eng_choice_list(sh2_ctx *c, const sh2_reloc *m, const eng_message_variant &k);
