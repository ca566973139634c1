// The scene's actor command step: the slot lookup, the idle bytes and an offset of no known handler; one
// frame of each command (its result, its follow-up and what it did); the counted sequences over many
// frames; and the entries inside the commands, run on the step's frame with their registers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/st122/st122.h"
#include "st122_rig.h"
#include "stage/command_exit_cases.h"

namespace {

// Holds a command byte for each slot at +12 and a parameter word for each slot at +80. For the
// default slot 9 these are +21 and +116. The word at +56 is the reference X. Checks that use a
// bare offset such as REC + 112 are reaching another slot's word: 80 + 4 * 8 is slot 8's.
constexpr uint32_t REC = 0x060C6000u;      // the scene record
constexpr uint32_t ACTOR = 0x060C6200u;    // the stepped actor
// The test actors lie 0x200 bytes apart, so a field offset below 0x200 cannot reach into the next
// one, and one fill from ACTOR to the end of the parameter block clears them together.
constexpr uint32_t FIRST = 0x060C6400u;    // the slot-0 actor
constexpr uint32_t SIXTH = 0x060C6600u;    // the slot-6 actor
constexpr uint32_t SEVENTH = 0x060C6800u;  // the slot-7 actor
constexpr uint32_t EIGHTH = 0x060C6A00u;   // the slot-8 actor
constexpr uint32_t THIRTEENTH = 0x060C6C00u;
constexpr uint32_t BLOCK = 0x060C6E00u;   // the 320-byte object the allocator hands out
constexpr uint32_t PART = 0x060C7000u;    // the linked part
constexpr uint32_t PARAMS = 0x060C7200u;  // the actor's parameter block
// Positions and speeds are 16.16 fixed point, so this is 768.0, and a constant such as 0x00600000
// reads as 96.0.
constexpr uint32_t X0 = 0x03000000u;      // the record's reference X
constexpr uint32_t DESC = game::SPAWN_REQUEST;
// The table holds 16-bit offsets measured from BASE, which lies 6 bytes before the table itself.
// Command 2 has entry 0, and its offset is 0x0609C508 - 0x0609C4A2 = 0x66.
constexpr uint32_t TABLE = 0x0609C4A8u, BASE = 0x0609C4A2u;

// The handlers of commands 2 to 49, in command order.
constexpr uint32_t HANDLERS[48] = {
    0x0609C508, 0x0609C53A, 0x0609C582, 0x0609C69A, 0x0609C7CC, 0x0609C7F4, 0x0609C8E8, 0x0609CA58,
    0x0609CB0C, 0x0609CB34, 0x0609CB6E, 0x0609CBD0, 0x0609CCA0, 0x0609CD20, 0x0609CDF4, 0x0609CE8E,
    0x0609CF24, 0x0609D030, 0x0609D064, 0x0609D124, 0x0609D1E4, 0x0609D222, 0x0609D2C0, 0x0609D398,
    0x0609D404, 0x0609D42A, 0x0609D450, 0x0609D47E, 0x0609D4C2, 0x0609D52C, 0x0609D576, 0x0609D5AA,
    0x0609D618, 0x0609D678, 0x0609D6D4, 0x0609D760, 0x0609D7A0, 0x0609D950, 0x0609D9CE, 0x0609DAAC,
    0x0609DB20, 0x0609DBBC, 0x0609DC58, 0x0609DCF8, 0x0609DD74, 0x0609DD98, 0x0609DDD0, 0x0609DDF6};

// The stubs capture this object and read its fields when they are called, so a test can change
// anim_end, walk, block or the others after construction and still steer the next run. For the
// same reason a rig has to stay where it was built: a copy's stubs would go on reading the first
// object.
struct rig {
    guest_fixture f{&st122_module};
    // Slot 9 is none of the slots the constructor fills, so the stepped actor stands apart from
    // the actors that commands look up by a fixed slot number.
    uint32_t slot = 9, role = 0xFF;
    // Defaults for the stubbed calls: the animation is running, the walk has not arrived, and both
    // the allocator and the spawn succeed. A case changes just the answer it is about; 0 in block
    // or spawned plays the failure.
    uint32_t anim_end = 0, walk = 1, block = BLOCK, spawned = 0x060C7400u, jump = 40;
    std::vector<uint32_t> heads;  // successive queue heads (then 0)
    size_t head_at = 0;

    rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(ACTOR, PARAMS + 64, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_PARTY, k0::STORY_PARTY + 32, 0);
        // The spawn request starts as 0x22 bytes instead of zeros, so a check can tell a field the
        // command cleared from one it never wrote.
        f.fill(DESC, DESC + 56, 0x22);
        f.put32(REC + 56, X0);
        // Entry i belongs to command i + 2. The subtraction leaves the offset that the step adds
        // back to BASE, and the largest, 0x0609DDF6 - BASE = 0x1954, fits a positive signed 16-bit
        // value.
        for (int i = 0; i < 48; ++i) f.put16(TABLE + 2 * i, HANDLERS[i] - BASE);
        f.put32(ACTOR + act::PARAMS, PARAMS);
        // Neither this word nor the next divides evenly by 8: 0x00050007 leaves 7 and 0x00008009
        // leaves 1. Commands 24 and 40 take an eighth of them, and the remainders make the
        // rounding direction visible in the result.
        f.put32(PARAMS + 16, 0x00050007);
        f.put32(PARAMS + 20, 0x00008009);
        f.put32(PARAMS + 24, 0x00300000);
        f.put32(PARAMS + 28, 0x00600000);
        f.put32(ACTOR + act::X, 0x02000000);
        f.put32(ACTOR + act::DEPTH, 0x00600000);
        // Puts actors in the slots that commands name directly. The other slots stay null, slot 9
        // included, until put_actor runs.
        for (auto [s, a] :
             {std::pair{0u, FIRST}, {6u, SIXTH}, {7u, SEVENTH}, {8u, EIGHTH}, {13u, THIRTEENTH}})
            f.put32(k0::STORY_ACTORS + 4 * s, a);
        f.put32(FIRST + act::X, 0x02800000);
        f.put32(SEVENTH + act::X, 0x02400000);
        // Heights grow downward: 0xFFE00000 is -32.0, which is 32.0 up. The expected heights below
        // follow the same sign.
        f.put32(SEVENTH + act::HEIGHT, 0xFFE00000);
        f.put32(SEVENTH + act::DEPTH, 0x00C00000);
        f.put32(EIGHTH + act::X, 0x02600000);
        f.put32(EIGHTH + act::DEPTH, 0x00300000);
        // The camera edges are 256.0 and 1024.0. The commands that leave the screen are tested
        // against these plus a margin, for example 0x04000000 + 96.0 = 0x04600000.
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x04000000);
        // Each read of the queue head takes the next entry of heads, then 0 once the list is used
        // up. A case can therefore show an empty queue on the first read and a pending message on
        // the second.
        f.stub(game::F_06064C34,
               [this](sh2_ctx &c) { c.r[0] = head_at < heads.size() ? heads[head_at++] : 0; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = anim_end; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk; });
        f.stub(game::F_06062876, [this](sh2_ctx &c) { c.r[0] = jump; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { c.r[0] = spawned; });
        // Returns a quarter of the limit it is given, which turns the scatter of the sparkle into
        // fixed numbers: 0x00180000 gives 0x00060000 and 0x00300000 gives 0x000C0000.
        f.stub(game::F_06063504, [](sh2_ctx &c) { c.r[0] = c.r[4] / 4; });
        // These calls are recorded but change nothing. An action, frame or speed found in the
        // actor afterwards was therefore written by the step itself, not by the routine it called.
        for (uint32_t a : {game::F_0606C5F0, game::F_060627F0, game::F_0606285C, game::F_06062810,
                           game::F_06062AE8, game::F_06064B84, game::F_06064BAA})
            f.stub(a);
    }
    // Kept out of the constructor because a test may first pick another slot. Without this call
    // the slot stays null, which is what the empty-slot case relies on. For a slot the constructor
    // filled, it replaces that actor with the stepped one.
    void put_actor() { f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR); }
    void command(uint8_t c, uint32_t p) {
        f.put8(REC + 12 + slot, c);
        f.put32(REC + 80 + 4 * slot, p);
    }
    uint32_t cmd() const { return f.get8(REC + 12 + slot); }
    uint32_t param() const { return f.get32(REC + 80 + 4 * slot); }
    // Runs one frame. The step takes the slot in R4, the record in R5 and the role in R6, and
    // leaves its result in R0. Actor and record memory carry over between calls, so repeated calls
    // play successive frames.
    uint32_t run() {
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = role;
        f.run(st122::F_0609C3FC);
        return f.c.r[0];
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    uint32_t a8(uint32_t off) const { return f.get8(ACTOR + off); }
    uint32_t a16(uint32_t off) const { return f.get16(ACTOR + off); }
    std::string a32(uint32_t off) const { return gt_hex(f.get32(ACTOR + off)); }
    // Collects R4 of each message call in call order, so comparing with a list checks the order of
    // the lines as well as which ones were sent.
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St122CommandStep, EmptySlotIdleBytesAndForeignOffsets) {
    {
        SCOPED_TRACE("empty slot: -1, nothing written");
        rig r;
        r.command(5, 7);
        // An empty allowed list means that no RAM may change, so the command byte and the
        // parameter must both survive the step.
        r.f.expect_ram_only({});
        EXPECT_EQ(gt_hex(r.run()), "FFFFFFFF");
        EXPECT_TRUE(r.f.calls.empty());
    }
    // 0, 1 and the values outside 2 to 49 have no handler to run. 49 does have a table entry, but
    // it points at 0x0609DDF6, the exit that just reads the byte back, so it idles like the rest.
    // The negative values check the sign extension: the byte 0x80 has to come back as 0xFFFFFF80.
    for (int8_t c : {0, 1, -1, -128, 49, 50, 51, 127}) {
        SCOPED_TRACE(c);
        rig r;
        r.put_actor();
        r.command((uint8_t)c, 7);
        r.f.expect_ram_only({});
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)c) << "the byte, sign-extended";
        EXPECT_EQ(r.f.c.r[3], r.slot) << "the common exit leaves the slot in R3";
        EXPECT_TRUE(r.f.calls.empty());
    }
    {
        SCOPED_TRACE("an offset of no handler continues at the table base + offset");
        rig r;
        r.put_actor();
        r.command(26, 3);
        // Overwrites the entry of command 26, index 26 - 2 = 24. The offset is signed: 0xFFF0 is
        // -16, so the step has to continue at BASE - 0x10. An unsigned reading would land almost
        // 64 KB further on.
        r.f.put16(TABLE + 2 * 24, 0xFFF0);
        r.f.stub(BASE - 0x10);
        r.f.c.r[4] = r.slot, r.f.c.r[5] = REC, r.f.c.r[6] = 0;
        // Sets the registers by hand and uses run_raw, because control leaves for a stubbed
        // address and not through the step's own exit. For that reason the case looks at the
        // recorded calls and not at a result.
        r.f.run_raw(st122::F_0609C3FC);
        EXPECT_EQ(r.count(BASE - 0x10), 1u);
        EXPECT_EQ(r.count(game::F_0606C5F0), 0u) << "command 26's handler did not run";
    }
}

