// The event commands 2 to 13 of the event-script step: turning, standing, start and scene positions,
// the walks, the appearance beside a partner with its six objects, the timed actions, the knock-up and
// the ways off past the right screen edge. Every case runs from the step's head with the stage's own
// command table; the GAME.BIN services are stubbed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Guest addresses the rig fills by hand. In the record the cases use a command byte at 12 + slot,
// a 32-bit parameter at 80 + 4 * slot and the base X at 56.
constexpr uint32_t RECORD = 0x060C3000u, ACTOR = 0x060C1000u, PARAMS = 0x060C2000u;
constexpr uint32_t PARTNER = 0x060C4000u;  // the actor of every other slot the rig fills
constexpr uint32_t OBJECT = 0x060C6000u;   // a companion object's records
// Positions are 16.16 fixed point: BASE_X is 512.0 and EDGE_R is 768.0. An expected offset such as
// 0x01800000 therefore reads as 384.0.
constexpr uint32_t BASE_X = 0x02000000u, EDGE_R = 0x03000000u;
// The block that describes an object to create. It is filled with 0x44 beforehand, so a word still
// reading 0x44444444 shows that no description was written.
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// The command table of ST103.BIN: the case of command c at the base + entry c - 2.
constexpr uint16_t TABLE[53] = {112,  162,  192,  458,  734,  812,  1586, 1652, 1806, 1974, 2042,
                                2230, 2382, 2582, 2682, 2802, 2848, 3016, 3150, 3362, 3516, 3666,
                                3934, 3986, 4178, 4370, 4432, 4590, 4806, 4914, 4952, 4990, 5036,
                                5104, 5210, 5284, 5336, 5446, 5542, 5634, 5774, 5838, 6270, 6396,
                                6618, 6734, 6890, 7046, 7206, 7330, 7366, 7422, 7460};

// One call of the step: guest memory, stubs and entry registers for a single slot and command. The
// stubs capture this and read the members when they are called, so a case may change the members
// after construction, but a rig must not be copied or moved.
struct rig {
    guest_fixture f{&st103_module};
    uint32_t slot;
    // walk_r0 answers the walk service: 1 means still on the way and a case sets 0 for arrived.
    // jump_r0 is the answer of the jump service, which commands 11, 14 and 50 call.
    uint32_t walk_r0 = 1, jump_r0 = 40;
    uint32_t object = OBJECT;             // the kernel's run of records, 0 when the table is full
    uint32_t created = 1;                 // the object the description gives, 0 for none
    // With the list left empty, both looks at the message head answer 0, meaning that nothing is
    // showing. That is what most message cases rely on.
    std::vector<uint32_t> message_heads;  // game_06064C34's answers, in order (then 0)
    size_t next_head = 0;
    // When the list runs out the stub answers 0, so a case that does not care about scatter can
    // leave it empty.
    std::vector<uint32_t> randoms;  // game_06063504's answers, in order
    size_t next_random = 0;
    // The fills come first and the single fields are written over them. A party position of 255
    // matches none of the positions the cases treat specially, so it is the default.
    rig(uint32_t s, int8_t command, uint32_t param, uint32_t party = 255) : slot(s) {
        // Zero matters here: cases that look at neighbouring slots expect command 0 there when
        // nothing was started.
        f.fill(RECORD, RECORD + 256, 0);
        // Each area gets its own byte pattern. A 0x1111 found in the description or the companion
        // object was thus taken from the actor, while 0x66 or 0x44 shows a field nobody wrote.
        f.fill(ACTOR, ACTOR + 440, 0x11);
        f.fill(PARTNER, PARTNER + 440, 0x22);
        f.fill(DESC, DESC + 64, 0x44);
        // The entries are 16-bit offsets, hence the stride of 2. The step picks its case from this
        // table, so it has to be in guest memory before the run.
        for (uint32_t k = 0; k < 53; ++k) f.put16(st103::COMMANDS + 2 * k, TABLE[k]);
        // The 14 slots first all point at the one partner, then the slot under test is pointed at
        // the actor. Swapping the two steps would lose the actor.
        for (uint32_t i = 0; i < 14; ++i) f.put32(k0::STORY_ACTORS + 4 * i, PARTNER);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        // The cast keeps the low byte of a signed command, so a negative command would be stored
        // as its two's complement byte.
        f.put8(RECORD + 12 + slot, (uint8_t)command);
        f.put32(RECORD + 80 + 4 * slot, param);
        f.put32(RECORD + 56, BASE_X);
        f.put32(game::CAMERA + cam::EDGE_R, EDGE_R);
        f.put32(ACTOR + act::PARAMS, PARAMS);
        // The low bit makes the value odd on purpose: half of 0x00300001 must come out as
        // 0x00180000 with the remainder dropped.
        f.put32(PARAMS + 24, 0x00300001u);
        // 32.0 as a height, of which several commands take the half, 16.0, as an offset or a
        // limit.
        f.put32(PARAMS + 28, 0x00200000u);
        // The partner stands at X 256.0 and depth 80.0. The targets expected beside a partner or
        // leader are offsets from these two numbers.
        f.put32(PARTNER + act::X, 0x01000000u);
        f.put32(PARTNER + act::DEPTH, 0x00500000u);
        // These services only need to be recorded as calls. F_06077FFC is stubbed again further
        // down with an answer, and that later stub has to be the one in force for created to have
        // an effect.
        for (uint32_t a :
             {game::F_0606C5F0, game::F_060627F0, game::F_06062810, game::F_06062AE8, game::F_06077FFC})
            f.stub(a);
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_r0; });
        f.stub(game::F_06062876, [this](sh2_ctx &c) { c.r[0] = jump_r0; });
        // Answers are handed out in call order, so the position of a number in randoms decides
        // which object and which axis it scatters.
        f.stub(game::F_06063504,
               [this](sh2_ctx &c) { c.r[0] = next_random < randoms.size() ? randoms[next_random++] : 0; });
        // A working absolute value rather than a fixed answer, because command 7 uses the result:
        // 0xFFFFFFF0 is -16 and comes back as 16.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The 3 is recognised again in the companion cases, where it must arrive as the third
        // argument of the next service.
        f.stub_ret(k0::F_060094F4, 3);
        // The word is not zero as a whole, so a case passes only if the step tests the low byte
        // alone. Cases that need the animation ended answer 0x101 or 1 instead.
        f.stub_ret(game::F_0606EFB8, 0x100);  // the animation playing (a low byte 0)
        // Answering 0 stands for a full table. The commands that need a companion must then stay
        // where they are and try again.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { c.r[0] = created; });
        // The message command asks twice, before and after queueing, so the first entry answers
        // the first question and the second entry the other.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) {
            c.r[0] = next_head < message_heads.size() ? message_heads[next_head++] : 0;
        });
        for (uint32_t a : {game::F_0606285C, game::F_06064B84, game::F_06064BAA}) f.stub(a);
        // Nothing zeroes the object's records on allocation here, so a field the step forgets to
        // set keeps 0x66 and shows up in the companion check.
        f.fill(OBJECT, OBJECT + 320, 0x66);
        // The entry arguments of the step: the slot in r4, the record in r5 and the party position
        // in r6.
        f.c.r[4] = slot, f.c.r[5] = RECORD, f.c.r[6] = party;
    }
    // Read back from the record after the run, so this is the command the next frame would carry
    // out and not the one the rig was built with.
    uint32_t command() const { return f.get8(RECORD + 12 + slot); }
    uint32_t param() const { return f.get32(RECORD + 80 + 4 * slot); }
    // The addresses of the stubbed services in the order they were called. Comparing the whole
    // list catches a missing, an extra and a swapped call alike.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// One case of a table. The first members build the rig and the later ones state what must hold
// after a single call.
struct row {
    const char *name;
    uint32_t slot;
    int8_t command;
    uint32_t param;
    // Runs on the finished rig just before the step, so what it writes overrides the rig's
    // defaults. It may be null.
    std::function<void(rig &)> before;
    // The full 32-bit result. Its low byte is also expected as the slot's new command: 1 for
    // finished, the same number for waiting, another number to go on with that command.
    uint32_t r0;
    // The exact calls expected, in order. An empty list claims that no stubbed service is called.
    std::vector<uint32_t> callees;
    std::function<void(rig &)> check;
    // Last and with a default, so only the cases that depend on the party position have to name
    // it.
    uint32_t party = 255;
};

