// The scripted step of one event actor: for actor-table slot R4 the behaviour its script state byte in
// the system task record names (turning, restarting, the linked record's bits, the placement about the
// event centre, timed and targeted walks, a pad press, a message, the runs off either screen edge), the
// state returned.
//
// Registers during a step: R14 = the actor, R13 = the record, R12 = the slot, R8 = GAME.BIN's action
// reset, R10 = 0, R11 = 1, R5 = the action read on entry, R6 = the script state's address; the stack
// words below the saves hold the character index and the slot word's address.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st141/st141.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT_STATE = 12;  // u8 x 24 of the record: the slots' script states
constexpr uint32_t SLOT_WORD = 80;   // s32 x 24: their words
constexpr uint32_t CENTRE_X = 56;    // s32: the event centre
constexpr uint32_t LINKED_BITS = 160;
constexpr int32_t ONE = 0x10000, SIX = 0x600000, TWELVE = 0xC00000;
constexpr uint8_t STANDING = 16, RUN = 23;
constexpr uint32_t ACTOR_6 = k0::STORY_ACTORS + 4 * 6;

// The placement of a slot about the event centre: X offset, depth, script state, and the writes of
// the closing event's slots (8 to 10 face left, 11 to 13 clear their points).
struct place {
    int32_t dx, depth;
    uint8_t state;
    bool closing, face_left;
};
bool placement_of(uint32_t slot, place *p) {
    static const place ROWS[] = {
        {-0x1400000, 0, 6, false, false},   {-0x1000000, 0, 6, false, false},
        {-0x1000000, SIX, 6, false, false}, {0x500000, 0, 8, true, true},
        {0x100000, SIX, 8, true, true},     {0x800000, TWELVE, 8, true, true},
        {0x200000, 0, 1, true, false},      {-0x200000, SIX, 1, true, false},
        {0x500000, TWELVE, 1, true, false},
    };
    if (slot <= 2) return *p = ROWS[slot], true;
    if (slot >= 8 && slot <= 13) return *p = ROWS[slot - 5], true;
    return false;
}

}  // namespace

// 06099B26: R4 = the slot, R5 = the record, R6 = the character index. R0 = the script state after the
// step, sign-extended, or -1 for an empty slot.
// 06099B48: the body past the actor's look-up, T set for an empty slot (R14 = the actor, R13 = the
// record, R12 = the slot, the two stack words written).
SH2_INNER(st141_script_step, st141::F_06099B26, 0x06099B48u)
void st141_script_step(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x06099B48u) goto body;
    push_saves(c, st141::SAVES_06099B26);
    c->r[15] -= 8;
    wr32(c->r[15], c->r[6]);
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    wr32(c->r[15] + 4, c->r[13] + SLOT_WORD + 4 * c->r[12]);
    c->r[14] = rd32(k0::STORY_ACTORS + 4 * c->r[12]);
    c->t = c->r[14] == 0;