// One frame of a command: the byte returned and left, and what it did.
struct cmd_case {
    const char *name;
    uint8_t cmd;
    uint32_t param;
    // Runs on the fresh rig before the actor is installed and the command written. It may
    // therefore change the slot, but whatever it puts in the stepped slot's own byte or parameter
    // is overwritten.
    std::function<void(rig &)> given;
    // Compared in full with R0, and by its low byte with the command byte left in the record, so a
    // handler that returns a follow-up without storing it fails.
    uint32_t result;
    std::function<void(rig &)> check;
};

void run_cases(const std::vector<cmd_case> &rows) {
    for (const cmd_case &w : rows) {
        SCOPED_TRACE(std::string(w.name) + " (command " + std::to_string(w.cmd) + ")");
        rig r;
        // Has to come before put_actor and command, since both use the slot and the command 39
        // case changes it here.
        if (w.given) w.given(r);
        r.put_actor();
        r.command(w.cmd, w.param);
        EXPECT_EQ(r.run(), w.result);
        EXPECT_EQ(r.cmd(), w.result & 0xFFu);
        if (w.check) w.check(r);
    }
}

void in_action(rig &r, uint32_t a) {
    r.f.put8(ACTOR + act::ACTION, a);
}

TEST(St122CommandStep, PlacementAndMarksBySlot) {
    struct row {
        uint32_t slot, x, z, facing, resets;
    };
    // Command 4 places the actor relative to the record's reference X by slot, and ends at once
    // with 1. Slot 7 is the one row that also expects a reset and action 1. Slot 3 has no place of
    // its own here: its row expects the rig's starting X 0x02000000 and depth 0x00600000 back.
    for (const row &w : {row{7, X0 + 0x00200000u, 0, 1, 1}, row{8, X0 + 0x00400000u, 0x00600000u, 1, 0},
                         row{10, X0 + 0x01400000u, 0x00C00000u, 0, 0},
                         row{11, X0 + 0x01400000u, 0x00600000u, 0, 0}, row{12, X0 + 0x01400000u, 0, 0, 0},
                         row{13, X0 + 0x01000000u, 0, 1, 0}, row{3, 0x02000000u, 0x00600000u, 0, 0}}) {
        SCOPED_TRACE("command 4, slot " + std::to_string(w.slot));
        rig r;
        r.slot = w.slot;
        r.put_actor();
        r.command(4, 0);
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(r.a32(act::X), gt_hex(w.x));
        EXPECT_EQ(r.a32(act::DEPTH), gt_hex(w.z));
        EXPECT_EQ(r.a8(act::FACING), w.facing);
        EXPECT_EQ(r.count(game::F_0606C5F0), w.resets);
        EXPECT_EQ(r.a8(act::ACTION), w.resets ? 1u : 0u);
    }
    struct mark {
        uint8_t cmd;
        uint32_t slot, x, z;
    };
    // The X and depth each slot is sent to. Slot 0 under command 5, for instance, goes to
    // 0x03000000 - 0x00A00000 = 0x02600000, 160.0 before the reference X. Command 44 uses the same
    // walk with other marks.
    for (const mark &w :
         {mark{5, 0, X0 - 0x00A00000u, 0}, mark{5, 1, X0 - 0x00600000u, 0},
          mark{5, 2, X0 - 0x00600000u, 0x00600000u}, mark{5, 3, X0 - 0x00200000u, 0x00600000u},
          mark{5, 7, X0 + 0x00600000u, 0}, mark{5, 10, X0 + 0x00300000u, 0x00C00000u},
          mark{5, 11, X0 + 0x00100000u, 0x00600000u}, mark{5, 12, X0 + 0x00700000u, 0},
          mark{5, 13, 0x02800000u, 0x00C00000u}, mark{44, 1, 0x02B00000u, 0},
          mark{44, 2, 0x02B00000u, 0x00600000u}, mark{44, 3, 0x02F00000u, 0x00600000u}}) {
        // Both answers of the walk call are tried on each mark. While it returns 1, the command
        // and its parameter 9 have to stay. At 0 the slot goes to command 2 with the reference X
        // as parameter, which command 2 reads as the X to face.
        for (uint32_t walk : {1u, 0u}) {
            SCOPED_TRACE("command " + std::to_string(w.cmd) + ", slot " + std::to_string(w.slot) +
                         (walk ? ", on the way" : ", arrived"));
            rig r;
            r.slot = w.slot, r.walk = walk;
            r.put_actor();
            r.command(w.cmd, 9);
            EXPECT_EQ(r.run(), walk ? w.cmd : 2u);
            const auto calls = calls_to(r.f, game::F_06062970);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].r[4], ACTOR);
            EXPECT_EQ(gt_hex(calls[0].r[5]), gt_hex(w.x));
            EXPECT_EQ(gt_hex(calls[0].r[6]), gt_hex(w.z));
            EXPECT_EQ(gt_hex(r.param()), gt_hex(walk ? 9u : X0));
        }
    }
}