// A new rig is built for each row, so no memory, answer list or recorded call carries over and the
// rows can be reordered freely.
void run_rows(const std::vector<row> &rows) {
    for (const row &w : rows) {
        // Puts the row's name into failure messages. Without it a failed expectation inside a
        // shared helper would not tell which case it belongs to.
        SCOPED_TRACE(w.name);
        rig r(w.slot, w.command, w.param, w.party);
        if (w.before) w.before(r);
        r.f.run(st103::F_0609CD60);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0));
        // The result and the stored byte are tested separately, because a step could return the
        // right command and fail to write it to the record.
        EXPECT_EQ(r.command(), w.r0 & 0xFFu);
        EXPECT_EQ(r.callees(), w.callees);
        if (w.check) w.check(r);
    }
}

// Names for two services in the expected call lists. RESET precedes STOP wherever both are
// expected.
constexpr uint32_t RESET = game::F_0606C5F0, STOP = game::F_060627F0;

// Commands 2, 3, 8, 9 and 10: turning once standing, standing, and the timed actions.
TEST(St103ScriptCommands, TurnsStandsAndTimedActions) {
    // Builds a check for an action and its mode. The inner lambda copies both numbers, since it
    // runs long after this call has returned.
    const auto action = [](uint32_t a, uint32_t mode) {
        return [=](rig &r) {
            EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), a);
            EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), mode);
        };
    };
    // Action 16 is what the step takes as standing. The filled value 0x11 is 17, so an actor left
    // alone counts as not standing.
    const auto standing = [](rig &r) { r.f.put8(ACTOR + act::ACTION, 16); };
    run_rows({
        {"2 standing: turned toward the parameter, finished",
         3,
         2,
         0x01234567u,
         standing,
         1,
         {game::F_06062810},
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(ACTOR));
             // The parameter is passed on unchanged as the place to turn to. The walks depend on
             // this when they leave an X behind for command 2.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01234567u));
         }},
        {"2 while not standing waits", 3, 2, 5, nullptr, 2, {}, nullptr},
        {"3: reset and standing, finished",
         4,
         3,
         0,
         nullptr,
         1,
         {RESET},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 16u);
             // pr holds the return address, so this pins the call to one place in the step and not
             // merely to the right service.
             EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(0x0609CE78u));
         }},
        {"8 counting", 4, 8, 2, nullptr, 8, {}, [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"8 expires on the call it was 1", 4, 8, 1, nullptr, 1, {RESET}, action(160, 1)},
        {"8 from 0 runs on through negative values",
         4,
         8,
         0,
         nullptr,
         8,
         {},
         [](rig &r) { EXPECT_EQ(gt_hex(r.param()), gt_hex(0xFFFFFFFFu)); }},
        {"9 counting: a burst every frame",
         4,
         9,
         3,
         nullptr,
         9,
         {game::F_06062AE8},
         [](rig &r) {
             // While counting, the burst gets 16 and 3 as its arguments; the untouched box mask
             // below shows that the standing setup waits for the end of the count.
             EXPECT_EQ(r.f.calls[0].r[5], 16u);
             EXPECT_EQ(r.f.calls[0].r[6], 3u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0x11u);
         }},
        {"9 expired: standing with its flags",
         4,
         9,
         1,
         nullptr,
         1,
         {game::F_06062AE8, RESET},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 16u);
             // Still the filled value: unlike commands 8 and 10, this ending sets the action
             // without choosing a mode.
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 0x11u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0xFFu);
             // Together with the mask, the checks and the pressed word, this is set only on the
             // call that ends the count.
             EXPECT_EQ(r.f.get8(ACTOR + act::RERUN), 1u);
             EXPECT_EQ(r.f.get8(ACTOR + act::CHECKS), 7u);
             EXPECT_EQ(r.f.get16(ACTOR + act::PRESSED), 4u);
         }},
        {"10 counting", 4, 10, 5, nullptr, 10, {}, [](rig &r) { EXPECT_EQ(r.param(), 4u); }},
        {"10 expired: the knock-up, then the landing test",
         4,
         10,
         1,
         nullptr,
         10,
         {RESET, STOP},
         [](rig &r) {
             // Action 99 is not yet the 107 that the landing test waits for, so the command stays
             // 10 although its count has just expired.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 99u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 9u);
             EXPECT_EQ(r.f.get16(ACTOR + act::MODE_TIMER), 0u);
             EXPECT_EQ(r.f.get32(ACTOR + act::CARRY), 0u);
             // In 16.16 these are -1.0, then -4.0 for the height speed and 0.375 for the height
             // pull. Heights grow downward, so a negative height speed goes up and a positive pull
             // brings the actor back.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(0xFFFF0000u));
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VHEIGHT)), gt_hex(0xFFFC0000u));
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::AHEIGHT)), gt_hex(0x6000u));
         }},
        {"10 with parameter 0 waits for action 107 without the knock-up",
         4,
         10,
         0,
         nullptr,
         10,
         {},
         [](rig &r) { EXPECT_EQ(r.param(), 0u); }},
        {"10 landed: action 69, finished",
         4,
         10,
         0,
         [](rig &r) { r.f.put8(ACTOR + act::ACTION, 107); },
         1,
         {RESET},
         action(69, 1)},
    });
}

// Commands 4 and 12: the placements by slot.
TEST(St103ScriptCommands, Placements) {
    // Checks the place only. A case that expects 0x11111111 states that the coordinate was left as
    // filled.
    const auto at = [](uint32_t x, uint32_t z) {
        return [=](rig &r) {
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(x));
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(z));
        };
    };
    run_rows({
        {"4 slot 1: 384.0 left of the base, depth kept, bounds cleared",
         1,
         4,
         0,
         nullptr,
         1,
         {},
         [&](rig &r) {
             // 512.0 - 384.0 gives 128.0. The depth still holds the fill pattern, which proves
             // that this slot's placement sets X alone.
             at(BASE_X - 0x01800000u, 0x11111111u)(r);
             EXPECT_EQ(r.f.get8(ACTOR + act::LIMITS), 0u);
         }},
        {"4 slot 7: at the base, depth 0, attribute bit",
         7,
         4,
         0,
         nullptr,
         1,
         {},
         [&](rig &r) {
             at(BASE_X, 0)(r);
             EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::COLOUR)), gt_hex(0x1111u | 0x1000u));
         }},
        {"4 slot 10", 10, 4, 0, nullptr, 1, {}, at(BASE_X + 0x01400000u, 0x00C00000u)},
        {"4 slot 11", 11, 4, 0, nullptr, 1, {}, at(BASE_X + 0x01400000u, 0x00600000u)},
        {"4 slot 12", 12, 4, 0, nullptr, 1, {}, at(BASE_X + 0x01400000u, 0)},
        {"4 slot 5: nothing placed", 5, 4, 0, nullptr, 1, {}, at(0x11111111u, 0x11111111u)},
        {"12 slot 8: 128.0 past the edge", 8, 12, 0, nullptr, 1, {}, at(EDGE_R + 0x00800000u, 0)},
        {"12 slot 12: 96.0 past the edge with its reaction bytes",
         12,
         12,
         0,
         nullptr,
         1,
         {},
         [&](rig &r) {
             // 768.0 + 96.0 is 864.0, just outside the screen. The reaction bytes that follow
             // belong to this slot's placement and are not expected for slot 8.
             at(EDGE_R + 0x00600000u, 0)(r);
             EXPECT_EQ(r.f.get8(ACTOR + act::REACTION), 14u);
             EXPECT_EQ(r.f.get8(ACTOR + act::STRENGTH), 24u);
             // 0xFFFF is -1 in the 16-bit field.
             EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::POINTS)), gt_hex(0xFFFFu));
         }},
        {"12 slot 13: reset, action 69 facing 1, 224.0 past the edge",
         13,
         12,
         0,
         nullptr,
         1,
         {RESET},
         [&](rig &r) {
             // 768.0 + 224.0 is 992.0. This is the one placement listed here that also resets the
             // actor, hence the call in its list.
             at(EDGE_R + 0x00E00000u, 0)(r);
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 69u);
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
         }},
    });
    // Party position 3 brings the slot-6 actor to the actor's X and depth in the same call.
    rig r(10, 4, 0, 3);
    // This run stands outside the table because it checks the partner instead of the actor.
    r.f.run(st103::F_0609CD60);
    // Slot 6 points at the shared partner, so its move shows there: X 512.0 + 320.0 = 832.0 and
    // depth 192.0, the same numbers as for slot 10 itself.
    EXPECT_EQ(gt_hex(r.f.get32(PARTNER + act::X)), gt_hex(BASE_X + 0x01400000u));
    EXPECT_EQ(gt_hex(r.f.get32(PARTNER + act::DEPTH)), gt_hex(0x00C00000u));
}

