// The event-script step: the command table read from the image, the empty slot, and the commands'
// frames by their edge cases (callees stubbed, the command table written as the stage's image holds it).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t D = 0x060C4000u;  // the event record
// A is the actor in the slot under test. S0, S6 and S8 fill slots 0, 6 and 8, whose actors some
// commands read or change besides their own.
constexpr uint32_t A = 0x060C1000u, S0 = 0x060C1200u, S6 = 0x060C1400u, S8 = 0x060C1600u;
constexpr uint32_t PARAMS = 0x060C1800u, BLOCK = 0x060C2000u;
constexpr uint32_t C = 0x01000000u;  // the camera target, 256.0
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// The code of commands 2 to 43 as the stage's image places it.
constexpr uint32_t CASES[42] = {
    0x0609C19C, 0x0609C1B0, 0x0609C294, 0x0609C31E, 0x0609C380, 0x0609C3A4, 0x0609C3C4,
    0x0609C434, 0x0609C490, 0x0609C52E, 0x0609C5A4, 0x0609C5F2, 0x0609C6C8, 0x0609C6DE,
    0x0609C742, 0x0609C830, 0x0609C858, 0x0609C890, 0x0609C954, 0x0609C980, 0x0609C994,
    0x0609C9B2, 0x0609C9D8, 0x0609CA0C, 0x0609CA40, 0x0609CA6C, 0x0609CAB0, 0x0609CAFA,
    0x0609CB26, 0x0609CB60, 0x0609CBC0, 0x0609CBF4, 0x0609CD40, 0x0609CD92, 0x0609CE22,
    0x0609CE80, 0x0609CEDE, 0x0609CF4C, 0x0609CFB8, 0x0609D016, 0x0609D034, 0x0609D058,
};