// Each row is a single frame on a fresh rig. A result equal to the row's own command means it
// stays, 1 means it is done, and another number is the command that follows. 50 marks an actor
// that has been removed; the first test shows that the step passes this byte through unchanged.
TEST(St122CommandStep, OneFrameCommands) {
    run_cases({
        {"2 standing: faces the parameter's X, done", 2, 0x01110000, [](rig &r) { in_action(r, 16); }, 1,
         [](rig &r) {
             // The parameter has a value that occurs nowhere else in the rig, so finding it in R5
             // shows that it came from the slot's word and not from an actor's position.
             const auto t = calls_to(r.f, game::F_06062810);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_EQ(gt_hex(t[0].r[5]), "01110000");
         }},
        {"2 not standing: stays", 2, 0, nullptr, 2, [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"3 with X below the floor word: stays", 3, 0,
         [](rig &r) { r.f.put32(ACTOR + act::FLOOR, 0x02100000); }, 3,
         [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"3 with X at the floor word: turned, action 1, done", 3, 0,
         [](rig &r) { r.f.put32(ACTOR + act::FLOOR, 0x02000000); }, 1,
         [](rig &r) {
             // X equal to the word at FLOOR already passes: 0x02000000 against 0x02000000 ends the
             // command, while 0x02100000 in the case before keeps it waiting. Here that field is
             // compared with X, not with a height.
             EXPECT_EQ(r.count(game::F_06062810), 1u);
             EXPECT_EQ(r.a8(act::ACTION), 1u);
         }},
        {"6: action 160 in motion mode 2", 6, 0, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 160u);
             EXPECT_EQ(r.a8(act::MOTION), 2u);
         }},
        {"7 at parameter 0: motion mode 0, the depth bias 16", 7, 0,
         [](rig &r) { r.f.put8(ACTOR + act::MOTION, 9); }, 7,
         [](rig &r) {
             // The mode was preset to 9, so the 0 found here is a real write. X keeps its starting
             // value because parameter 0 does not tie the actor to slot 7.
             EXPECT_EQ(r.a8(act::MOTION), 0u);
             EXPECT_EQ(r.a16(act::DEPTH_BIAS), 16u);
             EXPECT_EQ(r.a32(act::X), "02000000");
         }},
        {"7 carried: action 67, at slot 7's X + 16.0 and height", 7, 1, nullptr, 7,
         [](rig &r) {
             // Slot 7 stands at 0x02400000; adding 16.0, or 0x00100000, gives 0x02500000. The
             // height is taken over unchanged.
             EXPECT_EQ(r.a8(act::ACTION), 67u);
             EXPECT_EQ(r.a32(act::X), "02500000");
             EXPECT_EQ(r.a32(act::HEIGHT), "FFE00000");
         }},
        {"7 in action 67 at frame 1: held; slot 7 done: standing, motion 1, command 5", 7, 1,
         [](rig &r) {
             // The preset timer 5 has to come back as 0, which is how frame 1 is held. Slot 7's
             // command byte is set to 1, done, and that is what releases this actor into command
             // 5.
             in_action(r, 67);
             r.f.put8(ACTOR + act::FRAME, 1);
             r.f.put16(ACTOR + act::FRAME_TIMER, 5);
             r.f.put8(REC + 12 + 7, 1);
         },
         5,
         [](rig &r) {
             EXPECT_EQ(r.a16(act::FRAME_TIMER), 0u);
             EXPECT_EQ(r.a8(act::ACTION), 16u);
             EXPECT_EQ(r.a8(act::MOTION), 1u);
         }},
        {"8 short of slot 13: the run at 4.0 set up, stays", 8, 0,
         [](rig &r) { r.f.put32(THIRTEENTH + act::X, 0x02100001); }, 8,
         [](rig &r) {
             // The run goes on until the actor's X plus 16.0 reaches slot 13. 0x02000000 +
             // 0x00100000 falls one unit short of 0x02100001, so no object is asked for yet; the
             // next two cases put slot 13 exactly at the limit.
             EXPECT_EQ(r.a8(act::ACTION), 23u);
             EXPECT_EQ(r.a32(act::VX), "00040000");
             EXPECT_EQ(r.count(k0::F_06009478), 0u);
         }},
        {"8 at slot 13 without a free record: stays", 8, 0,
         [](rig &r) {
             // Without an object the jump is not made and the command stays, so the next frame can
             // try again from the same state.
             in_action(r, 23);
             r.f.put32(THIRTEENTH + act::X, 0x02100000);
             r.block = 0;
         },
         8, [](rig &r) { EXPECT_EQ(r.count(game::F_06062876), 0u); }},
        {"8 at slot 13: the companion, the jump, slot 13 rides, command 2", 8, 0,
         [](rig &r) {
             in_action(r, 23);
             r.f.put32(THIRTEENTH + act::X, 0x02100000);
         },
         2,
         [](rig &r) {
             const auto j = calls_to(r.f, game::F_06062876);
             ASSERT_EQ(j.size(), 1u);
             EXPECT_EQ(gt_hex(j[0].r[5]), "02C00000");
             EXPECT_EQ(j[0].r[7], 48u);
             // 80 + 4 * 13 = 132 is slot 13's parameter word. 1 is the value with which the
             // command 7 cases above place an actor at slot 7, so this write makes the other actor
             // ride along.
             EXPECT_EQ(r.f.get32(REC + 132), 1u);
             EXPECT_EQ(gt_hex(r.param()), gt_hex(X0));
             EXPECT_EQ(r.f.get32(BLOCK + obj::PARENT), ACTOR);
             EXPECT_EQ(r.count(game::F_0606285C), 0u);
         }},
        {"9 backing off: action 69 at -0.5, the count", 9, 3, nullptr, 9,
         [](rig &r) {
             // The parameter counts the frames of backing off, here 3 to 2. 0xFFFF8000 is -0.5 a
             // frame. The cases with parameter 0 below show the run that follows.
             EXPECT_EQ(r.a8(act::ACTION), 69u);
             EXPECT_EQ(r.a32(act::VX), "FFFF8000");
             EXPECT_EQ(r.param(), 2u);
         }},
        {"9 past the right edge + 96.0: removed, command 50", 9, 0,
         [](rig &r) { r.f.put32(ACTOR + act::X, 0x04600000); }, 50,
         [](rig &r) {
             // The limit is inclusive: 0x04000000 + 0x00600000 = 0x04600000 already removes the
             // actor, while 0x045FFFFF in the next case goes on running. The action and the speed
             // of 2.0 are set even in the frame that removes it.
             EXPECT_EQ(r.a8(act::ACTION), 23u);
             EXPECT_EQ(r.a32(act::VX), "00020000");
             EXPECT_EQ(r.a16(act::STATE), 2u);
         }},
        {"9 short of the edge: running, stays", 9, 0, [](rig &r) { r.f.put32(ACTOR + act::X, 0x045FFFFF); },
         9, [](rig &r) { EXPECT_EQ(r.a16(act::STATE), 0u); }},
        {"10 standing: the pad word, stays", 10, 0, [](rig &r) { in_action(r, 16); }, 10,
         [](rig &r) { EXPECT_EQ(r.a16(act::HELD), 0x2020u); }},
        {"10 moving: done", 10, 0, nullptr, 1, [](rig &r) { EXPECT_EQ(r.a16(act::HELD), 0x2020u); }},
        {"11 role 3: the colour for slot 6 too", 11, 0,
         [](rig &r) {
             // The two actors get different base colours, so the checks show that each receives
             // its own and that one is not copied to the other.
             r.role = 3;
             r.f.put16(ACTOR + act::BASE_COLOUR, 0x12);
             r.f.put16(SIXTH + act::BASE_COLOUR, 0x34);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a16(act::COLOUR), 0x12u);
             EXPECT_EQ(r.f.get16(SIXTH + act::COLOUR), 0x34u);
         }},
        {"11 other role: the actor alone", 11, 0, [](rig &r) { r.f.put16(SIXTH + act::BASE_COLOUR, 0x34); },
         1, [](rig &r) { EXPECT_EQ(r.f.get16(SIXTH + act::COLOUR), 0u); }},
        {"12 role 5: the linked part's bits 10-12 cleared", 12, 0,
         [](rig &r) {
             // All bits are set beforehand so that the mask shows: 0xFFFF without bits 10 to 12,
             // which are 0x1C00, leaves 0xE3FF.
             r.role = 5;
             r.f.put32(ACTOR + act::PART2, PART);
             r.f.put16(PART + act::COLOUR, 0xFFFF);
         },
         1, [](rig &r) { EXPECT_EQ(r.f.get16(PART + act::COLOUR), 0xE3FFu); }},
        {"13 counting: stays", 13, 2, nullptr, 13, [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"13: the companion object, input slot 4, done", 13, 0,
         [](rig &r) {
             // Each field gets its own value, so a copy from the wrong field into the companion
             // object would be noticed below.
             r.f.put8(ACTOR + act::FACING, 1);
             r.f.put16(ACTOR + act::DEPTH_BIAS, 0x1F5);
             r.f.put16(ACTOR + act::SCALE, 0x120);
             r.f.put8(ACTOR + act::BIT, 6);
             r.f.put8(ACTOR + act::SIDE, 2);
         },
         1,
         [](rig &r) {
             // The size 320 goes to the first call, and the 3 it returns has to arrive in R6 of
             // the allocator. This ties the two calls together: the second cannot be made before
             // the first has answered.
             const auto n = calls_to(r.f, k0::F_060094F4), a = calls_to(r.f, k0::F_06009478);
             ASSERT_EQ(a.size(), 1u);
             EXPECT_EQ(n[0].r[4], 320u);
             EXPECT_EQ(a[0].r[4], 0xB0u);
             EXPECT_EQ(a[0].r[5], 0x210u);
             EXPECT_EQ(a[0].r[6], 3u);
             EXPECT_EQ(gt_hex(a[0].r[7]), gt_hex(game::F_0607D306));
             EXPECT_EQ(r.f.get16(BLOCK + obj::COLOUR), 80u);
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + obj::X)), "02000000");
             // One unit less than the actor's depth of 0x00600000, so the companion never shares
             // its exact depth.
             EXPECT_EQ(gt_hex(r.f.get32(BLOCK + obj::DEPTH)), "005FFFFF");
             EXPECT_EQ(r.f.get8(BLOCK + obj::FACING), 1u);
             EXPECT_EQ(r.f.get16(BLOCK + obj::DEPTH_BIAS), 0x1F5u);
             EXPECT_EQ(r.f.get16(BLOCK + obj::SCALE), 0x120u);
             EXPECT_EQ(r.f.get8(BLOCK + obj::BIT), 6u);
             EXPECT_EQ(r.f.get8(BLOCK + obj::SAVED_SIDE), 2u);
             EXPECT_EQ(r.f.get16(BLOCK + obj::COUNTER), 48u);
             const auto d = calls_to(r.f, game::F_0606285C);
             ASSERT_EQ(d.size(), 1u);
             EXPECT_EQ(d[0].r[5], 4u);
         }},
        {"13 without a free record: stays", 13, 0, [](rig &r) { r.block = 0; }, 13,
         [](rig &r) { EXPECT_EQ(r.count(game::F_0606285C), 0u); }},
        {"14 first frame: action 97, bursts of four", 14, 0, nullptr, 14,
         [](rig &r) {
             // The count in R6 is one less than the number in the burst: 3 stands for a burst of
             // four.
             EXPECT_EQ(r.a8(act::ACTION), 97u);
             const auto b = calls_to(r.f, game::F_06062AE8);
             ASSERT_EQ(b.size(), 1u);
             EXPECT_EQ(b[0].r[5], 16u);
             EXPECT_EQ(b[0].r[6], 3u);
         }},
        {"14 past frame 1: frame 2 held, no reset", 14, 0,
         [](rig &r) {
             // With action 97 already set, no reset may happen. A frame that has run past 1 is put
             // back to 2 and its timer cleared, so the pose holds for as long as the command
             // lasts.
             in_action(r, 97);
             r.f.put8(ACTOR + act::FRAME, 5);
             r.f.put16(ACTOR + act::FRAME_TIMER, 3);
         },
         14,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::FRAME), 2u);
             EXPECT_EQ(r.a16(act::FRAME_TIMER), 0u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
         }},
        {"16 first frame: action 88, motion 2, parameter 1", 16, 0, nullptr, 16,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 88u);
             EXPECT_EQ(r.a8(act::MOTION), 2u);
             EXPECT_EQ(r.param(), 1u);
         }},
        {"16 at 127: the run at 4.0 toward +X, done", 16, 127,
         [](rig &r) { r.f.put8(ACTOR + act::FACING, 1); }, 1,
         [](rig &r) {
             // 127 counts up to 128, and that is the frame in which the command ends. Facing was
             // preset to 1, so the 0 below shows that the actor really was turned.
             EXPECT_EQ(r.param(), 128u);
             EXPECT_EQ(r.a8(act::ACTION), 23u);
             EXPECT_EQ(r.a32(act::VX), "00040000");
             EXPECT_EQ(r.a8(act::FACING), 0u);
         }},
        {"17 with 1 on entry: action 88 for 128 frames at once", 17, 1, nullptr, 17,
         [](rig &r) {
             // Parameter 1 means two things here, and the action byte tells them apart. Outside
             // action 88 it starts the stretch of 128 frames; inside action 88, as in the next
             // case, it is the last count and ends it.
             EXPECT_EQ(r.a8(act::ACTION), 88u);
             EXPECT_EQ(r.param(), 128u);
         }},
        {"17 in action 88 at 1: standing, done", 17, 1, [](rig &r) { in_action(r, 88); }, 1,
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 16u); }},
        {"18 at -63: the pad words, the burst count 0 (toward zero)", 18, 0xFFFFFFC1u,
         [](rig &r) {
             // Action 5 is chosen because it is not one of the command's own. The count in R6 fits
             // parameter / 64 rounded toward zero: -63 gives 0, where an arithmetic shift would
             // give -1, and 191 in a later case gives 2. The parameter counts up, from -63 to -62.
             in_action(r, 5);
             r.f.put8(ACTOR + act::FRAME, 2);
             r.f.put16(ACTOR + act::FRAME_TIMER, 3);
         },
         18,
         [](rig &r) {
             EXPECT_EQ(r.a16(act::HELD), 0x80u);
             EXPECT_EQ(r.a16(act::PRESSED), 4u);
             EXPECT_EQ(r.a16(act::FRAME_TIMER), 0u) << "a negative parameter holds frame 2 in any action";
             EXPECT_EQ(calls_to(r.f, game::F_06062AE8).at(0).r[6], 0u);
             EXPECT_EQ(gt_hex(r.param()), "FFFFFFC2");
         }},
        {"18 at 0 standing: the reaction bytes, action 97", 18, 0, [](rig &r) { in_action(r, 16); }, 18,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::REACTION), 14u);
             EXPECT_EQ(r.a8(act::STRENGTH), 26u);
             EXPECT_EQ(r.a8(act::ACTION), 97u);
         }},
        {"18 at 191 in action 97: 192 kept, command 14", 18, 191, [](rig &r) { in_action(r, 97); }, 14,
         [](rig &r) {
             // The parameter still rises to 192 in the frame that hands over to command 14. The
             // handover also needs action 97: the next case reaches 192 in another action and
             // stays in 18.
             EXPECT_EQ(r.param(), 192u);
             EXPECT_EQ(calls_to(r.f, game::F_06062AE8).at(0).r[6], 2u);
         }},
        {"18 at 191 in another action: 192 kept, stays", 18, 191, [](rig &r) { in_action(r, 5); }, 18,
         [](rig &r) { EXPECT_EQ(r.param(), 192u); }},
        {"19: faces the slot-0 actor, stays", 19, 0, nullptr, 19,
         [](rig &r) { EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810).at(0).r[5]), "02800000"); }},
        {"20 walking: to slot 8's X - 80.0 at its depth; arrived: parameter 1", 20, 0,
         [](rig &r) { r.walk = 0; }, 20,
         [](rig &r) {
             // Slot 8 stands at 0x02600000, and 80.0 less is 0x02100000. Parameter 0 means still
             // walking; the arrival stores 1, which sends the next frame to the second half of the
             // command.
             const auto w = calls_to(r.f, game::F_06062970);
             ASSERT_EQ(w.size(), 1u);
             EXPECT_EQ(gt_hex(w[0].r[5]), "02100000");
             EXPECT_EQ(gt_hex(w[0].r[6]), "00300000");
             EXPECT_EQ(r.param(), 1u);
         }},
        {"20 there and standing: turned to slot 8, input slot 10, slot 8's parameter 1", 20, 1,
         [](rig &r) { in_action(r, 16); }, 1,
         [](rig &r) {
             // The turn uses slot 8's real X, not the walking mark 80.0 before it. The last check
             // is on slot 8's parameter word at 80 + 4 * 8 = 112, through which this actor signals
             // the other.
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810).at(0).r[5]), "02600000");
             EXPECT_EQ(calls_to(r.f, game::F_0606285C).at(0).r[5], 10u);
             EXPECT_EQ(r.a16(act::CHANGED), 1u);
             EXPECT_EQ(r.f.get32(REC + 112), 1u);
         }},
        {"21 at 0: bursts, stays", 21, 0, nullptr, 21,
         [](rig &r) { EXPECT_EQ(r.count(game::F_06077FFC), 0u); }},
        {"21: the flash at the actor's middle, then 22 for 16 frames", 21, 1,
         [](rig &r) {
             // The actor is 16.0 up, and the flash has to appear 48.0 above that: 0xFFF00000 -
             // 0x00300000 = 0xFFC00000.
             r.f.put32(ACTOR + act::HEIGHT, 0xFFF00000);
             r.f.put16(ACTOR + act::DEPTH_BIAS, 0x1F6);
             r.f.put8(ACTOR + act::FACING, 1);
         },
         22,
         [](rig &r) {
             EXPECT_EQ(r.param(), 16u);
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), "FFC00000");
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), "00600000");
             EXPECT_EQ(r.f.get16(DESC + 42), 0x200u);
             EXPECT_EQ(r.f.get16(DESC + 46), 0x1F6u);
             EXPECT_EQ(r.f.get16(DESC + 50), 0x1440u);
             EXPECT_EQ(r.f.get8(DESC + 52), 16u);
             EXPECT_EQ(r.f.get8(DESC + 55), 1u);
             // The 0x22 filling proves that this field and the ones at +40 and +48 are left alone,
             // while the word at +36 is deliberately cleared. If the spawn fails, the next case
             // keeps command 21 and its parameter 1, so the flash is tried again.
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 0)), "22222222") << "the owner is not written";
             EXPECT_EQ(r.f.get16(DESC + 40), 0x2222u);
             EXPECT_EQ(r.f.get16(DESC + 48), 0x2222u);
             EXPECT_EQ(r.f.get32(DESC + 36), 0u);
         }},
        {"21 without an object: stays", 21, 1, [](rig &r) { r.spawned = 0; }, 21,
         [](rig &r) { EXPECT_EQ(r.param(), 1u); }},
        {"22 at 1: action 0, done", 22, 1, [](rig &r) { in_action(r, 9); }, 1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 0u);
             EXPECT_EQ(calls_to(r.f, game::F_06062AE8).at(0).r[6], 2u);
         }},
        {"23 at depth 96.0: bias 503, command 24", 23, 0, nullptr, 24,
         [](rig &r) { EXPECT_EQ(r.a16(act::DEPTH_BIAS), 503u); }},
        {"23 at another depth: the bias kept", 23, 0,
         [](rig &r) {
             // A depth other than 96.0 together with a bias of 7 shows that the bias of 503 is
             // tied to that one depth. The command goes on to 24 in both cases.
             r.f.put32(ACTOR + act::DEPTH, 0x00300000);
             r.f.put16(ACTOR + act::DEPTH_BIAS, 7);
         },
         24, [](rig &r) { EXPECT_EQ(r.a16(act::DEPTH_BIAS), 7u); }},
        {"24 first frame: action 27 from frame 1, an eighth up, the floor 32.0 up", 24, 0, nullptr, 24,
         [](rig &r) {
             // The eighth is rounded toward zero before it is negated: 0x00050007 / 8 = 0xA000,
             // giving 0xFFFF6000, and 0x00008009 / 8 = 0x1001, giving 0xFFFFEFFF. Negating first
             // and shifting right would be one off in both.
             EXPECT_EQ(r.a8(act::ACTION), 27u);
             EXPECT_EQ(r.a8(act::FRAME), 1u);
             EXPECT_EQ(r.a32(act::VHEIGHT), gt_hex((uint32_t)(-(0x00050007 / 8))));
             EXPECT_EQ(r.a32(act::AHEIGHT), gt_hex((uint32_t)(-(0x00008009 / 8))));
             EXPECT_EQ(r.a32(act::FLOOR), "FFE00000");
         }},
        {"24 already in action 27: only the height test (passed)", 24, 0,
         [](rig &r) {
             // Being in action 27 already skips the set-up, so the preset floor must survive. Once
             // the height test passes, speed is halved and gravity negated and halved, both toward
             // zero: -65533 / 2 = -32766 and -257 / 2 = -128. A plain right shift would give
             // -32767 and -129.
             in_action(r, 27);
             r.f.put32(ACTOR + act::FLOOR, 0x00100000);
             r.f.put32(ACTOR + act::HEIGHT, 0xFFE00000);
             r.f.put32(ACTOR + act::VHEIGHT, 0xFFFF0003);
             r.f.put32(ACTOR + act::AHEIGHT, 0x00000101);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
             EXPECT_EQ(r.a32(act::FLOOR), "00100000");
             EXPECT_EQ(r.a32(act::VHEIGHT), gt_hex((uint32_t)((int32_t)0xFFFF0003 / 2)));
             EXPECT_EQ(r.a32(act::AHEIGHT), gt_hex((uint32_t)(-0x101 / 2)));
             EXPECT_EQ(r.a8(act::MOTION), 5u);
         }},
        {"25: back at the reference X, 64.0 up, bias 506", 25, 0, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.a32(act::X), gt_hex(X0));
             EXPECT_EQ(r.a32(act::FLOOR), "FFC00000");
             EXPECT_EQ(r.a32(act::HEIGHT), "FFC00000");
             EXPECT_EQ(r.a16(act::DEPTH_BIAS), 506u);
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
         }},
        {"26: the parameter's low byte as the action", 26, 0x1234, nullptr, 1,
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 0x34u); }},
        {"27: the action, then 28", 27, 0x0E, nullptr, 28, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 14u); }},
        {"28 running: stays", 28, 0, [](rig &r) { r.anim_end = 0x100; }, 28, nullptr},
        {"28 ended: action 0, then 25", 28, 0,
         [](rig &r) {
             // The answer 1 ends the animation, while 0x100 in the case before counts as still
             // running. So it is not enough to test the returned word for being non-zero.
             r.anim_end = 1;
             in_action(r, 14);
         },
         25, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 0u); }},
        {"29: action 3 192.0 up, sinking at 0.5, then 30", 29, 0,
         [](rig &r) { r.f.put32(ACTOR + act::FLOOR, 0x00100000); }, 30,
         [](rig &r) {
             // The height is measured from the floor word, not from zero: a floor of 16.0 less
             // 192.0 is -176.0, or 0xFF500000.
             EXPECT_EQ(r.a32(act::X), gt_hex(X0 + 0x000C0000u));
             EXPECT_EQ(r.a32(act::HEIGHT), "FF500000");
             EXPECT_EQ(r.a32(act::VHEIGHT), "00008000");
         }},
        {"30 still more than 112.0 up: waits without braking", 30, 0,
         [](rig &r) {
             // One unit more than 112.0 above the floor, which is 0 here, so the speed must not
             // change. The next case stands at exactly 0xFF900000 and brakes by 0x100, from 0x8000
             // to 0x7F00. From the 0.5 that command 29 sets, this takes 128 frames to reach 0.
             r.f.put32(ACTOR + act::HEIGHT, 0xFF8FFFFF);
             r.f.put32(ACTOR + act::VHEIGHT, 0x8000);
         },
         30, [](rig &r) { EXPECT_EQ(r.a32(act::VHEIGHT), "00008000"); }},
        {"30 within 112.0: brakes", 30, 0,
         [](rig &r) {
             r.f.put32(ACTOR + act::HEIGHT, 0xFF900000);
             r.f.put32(ACTOR + act::VHEIGHT, 0x8000);
         },
         30, [](rig &r) { EXPECT_EQ(r.a32(act::VHEIGHT), "00007F00"); }},
        {"30 braked to 0: stopped, done", 30, 0, [](rig &r) { r.f.put32(ACTOR + act::VHEIGHT, 0x100); }, 1,
         [](rig &r) { EXPECT_EQ(r.count(game::F_060627F0), 1u); }},
        {"31 already in action 5: keeps counting from +170", 31, 0,
         [](rig &r) {
             // The stretch grows by 4 a frame, and 0xFC + 4 = 0x100 is full. Since action 5 is
             // already set, the set-up with its reset is skipped and the count carries on from
             // where it was.
             in_action(r, 5);
             r.f.put16(ACTOR + act::STRETCH_X, 0xFC);
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a16(act::STRETCH_X), 0x100u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
         }},
        {"31 from a negative stretch: counts on, signed", 31, 0,
         [](rig &r) {
             // Has to be read as signed: -16 + 4 = -12, or 0xFFF4, is below 256 and the command
             // goes on. Read unsigned, 0xFFF0 would already be past the end. The next case checks
             // the same for command 36 with 0x8000.
             in_action(r, 5);
             r.f.put16(ACTOR + act::STRETCH_X, 0xFFF0);
         },
         31, [](rig &r) { EXPECT_EQ(r.a16(act::STRETCH_X), 0xFFF4u); }},
        {"36 from a negative stretch: grows, signed", 36, 5,
         [](rig &r) {
             in_action(r, 13);
             r.f.put16(ACTOR + act::STRETCH_Y, 0x8000);
         },
         36, [](rig &r) { EXPECT_EQ(r.a16(act::STRETCH_Y), 0x8004u); }},
        {"31 first frame: action 5, 4", 31, 0, nullptr, 31,
         [](rig &r) { EXPECT_EQ(r.a16(act::STRETCH_X), 4u); }},
        {"32 at 1: action 7", 32, 1, nullptr, 1, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 7u); }},
        {"33 parameter 0: 48.0 before the reference X, facing +X, 96.0 up", 33, 0,
         [](rig &r) { r.f.put8(ACTOR + act::FACING, 1); }, 1,
         [](rig &r) {
             // Parameter 0 places the actor on the side before the reference X facing +X, and
             // parameter 1 mirrors both, as the next case shows.
             EXPECT_EQ(r.a8(act::ACTION), 9u);
             EXPECT_EQ(r.a32(act::X), gt_hex(X0 - 0x00300000u));
             EXPECT_EQ(r.a8(act::FACING), 0u);
             EXPECT_EQ(r.a32(act::HEIGHT), "FFA00000");
         }},
        {"33 parameter 1: 48.0 past, facing -X", 33, 1, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.a32(act::X), gt_hex(X0 + 0x00300000u));
             EXPECT_EQ(r.a8(act::FACING), 1u);
         }},
        {"34 first frame: action 11", 34, 0, nullptr, 34, [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 11u); }},
        {"35 running: action 12, stays", 35, 0, nullptr, 35,
         [](rig &r) { EXPECT_EQ(r.a8(act::ACTION), 12u); }},
        {"35 ended: action 3 48.0 up, done", 35, 0,
         [](rig &r) {
             in_action(r, 12);
             r.anim_end = 1;
         },
         1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 3u);
             EXPECT_EQ(r.a32(act::HEIGHT), "FFD00000");
         }},
        {"36 growing: +172 by 4, stays", 36, 5, nullptr, 36,
         [](rig &r) {
             // The parameter is still 5: while the stretch grows, the waiting count does not run.
             EXPECT_EQ(r.a8(act::ACTION), 13u);
             EXPECT_EQ(r.a16(act::STRETCH_Y), 4u);
             EXPECT_EQ(r.param(), 5u);
         }},
        {"36 full at 1: slots 10-12 to 25, 192 frames of 37", 36, 1,
         [](rig &r) {
             // With the stretch at 256 the count goes from 1 to 0 and the command hands over. It
             // changes three other slots too: 10 to 12 get command 25, which brings their actors
             // back to the reference X.
             in_action(r, 13);
             r.f.put16(ACTOR + act::STRETCH_Y, 256);
         },
         37,
         [](rig &r) {
             for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(r.f.get8(REC + 12 + s), 25u);
             EXPECT_EQ(r.param(), 192u);
         }},
        {"37 at 1: slot 8's parameter 1", 37, 1, nullptr, 1,
         [](rig &r) { EXPECT_EQ(r.f.get32(REC + 112), 1u); }},
        {"38 at 0: never starts", 38, 0, nullptr, 38, [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"38 first frame: standing at the reference X 64.0 up, +170 = 4, no sparkle", 38, 1, nullptr, 38,
         [](rig &r) {
             // The frame that sets the command up already takes the first step of 4. A sparkle
             // needs a multiple of 16, so none is spawned yet.
             EXPECT_EQ(r.a8(act::ACTION), 16u);
             EXPECT_EQ(r.a32(act::X), gt_hex(X0));
             EXPECT_EQ(r.a16(act::DEPTH_BIAS), 504u);
             EXPECT_EQ(r.a16(act::STRETCH_X), 4u);
             EXPECT_EQ(r.count(game::F_06077FFC), 0u);
         }},
        {"38 at +170 = 12: a sparkle about the actor", 38, 1,
         [](rig &r) {
             // 12 + 4 = 16, the first multiple of 16, so this frame spawns a sparkle. The test is
             // made on the value after the step.
             in_action(r, 16);
             r.f.put16(ACTOR + act::STRETCH_X, 12);
             r.f.put16(ACTOR + act::SCALE, 0x0123);
             r.f.put16(ACTOR + act::DEPTH_BIAS, 0x1F8);
             r.f.put32(ACTOR + act::HEIGHT, 0xFFC00000);
         },
         38,
         [](rig &r) {
             // The limits are 24.0 across and 48.0 in height, asked for in that order. With the
             // stub's quarter, X becomes 0x02000000 + 0x00060000, and the height starts 48.0 above
             // the actor and comes down by 12.0.
             const auto rnd = calls_to(r.f, game::F_06063504);
             ASSERT_EQ(rnd.size(), 2u);
             EXPECT_EQ(gt_hex(rnd[0].r[4]), "00180000");
             EXPECT_EQ(gt_hex(rnd[1].r[4]), "00300000");
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), "02060000");
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0xFFC00000u - 0x00300000u + 0x000C0000u));
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 32)), "FFFFE000");
             for (uint32_t k : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(r.f.get32(DESC + k), 0u) << "+" << k;
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), "00600000");
             EXPECT_EQ(r.f.get16(DESC + 42), 0x0123u);
             // One more than the actor's own bias of 0x1F8.
             EXPECT_EQ(r.f.get16(DESC + 46), 0x1F9u);
             EXPECT_EQ(r.f.get16(DESC + 50), 0x50u);
             EXPECT_EQ(r.f.get8(DESC + 52), 22u);
             EXPECT_EQ(r.f.get8(DESC + 54), 1u);
             EXPECT_EQ(calls_to(r.f, game::F_06077FFC).at(0).r[4], DESC);
         }},
        {"38 reaching 256: the last sparkle, done", 38, 1,
         [](rig &r) {
             // 252 + 4 = 256 is a multiple of 16 as well as the end value, so the last frame both
             // spawns and finishes.
             in_action(r, 16);
             r.f.put16(ACTOR + act::STRETCH_X, 252);
         },
         1, [](rig &r) { EXPECT_EQ(r.count(game::F_06077FFC), 1u); }},
        {"39 at 96: slot 9 gets 27 with action 14", 39, 96,
         [](rig &r) {
             // The default slot 9 is the slot this command writes to. Moving the stepped actor to
             // slot 4 keeps the two command bytes and parameters apart.
             r.slot = 4;
             in_action(r, 88);
         },
         39,
         [](rig &r) {
             // 80 + 4 * 9 = 116 and 12 + 9 = 21. Command 27 takes its parameter as the action, so
             // slot 9 will play action 14 in its own step.
             EXPECT_EQ(r.f.get32(REC + 116), 14u);
             EXPECT_EQ(r.f.get8(REC + 21), 27u);
             EXPECT_EQ(r.param(), 95u);
         }},
        {"40 first frame: action 27, bias 0, an eighth up", 40, 0, nullptr, 40,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 27u);
             EXPECT_EQ(r.a32(act::VHEIGHT), gt_hex((uint32_t)(-(0x00050007 / 8))));
         }},
        {"40 past the floor's middle: gravity turned and halved, floor 0, motion 5", 40, 0,
         [](rig &r) {
             in_action(r, 27);
             r.f.put32(ACTOR + act::FLOOR, 0x00100000);
             r.f.put32(ACTOR + act::HEIGHT, 0xFFE00000);
             r.f.put32(ACTOR + act::AHEIGHT, 0xFFFFFEFF);
         },
         1,
         [](rig &r) {
             // The preset gravity is -257; negated and halved toward zero it becomes 128, or 0x80.
             // Unlike command 24, which keeps the floor it finds, this one also sets the floor to
             // 0.
             EXPECT_EQ(r.a32(act::AHEIGHT), "00000080");
             EXPECT_EQ(r.a32(act::FLOOR), "00000000");
             EXPECT_EQ(r.a8(act::MOTION), 5u);
         }},
        {"41 counting: stays", 41, 3, nullptr, 41,
         [](rig &r) {
             EXPECT_EQ(r.param(), 2u);
             EXPECT_EQ(r.a16(act::HELD), 0u);
         }},
        {"41 at 0 standing: the pad words, stays", 41, 0, [](rig &r) { in_action(r, 16); }, 41,
         [](rig &r) {
             // The pad words are written in the frame where the count is 0, not while it runs, as
             // the case before shows with HELD still 0. Standing in action 16 keeps the command;
             // in another action it hands over to command 2 with the slot-0 actor's X, 0x02800000.
             EXPECT_EQ(r.a8(act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.a16(act::HELD), 0xA0u);
             EXPECT_EQ(r.a16(act::PRESSED), 4u);
         }},
        {"41 at 0 moving: command 2 toward slot 0's X", 41, 0, nullptr, 2,
         [](rig &r) { EXPECT_EQ(gt_hex(r.param()), "02800000"); }},
        {"42 first frame: the box mask, parameter 1, the guard facing -X", 42, 0, nullptr, 42,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.param(), 1u);
             EXPECT_EQ(r.a16(act::HELD), 2u);
             EXPECT_EQ(r.a8(act::FACING), 1u);
         }},
        {"42 hit while leaving: X acceleration 0, +276 counted on", 42, 1,
         [](rig &r) {
             // STRENGTH goes from 3 to 4, so the hit is counted on instead of being cleared, and
             // the acceleration of 5 is dropped.
             r.f.put8(ACTOR + act::STRENGTH, 3);
             r.f.put32(ACTOR + act::AX, 5);
         },
         42,
         [](rig &r) {
             EXPECT_EQ(r.a32(act::AX), "00000000");
             EXPECT_EQ(r.a8(act::STRENGTH), 4u);
         }},
        {"42 48.0 past the right edge: removed, 50", 42, 1,
         [](rig &r) { r.f.put32(ACTOR + act::X, 0x04300000); }, 50,
         [](rig &r) { EXPECT_EQ(r.a16(act::STATE), 2u); }},
        {"43 at 200 in action 88: bursts of four until below 128", 43, 200, [](rig &r) { in_action(r, 88); },
         43,
         [](rig &r) {
             // 200 / 32 would be 6, but the count stops at 3. Below 128 the division takes over:
             // 127 / 32 = 3 and 95 / 32 = 2, so the bursts thin out toward the end.
             EXPECT_EQ(calls_to(r.f, game::F_06062AE8).at(0).r[6], 3u);
             EXPECT_EQ(r.param(), 199u);
         }},
        {"43 at 127: 127 / 32", 43, 127, [](rig &r) { in_action(r, 88); }, 43,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, game::F_06062AE8).at(0).r[6], 3u); }},
        {"43 at 95: 95 / 32", 43, 95, [](rig &r) { in_action(r, 88); }, 43,
         [](rig &r) { EXPECT_EQ(calls_to(r.f, game::F_06062AE8).at(0).r[6], 2u); }},
        {"45 with a player: done", 45, 0, nullptr, 1, [](rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"45 without a player: the jump out past the left edge, 49", 45, 0,
         [](rig &r) {
             // 0x80 in the slot's party byte stands for no player; the cleared byte in the case
             // before stands for one.
             r.f.put8(k0::STORY_PARTY + 9, 0x80);
             r.f.put32(ACTOR + act::VX, 0x00030000);
         },
         49,
         [](rig &r) {
             const auto j = calls_to(r.f, game::F_06062876);
             ASSERT_EQ(j.size(), 1u);
             // The jump aims at X 0, which is 256.0 beyond the rig's left edge at 0x01000000. The
             // facing and the sign of the speed are turned with it: 3.0 becomes -3.0.
             EXPECT_EQ(gt_hex(j[0].r[5]), "00000000");
             EXPECT_EQ(gt_hex(j[0].r[6]), "00600000");
             EXPECT_EQ(j[0].r[7], 0u);
             EXPECT_EQ(r.param(), 32u);
             EXPECT_EQ(r.a8(act::ACTION), 29u);
             EXPECT_EQ(r.a8(act::FACING), 1u);
             EXPECT_EQ(r.a32(act::VX), "FFFD0000");
         }},
        {"46: action 114 in motion mode 17, then 50", 46, 0, nullptr, 50,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 114u);
             EXPECT_EQ(r.a8(act::MOTION), 17u);
         }},
        {"47 at 1: action 88 in motion mode 2", 47, 1, nullptr, 1,
         [](rig &r) {
             EXPECT_EQ(r.a8(act::ACTION), 88u);
             EXPECT_EQ(r.a8(act::MOTION), 2u);
         }},
        {"48 at 2: stays", 48, 2, nullptr, 48, [](rig &r) { EXPECT_EQ(r.a16(act::STATE), 0u); }},
        {"48 at 1: removed, 50", 48, 1, nullptr, 50, [](rig &r) { EXPECT_EQ(r.a16(act::STATE), 2u); }},
    });
}