// Commands 5 and 6: the walks to a scene position or beside the slot-8 actor, then command 2.
TEST(St103ScriptCommands, Walks) {
    // Checks the arguments of the single walk call: the actor, then the target X and depth.
    const auto walked_to = [](uint32_t x, uint32_t z) {
        return [=](rig &r) {
            // Must be fatal: it leaves the lambda before calls[0] is read, so a step that made no
            // call fails cleanly instead of indexing an empty list.
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(ACTOR));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(x));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(z));
        };
    };
    // An answer of 0 ends the walk, and the command must move on in the same call.
    const auto arrives = [](rig &r) { r.walk_r0 = 0; };
    run_rows({
        {"5 slot 0 on its way", 0, 5, 7, nullptr, 5, {game::F_06062970}, walked_to(BASE_X - 0x00A00000u, 0)},
        {"5 slot 3", 3, 5, 7, nullptr, 5, {game::F_06062970}, walked_to(BASE_X - 0x00200000u, 0x00600000u)},
        {"5 slot 10", 10, 5, 7, nullptr, 5, {game::F_06062970}, walked_to(BASE_X + 0x00300000u, 0x00C00000u)},
        {"5 slot 12 arrived: base X as the parameter, command 2",
         12,
         5,
         7,
         arrives,
         2,
         {game::F_06062970},
         [&](rig &r) {
             walked_to(BASE_X + 0x00700000u, 0)(r);
             // The old parameter 7 is replaced by the base X, because command 2 comes next and
             // turns the actor toward whatever X it finds there.
             EXPECT_EQ(gt_hex(r.param()), gt_hex(BASE_X));
         }},
        {"6 beside the slot-8 actor",
         4,
         6,
         7,
         nullptr,
         6,
         {game::F_06062970},
         walked_to(0x01000000u + 0x00800000u, 0x00500000u)},
        {"6 arrived",
         4,
         6,
         7,
         arrives,
         2,
         {game::F_06062970},
         [](rig &r) { EXPECT_EQ(gt_hex(r.param()), gt_hex(BASE_X)); }},
    });
}

// Command 7: the partner by slot, the absent partner, the moment of the shower and its six objects.
TEST(St103ScriptCommands, AppearBesideAPartner) {
    // A null pointer in the actor table is how the step sees that a partner does not exist.
    const auto empty_slot = [](uint32_t s) {
        return [=](rig &r) { r.f.put32(k0::STORY_ACTORS + 4 * s, 0); };
    };
    // The state in which the actor appears: action 50 at step 1 with the timer at 16. A case that
    // needs a near miss applies this first and then changes one field.
    const auto moment = [](rig &r) {
        r.f.put8(ACTOR + act::ACTION, 50);
        r.f.put8(ACTOR + act::FRAME, 1);
        r.f.put16(ACTOR + act::FRAME_TIMER, 16);
        // An odd negative value tells the two roundings apart: half of -3 is -1 toward zero, while
        // an arithmetic shift would give -2.
        r.f.put16(ACTOR + act::SCALE, 0xFFFDu);  // -3: the half rounds toward zero
        // Set to 0 so that the 1 expected later in the description can only come from this
        // command.
        r.f.put8(ACTOR + act::FACING, 0);
        // Two numbers for each of the six objects, first the one for X and then the one for the
        // height. The 0xFFFFFFF0 makes one height offset negative before the absolute value is
        // taken.
        r.randoms = {5, 0xFFFFFFF0u, 6, 0x10, 7, 0x20, 8, 0x30, 9, 0x40, 10, 0x50};
    };
    const auto untouched_desc = [](rig &r) { EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x44444444u)); };
    // The pattern for one object is two random numbers, one absolute value and one creation, and
    // the expected list repeats it six times.
    const uint32_t P = game::F_06063504, A = k0::F_0601BBBC, S = game::F_06077FFC;
    run_rows({
        {"slot 9 without slot 8: 54, parameter 4, its two fields",
         9,
         7,
         0,
         empty_slot(8),
         54,
         {},
         [&](rig &r) {
             // The slot goes to 54 with 4 as its parameter, so an absent partner must not stop the
             // script or dereference the null pointer.
             EXPECT_EQ(r.param(), 4u);
             // The mask and the points change for slot 9 only; the slot 10 case below expects the
             // mask as filled.
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.f.get16(ACTOR + act::POINTS), 0u);
             untouched_desc(r);
         }},
        {"slot 10 without slot 2: 54, parameter 4",
         10,
         7,
         0,
         empty_slot(2),
         54,
         {},
         [&](rig &r) {
             EXPECT_EQ(r.param(), 4u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0x11u);
         }},
        {"slot 12 beside slot 0: facing 0, reset into action 50",
         12,
         7,
         0,
         nullptr,
         7,
         {RESET},
         [&](rig &r) {
             // The facing depends on which partner the slot has: 0 here beside slot 0, and 1 for
             // slot 11.
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 50u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 2u);
             // The first call only starts action 50. Objects may appear no earlier than the moment
             // inside that action.
             untouched_desc(r);
         }},
        {"slot 11 at timer 15: no moment yet",
         11,
         7,
         0,
         [&](rig &r) {
             moment(r);
             // One tick short. This has to follow moment(r), which sets the timer to 16.
             r.f.put16(ACTOR + act::FRAME_TIMER, 15);
         },
         7,
         {},
         [&](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
             // The facing is already set while waiting, but the actor must not be moved until the
             // moment arrives.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(0x11111111u));
             untouched_desc(r);
         }},
        {"slot 11 at its moment: placed, six objects, command 8 for 32 frames",
         11,
         7,
         0,
         moment,
         8,
         {P, P, A, S, P, P, A, S, P, P, A, S, P, P, A, S, P, P, A, S, P, P, A, S},
         [&](rig &r) {
             // The partner's 256.0 plus 64.0 gives 320.0; the depth is taken over as it is.
             const uint32_t x = 0x01000000u + 0x00400000u;
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(x));
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(0x00500000u));
             // Becomes the count of command 8, which follows at once.
             EXPECT_EQ(r.param(), 32u);
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), gt_hex(0x00500000u));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 20)), gt_hex(0xFFFF0000u));
             // Offset 20 is left out of the zeroed words because it carries -1.0, checked just
             // above.
             for (uint32_t o : {16u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(DESC + o), 0u) << o;
             // The actor's scale plus its half, rounded toward zero: -3 + -1 = -4. With a shifted
             // half it would be -5.
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 42)), gt_hex((uint16_t)-4));
             EXPECT_EQ(r.f.get8(DESC + 52), 67u);
             EXPECT_EQ(r.f.get8(DESC + 54), 0u);
             EXPECT_EQ(r.f.get8(DESC + 55), 1u);  // the facing its partner gave it
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 50)), gt_hex(0x1480u));
             // The fill pattern of the actor, so the value is copied and not a constant.
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 46)), gt_hex(0x1111u));
             // The width's half toward zero, the height as it stands; the last object's place.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(0x00180000u));
             EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(0x00200000u));
             // One description is rewritten and submitted six times, which is why only the last
             // object's numbers can be read after the run.
             EXPECT_EQ(gt_hex(r.f.calls[3].r[4]), gt_hex(DESC));
             // The eleventh random number, 10, is added to X and the twelfth, 0x50, is taken off
             // the height, so the objects scatter upward from the actor's height.
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(x + 10));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x11111111u - 0x50));
         }},
    });
}

// Commands 11 and 13: off past the right screen edge.
TEST(St103ScriptCommands, OffToTheRight) {
    run_rows({
        {"11: the jump to 256.0 past the edge, its frames less 9, 54",
         4,
         11,
         0,
         nullptr,
         54,
         {game::F_06062876},
         [](rig &r) {
             // 768.0 + 256.0 = 1024.0, with the actor's own depth kept, so the jump goes straight
             // off to the side.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(EDGE_R + 0x01000000u));
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(0x11111111u));
             EXPECT_EQ(r.f.calls[0].r[7], 0u);
             EXPECT_EQ(r.param(), 32u);
         }},
        {"13 starting: action 23 at 3.0 facing 0, short of the edge",
         4,
         13,
         0,
         [](rig &r) { r.f.put32(ACTOR + act::X, EDGE_R); },
         13,
         {RESET, STOP},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 1u);
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
             // 3.0 in 16.16. The untouched state word next to it shows that removal is not asked
             // for while the actor is still at the edge.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(0x00030000u));
             EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::STATE)), gt_hex(0x1111u));
         }},
        {"13 running, one unit short",
         4,
         13,
         0,
         [](rig &r) {
             // The action already being 23 is what makes this a later call: neither the reset nor
             // the stop is expected again.
             r.f.put8(ACTOR + act::ACTION, 23);
             // One unit is 1/65536 of a pixel. With the next case it fixes the test as X at or
             // past 832.0, not strictly past it.
             r.f.put32(ACTOR + act::X, EDGE_R + 0x00400000u - 1);
         },
         13,
         {},
         nullptr},
        {"13 at 64.0 past the edge: removal asked, finished",
         4,
         13,
         0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 23);
             r.f.put32(ACTOR + act::X, EDGE_R + 0x00400000u);
         },
         1,
         {},
         [](rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::STATE), 2u); }},
    });
}