// Puts one actor in the chosen slot, gives it parameters and stubs what the commands call. The
// public result fields are read when a stub runs, so prep can still change them after
// construction.
struct script_rig {
    guest_fixture f{&st093_module};
    std::vector<uint32_t> queue_heads;  // what the queue's head reports, call by call (then 0)
    size_t head_calls = 0;
    // The defaults let a command carry on: a walk that has not arrived (0 means arrived), an
    // allocation and a spawn that succeed (0 means failed), and an action that has not ended
    // (nonzero means ended).
    uint32_t walk_result = 1, alloc_result = BLOCK, spawn_result = 0x060C3000u, ended = 0;
    // slot must not be 6, since S6 is stored there further down and would replace A. Slots 0 and 8
    // are allowed, because their usual actors are then left out.
    explicit script_rig(uint32_t slot) {
        f.fill(D, D + 160, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_PARTY, k0::STORY_PARTY + 32, 0);
        for (uint32_t a : {A, S0, S6, S8, BLOCK}) f.fill(a, a + 440, 0);
        f.fill(PARAMS, PARAMS + 32, 0);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(PARAMS + 16, 0x00080000u);  // the jump speed
        // The odd low bits here and in the two sizes below tell division toward zero from an
        // arithmetic shift. -0x4001 / 8 is -0x800, while shifting right by 3 would give -0x801.
        f.put32(PARAMS + 20, 0x00004001u);  // the gravity
        f.put32(PARAMS + 24, 0x00200001u);  // the width
        f.put32(PARAMS + 28, 0x00400001u);  // the height
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        if (slot != 0) f.put32(k0::STORY_ACTORS, S0);
        f.put32(k0::STORY_ACTORS + 24, S6);
        if (slot != 8) f.put32(k0::STORY_ACTORS + 32, S8);
        f.put32(S0 + act::X, 0x00800000u);
        f.put32(S8 + act::X, 0x00300000u), f.put32(S8 + act::DEPTH, 0x00C00000u);
        f.put32(D + 56, C);
        // The edges are 64.0 and 320.0. The leaving rows place the actor at 16.0, outside them,
        // and at 256.0, inside.
        f.put32(game::CAMERA + cam::EDGE_L, 0x00400000u);
        f.put32(game::CAMERA + cam::EDGE_R, 0x01400000u);
        // The table is rebuilt from COMMAND_BASE, so an entry has to lie within 16 bits of it.
        for (uint32_t k = 0; k < 42; ++k)
            f.put16(st093::COMMANDS + 2 * k, (uint16_t)(CASES[k] - st093::COMMAND_BASE));
        for (uint32_t a : {game::F_0606C5F0, game::F_060627F0, game::F_06062AE8, game::F_06062810,
                           game::F_0606285C, game::F_06064B84, game::F_06064BAA})
            f.stub(a);
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_result; });
        f.stub(game::F_06062876, [](sh2_ctx &c) { c.r[0] = 40; });
        f.stub(game::F_06063504, [](sh2_ctx &c) { c.r[0] = c.r[4] / 4; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { c.r[0] = spawn_result; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = ended; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc_result; });
        // Successive readings can differ within one step: with {0, 1} the queue is empty when the
        // dialogue begins and shows a message at the next reading. Past the end of the list the
        // answer is 0.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) {
            c.r[0] = head_calls < queue_heads.size() ? queue_heads[head_calls] : 0;
            ++head_calls;
        });
    }
    // Writes the slot's command byte and its 32-bit counter. For slot 1 these are D + 13 and D +
    // 84, for slot 8 D + 20 and D + 112, and for slot 9 D + 21 and D + 116; the rows below use
    // these bare offsets.
    void set(uint32_t slot, int8_t cmd, int32_t counter) {
        f.put8(D + 12 + slot, (uint8_t)cmd);
        f.put32(D + 80 + 4 * slot, (uint32_t)counter);
    }
    // Arguments are the slot in r4, the event record in r5 and the character number in r6, where
    // the rows give 255 to slots without a character. The answer is read as signed, so an empty
    // slot compares as -1.
    int32_t run(uint32_t slot, uint32_t number) {
        f.c.r[4] = slot, f.c.r[5] = D, f.c.r[6] = number;
        f.run(st093::F_0609C0A6);
        return (int32_t)f.c.r[0];
    }
    // Returns the argument that tells calls apart: r4, or r5 when r4 is the tested actor itself. A
    // message call thus yields its message number, and a walk or turn of A yields its target.
    std::vector<uint32_t> calls(uint32_t addr) const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls)
            if (k.addr == addr) v.push_back(k.r[4] == A ? k.r[5] : k.r[4]);
        return v;
    }
    // Counts calls whatever their arguments, for rows where it matters just whether a service was
    // used.
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &k : f.calls) n += k.addr == addr;
        return n;
    }
};

