// The characters' data loaders of GAME.BIN's own: the immediate loader and the streaming start, push
// chains into the walk over the groups that the shared registration runs as well (guest/common).
#include "guest/game/game.h"
#include "guest/game/module.h"
#include "runtime/sh2_unit.h"

void eng_chars_walk(sh2_ctx *, const sh2_reloc *, int, uint32_t, uint32_t);

namespace {

enum which_routine { LOAD, STREAM };
constexpr uint32_t ADDRESSES = 208;  // streaming record: s32 addresses

// The immediate loader's chain: R14 pushed and R3 = the selection, R13 pushed and R13 = the load
// address, R12 to R9 pushed, R8 pushed with R9 = 8, R10 = the loader and T = group 0 not selected.
void loader_chain(sh2_ctx *c, int from) {
    if (from <= 0) {
        push(c, c->r[14]);
        c->r[3] = c->r[5];
    }
    if (from <= 1) {
        push(c, c->r[13]);
        c->r[13] = c->r[4];
    }
    for (int k = 2; k <= 5; ++k)
        if (from <= k) push(c, c->r[14 - k]);
    if (from <= 6) {
        push(c, c->r[8]);
        c->r[9] = 8;
        c->r[10] = game::F_06060DA8;
        c->t = (c->r[3] & 8u) == 0;
    }
    push(c, c->pr);
    eng_chars_walk(c, &game_reloc, LOAD, 0x06062D70u, game::F_06060DFE);
}

// The streaming start's chain: R14 pushed with R3 = 8, R0 = the address words' offset and R14 = the
// record; R13 pushed and R13 = 0; R12 pushed and R12 = the selection; R11 pushed with T = group 0
// not selected; R10, R9, R8 pushed.
void stream_chain(sh2_ctx *c, int from) {
    if (from <= 0) {
        push(c, c->r[14]);
        c->r[3] = 8;
        c->r[0] = ADDRESSES;
        c->r[14] = c->r[4];
    }
    if (from <= 1) {
        push(c, c->r[13]);
        c->r[13] = 0;
    }
    if (from <= 2) {
        push(c, c->r[12]);
        c->r[12] = c->r[6];
    }
    if (from <= 3) {
        push(c, c->r[11]);
        c->t = (c->r[12] & 8u) == 0;
    }
    for (int k = 4; k <= 6; ++k)
        if (from <= k) push(c, c->r[14 - k]);
    push(c, c->pr);
    eng_chars_walk(c, &game_reloc, STREAM, 0x06062F82u, 0);
}

}  // namespace

// 06062D58: the immediate loader: R4 = the load address, R5 = the selection word; R0 = the address
// after the last file loaded.
SH2_ENTRY void game_06062D58(sh2_ctx *c) {
    loader_chain(c, 0);
}
SH2_ENTRY void game_06062D5C(sh2_ctx *c) {
    loader_chain(c, 1);
}
SH2_ENTRY void game_06062D60(sh2_ctx *c) {
    loader_chain(c, 2);
}
SH2_ENTRY void game_06062D62(sh2_ctx *c) {
    loader_chain(c, 3);
}
SH2_ENTRY void game_06062D64(sh2_ctx *c) {
    loader_chain(c, 4);
}
SH2_ENTRY void game_06062D66(sh2_ctx *c) {
    loader_chain(c, 5);
}
SH2_ENTRY void game_06062D68(sh2_ctx *c) {
    loader_chain(c, 6);
}
SH2_ENTRY void game_06062D70(sh2_ctx *c) {
    loader_chain(c, 7);
}

// 06062F68: the streaming start: R4 = the streaming record, R5 = the load address, R6 = the selection
// word; opens each file and starts its whole read behind the previous one. R0 = the files started.
SH2_ENTRY void game_06062F68(sh2_ctx *c) {
    stream_chain(c, 0);
}
SH2_ENTRY void game_06062F70(sh2_ctx *c) {
    stream_chain(c, 1);
}
SH2_ENTRY void game_06062F74(sh2_ctx *c) {
    stream_chain(c, 2);
}
SH2_ENTRY void game_06062F78(sh2_ctx *c) {
    stream_chain(c, 3);
}
SH2_ENTRY void game_06062F7C(sh2_ctx *c) {
    stream_chain(c, 4);
}
SH2_ENTRY void game_06062F7E(sh2_ctx *c) {
    stream_chain(c, 5);
}
SH2_ENTRY void game_06062F80(sh2_ctx *c) {
    stream_chain(c, 6);
}
SH2_ENTRY void game_06062F82(sh2_ctx *c) {
    stream_chain(c, 7);
}