// Names for the services in the call lists below. In the companion cases the answer of COUNT is
// handed to TAKE, so their order cannot change.
const uint32_t BURST = game::F_06062AE8, COUNT = k0::F_060094F4, TAKE = k0::F_06009478;
const uint32_t QUEUE = game::F_06064B84, ONLY = game::F_06064BAA, HEAD = game::F_06064C34;
const uint32_t DONE_SLOT = game::F_0606285C;

// Commands 14 and 18 (the companion object), 26 and 27 (the one object and its bursts).
TEST(St103ScriptCommands, Objects) {
    // Shared by commands 14 and 18. It reads calls[1], so it fits only cases whose list begins
    // with COUNT and TAKE.
    const auto companion = [](rig &r) {
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(0xB0u));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(0x210u));
        // The 3 that the COUNT stub answered, passed on as the third argument.
        EXPECT_EQ(r.f.calls[1].r[6], 3u);
        // The routine address given to the new object as the fourth argument.
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(game::F_0607D306));
        // The link back to the actor it accompanies.
        EXPECT_EQ(gt_hex(r.f.get32(OBJECT + 8)), gt_hex(ACTOR));
        EXPECT_EQ(gt_hex(r.f.get32(OBJECT + act::X)), gt_hex(0x11111111u));
        EXPECT_EQ(r.f.get32(OBJECT + act::HEIGHT), 0u);
        // One unit less than the actor's depth, 0x11111111 - 1, so the two never share the same
        // depth value.
        EXPECT_EQ(gt_hex(r.f.get32(OBJECT + act::DEPTH)), gt_hex(0x11111110u));
        EXPECT_EQ(r.f.get16(OBJECT + act::COLOUR), 80u);
        EXPECT_EQ(r.f.get16(OBJECT + act::SCALE), 0x1111u);
        EXPECT_EQ(r.f.get16(OBJECT + act::DEPTH_BIAS), 0x1111u);
        EXPECT_EQ(r.f.get16(OBJECT + 176), 0u);
        EXPECT_EQ(r.f.get16(OBJECT + act::MODE_TIMER), 48u);
        EXPECT_EQ(r.f.get8(OBJECT + act::FACING), 0x11u);
        EXPECT_EQ(r.f.get8(OBJECT + act::BIT), 0x11u);
        EXPECT_EQ(r.f.get8(OBJECT + act::SAVED_SIDE), 0x11u);
        // The saved side is filled from the actor but the side itself is left alone, so it keeps
        // the pattern of the raw records.
        EXPECT_EQ(r.f.get8(OBJECT + act::SIDE), 0x66u);
        EXPECT_EQ(r.f.get32(OBJECT + act::VX), 0x66666666u) << "no clearing";
    };
    const auto table_full = [](rig &r) { r.object = 0; };
    // With no records granted, nothing may be written through the null answer, and the area must
    // look as it was filled.
    const auto no_object = [](rig &r) { EXPECT_EQ(r.f.get32(OBJECT + 8), 0x66666666u); };
    run_rows({
        {"14: the companion, the jump to 144.0 past the base, then 2",
         4,
         14,
         9,
         nullptr,
         2,
         {COUNT, TAKE, game::F_06062876},
         [&](rig &r) {
             companion(r);
             // 512.0 + 144.0 = 656.0 is the jump's target, while the parameter left for command 2
             // is the plain base X, so the actor turns toward the base.
             EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), gt_hex(BASE_X + 0x00900000u));
             EXPECT_EQ(gt_hex(r.f.calls[2].r[6]), gt_hex(0x11111111u));
             EXPECT_EQ(r.f.calls[2].r[7], 0u);
             EXPECT_EQ(gt_hex(r.param()), gt_hex(BASE_X));
         }},
        {"14 with the table full waits", 4, 14, 9, table_full, 14, {COUNT, TAKE}, no_object},
        {"18: the companion and command slot 4; finished",
         4,
         18,
         9,
         nullptr,
         1,
         {COUNT, TAKE, DONE_SLOT},
         [&](rig &r) {
             companion(r);
             // The second argument is the actor's own slot number, in contrast to command 25,
             // which passes 10.
             EXPECT_EQ(r.f.calls[2].r[5], 4u);
             EXPECT_EQ(r.param(), 9u);
         }},
        {"18 with the table full waits", 4, 18, 9, table_full, 18, {COUNT, TAKE}, no_object},
        {"26 without a parameter: the burst only",
         4,
         26,
         0,
         nullptr,
         26,
         {BURST},
         [](rig &r) {
             EXPECT_EQ(r.f.calls[0].r[5], 0u);
             EXPECT_EQ(r.f.calls[0].r[6], 2u);
             // A parameter of 0 means that the object is not wanted yet, so only the burst runs
             // and the description stays blank.
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x44444444u));
         }},
        {"26: the object at the actor's middle, then 27 for 16 frames",
         4,
         26,
         1,
         [](rig &r) { r.f.put32(ACTOR + act::HEIGHT, 0x00800000u); },
         27,
         {BURST, game::F_06077FFC},
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x11111111u));
             // 128.0 less half the height of 32.0 is 112.0. Heights grow downward, so this is the
             // middle of the actor above its feet.
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x00700000u));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), gt_hex(0x11111111u));
             // Here the six words from 16 to 36 are all cleared; the other two descriptions each
             // carry one value among them.
             for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(r.f.get32(DESC + o), 0u) << o;
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 42)), gt_hex(0x200u));
             EXPECT_EQ(r.f.get8(DESC + 55), 0x11u);
             EXPECT_EQ(r.f.get16(DESC + 46), 0x1111u);
             EXPECT_EQ(r.f.get8(DESC + 54), 1u);
             EXPECT_EQ(r.f.get8(DESC + 52), 16u);
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 50)), gt_hex(0x1440u));
             EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(DESC));
             // The count for command 27, written only because the creation answered a nonzero
             // object.
             EXPECT_EQ(r.param(), 16u);
         }},
        {"26 with no object created: again next frame",
         4,
         26,
         1,
         [](rig &r) { r.created = 0; },
         26,
         {BURST, game::F_06077FFC},
         [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"27 counting", 4, 27, 2, nullptr, 27, {BURST}, [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"27 expired: action 0, finished",
         4,
         27,
         1,
         nullptr,
         1,
         {BURST, RESET},
         [](rig &r) { EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 0u); }},
    });
}

// Commands 15, 16, 17, 19 and 24: bursts, display words, the held pose and the turn to the leader.
TEST(St103ScriptCommands, BurstsAndLooks) {
    // The third argument follows the remaining count: 127 gives 3, 95 gives 2, and -40 gives -1
    // because the division goes toward zero. At 200 it stays at 3, so there is an upper bound.
    const auto burst_of = [](uint32_t n) {
        return [=](rig &r) {
            EXPECT_EQ(r.f.calls[0].r[5], 16u);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(n));
        };
    };
    // Takes the address of the records so that the same check serves the actor and its partner.
    const auto colour = [](uint32_t a, uint32_t v) {
        return [=](rig &r) { EXPECT_EQ(gt_hex(r.f.get16(a + act::COLOUR)), gt_hex(v)); };
    };
    // Gives both actors different base words, so a mix-up would show, and links the partner as the
    // actor's second part.
    const auto bases = [](rig &r) {
        r.f.put16(ACTOR + act::BASE_COLOUR, 0x0123);
        r.f.put16(PARTNER + act::BASE_COLOUR, 0x0456);
        r.f.put32(ACTOR + act::PART2, PARTNER);
        // With every bit set, clearing bits 10 to 12 (mask 0x1C00) leaves 0xE3FF and shows at once
        // whether any other bit was lost.
        r.f.put16(PARTNER + act::COLOUR, 0xFFFF);
    };
    run_rows({
        {"15 at 200: four objects", 4, 15, 200, nullptr, 15, {BURST}, burst_of(3)},
        {"15 at 127: a 32nd of it", 4, 15, 127, nullptr, 15, {BURST}, burst_of(3)},
        {"15 at 95", 4, 15, 95, nullptr, 15, {BURST}, burst_of(2)},
        {"15 at -40: toward zero", 4, 15, (uint32_t)-40, nullptr, 15, {BURST}, burst_of((uint32_t)-1)},
        {"15 expired: finished", 4, 15, 1, nullptr, 1, {BURST}, burst_of(0)},
        {"16: the base display word", 4, 16, 0, bases, 1, {}, colour(ACTOR, 0x0123)},
        {"16 at party position 3: the slot-6 actor's too",
         4,
         16,
         0,
         bases,
         1,
         {},
         colour(PARTNER, 0x0456),
         3},
        {"17 at party position 5: bits 10 to 12 of the part",
         4,
         17,
         0,
         bases,
         1,
         {},
         colour(PARTNER, 0xE3FF),
         5},
        {"17 elsewhere: nothing", 4, 17, 0, bases, 1, {}, colour(PARTNER, 0xFFFF), 4},
        {"19 first: reset into action 97",
         4,
         19,
         0,
         nullptr,
         19,
         {RESET, BURST},
         [](rig &r) { EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 97u); }},
        {"19 past step 1: held at step 2",
         4,
         19,
         0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 97);
             // One step too far: the command must bring it back to 2, not merely stop it from
             // advancing.
             r.f.put8(ACTOR + act::FRAME, 3);
         },
         19,
         {BURST},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::FRAME), 2u);
             // The timer is cleared on the held step, so the pose cannot run on; at step 1 the
             // next case expects the timer untouched.
             EXPECT_EQ(r.f.get16(ACTOR + act::FRAME_TIMER), 0u);
         }},
        {"19 at step 1 plays on",
         4,
         19,
         0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 97);
             r.f.put8(ACTOR + act::FRAME, 1);
         },
         19,
         {BURST},
         [](rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::FRAME_TIMER), 0x1111u); }},
        {"24: facing the leader, never ending",
         4,
         24,
         0,
         nullptr,
         24,
         {game::F_06062810},
         [](rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01000000u)); }},
    });
}