TEST(St093ScriptStep, EmptySlotAndCommandsWithoutCode) {
    {
        script_rig r(1);
        // The rig has already put A in the slot, so the pointer is taken out again to make it
        // empty.
        r.f.put32(k0::STORY_ACTORS + 4, 0);
        r.set(1, 5, 100);
        EXPECT_EQ(r.run(1, 1), -1);
        EXPECT_EQ(r.f.get32(D + 84), 100u);  // the counter untouched
        EXPECT_TRUE(r.f.calls.empty());
    }
    // The table covers 2 to 43. Numbers on both sides of it, and a negative one, must come back
    // unchanged without any call; 44 is also what the leaving commands end in, so a departed actor
    // rests there.
    for (int8_t cmd : {0, 1, 44, 45, -3}) {
        SCOPED_TRACE(cmd);
        script_rig r(2);
        r.set(2, cmd, 7);
        EXPECT_EQ(r.run(2, 2), cmd);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// A table naming other code than the stage's commands: that code runs in the guest.
TEST(St093ScriptStep, OtherTableCodeRunsInTheGuest) {
    script_rig r(1);
    // Index 3 is command 5. Its offset now leads to COMMAND_BASE + 0x10, which is not one of the
    // addresses in CASES.
    r.f.put16(st093::COMMANDS + 2 * 3, 0x0010);
    // Announces the miss at that address as expected; the last line then requires it to be the
    // sole one, reached once.
    r.f.allow_miss(st093::COMMAND_BASE + 0x10);
    r.set(1, 5, 10);
    r.f.c.r[4] = 1, r.f.c.r[5] = D, r.f.c.r[6] = 1;
    r.f.run_raw(st093::F_0609C0A6);
    EXPECT_EQ(r.f.misses, std::vector<uint32_t>{st093::COMMAND_BASE + 0x10});
}

// One step of one command. counter and cmd are stored first, then prep may change anything,
// including the counter. result is compared twice, with the value returned and with the command
// byte kept in the record, so it also names the command that follows.
struct command_case {
    const char *name;
    uint32_t slot, number;
    int8_t cmd;
    int32_t counter;
    void (*prep)(script_rig &);
    int8_t result;
    void (*check)(script_rig &);
};

void none(script_rig &) {}

const command_case CASES_TABLE[] = {
    {"face waits for standing", 1, 1, 2, 0x123, [](script_rig &r) { r.f.put8(A + act::ACTION, 3); }, 2,
     [](script_rig &r) { EXPECT_EQ(r.count(game::F_06062810), 0u); }},
    {"face", 1, 1, 2, 0x123, [](script_rig &r) { r.f.put8(A + act::ACTION, 16); }, 1,
     [](script_rig &r) { EXPECT_EQ(r.calls(game::F_06062810), std::vector<uint32_t>{0x123}); }},
    {"place slot 4: nothing placed", 4, 255, 3, 0, [](script_rig &r) { r.f.put32(A + act::X, 77); }, 1,
     [](script_rig &r) { EXPECT_EQ(r.f.get32(A + act::X), 77u); }},
    {"place slot 11 with character 3's companion", 11, 3, 3, 0, none, 1,
     [](script_rig &r) {
         // 0x01000000 - 0x01400000 is -64.0, left of the origin. With character number 3 the actor
         // in slot 6 is placed at the same spot as the one in slot 11.
         EXPECT_EQ(r.f.get32(A + act::X), C - 0x01400000u);
         EXPECT_EQ(r.f.get32(A + act::DEPTH), 0x00600000u);
         EXPECT_EQ(r.f.get32(S6 + act::X), C - 0x01400000u);
         EXPECT_EQ(r.f.get32(S6 + act::DEPTH), 0x00600000u);
     }},
    {"place slot 8", 8, 255, 3, 0, [](script_rig &r) { r.f.put16(A + act::COLOUR, 0x0005); }, 1,
     [](script_rig &r) {
         EXPECT_EQ(r.f.get32(A + act::X), C);
         // 0x1005 is the old 0x0005 with bit 0x1000 set, so the colour bits already there survive
         // the placing.
         EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1005u);
         EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
     }},
    {"place slot 7", 7, 255, 3, 0, none, 1,
     [](script_rig &r) {
         EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
         // 96.0 to the left of the camera target: 256.0 - 96.0 = 160.0.
         EXPECT_EQ(r.f.get32(A + act::X), C - 0x00600000u);
         EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
     }},
    {"walk arrives and faces the camera target", 3, 3, 4, 0, [](script_rig &r) { r.walk_result = 0; }, 2,
     [](script_rig &r) {
         // Slot 3 walks to 32.0 right of the camera target. On arrival the counter is replaced by
         // the target itself and the command becomes 2, so the next step turns the actor toward
         // that position.
         EXPECT_EQ(r.calls(game::F_06062970), std::vector<uint32_t>{C + 0x00200000u});
         EXPECT_EQ(r.f.get32(D + 80 + 12), C);
     }},
    {"walk without a spot", 5, 5, 4, 0x55, none, 4,
     [](script_rig &r) {
         const call_rec &k = r.f.calls.back();
         // A slot without a spot of its own uses its counter as the walk's target. r6 is the
         // address of that counter, D + 80 + 4 * 5.
         EXPECT_EQ(k.r[5], 0x55u);
         EXPECT_EQ(gt_hex(k.r[6]), gt_hex(D + 80 + 20));
     }},
    {"bursts: three from 128, the count-down ends", 8, 255, 5, 1, none, 1,
     [](script_rig &r) { EXPECT_EQ(r.f.calls[0].r[6], 0u); }},
    {"bursts from 200", 8, 255, 5, 200, none, 5, [](script_rig &r) { EXPECT_EQ(r.f.calls[0].r[6], 3u); }},
    {"bursts from -40", 8, 255, 5, -40, none, 5,
     [](script_rig &r) {
         // A shift right by 5 would give -2 here, so the row fixes the division as signed and
         // truncating.
         EXPECT_EQ(r.f.calls[0].r[6], 0xFFFFFFFFu);  // -40 / 32 toward zero
         // The counter goes on down below zero and the command stays 5; in the row that starts
         // from 1 the command ends on reaching 0.
         EXPECT_EQ(r.f.get32(D + 80 + 32), (uint32_t)-41);
     }},
    {"restore with character 3", 1, 3, 6, 0,
     [](script_rig &r) {
         // Both actors start with COLOUR 0, so finding the base colours there shows that each got
         // its own and not the other's.
         r.f.put16(A + act::BASE_COLOUR, 0x0033);
         r.f.put16(S6 + act::BASE_COLOUR, 0x0066);
     },
     1,
     [](script_rig &r) {
         EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x0033u);
         EXPECT_EQ(r.f.get16(S6 + act::COLOUR), 0x0066u);
     }},
    {"companion without room", 2, 2, 8, 0, [](script_rig &r) { r.alloc_result = 0; }, 8,
     [](script_rig &r) { EXPECT_EQ(r.count(game::F_0606285C), 0u); }},
    {"companion", 2, 2, 8, 0,
     [](script_rig &r) {
         r.f.put32(A + act::X, 0x00500000u), r.f.put32(A + act::DEPTH, 0x00600000u);
         r.f.put8(A + act::SIDE, 9), r.f.put8(A + act::BIT, 4), r.f.put16(A + act::DEPTH_BIAS, 503);
     },
     1,
     [](script_rig &r) {
         // The second recorded call is the allocation. Its r6 is the same 3 that the F_060094F4
         // stub returns.
         const call_rec &k = r.f.calls[1];
         EXPECT_EQ(k.r[4], 176u);
         EXPECT_EQ(k.r[5], 528u);
         EXPECT_EQ(k.r[6], 3u);
         EXPECT_EQ(gt_hex(k.r[7]), "0607D306");
         EXPECT_EQ(r.f.get16(BLOCK + act::COLOUR), 80u);
         // One unit less than the actor's 0x00600000, so the two never have equal depth at the
         // start.
         EXPECT_EQ(r.f.get32(BLOCK + act::DEPTH), 0x005FFFFFu);
         // The actor's SIDE is stored in the block's SAVED_SIDE, not in its SIDE, whereas BIT and
         // DEPTH_BIAS are copied to the same fields.
         EXPECT_EQ(r.f.get8(BLOCK + act::SAVED_SIDE), 9u);
         EXPECT_EQ(r.f.get8(BLOCK + act::BIT), 4u);
         EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), 503u);
         // The word at +8 leads back from the new block to the actor it was made for.
         EXPECT_EQ(gt_hex(r.f.get32(BLOCK + 8)), gt_hex(A));
         EXPECT_EQ(r.f.get16(BLOCK + act::MODE_TIMER), 48u);
         EXPECT_EQ(r.calls(game::F_0606285C), std::vector<uint32_t>{4});
     }},
    {"dialogue with a message showing", 1, 1, 10, 0, [](script_rig &r) { r.queue_heads = {5}; }, 1,
     [](script_rig &r) { EXPECT_EQ(r.count(game::F_06064B84), 0u); }},
    {"dialogue with the slot's player out", 1, 1, 10, 0,
     [](script_rig &r) { r.f.put8(k0::STORY_PARTY + 1, 0x80); }, 1,
     [](script_rig &r) { EXPECT_EQ(r.count(game::F_06064B84), 0u); }},
    {"dialogue of character 1 with a second player", 1, 1, 10, 0, none, 1,
     [](script_rig &r) {
         // Both party bytes are 0 and the queue reads empty twice. The three messages are followed
         // by a call of F_06064BAA with 0.
         EXPECT_EQ(r.calls(game::F_06064B84), (std::vector<uint32_t>{1, 2, 3}));
         EXPECT_EQ(r.calls(game::F_06064BAA), std::vector<uint32_t>{0});
     }},
    {"dialogue of character 1, the second player out", 1, 1, 10, 0,
     [](script_rig &r) {
         // Bit 0x80 in a party byte marks that player as out. Here it is set for player 2 and the
         // second queue reading is 1; message 8 is added and F_06064BAA is not called.
         r.f.put8(k0::STORY_PARTY + 2, 0x80);
         r.queue_heads = {0, 1};
     },
     1,
     [](script_rig &r) {
         EXPECT_EQ(r.calls(game::F_06064B84), (std::vector<uint32_t>{1, 2, 3, 8}));
         EXPECT_EQ(r.count(game::F_06064BAA), 0u);
     }},
    {"dialogue of character 4", 3, 4, 10, 0,
     [](script_rig &r) {
         r.queue_heads = {0, 1};
     },
     1,
     [](script_rig &r) {
         // Character 4 gets message 6 before the closing 8, and message 8 comes although no party
         // byte is marked out.
         EXPECT_EQ(r.calls(game::F_06064B84), (std::vector<uint32_t>{1, 2, 3, 6, 8}));
     }},
    {"run off at 128", 1, 1, 11, 127, none, 1,
     [](script_rig &r) {
         // The counter is raised from 127 to 128 in this step, and that is when the actor takes
         // action 23 with a speed of 4.0 to the right.
         EXPECT_EQ(r.f.get8(A + act::ACTION), 23u);
         EXPECT_EQ(r.f.get32(A + act::VX), 0x00040000u);
     }},
    {"charge reaches 192 in action 97", 1, 1, 13, 191, [](script_rig &r) { r.f.put8(A + act::ACTION, 97); },
     9,
     [](script_rig &r) {
         // The count 191 + 1 = 192 is stored and the command passes on to 9 in the same step.
         EXPECT_EQ(r.f.get32(D + 84), 192u);
         EXPECT_EQ(r.f.calls[0].r[6], 2u);
     }},
    {"charge from standing with prompted input", 1, 1, 13, -1,
     [](script_rig &r) {
         r.f.put8(A + act::ACTION, 16);
         // FRAME_TIMER starts at 5 so that the 0 expected later can only come from the command
         // clearing it.
         r.f.put8(A + act::FRAME, 2), r.f.put16(A + act::FRAME_TIMER, 5);
     },
     13,
     [](script_rig &r) {
         EXPECT_EQ(r.f.get8(A + act::ACTION), 97u);
         EXPECT_EQ(r.f.get16(A + 418), 0x0040u);
         EXPECT_EQ(r.f.get16(A + 420), 4u);
         EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
         // -1 + 1 = 0. Negative start values thus act as a delay, and scene 8 uses -80 for it.
         EXPECT_EQ(r.f.get32(D + 84), 0u);
     }},
    {"go to slot 8's actor and signal it", 1, 1, 15, 1, [](script_rig &r) { r.f.put8(A + act::ACTION, 16); },
     1,
     [](script_rig &r) {
         EXPECT_EQ(r.calls(game::F_0606285C), std::vector<uint32_t>{10});
         // D + 112 is slot 8's counter, so the command signals another slot by writing into the
         // shared record, while its own result 1 ends it.
         EXPECT_EQ(r.f.get32(D + 112), 1u);
         EXPECT_EQ(r.f.get16(A + 422), 1u);
     }},
    {"afterimage not spawned", 8, 255, 16, 1, [](script_rig &r) { r.spawn_result = 0; }, 16,
     [](script_rig &r) { EXPECT_EQ(r.f.get32(D + 112), 1u); }},
    {"afterimage", 8, 255, 16, 1, [](script_rig &r) { r.f.put32(A + act::HEIGHT, 0x00100000u); }, 17,
     [](script_rig &r) {
         // The counter is reloaded with 16 for command 17. In the row above, where the spawn
         // failed, it stays 1 and the command stays 16, so the next step can try again.
         EXPECT_EQ(r.f.get32(D + 112), 16u);
         // Half of the actor's height 0x00400001, truncated to 0x00200000, is taken off its
         // position: 16.0 - 32.0 = -16.0.
         EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x00100000u - 0x00200000u));
         EXPECT_EQ(r.f.get16(DESC + 50), 0x1440u);
     }},
    {"float up and turn at half the height", 1, 1, 19, 0,
     [](script_rig &r) { r.f.put32(A + act::HEIGHT, 0xFF000000u); }, 1,
     [](script_rig &r) {
         // -(0x4001) / 8 = -0x800, negated 0x800, halved 0x400; the speed -0x10000 halved.
         EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00000400");
         // Compare the hop row below: it has the full -0x10000 and -0x800, while this turn halves
         // both and reverses the sign of the acceleration.
         EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFF8000");
         EXPECT_EQ(r.f.get8(A + act::MOTION), 5u);
     }},
    {"settle with the speed already spent", 1, 1, 25, 0,
     [](script_rig &r) { r.f.put32(A + act::HEIGHT, 0xFF900000u), r.f.put32(A + act::VHEIGHT, 0x80); }, 1,
     [](script_rig &r) { EXPECT_EQ(r.count(game::F_060627F0), 1u); }},
    {"count-down from 0 never ends", 1, 1, 27, 0, none, 27,
     [](script_rig &r) { EXPECT_EQ(r.f.get32(D + 84), 0xFFFFFFFFu); }},
    {"grow in height then cue slots 10 to 12", 1, 1, 31, 1,
     [](script_rig &r) { r.f.put8(A + act::ACTION, 13), r.f.put16(A + act::STRETCH_Y, 256); }, 32,
     [](script_rig &r) {
         // The stretch has reached 256 and the counter goes from 1 to 0, so slots 10 to 12 are
         // given command 20 and this slot moves on to command 32 with 192 to count.
         for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.f.get8(D + 12 + s), 20u);
         EXPECT_EQ(r.f.get32(D + 84), 192u);
     }},
    {"materialise: the last sparkle ends it", 8, 255, 33, 1,
     [](script_rig &r) { r.f.put8(A + act::ACTION, 16), r.f.put16(A + act::STRETCH_X, 252); }, 1,
     [](script_rig &r) {
         // 252 + 4 = 256 finishes the growth, and the sparkle is still spawned in that last step.
         // Across these rows a new stretch of 16 or 256 spawns one, and 4 does not.
         EXPECT_EQ(r.count(game::F_06077FFC), 1u);
         EXPECT_EQ(r.f.get8(DESC + 52), 22u);
         EXPECT_EQ(gt_hex(r.f.get32(DESC + 32)), "FFFFE000");
     }},
    {"materialise: no sparkle off the fourth frame", 8, 255, 33, 1,
     [](script_rig &r) { r.f.put8(A + act::ACTION, 16), r.f.put16(A + act::STRETCH_X, 0); }, 33,
     [](script_rig &r) { EXPECT_EQ(r.count(game::F_06077FFC), 0u); }},
    {"pose from action 88 keeps its counter", 1, 1, 34, 97,
     [](script_rig &r) { r.f.put8(A + act::ACTION, 88); }, 34,
     [](script_rig &r) {
         // The cue depends on the value found on entry. Entering with 97 leaves 96 behind but does
         // not touch slot 9 yet; the next row enters with 96 and gives the cue.
         EXPECT_EQ(r.f.get32(D + 84), 96u);
         EXPECT_EQ(r.f.get8(D + 21), 0u);
     }},
    {"pose cues slot 9 at 96", 1, 1, 34, 96, [](script_rig &r) { r.f.put8(A + act::ACTION, 88); }, 34,
     [](script_rig &r) {
         // Slot 9 gets command 22 with counter 14, which sets action 14 as the row for command 22
         // shows.
         EXPECT_EQ(r.f.get8(D + 21), 22u);
         EXPECT_EQ(r.f.get32(D + 116), 14u);
     }},
    {"hop up", 1, 1, 35, 0, [](script_rig &r) { r.f.put32(A + act::HEIGHT, 0x01000000u); }, 35,
     [](script_rig &r) {
         // -0x4001 / 8 truncated is -0x800, written FFFFF800; rounding down would give FFFFF7FF.
         EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "FFFFF800");
         EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFF0000");
     }},
    {"leave past the left edge", 1, 1, 37, 0, [](script_rig &r) { r.f.put32(A + act::X, 0x00100000u); }, 44,
     [](script_rig &r) {
         // 16.0 lies left of the edge at 64.0. The actor's state becomes 2 and the command 44,
         // which has no code, so later steps leave the slot alone.
         EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
         EXPECT_EQ(r.f.get16(A + 418), 2u);
         EXPECT_EQ(r.f.get32(D + 84), 1u);
     }},
    {"leap with the player present", 1, 1, 40, 0, none, 1,
     [](script_rig &r) { EXPECT_EQ(r.count(game::F_06062876), 0u); }},
    {"leap with the player out", 1, 1, 40, 0,
     [](script_rig &r) {
         r.f.put8(k0::STORY_PARTY + 1, 0x80);
         // A speed of 2.0 to the right makes the reversal visible: the leap ends with FFFE0000,
         // which is -2.0, and FACING 1.
         r.f.put32(A + act::VX, 0x00020000u);
     },
     43,
     [](script_rig &r) {
         // The target is 576.0, beyond the right edge at 320.0. With the player still present the
         // command ends with 1 and never asks for it.
         EXPECT_EQ(r.calls(game::F_06062876), std::vector<uint32_t>{0x02400000u});
         EXPECT_EQ(r.f.get32(D + 84), 32u);
         EXPECT_EQ(r.f.get8(A + act::ACTION), 29u);
         EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
         EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
     }},
    {"gone", 1, 1, 43, 1, none, 44, [](script_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 2u); }},
    {"watch the slot-0 actor", 2, 2, 14, 0, none, 14,
     [](script_rig &r) { EXPECT_EQ(r.calls(game::F_06062810), std::vector<uint32_t>{0x00800000u}); }},
    {"the afterimage's description", 8, 255, 16, 1,
     [](script_rig &r) {
         // Filled with 0x77 so that the zeros expected afterwards prove the command writes these
         // six words itself. The request area is shared between spawns and may hold the last one's
         // values.
         for (uint32_t off = 16; off <= 36; off += 4) r.f.put32(DESC + off, 0x77);
     },
     17,
     [](script_rig &r) {
         for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(r.f.get32(DESC + off), 0u) << off;
         EXPECT_EQ(r.f.get8(DESC + 52), 16u);
         EXPECT_EQ(r.f.get16(DESC + 42), 512u);
     }},
    {"after the bursts: action 0", 1, 1, 17, 1, [](script_rig &r) { r.f.put8(A + act::ACTION, 9); }, 1,
     [](script_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 0u); }},
    {"float's first frame", 1, 1, 19, 0,
     [](script_rig &r) {
         r.f.put8(A + act::MOTION, 4);
         r.f.put32(A + act::HEIGHT, 0x01000000u);
     },
     19,
     [](script_rig &r) {
         // MOTION starts at 4 and falls to 0 as action 27 is entered, so the float begins from a
         // known motion.
         EXPECT_EQ(r.f.get8(A + act::MOTION), 0u);
         EXPECT_EQ(r.f.get8(A + act::ACTION), 27u);
         // -0x00400001 / 2 truncated toward zero is -0x00200000, minus half the actor's height.
         EXPECT_EQ(gt_hex(r.f.get32(A + act::FLOOR)), "FFE00000");
     }},
    {"the counter's action", 1, 1, 21, 0x1234, none, 1, [](script_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 0x34u); }},
    {"the counter's action, then its end", 1, 1, 22, 0x0E, none, 23,
     [](script_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 14u); }},
    {"action 12 played out", 1, 1, 30, 0,
     [](script_rig &r) {
         r.f.put8(A + act::ACTION, 12);
         // Reports action 12 as played out, and the actor goes on to action 3. The row after
         // leaves ended at 0 and the action stays 12.
         r.ended = 1;
     },
     1, [](script_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 3u); }},
    {"action 12 playing", 1, 1, 30, 0, [](script_rig &r) { r.f.put8(A + act::ACTION, 12); }, 30,
     [](script_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 12u); }},
    {"growing in height", 1, 1, 31, 5, [](script_rig &r) { r.f.put8(A + act::ACTION, 13), r.f.put16(A + act::STRETCH_Y, 100); },
     31,
     [](script_rig &r) {
         // The stretch grows by 4 a step. The counter keeps its 5 meanwhile, since it is not
         // counted down before the stretch is complete.
         EXPECT_EQ(r.f.get16(A + act::STRETCH_Y), 104u);
         EXPECT_EQ(r.f.get32(D + 84), 5u);
     }},
    {"materialise's first frame: no sparkle", 8, 255, 33, 1, none, 33,
     [](script_rig &r) {
         // The actor is not yet in action 16, so this step enters it, sets the depth bias to 504
         // and already makes the first growth from 0 to 4.
         EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
         EXPECT_EQ(r.f.get16(A + act::STRETCH_X), 4u);
         EXPECT_EQ(r.f.get16(A + act::DEPTH_BIAS), 504u);
         EXPECT_EQ(r.count(game::F_06077FFC), 0u);
     }},
    {"a sparkle at the scale, over the actor", 8, 255, 33, 1,
     [](script_rig &r) {
         r.f.put8(A + act::ACTION, 16), r.f.put16(A + act::STRETCH_X, 12);
         r.f.put16(A + act::SCALE, 0x0123), r.f.put16(A + act::DEPTH_BIAS, 504);
     },
     33,
     [](script_rig &r) {
         EXPECT_EQ(r.count(game::F_06077FFC), 1u);
         // The sparkle takes the actor's own scale, and its bias is 504 + 1 = 505, one away from
         // the actor's.
         EXPECT_EQ(r.f.get16(DESC + 42), 0x0123u);
         EXPECT_EQ(r.f.get16(DESC + 46), 505u);
     }},
    {"the pose's end: standing", 1, 1, 34, 1, [](script_rig &r) { r.f.put8(A + act::ACTION, 88); }, 1,
     [](script_rig &r) {
         // 1 counts down to 0, which ends the pose: the actor returns to action 16 and the command
         // reports 1.
         EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
         EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
     }},
    {"the prompt taken", 1, 1, 36, 0, [](script_rig &r) { r.f.put8(A + act::ACTION, 3); }, 2,
     [](script_rig &r) {
         // The counter receives the X of slot 0's actor and the command becomes 2, so the next
         // step turns toward that actor.
         EXPECT_EQ(r.f.get32(D + 84), 0x00800000u);
         EXPECT_EQ(r.f.get16(A + 418), 0x0060u);
     }},
    {"leaving with a hit counted", 1, 1, 37, 3,
     [](script_rig &r) {
         r.f.put8(A + act::STRENGTH, 2);
         r.f.put32(A + act::AX, 5);
         r.f.put32(A + act::X, 0x01000000u);
     },
     37,
     [](script_rig &r) {
         // The actor is at 256.0, between the edges, so the command stays 37 and its counter stays
         // 3. STRENGTH rises by one, and the acceleration that prep made nonzero is cleared.
         EXPECT_EQ(r.f.get8(A + act::STRENGTH), 3u);
         EXPECT_EQ(r.f.get32(A + act::AX), 0u);
         EXPECT_EQ(r.f.get32(D + 84), 3u);
     }},
    {"the final action", 1, 1, 41, 0, none, 44,
     [](script_rig &r) {
         // The action and motion are set in the same step in which the command becomes 44, so no
         // further step of this command is needed.
         EXPECT_EQ(r.f.get8(A + act::ACTION), 114u);
         EXPECT_EQ(r.f.get8(A + act::MOTION), 17u);
     }},
};

TEST(St093ScriptStep, Commands) {
    for (const command_case &k : CASES_TABLE) {
        SCOPED_TRACE(k.name);
        script_rig r(k.slot);
        // The command is stored before prep so that a row can still override it, and the actor's
        // fields start at 0 unless prep sets them.
        r.set(k.slot, k.cmd, k.counter);
        k.prep(r);
        EXPECT_EQ(r.run(k.slot, k.number), k.result);
        // The byte is compared as signed, like the returned value, so a negative command would not
        // be mistaken for a large one.
        EXPECT_EQ((int8_t)r.f.get8(D + 12 + k.slot), k.result);
        k.check(r);
    }
}

}  // namespace