TEST(St122CommandStep, Dialogue) {
    struct row {
        const char *name;
        uint32_t slot, role;
        std::vector<uint32_t> heads;
        // Party bytes of players 1 and 2, and an override for the stepped slot's own byte. 0 means
        // in play and 0x80 means not.
        uint8_t party1, party2, own;
        std::vector<uint32_t> queued;
        // How often the queue is emptied. For role 1 this is expected from slot 1 or 2 when the
        // other of the two players is in play.
        size_t emptied;
    };
    const row rows[] = {
        {"a message showing: nothing", 1, 2, {5}, 0, 0, 0, {}, 0},
        {"no player behind the slot: nothing", 1, 2, {}, 0, 0, 0x80, {}, 0},
        {"role 2: lines 1-3 and 4, 8 while one is pending", 1, 2, {0, 3}, 0, 0, 0, {1, 2, 3, 4, 8}, 0},
        {"role 5: line 7", 3, 5, {}, 0, 0, 0, {1, 2, 3, 7}, 0},
        {"role 1 slot 1 with player 2 in play: the queue emptied", 1, 1, {}, 0, 0, 0, {1, 2, 3}, 1},
        {"role 1 slot 1 without player 2", 1, 1, {}, 0, 0x80, 0, {1, 2, 3}, 0},
        {"role 1 slot 2 with player 1 in play", 2, 1, {}, 0, 0, 0, {1, 2, 3}, 1},
        {"role 1 slot 2 without player 1", 2, 1, {}, 0x80, 0, 0, {1, 2, 3}, 0},
        {"role 255: the lines 1-3 alone", 4, 255, {}, 0, 0, 0, {1, 2, 3}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.slot = w.slot, r.role = w.role, r.heads = w.heads;
        r.put_actor();
        r.command(15, 0);
        r.f.put8(k0::STORY_PARTY + 1, w.party1);
        r.f.put8(k0::STORY_PARTY + 2, w.party2);
        // For slots 1 and 2 this is the same byte as party1 or party2, so a zero here is skipped
        // and the value written just above stands.
        if (w.own) r.f.put8(k0::STORY_PARTY + w.slot, w.own);
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(r.queued(), w.queued);
        EXPECT_EQ(r.count(game::F_06064BAA), w.emptied);
    }
}

// Counted commands over their frames.
TEST(St122CommandStep, Sequences) {
    {
        SCOPED_TRACE(
            "38: sparkles on frames where +170 is a multiple of 16, done 64 frames after the set-up");
        rig r;
        r.put_actor();
        r.command(38, 1);
        // Counts the frames that stay in 38; the one that finishes is not counted. The set-up
        // frame already adds 4, so 256 / 4 = 64 frames are needed and 63 of them stay. The limit
        // of 100 ends the loop if the command never finishes.
        int frames = 0;
        while (r.run() == 38 && frames < 100) ++frames;
        EXPECT_EQ(frames, 63);
        EXPECT_EQ(r.a16(act::STRETCH_X), 256u);
    }
    {
        SCOPED_TRACE("16: 128 frames of action 88, then the run");
        rig r;
        r.put_actor();
        r.command(16, 0);
        // Starts at 1 to include the final frame, which the loop does not count. Parameters 0 to
        // 126 stay, making 127 frames, and 127 ends the command in the 128th.
        int frames = 1;
        while (r.run() == 16 && frames < 200) ++frames;
        EXPECT_EQ(frames, 128);
        EXPECT_EQ(r.a8(act::ACTION), 23u);
    }
    {
        SCOPED_TRACE("17 with 1: action 88 at once, standing 128 frames later");
        rig r;
        r.put_actor();
        r.command(17, 1);
        // The first frame finds another action and loads the parameter with 128. After it 128 down
        // to 2 stay, which makes 127 frames, and 1 ends the command.
        EXPECT_EQ(r.run(), 17u);
        int frames = 0;
        while (r.run() == 17 && frames < 200) ++frames;
        EXPECT_EQ(frames, 127);
        EXPECT_EQ(r.a8(act::ACTION), 16u);
    }
}

// The entries inside the commands, on the step's frame with the registers the guest has there.
struct inside_rig : rig {
    uint32_t sp = 0;
    // Builds by hand the stack the step has at this point, then jumps to an address inside a
    // handler. From the bottom up it has 32 bytes of locals, the slot, the return address and R8,
    // 44 bytes in total. The order matters, because the exit takes the slot, PR and R8 from these
    // places.
    void enter(uint32_t entry, uint8_t cmd, uint32_t p, const std::function<void(sh2_ctx &)> &regs) {
        put_actor();
        command(cmd, p);
        sp = f.c.r[15];
        f.push_arg(0xB0B00008u);  // the caller's R8
        f.push_arg(0xB0B00001u);  // the caller's PR
        f.push_arg(slot);
        f.c.r[15] -= 32;
        // The first five words of the frame are zeroed so that an entry reading one of them gets a
        // known value; the 0609D088 case relies on this for its X. The record, role and actor go
        // into the three words above.
        f.fill(f.c.r[15], f.c.r[15] + 20, 0);
        f.put32(f.c.r[15] + 28, REC);
        f.put32(f.c.r[15] + 24, role);
        f.put32(f.c.r[15] + 20, ACTOR);
        // Differs from the saved value, so the check on R8 after the run proves that it was
        // restored from the stack and not merely left alone.
        f.c.r[8] = 0x77;
        // Comes last, so a row can set whatever register its entry expects without the frame
        // set-up overwriting it.
        if (regs) regs(f.c);
        f.run_raw(entry);
        // Whichever entry was taken, control has to end at the stored return address with the
        // whole frame released, the slot in R3 and the final command byte in R0.
        EXPECT_EQ(gt_hex(f.c.next), "B0B00001");
        EXPECT_EQ(gt_hex(f.c.pr), "B0B00001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[8]), "B0B00008");
        EXPECT_EQ(f.c.r[3], slot);
        EXPECT_EQ(f.c.r[0], cmd_now());
    }
    // Sign-extends the byte as the step's exit does, so that a stored 0xFE compares equal to
    // 0xFFFFFFFE.
    uint32_t cmd_now() const { return (uint32_t)(int32_t)(int8_t)cmd(); }
};

TEST(St122CommandStep, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t cmd;
        uint32_t param;
        std::function<void(inside_rig &)> given;
        std::function<void(sh2_ctx &)> regs;
        uint32_t result;
        std::function<void(inside_rig &)> check;
    };
    // Each entry lies past part of its handler, so its row supplies in registers what the skipped
    // part would have left there and then checks that the skipped work did not happen. The two
    // 0609DAF0 rows show this most plainly: the action is taken from R0, so 3 there wins over the
    // 16 in the actor, and the pad words stay unwritten.
    const row rows[] = {
        {"0609C9FE: the word at R3 = R2, command 2", 0x0609C9FEu, 8, 0, nullptr,
         [](sh2_ctx &c) { c.r[2] = 0x01234567u, c.r[3] = REC + 80 + 4 * 9; }, 2,
         [](inside_rig &r) { EXPECT_EQ(gt_hex(r.param()), "01234567"); }},
        {"0609CCB0: the call through R3, action 97, the burst", 0x0609CCB0u, 14, 0, nullptr,
         [](sh2_ctx &c) { c.r[3] = game::F_0606C5F0, c.r[4] = ACTOR; }, 14,
         [](inside_rig &r) {
             // Exactly two calls: the one through R3, which the row points at the reset routine,
             // and the burst.
             ASSERT_EQ(r.f.calls.size(), 2u);
             EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606C5F0));
             EXPECT_EQ(r.f.calls[0].r[4], ACTOR);
             EXPECT_EQ(r.a8(act::ACTION), 97u);
             EXPECT_EQ(r.count(game::F_06062AE8), 1u);
         }},
        {"0609CE74: motion mode 2, the word = R1", 0x0609CE74u, 16, 0, nullptr,
         [](sh2_ctx &c) { c.r[1] = 1; }, 16,
         [](inside_rig &r) {
             // The reset lies before this entry, so no call is made. The parameter is taken from
             // R1 and not counted up from memory.
             EXPECT_EQ(r.a8(act::MOTION), 2u);
             EXPECT_EQ(r.param(), 1u);
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"0609D088: the walk to [R15+8] at R3's depth", 0x0609D088u, 20, 0, [](inside_rig &r) { r.walk = 0; },
         [](sh2_ctx &c) { c.r[3] = EIGHTH; }, 20,
         [](inside_rig &r) {
             // The target X is read from the stack frame and not worked out again from slot 8,
             // whose depth is still read through R3.
             const auto w = calls_to(r.f, game::F_06062970);
             ASSERT_EQ(w.size(), 1u);
             EXPECT_EQ(w[0].r[5], 0u) << "the frame's X word, zero here";
             EXPECT_EQ(gt_hex(w[0].r[6]), "00300000");
             EXPECT_EQ(gt_hex(w[0].r[3]), gt_hex(game::F_06062970));
             EXPECT_EQ(r.param(), 1u);
         }},
        {"0609D1E8: the burst with R4 and R6 as entered, the count to 0", 0x0609D1E8u, 22, 1, nullptr,
         [](sh2_ctx &c) { c.r[4] = ACTOR, c.r[6] = 2, c.r[5] = 0x55; }, 1,
         [](inside_rig &r) {
             const auto b = calls_to(r.f, game::F_06062AE8);
             ASSERT_EQ(b.size(), 1u);
             // R5 was entered as 0x55 and is replaced, while R6 is passed on as it came. An entry
             // here has to supply R6 but need not care about R5.
             EXPECT_EQ(b[0].r[5], 0u);
             EXPECT_EQ(b[0].r[6], 2u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
         }},
        {"0609D2FA: the block at R3 + R0, the floor, the test (not yet)", 0x0609D2FAu, 24, 0,
         [](inside_rig &r) { r.f.put32(ACTOR + act::HEIGHT, 0); },
         [](sh2_ctx &c) { c.r[0] = act::PARAMS, c.r[2] = c.r[3] = ACTOR; }, 24,
         [](inside_rig &r) {
             // R0 holds the field offset and R3 the actor, so their sum leads to the parameter
             // block. The height 0 has not yet risen to the new floor at -32.0, so the command
             // stays.
             EXPECT_EQ(r.a32(act::FLOOR), "FFE00000");
             EXPECT_EQ(r.a32(act::VHEIGHT), gt_hex((uint32_t)(-(0x00050007 / 8))));
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"0609D4C8: the floor at R3 + R0, braked to 0, stopped", 0x0609D4C8u, 30, 0,
         [](inside_rig &r) { r.f.put32(ACTOR + act::VHEIGHT, 0x100); },
         [](sh2_ctx &c) { c.r[0] = act::FLOOR, c.r[2] = c.r[3] = ACTOR; }, 1,
         [](inside_rig &r) { EXPECT_EQ(r.count(game::F_060627F0), 1u); }},
        {"0609D5C0: the word at R2 + 4 * R3", 0x0609D5C0u, 33, 0,
         [](inside_rig &r) { r.f.put32(REC + 80 + 4 * 3, 1); },
         [](sh2_ctx &c) { c.r[2] = REC + 80, c.r[3] = 3; }, 1,
         [](inside_rig &r) {
             // The stepped slot 9 has parameter 0, which would place the actor 48.0 before the
             // reference X. Getting 48.0 past it shows that the word was found through R2 and R3.
             EXPECT_EQ(r.a32(act::X), gt_hex(X0 + 0x00300000u)) << "slot 3's word, as R3 names it";
             EXPECT_EQ(r.a8(act::FACING), 1u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
         }},
        {"0609D6D2: into command 36's frame", 0x0609D6D2u, 36, 5, nullptr, [](sh2_ctx &c) { c.r[0] = 0x77; },
         36,
         [](inside_rig &r) {
             // R0 is entered as 0x77 and must have no effect; the handler does its usual first
             // frame, with action 13 and the first step of 4.
             EXPECT_EQ(r.a8(act::ACTION), 13u);
             EXPECT_EQ(r.a16(act::STRETCH_Y), 4u);
         }},
        {"0609D718: the count at R2 + 4 * R3 to 0, slots 10-12 to 25, 37", 0x0609D718u, 36, 1, nullptr,
         [](sh2_ctx &c) { c.r[2] = REC + 80, c.r[3] = 9; }, 37,
         [](inside_rig &r) {
             // The count goes from 1 to 0 through R2 and R3, and the parameter is then loaded with
             // 192 for command 37. The stretch is still 0 here, so the test for 256 must lie
             // before this entry.
             EXPECT_EQ(r.param(), 192u);
             EXPECT_EQ(r.f.get8(REC + 22), 25u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 0u);
         }},
        {"0609D8A0: +42 = R2, +52 = R3, the spawn, +170 at 256: done", 0x0609D8A0u, 38, 1,
         [](inside_rig &r) { r.f.put16(ACTOR + act::STRETCH_X, 256); },
         [](sh2_ctx &c) { c.r[1] = ACTOR, c.r[2] = 0x0321, c.r[3] = 22; }, 1,
         [](inside_rig &r) {
             EXPECT_EQ(r.f.get16(DESC + 42), 0x0321u);
             EXPECT_EQ(r.f.get8(DESC + 52), 22u);
             // The position words still hold the filling, and the random routine is not called.
             // The stretch is entered at 256 and finishes at once, so the step of 4 is also behind
             // this entry.
             EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), "22222222") << "the position was written before";
             EXPECT_EQ(r.count(game::F_06077FFC), 1u);
             EXPECT_EQ(r.count(game::F_06063504), 0u);
         }},
        {"0609DAD0: the pad words, then the action test (moving)", 0x0609DAD0u, 41, 0, nullptr, nullptr, 2,
         [](inside_rig &r) {
             EXPECT_EQ(r.a16(act::HELD), 0xA0u);
             EXPECT_EQ(gt_hex(r.param()), "02800000");
         }},
        {"0609DAF0: R0 = 16 stays", 0x0609DAF0u, 41, 0, nullptr, [](sh2_ctx &c) { c.r[0] = 16; }, 41,
         [](inside_rig &r) { EXPECT_EQ(r.a16(act::HELD), 0u); }},
        {"0609DAF0: another R0, the slot-0 X, command 2", 0x0609DAF0u, 41, 0,
         [](inside_rig &r) { in_action(r, 16); }, [](sh2_ctx &c) { c.r[0] = 3; }, 2,
         [](inside_rig &r) { EXPECT_EQ(gt_hex(r.param()), "02800000"); }},
        {"0609DD10: the jump out whatever the player byte, 49", 0x0609DD10u, 1, 0, nullptr, nullptr, 49,
         [](inside_rig &r) {
             // The party byte is 0, a player in play, for which command 45 would simply have
             // ended. The jump happens all the same because that test comes before this entry.
             EXPECT_EQ(r.count(game::F_06062876), 1u);
             EXPECT_EQ(r.param(), 32u);
         }},
        {"0609DDF4: the byte at R2 = R0", 0x0609DDF4u, 5, 0, nullptr,
         [](sh2_ctx &c) { c.r[0] = 0xFE, c.r[2] = REC + 12 + 9; }, 0xFFFFFFFEu,
         [](inside_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"0609DDF6: the byte as it is", 0x0609DDF6u, 0x2C, 0, nullptr, nullptr, 0x2C,
         [](inside_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        inside_rig r;
        if (w.given) w.given(r);
        r.enter(w.entry, w.cmd, w.param, w.regs);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.result));
        if (w.check) w.check(r);
    }
}

// The two exits, ST103.BIN's code: the byte at R2 = R0 then read back, or read as it stands.
TEST(St122CommandStep, Exits) {
    // These are the same two addresses as the last two rows above, run here through the shared
    // cases. The first stores R0 through R2 and falls into the second, 2 bytes later, so their
    // order in the list matters.
    stage_command_exit_cases::exits({&st122_module, 0x0609DDF4u, 0x0609DDF6u});
}

}  // namespace