// Command 20: the party's messages.
TEST(St103ScriptCommands, PartyMessages) {
    // A nonzero first answer must end the command at once, with no second question and nothing
    // queued.
    const auto showing = [](rig &r) { r.message_heads = {1}; };
    // Nothing is showing at first, but something is after queueing. Only this second answer makes
    // position 5 add message 8.
    const auto shown_after = [](rig &r) { r.message_heads = {0, 5}; };
    // Collects the first argument of each queueing call and leaves out the head queries, so a case
    // can list its message numbers directly.
    const auto args = [](std::vector<uint32_t> v) {
        return [=](rig &r) {
            std::vector<uint32_t> got;
            for (const call_rec &k : r.f.calls)
                if (k.addr == QUEUE || k.addr == ONLY) got.push_back(k.r[4]);
            EXPECT_EQ(got, v);
        };
    };
    // The parts that vary are the party position, the slot and the top bit of a member's party
    // byte: 0x80 there means absent. In each case the command finishes in this one call.
    run_rows({
        {"a message showing: 1 and nothing queued", 1, 20, 0, showing, 1, {HEAD}, nullptr, 2},
        {"the slot's member absent",
         1,
         20,
         0,
         [](rig &r) { r.f.put8(k0::STORY_PARTY + 1, 0x80); },
         1,
         {HEAD},
         nullptr,
         2},
        {"position 2: messages 1 to 4",
         1,
         20,
         0,
         nullptr,
         1,
         {HEAD, QUEUE, QUEUE, QUEUE, QUEUE, HEAD},
         args({1, 2, 3, 4}),
         2},
        {"position 5 with a message after: 8 too",
         1,
         20,
         0,
         shown_after,
         1,
         {HEAD, QUEUE, QUEUE, QUEUE, QUEUE, HEAD, QUEUE},
         args({1, 2, 3, 7, 8}),
         5},
        {"position 1, slot 1 with slot 2 present: all replaced",
         1,
         20,
         0,
         nullptr,
         1,
         {HEAD, QUEUE, QUEUE, QUEUE, ONLY, HEAD},
         args({1, 2, 3, 0}),
         1},
        {"position 1, slot 1 with slot 2 absent",
         1,
         20,
         0,
         [](rig &r) { r.f.put8(k0::STORY_PARTY + 2, 0x80); },
         1,
         {HEAD, QUEUE, QUEUE, QUEUE, HEAD},
         args({1, 2, 3}),
         1},
        {"position 1, slot 2 with slot 1 present",
         2,
         20,
         0,
         nullptr,
         1,
         {HEAD, QUEUE, QUEUE, QUEUE, ONLY, HEAD},
         args({1, 2, 3, 0}),
         1},
        {"another position: messages 1 to 3",
         0,
         20,
         0,
         nullptr,
         1,
         {HEAD, QUEUE, QUEUE, QUEUE, HEAD},
         args({1, 2, 3}),
         255},
    });
}

// Commands 21, 22, 23 and 25: the timed actions, the charge-up and the report.
TEST(St103ScriptCommands, TimedActionsAndReport) {
    // Checks the action alone, for commands whose mode is not fixed by the case.
    const auto action = [](uint32_t a) {
        return [=](rig &r) { EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), a); };
    };
    // Compares in hexadecimal, so that negative counts read as their 32-bit patterns when a case
    // fails.
    const auto param_is = [](uint32_t p) { return [=](rig &r) { EXPECT_EQ(gt_hex(r.param()), gt_hex(p)); }; };
    const auto act97 = [](rig &r) { r.f.put8(ACTOR + act::ACTION, 97); };
    run_rows({
        {"21 first: action 88 in mode 2, the count from 1",
         4,
         21,
         0,
         nullptr,
         21,
         {RESET, STOP},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 88u);
             EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 2u);
             // Parameter 0 marks the first call and the count goes straight to 1, so the setup is
             // not repeated on the next frame.
             EXPECT_EQ(r.param(), 1u);
         }},
        {"21 counting", 4, 21, 126, nullptr, 21, {}, param_is(127)},
        {"21 at 128: the dash, finished",
         4,
         21,
         127,
         nullptr,
         1,
         {RESET},
         [](rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
             // 4.0, a little faster than the 3.0 of command 13, which uses the same action 23. The
             // count rises from 127 to 128 and ends in this same call.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(0x00040000u));
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
         }},
        {"22 waiting", 4, 22, 3, nullptr, 22, {}, param_is(2)},
        {"22 expired: action 88 for 128",
         4,
         22,
         1,
         nullptr,
         22,
         {RESET},
         [&](rig &r) {
             // The first expiry starts action 88 and reloads the parameter with 128. The second
             // one, told apart by the action already being 88, stands up and finishes.
             action(88)(r);
             param_is(128)(r);
         }},
        {"22 in 88, expired: standing, finished",
         4,
         22,
         1,
         [](rig &r) { r.f.put8(ACTOR + act::ACTION, 88); },
         1,
         {RESET},
         action(16)},
        {"23 below 0: the pad held and pressed",
         4,
         23,
         (uint32_t)-70,
         nullptr,
         23,
         {BURST},
         [&](rig &r) {
             // The command imitates pad input by writing the held and pressed words, and does so
             // only while the count is below 0.
             EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::HELD)), gt_hex(0x0080u));
             EXPECT_EQ(r.f.get16(ACTOR + act::PRESSED), 4u);
             EXPECT_EQ(r.f.get8(ACTOR + act::REACTION), 0x11u);
             // -70 counts up to -69, and a 64th of that toward zero is -1. An arithmetic shift
             // would give -2.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex((uint32_t)-1));
             param_is((uint32_t)-69)(r);
         }},
        {"23 at 0: the reaction bytes, standing becomes 97",
         4,
         23,
         0,
         [](rig &r) { r.f.put8(ACTOR + act::ACTION, 16); },
         23,
         {RESET, BURST},
         [&](rig &r) {
             // The reaction bytes appear only once the count is no longer negative, as the case
             // before this one shows.
             EXPECT_EQ(r.f.get8(ACTOR + act::REACTION), 14u);
             EXPECT_EQ(r.f.get8(ACTOR + act::STRENGTH), 26u);
             action(97)(r);
             // Still the filled value, so the pad is not written any more at 0.
             EXPECT_EQ(r.f.get16(ACTOR + act::HELD), 0x1111u);
         }},
        {"23 in 97 at step 2: held there, a 64th of the count",
         4,
         23,
         130,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 97);
             r.f.put8(ACTOR + act::FRAME, 2);
         },
         23,
         {BURST},
         [](rig &r) {
             // The step itself stays at 2 because its timer is cleared on each call. The burst
             // size is 130 / 64 = 2.
             EXPECT_EQ(r.f.get16(ACTOR + act::FRAME_TIMER), 0u);
             EXPECT_EQ(r.f.calls[0].r[6], 2u);
         }},
        {"23 reaching 192 in 97: on to 19", 4, 23, 191, act97, 19, {BURST}, param_is(192)},
        {"23 past 192 in another action: held at 192", 4, 23, 250, nullptr, 23, {BURST}, param_is(192)},
        {"25 walking to 80.0 short of slot 7",
         4,
         25,
         0,
         nullptr,
         25,
         {game::F_06062970},
         [](rig &r) {
             // 256.0 - 80.0 = 176.0 at the partner's depth. The parameter stays 0 until the walk
             // ends and then becomes 1, which selects the waiting half of the command.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01000000u - 0x00500000u));
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(0x00500000u));
             EXPECT_EQ(r.param(), 0u);
         }},
        {"25 arrived (or jumping): parameter 1",
         4,
         25,
         0,
         [](rig &r) { r.walk_r0 = 0; },
         25,
         {game::F_06062970},
         param_is(1)},
        {"25 arrived but not standing waits", 4, 25, 1, nullptr, 25, {}, nullptr},
        {"25 standing: the report",
         4,
         25,
         1,
         [](rig &r) { r.f.put8(ACTOR + act::ACTION, 16); },
         1,
         {game::F_06062810, RESET, DONE_SLOT},
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01000000u));
             // The number reported is 10, although the command runs in slot 4.
             EXPECT_EQ(r.f.calls[2].r[5], 10u);
             EXPECT_EQ(r.f.get16(ACTOR + act::CHANGED), 1u);
             // Sets the parameter of slot 7, a different slot. Commands that wait for a nonzero
             // parameter, as 43 does, can be released this way.
             EXPECT_EQ(r.f.get32(RECORD + 80 + 4 * 7), 1u);
         }},
    });
}