body:
    if (c->t) {
        c->r[0] = 0xFFFFFFFFu;
        goto exit;
    }
    c->r[8] = game::F_0606C5F0;
    c->r[10] = 0;
    c->r[11] = 1;
    c->r[4] = SIX;
    c->r[5] = rd8(c->r[14] + act::ACTION);
    c->r[6] = c->r[13] + SLOT_STATE + c->r[12];
    {
        const uint32_t st = (uint32_t)rds8(c->r[6]) - 2;
        if (st >= 10) goto done;
        const int16_t d = (int16_t)rds16(st141::SCRIPT_CASES + 2 * st);
        const uint32_t word = rd32(c->r[15] + 4);
        const uint32_t index = rd32(c->r[15]);
        const int32_t centre = (int32_t)rd32(c->r[13] + CENTRE_X);
        place p{};
        switch (d) {
        case 30:  // standing: turned toward the slot word's X
            if (c->r[5] != STANDING) break;
            c->r[4] = c->r[14];
            c->r[5] = rd32(word);
            GCALL(c, game::F_06062810, 0x06099BF0u);
            wr8(c->r[13] + SLOT_STATE + c->r[12], c->r[11]);
            break;
        case 60:  // restarted in action 3 from action 1
            wr8(c->r[6], c->r[11]);
            if (c->r[5] != 1) break;
            c->r[4] = c->r[14];
            GCALL(c, c->r[8], 0x06099C0Eu);
            wr8(c->r[14] + act::ACTION, 3);
            wr8(c->r[14] + act::MOTION, 2);
            break;
        case 94:  // character 5's linked record: bits 10 to 12 of its word cleared
            wr8(c->r[6], c->r[11]);
            if (index != 5) break;
            c->r[0] = rd32(c->r[14] + act::PART2) + LINKED_BITS;
            wr16(c->r[0], rd16(c->r[0]) & 0xE3FFu);
            break;
        case 124:  // the placement about the event centre
            wr8(c->r[14] + act::LIMITS, c->r[10]);
            wr32(word, 160);
            wr8(c->r[6], c->r[11]);
            if (placement_of(c->r[12], &p)) {
                wr32(c->r[14] + act::X, (uint32_t)(centre + p.dx));
                wr32(c->r[14] + act::DEPTH, (uint32_t)p.depth);
                if (p.closing) wr8(c->r[14] + act::BOX_MASK, 0xFFu);
                if (p.closing && p.face_left) wr8(c->r[14] + act::FACING, c->r[11]);
                if (p.closing && !p.face_left) wr16(c->r[14] + act::POINTS, c->r[10]);
                wr8(c->r[6], p.state);
            }
            // Character 3 brings the actor of slot 6 along (none when the slot is empty).
            if (index == 3 && rd32(ACTOR_6) != 0) {
                wr32(rd32(ACTOR_6) + act::X, rd32(c->r[14] + act::X));
                wr32(rd32(ACTOR_6) + act::DEPTH, rd32(c->r[14] + act::DEPTH));
            }
            break;
        case 456:  // the timed walk: action 2 at speed 1.0 for the slot word's frames, then action 1
            if (c->r[5] != 2) {
                c->r[4] = c->r[14];
                GCALL(c, c->r[8], 0x06099D94u);
                c->r[4] = c->r[14];
                GCALL(c, game::F_060627F0, 0x06099D9Au);
                wr8(c->r[14] + act::ACTION, 2);
                wr32(c->r[14] + act::VX, ONE);
            }
            c->r[0] = rd32(rd32(c->r[15] + 4)) - 1;
            wr32(rd32(c->r[15] + 4), c->r[0]);
            if (c->r[0] != 0) break;
            c->r[4] = c->r[14];
            GCALL(c, c->r[8], 0x06099DB2u);
            c->r[4] = c->r[14];
            GCALL(c, game::F_060627F0, 0x06099DB8u);
            wr8(c->r[14] + act::ACTION, 1);
            wr8(c->r[13] + SLOT_STATE + c->r[12], c->r[11]);
            break;
        case 520:  // the walk to the slot's point: then its word is the centre and its state 2
            c->r[5] = (uint32_t)(centre - (c->r[12] == 0 ? 0xA00000 : 0x600000));
            if (c->r[12] <= 1) c->r[6] = 0;
            if (c->r[12] == 2) c->r[6] = SIX;
            c->r[4] = c->r[14];
            GCALL(c, game::F_06062970, 0x06099E1Cu);
            if (c->r[0] != 0) break;
            wr32(rd32(c->r[15] + 4), rd32(c->r[13] + CENTRE_X));
            wr8(c->r[13] + SLOT_STATE + c->r[12], 2);
            break;
        case 642:  // inside the right edge: attack button 4 pressed; out of standing, state 1
            if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(game::CAMERA + cam::EDGE_R)) break;
            wr16(c->r[14] + act::PRESSED, 4);
            if (c->r[5] != STANDING) wr8(c->r[6], c->r[11]);
            break;
        case 682:  // a character's message once the queue is empty
            wr8(c->r[6], c->r[11]);
            if (index < 1 || index > 5) break;
            GCALL(c, game::F_06064C34, 0x06099E7Cu);
            if (sx16(c->r[0]) != 0) break;
            c->r[4] = rd32(c->r[15]) + 1;
            GCALL(c, game::F_06064B84, 0x06099E8Eu);
            break;
        case 748:  // the run off the left edge after the slot word's frames
            if (c->r[5] != RUN) {
                c->r[0] = rd32(word) - 1;
                wr32(word, c->r[0]);
                if (c->r[0] != 0) break;
                c->r[4] = c->r[14];
                GCALL(c, c->r[8], 0x06099EBEu);
                c->r[4] = c->r[14];
                GCALL(c, game::F_060627F0, 0x06099EC4u);
                wr8(c->r[14] + act::ACTION, RUN);
                wr32(c->r[14] + act::VX, 5 * ONE);
                wr8(c->r[14] + act::FACING, c->r[11]);
            }
            if ((int32_t)rd32(c->r[14] + act::X) >
                (int32_t)(rd32(game::CAMERA + cam::EDGE_L) - (uint32_t)TWELVE))
                break;
            wr16(c->r[14] + act::STATE, 2);
            wr8(c->r[13] + SLOT_STATE + c->r[12], 12);
            break;
        case 858:  // the run off the right edge, standing again past it
            if (c->r[5] != RUN) {
                c->r[4] = c->r[14];
                GCALL(c, c->r[8], 0x06099F26u);
                c->r[4] = c->r[14];
                GCALL(c, game::F_060627F0, 0x06099F2Cu);
                wr8(c->r[14] + act::ACTION, RUN);
                wr32(c->r[14] + act::VX, 5 * ONE);
                wr8(c->r[14] + act::FACING, c->r[10]);
            }
            if ((int32_t)rd32(c->r[14] + act::X) <
                (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + (uint32_t)TWELVE))
                break;
            c->r[4] = c->r[14];
            GCALL(c, c->r[8], 0x06099F5Au);
            c->r[4] = c->r[14];
            GCALL(c, game::F_060627F0, 0x06099F60u);
            wr8(c->r[14] + act::ACTION, STANDING);
            wr8(c->r[13] + SLOT_STATE + c->r[12], c->r[11]);
            break;
        default: GJUMP(c, st141::SCRIPT_BASE + (uint32_t)(int32_t)d); return;
        }
    }
done:
    c->r[0] = (uint32_t)rds8(c->r[13] + SLOT_STATE + c->r[12]);
exit:
    c->r[15] += 8;
    pop_saves(c, st141::SAVES_06099B26);
    RTS(c);
}
