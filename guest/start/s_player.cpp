// A player of the character selection, one task each: it reads its player's pad while input is on,
// lets the player join with START, moves the cursor over the five characters (with the key repeat),
// keeps it off characters that may not be chosen and off the other joined player's character, and
// keeps the player's status (+10: 0 not joined, 1 choosing, 2 confirmed). The record: +2 state, +8
// player index, +10 status, +12 cursor, +14 the pad record copy, +22 the key-repeat record.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/start/start.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t B_START = 0x0008u, B_CONFIRM = 0x000Eu, B_FORWARD = 0x00A0u, B_BACK = 0x0050u;
constexpr uint32_t B_DIRECTIONS = 0x00F0u;
// The cursor loops give up after this many moves when no position qualifies (they would not end).
constexpr uint32_t MAX_MOVES = 10;

int32_t cursor_of(uint32_t task) {
    return (int16_t)rd16(task + 12);
}
uint32_t pressed(uint32_t task) {
    return rd16(task + 18);
}

// A character may be chosen with the free selection on, or when its availability byte is set.
bool may_choose(int32_t pos) {
    if (rd8(k0::FREE_SELECT) != 0) return true;
    const int32_t id = (int16_t)rd16(start::CHARACTER_IDS + 2 * (uint32_t)pos);
    return rd8(k0::AVAILABLE + (uint32_t)id) != 0;
}

int32_t wrap(int32_t pos) {
    return pos < 0 ? 4 : pos >= 5 ? 0 : pos;
}

// The other player's task holds this position: joined and its cursor on it.
bool taken(uint32_t task, int32_t pos) {
    const uint32_t other = rd32(start::PLAYER_TASKS + 4 * (((uint32_t)rd16(task + 8) ^ 1u) & 1u));
    return rd16(other + 10) != 0 && cursor_of(other) == pos;
}

// The cursor on by s while it stands on a character that may not be chosen.
int32_t step_available(int32_t pos, int32_t s) {
    for (uint32_t n = 0; n < MAX_MOVES; ++n) {
        pos = wrap(pos + s);
        if (may_choose(pos)) break;
    }
    return pos;
}

// The normalisation: wrapped, then on by one while the character may not be chosen or is taken.
void normalise(uint32_t task) {
    int32_t pos = cursor_of(task);
    for (uint32_t n = 0; n < MAX_MOVES; ++n) {
        pos = wrap(pos);
        if (!may_choose(pos) || taken(task, pos)) {
            pos += 1;
            continue;
        }
        break;
    }
    wr16(task + 12, (uint32_t)wrap(pos));
}

enum { FROM_TOP, FROM_TAKEN };

// R14 = the record; R13 = the cursor step of state 4. `from`: 060606F4, the taken check, entered with
// the frame built, R0 = the player index and R4 = the step.
void player(sh2_ctx *c, int from) {
    if (from == FROM_TAKEN) goto taken_check;
    push_saves(c, start::SAVES_06060522);
    c->r[14] = c->r[4];
    if (rd16(start::INPUT_ON) == 0) {
        wr16(c->r[14] + 16, 0);
        wr16(c->r[14] + 18, 0);
        wr16(c->r[14] + 20, 0);
    } else {
        GPAD_READ(c, rds16(c->r[14] + 8), c->r[14] + 14, 0x06060548u);
    }
    switch (rd16(c->r[14] + 2)) {
    case 0:
        wr16(c->r[14] + 12, rd16(c->r[14] + 8));
        if (rd16(c->r[14] + 10) == 1) {
            wr16(c->r[14] + 2, 3);
            wr16(c->r[14] + 10, 1);
        } else {
            wr16(c->r[14] + 2, 1);
            wr16(c->r[14] + 10, 0);
        }
        goto out;
    case 1:
        wr16(c->r[14] + 10, 0);
        wr16(c->r[14] + 2, 2);
        [[fallthrough]];
    case 2:
        if (pressed(c->r[14]) & B_START) {
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x06060594u);
            GCALL(c, k0::F_06007DBA, 0x06060598u);
            wr16(c->r[14] + 2, 3);
        }
        goto out;
    case 3:
        normalise(c->r[14]);
        c->r[4] = c->r[14] + 22;
        c->r[5] = 32;
        c->r[6] = 4;
        c->r[7] = B_DIRECTIONS;
        GCALL(c, k0::F_060080C4, 0x06060612u);
        wr16(c->r[14] + 10, 1);
        wr16(c->r[14] + 2, 4);
        [[fallthrough]];
    case 4:
        c->r[4] = c->r[14] + 22;
        c->r[5] = c->r[14] + 14;
        GCALL(c, k0::F_060080D8, 0x06060624u);
        if (pressed(c->r[14]) & B_CONFIRM) {
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x06060634u);
            wr16(c->r[14] + 2, 5);
            goto out;
        }
        c->r[13] = 0;
        if (pressed(c->r[14]) & B_FORWARD) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, 0x06060650u);
            c->r[13] = 1;
        }
        if (pressed(c->r[14]) & B_BACK) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, 0x06060668u);
            c->r[13] = 0xFFFFFFFFu;
        }
        if (c->r[13] == 0) goto out;
        wr16(c->r[14] + 12, (uint32_t)step_available(cursor_of(c->r[14]), (int32_t)c->r[13]));
        c->r[0] = rds16(c->r[14] + 8);
        c->r[4] = c->r[13];
        goto taken_check;
    case 5:
        wr16(c->r[14] + 10, 2);
        wr16(c->r[14] + 2, 6);
        [[fallthrough]];
    case 6:
        if (pressed(c->r[14]) & B_START) {
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x060606DEu);
            wr16(c->r[14] + 2, 3);
        }
        goto out;
    default: goto out;
    }
taken_check:
    // Past the other joined player's character, in the direction of the move.
    for (uint32_t n = 0; n < MAX_MOVES && taken(c->r[14], cursor_of(c->r[14])); ++n)
        wr16(c->r[14] + 12, (uint32_t)step_available(cursor_of(c->r[14]), (int32_t)c->r[4]));
out:
    pop_saves(c, start::SAVES_06060522);
    RTS(c);
}

}  // namespace

// 06060522: the player task, R4 = its record; 060606F4 the taken check of its cursor step.
SH2_ENTRY void start_06060522(sh2_ctx *c) {
    player(c, FROM_TOP);
}
SH2_ENTRY void start_060606F4(sh2_ctx *c) {
    player(c, FROM_TAKEN);
}