// Its low byte tells whether the animation has ended; commands 33 and 40 wait on it.
const uint32_t ANIM_END = game::F_0606EFB8;

// Commands 28 to 41: draw orders, leaps, placements above the floor, actions from the parameter, the
// drop and its brake, growing stretches and the start of three other actors.
TEST(St103ScriptCommands, LeapsDropsAndTimedActions) {
    // Builds a check for one 32-bit actor field. The offset is printed on failure, because several
    // of these are combined in one case.
    const auto field32 = [](uint32_t o, uint32_t v) {
        return [=](rig &r) { EXPECT_EQ(gt_hex(r.f.get32(ACTOR + o)), gt_hex(v)) << o; };
    };
    const auto field16 = [](uint32_t o, uint32_t v) {
        return [=](rig &r) { EXPECT_EQ(gt_hex(r.f.get16(ACTOR + o)), gt_hex(v)) << o; };
    };
    const auto field8 = [](uint32_t o, uint32_t v) {
        return [=](rig &r) { EXPECT_EQ(gt_hex(r.f.get8(ACTOR + o)), gt_hex(v)) << o; };
    };
    // Runs the checks in turn. They do not stop at a failure, so one run reports each wrong field
    // of a case.
    const auto all = [](std::vector<std::function<void(rig &)>> v) {
        return [=](rig &r) {
            for (const auto &k : v) k(r);
        };
    };
    // The draw order is chosen by exact depth: 504 at 0, 503 at 96.0 and 502 at 192.0. Another
    // depth, such as 48.0, keeps the order it had.
    const auto at_depth = [](uint32_t z) { return [=](rig &r) { r.f.put32(ACTOR + act::DEPTH, z); }; };
    // A leaper with a rise of -3.0 and a pull of 0.5 (each an eighth, toward zero), height 32.0.
    const auto leaper = [](int32_t height, uint32_t action) {
        return [=](rig &r) {
            // An eighth of 0x00030001 is 0x6000 with the remainder dropped, and it is expected
            // negated as the starting height speed, 0xFFFFA000.
            r.f.put32(PARAMS + 16, 0x00030001u);
            // This is -15. An eighth toward zero is -1, expected with its sign turned as a pull of
            // 1, whereas a shift would give -2 and so 2.
            r.f.put32(PARAMS + 20, 0xFFFFFFF1u);
            r.f.put8(ACTOR + act::ACTION, action);
            // The floor is at -32.0, so the limit below comes to -48.0.
            r.f.put32(ACTOR + act::FLOOR, 0xFFE00000u);
            r.f.put32(ACTOR + act::HEIGHT, (uint32_t)height);
            // Odd values again to show the rounding at the top: -3 halves to -1, and 7 turned and
            // halved gives -3.
            r.f.put32(ACTOR + act::VHEIGHT, 0xFFFFFFFDu);
            r.f.put32(ACTOR + act::AHEIGHT, 0x7u);
        };
    };
    // Half of 32.0 above the floor. A height equal to LIMIT already counts as the top and LIMIT +
    // 1 does not, since smaller heights are higher.
    const int32_t LIMIT = (int32_t)0xFFE00000 - 0x00100000;  // the floor less half the height
    // Puts the floor at 128.0, away from 0, so a command that forgot to add the floor would give a
    // visibly wrong height.
    const auto on_floor = [](int32_t height) {
        return [=](rig &r) {
            r.f.put32(ACTOR + act::FLOOR, 0x00800000u);
            r.f.put32(ACTOR + act::HEIGHT, (uint32_t)height);
        };
    };
    run_rows({
        {"28 at depth 0: order 504, then 29", 4, 28, 0, at_depth(0), 29, {}, field16(act::DEPTH_BIAS, 504)},
        {"28 at 96.0: 503", 4, 28, 0, at_depth(0x00600000u), 29, {}, field16(act::DEPTH_BIAS, 503)},
        {"28 at 192.0: 502", 4, 28, 0, at_depth(0x00C00000u), 29, {}, field16(act::DEPTH_BIAS, 502)},
        {"28 at 48.0: kept", 4, 28, 0, at_depth(0x00300000u), 29, {}, field16(act::DEPTH_BIAS, 0x1111)},
        {"29 first: the leap set up, still below the limit",
         4,
         29,
         0,
         leaper(LIMIT + 1, 0),
         29,
         {RESET, STOP},
         all({field8(act::ACTION, 27), field8(act::FRAME, 1), field8(act::MOTION, 0),
              field32(act::VHEIGHT, 0xFFFFA000u), field32(act::AHEIGHT, 0x1u),
              field32(act::FLOOR, 0xFFE00000u)})},
        {"29 first call already high: the bounce at once",
         4,
         29,
         0,
         leaper(LIMIT, 0),
         1,
         {RESET, STOP},
         all({field32(act::VHEIGHT, 0xFFFFD000u), field32(act::AHEIGHT, 0), field8(act::MOTION, 5)})},
        {"29 at the top: the pull turned and halved, the speed halved",
         4,
         29,
         0,
         leaper(LIMIT - 1, 27),
         1,
         {},
         all({field32(act::VHEIGHT, 0xFFFFFFFFu), field32(act::AHEIGHT, 0xFFFFFFFDu),
              field8(act::MOTION, 5)})},
        {"29 rising", 4, 29, 0, leaper(LIMIT + 1, 27), 29, {}, field8(act::MOTION, 0x11)},
        {"30: 64.0 above the floor at the base",
         4,
         30,
         0,
         nullptr,
         1,
         {RESET, STOP},
         all({field8(act::ACTION, 0), field8(act::MOTION, 0), field32(act::X, BASE_X),
              field32(act::FLOOR, 0xFFC00000u), field32(act::HEIGHT, 0xFFC00000u),
              field16(act::DEPTH_BIAS, 506)})},
        {"31: the parameter's action", 4, 31, 0x1234, nullptr, 1, {RESET}, field8(act::ACTION, 0x34)},
        {"32: the parameter's action, then 33",
         4,
         32,
         0x1235,
         nullptr,
         33,
         {RESET},
         field8(act::ACTION, 0x35)},
        {"33 playing", 4, 33, 0, nullptr, 33, {ANIM_END}, field8(act::ACTION, 0x11)},
        {"33 played through: action 0, then 30",
         4,
         33,
         0,
         [](rig &r) { r.f.stub_ret(game::F_0606EFB8, 0x101); },
         30,
         {ANIM_END, RESET},
         field8(act::ACTION, 0)},
        {"34: the drop from 192.0 above",
         4,
         34,
         0,
         on_floor(0),
         35,
         {RESET},
         all({field8(act::ACTION, 3), field32(act::X, BASE_X + 0xC0000u),
              field32(act::HEIGHT, 0x00800000u - 0x00C00000u), field32(act::VHEIGHT, 0x8000u)})},
        {"35 above 112.0: falling on",
         4,
         35,
         0,
         [&](rig &r) {
             // One unit higher than 112.0 above the floor, that is just under 16.0, where the
             // brake must not act yet.
             on_floor(0x00800000 - 0x00700000 - 1)(r);
             r.f.put32(ACTOR + act::VHEIGHT, 0x8000);
         },
         35,
         {},
         field32(act::VHEIGHT, 0x8000)},
        {"35 braking",
         4,
         35,
         0,
         [&](rig &r) {
             on_floor(0x00800000 - 0x00700000)(r);
             // The brake takes 0x100 off the speed on each call, so 0x101 leaves 1 and the fall
             // goes on.
             r.f.put32(ACTOR + act::VHEIGHT, 0x101);
         },
         35,
         {},
         field32(act::VHEIGHT, 1)},
        {"35 stopped: finished",
         4,
         35,
         0,
         [&](rig &r) {
             on_floor(0x00800000)(r);
             // 0x100 - 0x100 reaches 0, which ends the command and calls the stop service.
             r.f.put32(ACTOR + act::VHEIGHT, 0x100);
         },
         1,
         {STOP},
         nullptr},
        {"36 first: action 5, the stretch from 0",
         4,
         36,
         0,
         nullptr,
         36,
         {RESET},
         all({field8(act::ACTION, 5), field16(act::STRETCH_X, 4)})},
        {"36 at 252: past 255, finished",
         4,
         36,
         0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 5);
             // The stretch grows by 4 a call: 252 becomes 256, which is past 255 and ends the
             // command.
             r.f.put16(ACTOR + act::STRETCH_X, 252);
         },
         1,
         {},
         field16(act::STRETCH_X, 256)},
        {"39 interrupted: restarted in action 11",
         4,
         39,
         0,
         [](rig &r) {
             // An action other than 11 means that something else has taken over. The stretch then
             // starts again from 0 and reads 4 after this call, not 204.
             r.f.put8(ACTOR + act::ACTION, 5);
             r.f.put16(ACTOR + act::STRETCH_X, 200);
         },
         39,
         {RESET},
         all({field8(act::ACTION, 11), field16(act::STRETCH_X, 4)})},
        {"37 expired: action 7", 4, 37, 1, nullptr, 1, {RESET}, field8(act::ACTION, 7)},
        {"37 counting", 4, 37, 3, nullptr, 37, {}, nullptr},
        {"38 with a parameter: past the base facing 1",
         4,
         38,
         1,
         on_floor(0),
         1,
         {RESET},
         all({field8(act::ACTION, 9), field32(act::X, BASE_X + 0x00300000u), field8(act::FACING, 1),
              field32(act::HEIGHT, 0x00800000u - 0x00600000u)})},
        {"38 without: before it facing 0",
         4,
         38,
         0,
         on_floor(0),
         1,
         {RESET},
         all({field32(act::X, BASE_X - 0x00300000u), field8(act::FACING, 0)})},
        {"40 first: action 12, playing", 4, 40, 0, nullptr, 40, {RESET, ANIM_END}, field8(act::ACTION, 12)},
        {"40 played through: action 3 48.0 above the floor",
         4,
         40,
         0,
         [&](rig &r) {
             on_floor(0)(r);
             r.f.put8(ACTOR + act::ACTION, 12);
             // Replaces the rig's answer for this case: a low byte of 1 means that the animation
             // has ended.
             r.f.stub_ret(game::F_0606EFB8, 1);
         },
         1,
         {ANIM_END, RESET},
         all({field8(act::ACTION, 3), field32(act::HEIGHT, 0x00800000u - 0x00300000u)})},
        {"41 first: action 13, the stretch from 0",
         4,
         41,
         5,
         nullptr,
         41,
         {RESET},
         all({field8(act::ACTION, 13), field16(act::STRETCH_Y, 4)})},
        {"41 grown: the count",
         4,
         41,
         5,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 13);
             // At 256 the stretch is complete, and only from then on does the parameter count
             // down.
             r.f.put16(ACTOR + act::STRETCH_Y, 256);
         },
         41,
         {},
         [](rig &r) { EXPECT_EQ(r.param(), 4u); }},
        {"41 at the end of the count: slots 10 to 12 on 30, then 42",
         4,
         41,
         1,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 13);
             r.f.put16(ACTOR + act::STRETCH_Y, 256);
         },
         42,
         {},
         [](rig &r) {
             // The count that command 42 starts with.
             EXPECT_EQ(r.param(), 192u);
             // The end of the count starts three other slots on command 30. The slots on either
             // side, 9 and 13, are checked so that a wrong loop bound is noticed.
             for (uint32_t k = 10; k <= 12; ++k) EXPECT_EQ(r.f.get8(RECORD + 12 + k), 30u) << k;
             EXPECT_EQ(r.f.get8(RECORD + 12 + 9), 0u);
             EXPECT_EQ(r.f.get8(RECORD + 12 + 13), 0u);
         }},
    });
}

// Commands 42 to 53: growing in with rising objects, the slot-9 start, the bounce, scripted input,
// the walk and the jump off, and the ends.
TEST(St103ScriptCommands, GrowingInInputAndExits) {
    const auto field32 = [](uint32_t o, uint32_t v) {
        return [=](rig &r) { EXPECT_EQ(gt_hex(r.f.get32(ACTOR + o)), gt_hex(v)) << o; };
    };
    const auto field16 = [](uint32_t o, uint32_t v) {
        return [=](rig &r) { EXPECT_EQ(gt_hex(r.f.get16(ACTOR + o)), gt_hex(v)) << o; };
    };
    const auto field8 = [](uint32_t o, uint32_t v) {
        return [=](rig &r) { EXPECT_EQ(gt_hex(r.f.get8(ACTOR + o)), gt_hex(v)) << o; };
    };
    const auto all = [](std::vector<std::function<void(rig &)>> v) {
        return [=](rig &r) {
            for (const auto &k : v) k(r);
        };
    };
    const auto param_is = [](uint32_t p) { return [=](rig &r) { EXPECT_EQ(gt_hex(r.param()), gt_hex(p)); }; };
    // A later call of command 43: action 16 is already set, so the setup is skipped and only the
    // growth and the objects remain.
    const auto growing = [](uint32_t stretch) {
        return [=](rig &r) {
            r.f.put8(ACTOR + act::ACTION, 16);
            // The stretch before the call. An object is due when the grown value is a multiple of
            // 16: 12 becomes 16 and gives one, 16 becomes 20 and gives none.
            r.f.put16(ACTOR + act::STRETCH_X, stretch);
            r.f.put32(ACTOR + act::X, 0x01000000u);
            r.f.put32(ACTOR + act::HEIGHT, 0x00400000u);
            r.f.put16(ACTOR + act::SCALE, 0x0180);
            r.f.put16(ACTOR + act::DEPTH_BIAS, 504);
            // -1.0 for X and 3.0 for the height, so the two offsets cannot be confused.
            r.randoms = {0xFFFF0000u, 0x00030000u};
        };
    };
    // An object of command 43 takes two random numbers and one creation, without the absolute
    // value that command 7 uses.
    const uint32_t P = game::F_06063504, S = game::F_06077FFC;
    // Marks the call as a later one for commands 44 and 48, which set up action 88 only when it is
    // not already running.
    const auto a88 = [](rig &r) { r.f.put8(ACTOR + act::ACTION, 88); };
    run_rows({
        {"42 expired: the slot-7 parameter 1",
         4,
         42,
         1,
         nullptr,
         1,
         {},
         [](rig &r) { EXPECT_EQ(r.f.get32(RECORD + 80 + 4 * 7), 1u); }},
        {"43 without its start signal", 4, 43, 0, nullptr, 43, {}, field8(act::ACTION, 0x11)},
        {"43 first: standing 64.0 up at the base, no object yet",
         4,
         43,
         1,
         nullptr,
         43,
         {RESET, STOP},
         all({field8(act::ACTION, 16), field8(act::MOTION, 0), field32(act::X, BASE_X),
              field32(act::FLOOR, 0xFFC00000u), field32(act::HEIGHT, 0xFFC00000u),
              field16(act::DEPTH_BIAS, 504), field16(act::STRETCH_X, 4)})},
        {"43 at the fourth call: one object",
         4,
         43,
         1,
         growing(12),
         43,
         {P, P, S},
         [](rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(0x00180000u));
             // Half the height, 16.0, is the range here.
             EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(0x00100000u));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x01000000u - 0x10000u));
             // 64.0 - 16.0 + 3.0 = 51.0: the scatter is around the actor's middle and keeps its
             // sign.
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x00400000u - 0x00100000u + 0x00030000u));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), gt_hex(0x11111111u));
             for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(r.f.get32(DESC + o), 0u) << o;
             // -0.125 in 16.16. It is the one nonzero word of this group, which is why offset 32
             // is missing from the loop above.
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 32)), gt_hex(0xFFFFE000u));
             // The actor's scale as it stands, without the extra half that command 7 adds.
             EXPECT_EQ(gt_hex(r.f.get16(DESC + 42)), gt_hex(0x0180u));
             EXPECT_EQ(r.f.get8(DESC + 52), 22u);
             EXPECT_EQ(r.f.get8(DESC + 54), 1u);
             EXPECT_EQ(r.f.get16(DESC + 50), 80u);
             EXPECT_EQ(r.f.get8(DESC + 55), 0x11u);
             // One more than the actor's draw order of 504.
             EXPECT_EQ(r.f.get16(DESC + 46), 505u);
         }},
        {"43 between objects", 4, 43, 1, growing(16), 43, {}, field16(act::STRETCH_X, 20)},
        {"43 at the 64th call: the last object, finished",
         4,
         43,
         1,
         growing(252),
         1,
         {P, P, S},
         field16(act::STRETCH_X, 256)},
        {"44 first: action 88 for 128",
         4,
         44,
         7,
         nullptr,
         44,
         {RESET},
         all({param_is(127), field8(act::ACTION, 88)})},
        {"44 at 96: slot 9 on command 32 with action 14",
         4,
         44,
         96,
         a88,
         44,
         {},
         [](rig &r) {
             // Command 32 takes its action from the parameter, so both must be written for slot 9:
             // 14 as the action and 32 as the command. This happens at a count of 96 only.
             EXPECT_EQ(r.f.get32(RECORD + 80 + 4 * 9), 14u);
             EXPECT_EQ(r.f.get8(RECORD + 12 + 9), 32u);
         }},
        {"44 already in 88 below 96: no start",
         4,
         44,
         50,
         a88,
         44,
         {},
         [](rig &r) { EXPECT_EQ(r.f.get8(RECORD + 12 + 9), 0u); }},
        {"44 expired: standing", 4, 44, 1, a88, 1, {RESET}, field8(act::ACTION, 16)},
        {"45 first, below the limit: the leap in front",
         4,
         45,
         0,
         [](rig &r) {
             r.f.put32(PARAMS + 16, 0x00030001u);
             r.f.put32(PARAMS + 20, 0xFFFFFFF1u);
             // With floor and height both 0 the limit is -16.0, so the actor is still below it and
             // the leap is merely set up.
             r.f.put32(ACTOR + act::FLOOR, 0);
             r.f.put32(ACTOR + act::HEIGHT, 0);
         },
         45,
         {RESET, STOP},
         all({field8(act::ACTION, 27), field8(act::MOTION, 0), field16(act::DEPTH_BIAS, 0),
              field32(act::VHEIGHT, 0xFFFFA000u), field32(act::AHEIGHT, 1), field8(act::FRAME, 0x11)})},
        {"45 at the top: the pull turned and halved, floor 0, the speed kept",
         4,
         45,
         0,
         [](rig &r) {
             r.f.put8(ACTOR + act::ACTION, 27);
             // A floor of 16.0 less half the height of 32.0 puts the limit at exactly 0, the
             // actor's height, so this call is already the top.
             r.f.put32(ACTOR + act::FLOOR, 0x00100000u);
             r.f.put32(ACTOR + act::HEIGHT, 0);
             // Expected unchanged afterwards, whereas command 29 halves it at the same point; only
             // the pull is turned and halved here.
             r.f.put32(ACTOR + act::VHEIGHT, 0xFFFFFFFDu);
             r.f.put32(ACTOR + act::AHEIGHT, 7);
         },
         1,
         {},
         all({field32(act::VHEIGHT, 0xFFFFFFFDu), field32(act::AHEIGHT, 0xFFFFFFFDu), field32(act::FLOOR, 0),
              field8(act::MOTION, 5)})},
        {"46 counting", 4, 46, 2, nullptr, 46, {}, all({param_is(1), field16(act::HELD, 0x1111)})},
        {"46 standing: the input again",
         4,
         46,
         0,
         [](rig &r) { r.f.put8(ACTOR + act::ACTION, 16); },
         46,
         {},
         all({field8(act::BOX_MASK, 0xFF), field16(act::HELD, 0x00A0), field16(act::PRESSED, 4)})},
        {"46 acting: the leader's X, then 2",
         4,
         46,
         0,
         nullptr,
         2,
         {},
         all({param_is(0x01000000u), field16(act::PRESSED, 4)})},
        {"47 first: parameter 1, pad 2, facing 1",
         4,
         47,
         0,
         [](rig &r) { r.f.put32(ACTOR + act::X, 0); },
         47,
         {},
         all({param_is(1), field8(act::BOX_MASK, 0xFF), field16(act::HELD, 2), field8(act::FACING, 1),
              field32(act::AX, 0x11111111u)})},
        {"47 on: the counter byte runs, no pull",
         4,
         47,
         1,
         [](rig &r) { r.f.put32(ACTOR + act::X, 0); },
         47,
         {},
         all({field8(act::STRENGTH, 0x12), field32(act::AX, 0), field8(act::BOX_MASK, 0x11)})},
        {"47 at 48.0 past the edge: removal and 55",
         4,
         47,
         1,
         [](rig &r) {
             // 768.0 + 48.0 = 816.0 is the point of removal. The expected AX keeps its fill, so
             // the clearing seen in the case before is skipped on this call.
             r.f.put32(ACTOR + act::X, EDGE_R + 0x00300000u);
             r.f.put8(ACTOR + act::STRENGTH, 0);
         },
         55,
         {},
         all({field16(act::STATE, 2), field32(act::AX, 0x11111111u)})},
        {"48 first: action 88, four objects",
         4,
         48,
         0,
         nullptr,
         48,
         {RESET, BURST},
         [&](rig &r) {
             field8(act::ACTION, 88)(r);
             // The burst is the second call here because the reset comes first. The setup loads
             // 128 and the same call already takes 1 off, leaving 127.
             EXPECT_EQ(r.f.calls[1].r[6], 3u);
             param_is(127)(r);
         }},
        {"48 low: a 32nd", 4, 48, 70, a88, 48, {BURST}, [](rig &r) { EXPECT_EQ(r.f.calls[0].r[6], 2u); }},
        {"48 expired: standing", 4, 48, 1, a88, 1, {BURST, RESET}, field8(act::ACTION, 16)},
        {"49 slot 3 beside the leader",
         3,
         49,
         0,
         nullptr,
         49,
         {game::F_06062970},
         [](rig &r) {
             // 256.0 + 112.0 = 368.0 at depth 96.0. Slot 2 gets 48.0 in place of 112.0, so the
             // followers do not share a place.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01000000u + 0x00700000u));
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), gt_hex(0x00600000u));
         }},
        {"49 slot 2 arrived: base X, then 2",
         2,
         49,
         0,
         [](rig &r) { r.walk_r0 = 0; },
         2,
         {game::F_06062970},
         [&](rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01000000u + 0x00300000u));
             // As with command 5, the base X is left behind for command 2 to turn toward.
             param_is(BASE_X)(r);
         }},
        {"50 present: finished, nothing else", 1, 50, 0, nullptr, 1, {}, field8(act::ACTION, 0x11)},
        {"50 absent: the jump off to the left, 54",
         1,
         50,
         0,
         [](rig &r) {
             // The top bit of the slot's party byte marks the member as absent. Without it the
             // command finishes at once and calls nothing.
             r.f.put8(k0::STORY_PARTY + 1, 0x80);
             r.f.put32(game::CAMERA + cam::EDGE_L, 0x02000000u);
             // Given as 2.0 so that the turned sign, -2.0, can be seen.
             r.f.put32(ACTOR + act::VX, 0x00020000u);
         },
         54,
         {game::F_06062876},
         [&](rig &r) {
             // The left edge at 512.0 less 256.0 is 256.0, the mirror image of the jump in command
             // 11.
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x01000000u));
             EXPECT_EQ(r.f.calls[0].r[7], 0u);
             param_is(32)(r);
             field8(act::ACTION, 29)(r);
             // The filled 0x11 with its lowest bit flipped: the facing is turned round and not set
             // to a fixed side.
             field8(act::FACING, 0x10)(r);
             field32(act::VX, 0xFFFE0000u)(r);
         }},
        {"51: action 114 in mode 17, 55",
         4,
         51,
         0,
         nullptr,
         55,
         {RESET},
         all({field8(act::ACTION, 114), field8(act::MOTION, 17)})},
        {"52 expired: action 88 in mode 2",
         4,
         52,
         1,
         nullptr,
         1,
         {RESET},
         all({field8(act::ACTION, 88), field8(act::MOTION, 2)})},
        {"53 with parameter 1: removed at once, 55", 4, 53, 1, nullptr, 55, {}, field16(act::STATE, 2)},
        {"53 counting", 4, 53, 2, nullptr, 53, {}, field16(act::STATE, 0x1111)},
        {"54: nothing", 4, 54, 2, nullptr, 54, {}, param_is(2)},
    });
}

}  // namespace
